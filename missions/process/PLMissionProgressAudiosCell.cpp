/*
 * Draws one clip row and passes the user's gestures on without acting on them. The constructor
 * builds the views in an idle, empty state; waking from the interface file attaches the handlers
 * of the button and the slider. What depends on playing is derived from the clip's flag in
 * setModel, so a tap shows its effect only after the owner has changed the flag and set the model
 * again.
 */
#include "missions/process/PLMissionProgressAudiosCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

ui::RegisterNib<PLMissionProgressAudiosCell> PLMissionProgressAudiosCellNib(
    PLMissionProgressAudiosCell::kIdentifier);

constexpr double kButtonSide = 40;
// Both heights repeat the table's constants and have to stay equal to them: the table makes the
// row 80 or 126 high, and the layout puts the player strip below the first 80.
constexpr double kRowHeight = 80;
constexpr double kPlayerHeight = 46;

std::shared_ptr<ui::Label> label(double size, const char* color) {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Natural, PLRegularFont(size),
                                                    PLColorFromHex(color), "");
}

}  // namespace

PLMissionProgressAudiosCell::PLMissionProgressAudiosCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  playBtn_ = std::make_shared<ui::Button>();
  playBtn_->setImage(ui::Image::named("mission_audio_play"));
  playBtn_->setImage(ui::Image::named("mission_audio_pause"), ui::StateSelected);
  audioTtileLabel_ = label(15, PLBlackHex);
  creatTimeLabel_ = label(12, PLGray999Hex);
  totalTime_ = label(12, PLGray666Hex);
  totalTime_->setTextAlignment(ui::TextAlignment::Right);
  totalSize_ = label(12, PLGray999Hex);
  totalSize_->setTextAlignment(ui::TextAlignment::Right);
  slider_ = std::make_shared<ui::Slider>();
  slider_->setMinimumTrackTintColor(PLColorFromHex(PLMainGreenHex));
  nowTimeLabel_ = label(11, PLGray999Hex);
  allTimeLabel_ = label(11, PLGray999Hex);
  allTimeLabel_->setTextAlignment(ui::TextAlignment::Right);
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{
           playBtn_, audioTtileLabel_, creatTimeLabel_, totalTime_, totalSize_, slider_,
           nowTimeLabel_, allTimeLabel_})
    contentView().addSubview(view);
  // Empties the texts and hides the player strip until a first clip is set.
  setModel(nullptr);
}

PLMissionProgressAudiosCell::~PLMissionProgressAudiosCell() = default;

void PLMissionProgressAudiosCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
  // The cell owns the controls that hold these handlers, so strong captures would form a cycle.
  auto weak = weakSelf<PLMissionProgressAudiosCell>();
  playBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->playButtonClicked();
      },
      ui::TouchUpInside);
  // Bound to the release and not to value changes, so a drag asks for one seek, at its end.
  slider_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->silderTouchUpInside();
      },
      ui::TouchUpInside);
  // The thumb at the image's own size, the same while it is held.
  if (auto thumb = ui::Image::named("vidio_Oval")) {
    auto drawn = thumb->resized(thumb->size(), thumb->scale());
    slider_->setThumbImage(drawn, ui::StateNormal);
    slider_->setThumbImage(drawn, ui::StateHighlighted);
  }
}

void PLMissionProgressAudiosCell::setModel(std::shared_ptr<PLVidioMessagesModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  audioTtileLabel_->setText(model_ ? model_->name : "");
  creatTimeLabel_->setText(model_ ? model_->LastModified : "");
  totalTime_->setText(model_ ? model_->timeString : "");
  totalSize_->setText(model_ ? model_->Size : "");
  // No model counts as idle, so passing null also collapses the strip.
  const bool playing = model_ && model_->isPlaying;
  playBtn_->setSelected(playing);
  for (const auto& view : {std::static_pointer_cast<ui::View>(slider_),
                           std::static_pointer_cast<ui::View>(nowTimeLabel_),
                           std::static_pointer_cast<ui::View>(allTimeLabel_)})
    view->setHidden(!playing);
  nowTimeLabel_->setText(playing ? model_->name : "");
  allTimeLabel_->setText(playing ? model_->name : "");
  setNeedsLayout();
}

void PLMissionProgressAudiosCell::setCurrentProgress(double progress) {
  OS_ASSERT_MAIN_THREAD();
  currentProgress_ = progress;
  // Moving the bar from code is no touch, so playback progress does not come back through moved_
  // as a seek.
  slider_->setValue(progress, true);
}

void PLMissionProgressAudiosCell::playButtonClicked() {
  OS_ASSERT_MAIN_THREAD();
  if (clicked_) clicked_();
}

void PLMissionProgressAudiosCell::silderTouchUpInside() {
  OS_ASSERT_MAIN_THREAD();
  // The released position goes to the callback alone; currentProgress_ keeps the value last given
  // to setCurrentProgress.
  if (moved_) moved_(slider_->value());
}

void PLMissionProgressAudiosCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double w = contentView().bounds().width();
  playBtn_->setFrame({15, (kRowHeight - kButtonSide) / 2, kButtonSide, kButtonSide});
  // At a width of 375 the texts start at x = 67 and are 193 wide, so they end at 260, just where
  // the right column begins; that column ends 15 before the edge.
  const double x = 15 + kButtonSide + 12;
  const double right = 100;
  audioTtileLabel_->setFrame({x, 18, w - x - right - 15, 22});
  creatTimeLabel_->setFrame({x, 44, w - x - right - 15, 18});
  totalTime_->setFrame({w - right - 15, 18, right, 22});
  totalSize_->setFrame({w - right - 15, 44, right, 18});
  // Centres the 31 high controls in the 46 high strip: 80 + 7.5 = 87.5. At a width of 375 the
  // slider runs from 80 to 295, 5 away from the label on either side.
  const double y = kRowHeight + (kPlayerHeight - 31) / 2;
  nowTimeLabel_->setFrame({15, y, 60, 31});
  slider_->setFrame({80, y, w - 160, 31});
  allTimeLabel_->setFrame({w - 75, y, 60, 31});
}
