/*
 * Builds one ruled cell of the figures grid and fills it from an engineer's record. The
 * constructor makes a centred label and two hairlines once; configure() then only replaces the
 * label's text, so a reused cell needs no rebuilding. The item's index picks the column, and the
 * caller picks the record that belongs to the row.
 */
#include "order_centre/PLHomeOrderCenterGatherCollectionViewCell.h"

#include <optional>
#include <string>

#include "platform/os/Format.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

// A missing count gives empty text, which keeps it distinct from a real 0.
std::string gatherCount(const std::optional<std::int64_t>& count) {
  return count ? std::to_string(*count) : std::string();
}

// The rate in single precision, as the figures were always shown: 0.8523 gives "85.23%".
std::string gatherRate(double fraction) {
  const float percent = static_cast<float>(fraction) * 100.0f;
  // %g keeps six significant digits and drops trailing zeros: 0.5 gives "50%", not "50.000000%".
  return os::format("%g%%", static_cast<double>(percent));
}

}  // namespace

PLHomeOrderCenterGatherCollectionViewCell::PLHomeOrderCenterGatherCollectionViewCell()
    : PLHomeOrderCenterGatherCollectionViewCell(ui::Rect()) {}

PLHomeOrderCenterGatherCollectionViewCell::PLHomeOrderCenterGatherCollectionViewCell(
    const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
  cellNameLab_ = std::make_shared<ui::Label>();
  cellNameLab_->setTextAlignment(ui::TextAlignment::Center);
  cellNameLab_->setFont(PLRegularFont(12));
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content);
    make.centerY().equalTo(content);
  });

  const ui::Color line = PLRGBColor(245, 245, 245);
  cellRightLine_ = std::make_shared<ui::View>();
  cellRightLine_->setBackgroundColor(line);
  content.addSubview(cellRightLine_);
  cellRightLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().right().equalTo(content);
    make.width().equalTo(0.5);
  });

  cellBotomLine_ = std::make_shared<ui::View>();
  cellBotomLine_->setBackgroundColor(line);
  content.addSubview(cellBotomLine_);
  cellBotomLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().right().equalTo(content);
    make.height().equalTo(0.5);
  });
}

void PLHomeOrderCenterGatherCollectionViewCell::configure(
    const PLOrderCenterStatisticsTotalModel& model, int64_t index) {
  // The index runs on over the whole grid, so the remainder is the column: item 7 is 7 % 5 = 2,
  // the processing count of the second row. The case order must match the header titles after the
  // name column.
  switch (index % 5) {
    case 0:
      cellNameLab_->setText(gatherCount(model.scrambleCount));
      break;
    case 1:
      cellNameLab_->setText(gatherCount(model.complete));
      break;
    case 2:
      cellNameLab_->setText(gatherCount(model.processing));
      break;
    case 3:
      cellNameLab_->setText(gatherRate(model.closeRate));
      break;
    case 4:
      cellNameLab_->setText(gatherRate(model.weChatSatisfaction));
      break;
    default:  // a negative index
      cellNameLab_->setText("");
      break;
  }
}
