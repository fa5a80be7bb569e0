#include "rectification/PLHouseProblemRepairHomeCell.h"

#include <algorithm>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLHouseProblemRepairHomeCell> nib(PLHouseProblemRepairHomeCell::kIdentifier);

constexpr double kSide = 15;
constexpr double kMarkWidth = 60;
constexpr double kMarkHeight = 20;
constexpr double kActiveHeight = 40;

std::shared_ptr<ui::Label> makeLabel(ui::View& parent, double size, const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", size));
  label->setTextColor(PLColorFromHex(std::string(hex)));
  parent.addSubview(label);
  return label;
}

std::shared_ptr<ui::View> makeMark(ui::View& parent, std::shared_ptr<ui::Label>& label,
                                   const char* text, const char* hex) {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(PLColorFromHex(std::string(hex)).withAlpha(0.1));
  view->layer().setCornerRadius(2);
  parent.addSubview(view);
  label = makeLabel(*view, 11, hex);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(text);
  return view;
}

}  // namespace

PLHouseProblemRepairHomeCell::PLHouseProblemRepairHomeCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());
  titleLabel_ = makeLabel(content, 14, "#000000");
  titleLabel_->setNumberOfLines(0);
  propertyLabel_ = makeLabel(content, 12, "#666666");
  propertyLabel_->setNumberOfLines(0);
  nameLabel_ = makeLabel(content, 12, "#999999");
  timeLabel_ = makeLabel(content, 12, "#999999");
  timeLabel_->setTextAlignment(ui::TextAlignment::Right);
  approveView_ = makeMark(content, approveLabel_, "审批中", "#FF9500");
  approveView_->setHidden(true);
  noPassView_ = makeMark(content, noPassLabel_, "未通过", "#F5475E");
  noPassView_->setHidden(true);
  assignLabel_ = makeLabel(content, 11, "#00BA91");
  assignLabel_->setText("已指派");
  assignLabel_->setTextAlignment(ui::TextAlignment::Center);
  assignLabel_->setHidden(true);
  activeView_ = std::make_shared<ui::View>();
  activeView_->setBackgroundColor(PLColorFromHex(std::string("#F5F5F5")));
  activeView_->setHidden(true);
  content.addSubview(activeView_);
  activeReasonLabel_ = makeLabel(*activeView_, 12, "#666666");
  activeTimeLabel_ = makeLabel(*activeView_, 12, "#999999");
  // Kept as constants and applied in layoutSubviews: the mark's edge follows the title's.
  titleRightSize_ = approveView_->leftAnchor().equalTo(titleLabel_->rightAnchor(), -50);
  detailRightSize_ = assignLabel_->leftAnchor().equalTo(propertyLabel_->rightAnchor(), 0);
}

void PLHouseProblemRepairHomeCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  const double markLeft = b.width() - kSide - kMarkWidth;
  approveView_->setFrame(ui::Rect(markLeft, kSide, kMarkWidth, kMarkHeight));
  approveLabel_->setFrame(approveView_->bounds());
  noPassView_->setFrame(ui::Rect(markLeft, kSide, kMarkWidth, kMarkHeight));
  noPassLabel_->setFrame(noPassView_->bounds());
  const double titleRight = std::min(b.width() - kSide, markLeft - titleRightSize_->constant());
  const double titleWidth = std::max(0.0, titleRight - kSide);
  const double titleHeight = titleLabel_->sizeThatFits(ui::Size{titleWidth, 1e6}).height;
  titleLabel_->setFrame(ui::Rect(kSide, kSide, titleWidth, titleHeight));
  assignLabel_->setFrame(ui::Rect(titleRight + 5, kSide, 45, kMarkHeight));

  const double detailRight =
      std::min(b.width() - kSide, b.width() - kSide - detailRightSize_->constant());
  const double detailWidth = std::max(0.0, detailRight - kSide);
  const double roomTop = kSide + titleHeight + 8;
  const double roomHeight = propertyLabel_->sizeThatFits(ui::Size{detailWidth, 1e6}).height;
  propertyLabel_->setFrame(ui::Rect(kSide, roomTop, detailWidth, roomHeight));
  const double lineTop = roomTop + roomHeight + 8;
  nameLabel_->setFrame(ui::Rect(kSide, lineTop, detailWidth / 2, 17));
  timeLabel_->setFrame(ui::Rect(kSide + detailWidth / 2, lineTop, detailWidth / 2, 17));
  activeView_->setFrame(ui::Rect(kSide, lineTop + 25, b.width() - 2 * kSide, kActiveHeight));
  activeReasonLabel_->setFrame(ui::Rect(10, 2, activeView_->bounds().width() - 20, 17));
  activeTimeLabel_->setFrame(ui::Rect(10, 21, activeView_->bounds().width() - 20, 17));
}
