/*
 * Builds a rounded-off batch card in code and places it by hand in layoutSubviews. The constructor
 * stacks the texts, the overlay and the tap column on one background picture, and the owner fills
 * them through the header's accessors. The two setters store a measure and request layout, so the
 * frames are computed in one place only. A tap on the right-hand column hands the picture's batch
 * id to onBackTap.
 */
#include "inspection/acceptance/batches/PLTaskTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/GestureRecognizer.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSide = 12;
constexpr double kVertical = 8;
constexpr double kActionWidth = 80;

std::shared_ptr<ui::Label> label(const char* font, double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed(font, size));
  l->setTextColor(PLColorFromHex(std::string(hex)));
  return l;
}

}  // namespace

PLTaskTableViewCell::PLTaskTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  contentView().setBackgroundColor(ui::Color::clear());

  backImageView_ = std::make_shared<PLBuildingBatchImgView>();
  backImageView_->setUserInteractionEnabled(true);
  backImageView_->layer().setShadowOffset(ui::Size{0, 3});
  backImageView_->layer().setShadowRadius(5);
  // The shadow falls 3 points down with a radius of 5, inside the margins that layoutSubviews
  // leaves around the card.
  backImageView_->layer().setShadowOpacity(0.18);
  // Takes touches for the action column on it; a touch elsewhere on the card selects the row.
  contentView().addSubview(backImageView_);

  progressView_ = std::make_shared<ui::View>();
  progressView_->setBackgroundColor(ui::Color::rgba255(255, 255, 255, 0.5));
  // The overlay can lie over the action column, so it must not take touches, or it would block the
  // tap there.
  progressView_->setUserInteractionEnabled(false);
  progressView_->setHidden(true);

  propertyLabel_ = label("PingFangSC-Semibold", 17, "#000000");
  timeLabel_ = label("PingFangSC-Regular", 13, "#333333");
  secondDateLab_ = label("PingFangSC-Regular", 13, "#333333");
  upDateLab_ = label("PingFangSC-Regular", 12, "#666666");
  btnLabel_ = label("PingFangSC-Regular", 13, "#FFFFFF");
  btnLabel_->setTextAlignment(ui::TextAlignment::Center);
  btnImgView_ = std::make_shared<ui::ImageView>();
  for (const auto& v : {std::static_pointer_cast<ui::View>(propertyLabel_),
                        std::static_pointer_cast<ui::View>(timeLabel_),
                        std::static_pointer_cast<ui::View>(secondDateLab_),
                        std::static_pointer_cast<ui::View>(upDateLab_),
                        std::static_pointer_cast<ui::View>(btnImgView_),
                        std::static_pointer_cast<ui::View>(btnLabel_)}) {
    // With touches off, a tap on a text or the icon goes to the view beneath or above it that does
    // accept touches.
    v->setUserInteractionEnabled(false);
    backImageView_->addSubview(v);
  }
  // Added after the texts and the icon, so the half-transparent white dims them as well as the
  // picture.
  backImageView_->addSubview(progressView_);
  // The action's own column, over its icon and text: only a tap there starts the task.
  actionArea_ = std::make_shared<ui::View>();
  actionArea_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) {
        // The id is read at the time of the tap, so a reused cell reports the batch it shows now.
        // Without a handler the tap does nothing.
        if (onBackTap) onBackTap(backImageView_->batchBuildingId);
      }));
  backImageView_->addSubview(actionArea_);
}

void PLTaskTableViewCell::setProgressViewWidth(double width) {
  progressViewWidth_ = width;
  setNeedsLayout();
  // Forces the pass now instead of at the next update, so the overlay's frame already matches the
  // new width on return.
  layoutIfNeeded();
}

void PLTaskTableViewCell::setBatchTitleTop(double top) {
  batchTitleTop_ = top;
  // Only marks the layout as stale; the three upper texts move at the next pass.
  setNeedsLayout();
}

void PLTaskTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  const double width = b.width() - 2 * kSide;
  const double height = b.height() - 2 * kVertical;
  backImageView_->setFrame(ui::Rect(kSide, kVertical, width, height));
  // The texts start 20 points in and end where the action column begins: a content width of 375
  // gives a card of 351 and texts of 251.
  const double textWidth = width - 20 - kActionWidth;
  propertyLabel_->setFrame(ui::Rect(20, batchTitleTop_, textWidth, 24));
  timeLabel_->setFrame(ui::Rect(20, batchTitleTop_ + 30, textWidth, 18));
  secondDateLab_->setFrame(ui::Rect(20, batchTitleTop_ + 52, textWidth, 18));
  // Measured from the bottom edge, so this line ignores the title's top and follows the card's
  // height.
  upDateLab_->setFrame(ui::Rect(20, height - 26, textWidth, 17));
  // Centres the 24-point icon in the column and ends it at mid-height, with the caption 4 points
  // below the middle. On a card 351 wide, x is 351 - 80 + 28 = 299.
  btnImgView_->setFrame(
      ui::Rect(width - kActionWidth + (kActionWidth - 24) / 2, height / 2 - 24, 24, 24));
  btnLabel_->setFrame(ui::Rect(width - kActionWidth, height / 2 + 4, kActionWidth, 18));
  // Anchored at the right edge: on a card 351 wide, a width of 100 covers 251 to 351, and as the
  // width falls the left edge moves right. The clamp keeps a negative width from reaching the
  // frame.
  progressView_->setFrame(
      ui::Rect(width - progressViewWidth_, 0, std::max(0.0, progressViewWidth_), height));
  actionArea_->setFrame(ui::Rect(width - kActionWidth, 0, kActionWidth, height));
}
