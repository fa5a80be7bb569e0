/*
 * Builds one card view, backImageView_, that carries all other views of the cell. The card is
 * placed by frame in layoutSubviews, while its children hang on its edges by constraints and so
 * follow it. Labels, icon and cover ignore touches, which leaves a tap to the action column or to
 * the row. The action column reports the id that the card holds at that moment through onBackTap.
 * Code that fills a row changes texts, cover width and name position through the accessors,
 * without rebuilding anything.
 */
#include "inspection/house/PLHouseTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLHouseTableViewCell> PLHouseTableViewCellNib(PLHouseTableViewCell::kIdentifier);

// Margins of the card inside the cell: a cell 375 wide and 78 high leaves a card of 351 by 66.
constexpr double kSide = 12;
constexpr double kVertical = 6;
constexpr double kActionWidth = 80;

// Labels made here are placed by constraints, so the autoresizing mask must be off or it would add
// conflicting ones.
std::shared_ptr<ui::Label> label(const char* font, double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed(font, size));
  l->setTextColor(PLColorFromHex(std::string(hex)));
  l->setUserInteractionEnabled(false);
  l->setTranslatesAutoresizingMaskIntoConstraints(false);
  return l;
}

}  // namespace

// Subviews are added to the card before their constraints are activated, because both sides of a
// constraint need a common ancestor.
PLHouseTableViewCell::PLHouseTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  contentView().setBackgroundColor(ui::Color::clear());

  backImageView_ = std::make_shared<PLBuildingBatchImgView>();
  // Takes touches for the action column on it; a touch elsewhere on the card selects the row.
  backImageView_->setUserInteractionEnabled(true);
  backImageView_->layer().setShadowRadius(5);
  contentView().addSubview(backImageView_);
  ui::View& back = *backImageView_;

  propertyLabel_ = label("PingFangSC-Semibold", 17, "#000000");
  timeLabel_ = label("PingFangSC-Regular", 12, "#666666");
  btnLabel_ = label("PingFangSC-Regular", 13, "#FFFFFF");
  btnLabel_->setTextAlignment(ui::TextAlignment::Center);
  btnImgView_ = std::make_shared<ui::ImageView>();
  btnImgView_->setUserInteractionEnabled(false);
  btnImgView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  progressView_ = std::make_shared<ui::View>();
  progressView_->setBackgroundColor(ui::Color::rgba255(255, 255, 255, 0.5));
  progressView_->setUserInteractionEnabled(false);
  progressView_->setHidden(true);
  progressView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The order is the stacking order: the cover comes last of these, so it is drawn over the icon
  // and the text.
  for (const auto& v : {std::static_pointer_cast<ui::View>(propertyLabel_),
                        std::static_pointer_cast<ui::View>(timeLabel_),
                        std::static_pointer_cast<ui::View>(btnImgView_),
                        std::static_pointer_cast<ui::View>(btnLabel_),
                        std::static_pointer_cast<ui::View>(progressView_)})
    back.addSubview(v);
  // The action's own column, over its icon and text: only a tap there starts the task.
  actionArea_ = std::make_shared<ui::View>();
  actionArea_->setTranslatesAutoresizingMaskIntoConstraints(false);
  // The id is read at the tap, not stored in the handler, so a reused cell reports the building it
  // shows now. Without onBackTap the tap does nothing.
  actionArea_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) {
        if (onBackTap) onBackTap(backImageView_->batchBuildingId);
      }));
  back.addSubview(actionArea_);

  // Kept in a field so that the name can be moved later. The time is pinned to the name's bottom
  // and moves with it: 18 + 24 + 2 puts it at 44.
  batchTitleTop_ = propertyLabel_->topAnchor().equalTo(back.topAnchor(), 18);
  ui::LayoutConstraint::activate({
      batchTitleTop_,
      propertyLabel_->leftAnchor().equalTo(back.leftAnchor(), 20),
      propertyLabel_->rightAnchor().equalTo(back.rightAnchor(), -kActionWidth),
      propertyLabel_->heightAnchor().equalToConstant(24),
      timeLabel_->topAnchor().equalTo(propertyLabel_->bottomAnchor(), 2),
      timeLabel_->leftAnchor().equalTo(back.leftAnchor(), 20),
      timeLabel_->rightAnchor().equalTo(back.rightAnchor(), -kActionWidth),
      timeLabel_->heightAnchor().equalToConstant(17),
      btnImgView_->centerXAnchor().equalTo(back.rightAnchor(), -kActionWidth / 2),
      btnImgView_->bottomAnchor().equalTo(back.centerYAnchor(), -2),
      btnImgView_->widthAnchor().equalToConstant(24),
      btnImgView_->heightAnchor().equalToConstant(24),
      btnLabel_->topAnchor().equalTo(back.centerYAnchor(), 2),
      btnLabel_->rightAnchor().equalTo(back.rightAnchor()),
      btnLabel_->widthAnchor().equalToConstant(kActionWidth),
      btnLabel_->heightAnchor().equalToConstant(18),
  });
  ui::LayoutConstraint::activate({
      actionArea_->topAnchor().equalTo(back.topAnchor()),
      actionArea_->bottomAnchor().equalTo(back.bottomAnchor()),
      actionArea_->rightAnchor().equalTo(back.rightAnchor()),
      actionArea_->widthAnchor().equalToConstant(kActionWidth),
  });
  // The cover starts hidden and with no width, so showing it takes both a new constant and
  // setHidden(false). Pinned at the right edge, it grows and shrinks on its left side.
  progressViewWidth_ = progressView_->widthAnchor().equalToConstant(0);
  ui::LayoutConstraint::activate({
      progressViewWidth_,
      progressView_->rightAnchor().equalTo(back.rightAnchor()),
      progressView_->topAnchor().equalTo(back.topAnchor()),
      progressView_->bottomAnchor().equalTo(back.bottomAnchor()),
  });
  awakeFromNib();
}

void PLHouseTableViewCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  backImageView_->layer().setShadowOffset(ui::Size{0, 6});
  backImageView_->layer().setShadowOpacity(0.18);
}

// Lays out first, since the card gets its frame only in layoutSubviews and the bounds could be out
// of date. The result is the whole card's width, 351 for a cell 375 wide, not the 80 points of the
// tap column.
double PLHouseTableViewCell::actionAreaWidth() {
  layoutIfNeeded();
  return backImageView_->bounds().width();
}

// The base class goes first so that the content view has its final bounds when the card is
// measured from them.
void PLHouseTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  backImageView_->setFrame(
      ui::Rect(kSide, kVertical, b.width() - 2 * kSide, b.height() - 2 * kVertical));
}
