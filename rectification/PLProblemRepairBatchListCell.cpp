/*
 * Lays out a chooser row in code and registers it under its class name, the same name
 * dequeueOrLoad uses to reuse a row or load a new one.
 */
#include "rectification/PLProblemRepairBatchListCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLProblemRepairBatchListCell> PLProblemRepairBatchListCellNib(
    "PLProblemRepairBatchListCell");
}

PLProblemRepairBatchListCell::PLProblemRepairBatchListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLProblemRepairBatchListCell") {
  // The tap highlight is off; the owner's mark image shows the choice.
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  imgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(imgView_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{16, 16});
  });
  label_ = std::make_shared<ui::Label>();
  label_->setFont(PLRegularFont(15));
  label_->setTextColor(PLColorFromHex("#333333"));
  content.addSubview(label_);
  // Stored apart from the label's other constraints because owners change it. The initial 45
  // leaves room for the 16-point mark at the left margin.
  labelLeftConst_ = label_->leftAnchor().equalTo(content.leftAnchor(), 45);
  labelLeftConst_->setActive(true);
  label_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(content);
    make.right().equalTo(content).offset(-PLCommonMargin);
  });
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(line_);
  line_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.right().bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

std::shared_ptr<PLProblemRepairBatchListCell> PLProblemRepairBatchListCell::dequeueOrLoad(
    ui::TableView& tableView) {
  // The cast gives null both when the table has no spare row and when the spare row is of another
  // class; either way a new one is loaded.
  auto cell = std::dynamic_pointer_cast<PLProblemRepairBatchListCell>(
      tableView.dequeueReusableCellWithIdentifier("PLProblemRepairBatchListCell"));
  return cell ? cell
              : ui::Nib::loadFirst<PLProblemRepairBatchListCell>("PLProblemRepairBatchListCell");
}

PLProblemRepairBatchListCell::~PLProblemRepairBatchListCell() = default;
