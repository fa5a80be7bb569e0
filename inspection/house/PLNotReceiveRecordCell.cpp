/*
 * Builds three rows of grey captions with dark values beside them, under a line for the time, and
 * places them by fixed frames in layoutSubviews. The gap between caption and value is chosen in
 * awakeFromNib and read at each layout. Cells are obtained through dequeueOrLoad, which prefers a
 * reusable one.
 */
#include "inspection/house/PLNotReceiveRecordCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLNotReceiveRecordCell> PLNotReceiveRecordCellNib(
    PLNotReceiveRecordCell::kIdentifier);

// The text is given for fixed captions and left empty for values that are filled per record.
std::shared_ptr<ui::Label> notReceiveRecordLabel(const char* color, const std::string& text = "") {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(color));
  label->setText(text);
  return label;
}
}  // namespace

PLNotReceiveRecordCell::PLNotReceiveRecordCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  nameTitle_ = notReceiveRecordLabel("#999999", "验房工程师");
  reasonTitle_ = notReceiveRecordLabel("#999999", "暂不收楼原因");
  remarkTitle_ = notReceiveRecordLabel("#999999", "补充说明");
  nameLabel_ = notReceiveRecordLabel("#333333");
  reasonLabel_ = notReceiveRecordLabel("#333333");
  remarkLabel_ = notReceiveRecordLabel("#333333");
  // Zero means no line limit, so a long remark wraps within the height it gets.
  remarkLabel_->setNumberOfLines(0);
  timeLabel_ = notReceiveRecordLabel("#999999");
  timeLabel_->setFont(PLRegularFont(12));
  imgView_ = std::make_shared<ui::ImageView>();
  for (const auto& v :
       {nameTitle_, reasonTitle_, remarkTitle_, nameLabel_, reasonLabel_, remarkLabel_, timeLabel_})
    contentView().addSubview(v);
  contentView().addSubview(imgView_);
}

// Screens narrower than 375 points get the smaller gap, which leaves the values 5 points more.
void PLNotReceiveRecordCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  const double leading = PLScreenWidth() < 375 ? 5 : 10;
  nameLabelLeading_ = leading;
  reasonLabelLeading_ = leading;
}

// Loads a new cell when the table has none to reuse or the reused one is of another class.
std::shared_ptr<PLNotReceiveRecordCell> PLNotReceiveRecordCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLNotReceiveRecordCell>(
      tableView.dequeueReusableCellWithIdentifier(kIdentifier));
  return cell ? cell : ui::Nib::loadFirst<PLNotReceiveRecordCell>(kIdentifier);
}

void PLNotReceiveRecordCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().size.width;
  const double h = contentView().bounds().size.height;
  constexpr double titleWidth = 86;
  timeLabel_->setFrame(ui::Rect(15, 12, w - 30, 17));
  nameTitle_->setFrame(ui::Rect(15, 37, titleWidth, 20));
  // At a width of 375 and a gap of 10 the value starts at 111 and is 249 wide, ending 15 points
  // before the edge.
  nameLabel_->setFrame(ui::Rect(15 + titleWidth + nameLabelLeading_, 37,
                                w - 30 - titleWidth - nameLabelLeading_, 20));
  reasonTitle_->setFrame(ui::Rect(15, 62, titleWidth, 20));
  reasonLabel_->setFrame(ui::Rect(15 + titleWidth + reasonLabelLeading_, 62,
                                  w - 30 - titleWidth - reasonLabelLeading_, 20));
  remarkTitle_->setFrame(ui::Rect(15, 87, titleWidth, 20));
  // The remark takes the remaining height: 87 above and 10 below make the 97, so a cell 147 high
  // leaves it 50. It shares the reason's gap, which keeps the values aligned.
  remarkLabel_->setFrame(ui::Rect(15 + titleWidth + reasonLabelLeading_, 87,
                                  w - 30 - titleWidth - reasonLabelLeading_, h - 97));
}
