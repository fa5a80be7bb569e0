/*
 * Turns one ranking item into a bar, a name and a count, or into a placeholder when the item has
 * no title. setItemModel does the work: it reads the fields as text, switches between bar and
 * placeholder, and sets the bar's progress and colours. It reads the colour type while doing so,
 * so setColorType must come before it; a later change shows only with the next item.
 */
#include "workbench/report_forms/PLHomeFormReportFlawTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/net/PLRootModel.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

// A missing key gives an empty text, which for "title" selects the placeholder.
std::string textOf(const os::Value& item, const char* key) {
  std::string text;
  const auto found = item.find(key);
  if (found != item.end()) pl_mapping::readText(text, *found);
  return text;
}

}  // namespace

PLHomeFormReportFlawTableViewCell::PLHomeFormReportFlawTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  // The bar has a fixed frame, 345 wide on a 375 screen. Both labels hang 5 below its bottom edge,
  // so they run from 13 to 30.
  pointBarChart_ = std::make_shared<PLPointBarChartView>(
      ui::Rect(15, 0, ui::Screen::main().bounds().width() - 30, 8));
  content.addSubview(pointBarChart_);
  leftNameLab_ = std::make_shared<ui::Label>();
  leftNameLab_->setFont(PLRegularFont(12));
  content.addSubview(leftNameLab_);
  leftNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.top().equalTo(pointBarChart_->bottomAnchor()).offset(5);
    make.height().equalTo(17);
  });
  rightNumberLab_ = std::make_shared<ui::Label>();
  rightNumberLab_->setFont(PLRegularFont(12));
  rightNumberLab_->setTextColor(PLColorFromHex("999999"));
  content.addSubview(rightNumberLab_);
  rightNumberLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.top().equalTo(pointBarChart_->bottomAnchor()).offset(5);
    make.height().equalTo(17);
  });
}

PLNoContentInfromationView& PLHomeFormReportFlawTableViewCell::noContentView() {
  if (!noContentView_) {
    noContentView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect(0, 0, 200, 150));
    noContentView_->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    noContentView_->noContentRemark()->setText("暂无数据，稍后再试");
    // The view is added and constrained only when first created, so repeated calls do not stack
    // further copies or constraints.
    contentView().addSubview(noContentView_);
    noContentView_->makeConstraints([&](ui::ConstraintMaker& make) {
      make.center().equalTo(contentView());
      make.size().equalTo(ui::Size{200, 150});
    });
  }
  return *noContentView_;
}

void PLHomeFormReportFlawTableViewCell::setItemModel(const os::Value& item) {
  OS_ASSERT_MAIN_THREAD();
  const std::string title = textOf(item, "title");
  const std::string value = textOf(item, "value");
  leftNameLab_->setText(title);
  rightNumberLab_->setText(value);
  // Both labels are already set by now, so an item without a title still shows its count if it has
  // one.
  if (title.empty()) {
    noContentView().setHidden(false);
    pointBarChart_->setHidden(true);
    return;
  }
  // Tests the member instead of calling noContentView(), which would create a placeholder just to
  // hide it.
  if (noContentView_) noContentView_->setHidden(true);
  pointBarChart_->setHidden(false);
  // In single precision, the count over the ranking's largest. A ranking whose largest count is 0
  // would divide 0 by 0: its bars stay empty.
  const float count = static_cast<float>(os::textDoubleValue(value));
  const float maximum = static_cast<float>(os::textIntegerValue(textOf(item, "max")));
  // A count of 30 against a maximum of 40 fills 0.75 of the bar.
  pointBarChart_->setProgressCurrent(maximum == 0 ? 0.0 : static_cast<double>(count / maximum));
  // Either branch sets both ends of the gradient, so a reused cell keeps no colour from the other
  // ranking.
  if (colorType_ == 0) {
    pointBarChart_->setStartColor(PLColorFromRGBA(25, 221, 200, 1));
    pointBarChart_->setEndColor(PLColorFromRGBA(0, 186, 145, 1));
  } else {
    pointBarChart_->setStartColor(PLColorFromRGBA(82, 194, 239, 1));
    pointBarChart_->setEndColor(PLColorFromRGBA(62, 148, 255, 1));
  }
}
