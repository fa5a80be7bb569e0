/*
 * Lays out the sheet once by fixed offsets from the screen's bottom edge, then takes it through
 * showing, a choice or a cancel, and the fade-out. Buttons and the dim tap refer to the sheet
 * weakly, while the animation blocks hold it strongly, so it survives a caller that lets go during
 * a fade. A choice runs the caller's block first, and both choice and cancel finish in hide.
 */
#include "ui/photos/PLCameraOrAlbumStylePopView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

std::shared_ptr<PLCameraOrAlbumStylePopView> PLCameraOrAlbumStylePopView::initWithFrame(
    const ui::Rect& frame, ClickedBlock clickedAction) {
  auto sheet = std::make_shared<PLCameraOrAlbumStylePopView>(frame, std::move(clickedAction));
  // Kept out of the constructor because weakSelf needs a shared_ptr that already owns the sheet; a
  // sheet constructed directly has no subviews.
  sheet->build();
  return sheet;
}

PLCameraOrAlbumStylePopView::PLCameraOrAlbumStylePopView(const ui::Rect& frame,
                                                         ClickedBlock clickedAction)
    : ui::View(frame), clickedBlock_(std::move(clickedAction)) {}

std::shared_ptr<ui::Button> PLCameraOrAlbumStylePopView::makeButton(const ui::Rect& frame,
                                                                    const char* title,
                                                                    const char* hexColour) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, frame);
  button->setBackgroundColor(ui::Color::whiteColor());
  button->setTitle(std::string(title));
  button->setTitleColor(PLColor::colorWithHex(std::string(hexColour)));
  button->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 16));
  return button;
}

void PLCameraOrAlbumStylePopView::build() {
  // The sheet always covers the screen, whatever frame it was made with.
  const ui::Size screen = ui::Screen::main().bounds().size;
  const double W = screen.width, H = screen.height;
  setFrame(ui::Rect(0, 0, W, H));
  std::weak_ptr<PLCameraOrAlbumStylePopView> weak = weakSelf<PLCameraOrAlbumStylePopView>();

  dimView_ = std::make_shared<ui::View>(ui::Rect(0, 0, W, H));
  dimView_->setBackgroundColor(ui::Color(0, 0, 0, 0.65));
  dimView_->setUserInteractionEnabled(true);
  // The sheet owns this recogniser, so a strong capture would form a cycle and the sheet would
  // never be freed.
  dimTap_ = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) {
      self->endEditing(true);
      self->hide();
    }
  });
  dimView_->addGestureRecognizer(dimTap_);
  addSubview(dimView_);

  // Holds two rows of 56. On a screen 800 high it spans 592 to 704 and the cancel button 724 to
  // 780, leaving gaps of 20 between them and below.
  container_ = std::make_shared<ui::View>(ui::Rect(15, H - 168 - 40, W - 30, 112));
  container_->layer().setCornerRadius(10);
  // Without clipping, the buttons' square white corners would cover the rounded ones.
  container_->setClipsToBounds(true);
  addSubview(container_);

  auto chosen = [weak](ui::Control& sender) {
    if (auto self = weak.lock()) self->choose(sender);
  };
  cameraButton_ = makeButton(ui::Rect(0, 0, W - 30, 56), "相机", "#00BA91");
  // The tag is how choose tells the two buttons apart: 1 reports true for the camera, and the
  // album's 0 reports false.
  cameraButton_->setTag(1);
  cameraButton_->addAction(chosen, ui::TouchUpInside);
  container_->addSubview(cameraButton_);
  albumButton_ = makeButton(ui::Rect(0, 56, W - 30, 56), "从相册中选择", "#00BA91");
  albumButton_->setTag(0);
  albumButton_->addAction(chosen, ui::TouchUpInside);
  container_->addSubview(albumButton_);

  cancelButton_ = makeButton(ui::Rect(15, H - 56 - 20, W - 30, 56), "取消", "#000000");
  cancelButton_->layer().setCornerRadius(10);
  cancelButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) {
          self->endEditing(true);
          self->hide();
        }
      },
      ui::TouchUpInside);
  addSubview(cancelButton_);
}

void PLCameraOrAlbumStylePopView::show() {
  OS_ASSERT_MAIN_THREAD();
  auto* window = ui::Application::shared().keyWindow();
  // With no key window the sheet is not shown and the block is not called.
  if (!window) return;
  // Made transparent before it joins the window, so it does not flash at full strength ahead of
  // the fade.
  setAlpha(0);
  window->addSubview(self<PLCameraOrAlbumStylePopView>());
  auto keep = self<PLCameraOrAlbumStylePopView>();
  ui::View::animate(kFadeDuration, [keep] { keep->setAlpha(1); });
}

void PLCameraOrAlbumStylePopView::choose(const ui::View& sender) {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  // The block may drop the last owner other than the window; keep the sheet for the fade.
  auto keep = self<PLCameraOrAlbumStylePopView>();
  if (clickedBlock_) clickedBlock_(sender.tag() == 1);
  hide();
}

void PLCameraOrAlbumStylePopView::hide() {
  OS_ASSERT_MAIN_THREAD();
  // A second tap during the fade-out must not start another one.
  if (hiding_) return;
  hiding_ = true;
  auto keep = self<PLCameraOrAlbumStylePopView>();
  // The sheet leaves the window only after the fade, whatever flag the completion receives. Both
  // blocks share ownership until then, since the window may be the last other owner.
  ui::View::animate(
      kFadeDuration, [keep] { keep->setAlpha(0); }, [keep](bool) { keep->removeFromSuperview(); });
}
