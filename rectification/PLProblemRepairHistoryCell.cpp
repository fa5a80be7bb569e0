/*
 * Builds the cell's views in code and ties them in one vertical chain: separator, time, person,
 * remark, photos. The chain spans the whole row, so the height the list gives must agree with the
 * offsets set here. The constructor leaves texts, icon and photos empty and the separator flat;
 * the list fills them for each row it shows.
 */
#include "rectification/PLProblemRepairHistoryCell.h"

#include <string>

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "platform/ui/View.h"
#include "ui/style/PLConstants.h"

namespace {
// Makes the class loadable by this name. The table registration in the list and both lookups in
// dequeueOrLoad use the same string, so they have to change together.
ui::RegisterNib<PLProblemRepairHistoryCell> PLProblemRepairHistoryCellNib(
    "PLProblemRepairHistoryCell");

constexpr double kHistoryCellIcon = 16;
constexpr double kHistoryCellIconLeft = 12;
// The values start here and end 8 from the right: the remark wraps at the row's width minus 96,
// as the row heights measure it. The four-character titles (13 pt) end 4 before the values.
constexpr double kHistoryCellTextLeft = 88;
constexpr double kHistoryCellTextRight = 8;

std::shared_ptr<ui::Label> historyCellLabel(bool title) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(title ? 13 : 14));
  label->setTextColor(PLColorFromHex(title ? "#999999" : "#333333"));
  return label;
}
}  // namespace

PLProblemRepairHistoryCell::PLProblemRepairHistoryCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLProblemRepairHistoryCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  content.addSubview(separator);
  separator->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.top().left().right().equalTo(content); });
  // The list sets this constant for each row. Icon, texts and photos all hang from the separator's
  // bottom, so 10 instead of 0 moves the whole content down by 10.
  seperateViewHeight_ = separator->heightAnchor().equalToConstant(0);
  seperateViewHeight_->setActive(true);

  imgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(imgView_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(separator->bottomAnchor()).offset(12);
    make.left().equalTo(content).offset(kHistoryCellIconLeft);
    make.size().equalTo(ui::Size{kHistoryCellIcon, kHistoryCellIcon});
  });

  timeTitleLb_ = historyCellLabel(true);
  timeContentLb_ = historyCellLabel(false);
  peopleTitleLb_ = historyCellLabel(true);
  peopleContentLb_ = historyCellLabel(false);
  remarkTitleLb_ = historyCellLabel(true);
  remarkContentLb_ = historyCellLabel(false);
  // Zero removes the line limit, so a long remark wraps and pushes the photos down; rowHeight in
  // the list measures that wrapped text.
  remarkContentLb_->setNumberOfLines(0);
  const std::pair<std::shared_ptr<ui::Label>, std::shared_ptr<ui::Label>> rows[] = {
      {timeTitleLb_, timeContentLb_},
      {peopleTitleLb_, peopleContentLb_},
      {remarkTitleLb_, remarkContentLb_},
  };
  const ui::View* above = separator.get();
  for (const auto& row : rows) {
    content.addSubview(row.first);
    content.addSubview(row.second);
    auto top = above->bottomAnchor();
    // The first row's 12 equals the icon's offset, so icon and time title start level. Later rows
    // begin 8 below the value above them.
    const double gapAbove = above == separator.get() ? 12 : 8;
    row.first->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(top).offset(gapAbove);
      make.left().equalTo(imgView_->rightAnchor()).offset(4);
    });
    row.second->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(row.first);
      make.left().equalTo(content).offset(kHistoryCellTextLeft);
      make.right().equalTo(content).offset(-kHistoryCellTextRight);
    });
    above = row.second.get();
  }

  pictureView_ = PLhandleImageView::initWithFrame(ui::Rect());
  content.addSubview(pictureView_);
  // The photos have no height of their own: they take what the row leaves below the remark, so an
  // error in the row height shows up here.
  pictureView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above->bottomAnchor());
    make.left().right().bottom().equalTo(content);
  });
}

std::shared_ptr<PLProblemRepairHistoryCell> PLProblemRepairHistoryCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLProblemRepairHistoryCell>(
      tableView.dequeueReusableCellWithIdentifier("PLProblemRepairHistoryCell"));
  return cell ? cell : ui::Nib::loadFirst<PLProblemRepairHistoryCell>("PLProblemRepairHistoryCell");
}

PLProblemRepairHistoryCell::~PLProblemRepairHistoryCell() = default;
