#pragma once
// The bottom sheet that asks where a photo comes from: "相机" or "从相册中选择", with a separate
// "取消" below and a dimmed screen behind. A choice reports YES for the camera and NO for the
// album, then the sheet fades out; cancelling (the button or a tap on the dim) reports nothing.
// Make one per request; it lives on the key window from show until it has faded out. Main
// thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"

class PLCameraOrAlbumStylePopView final : public ui::View {
 public:
  using ClickedBlock = std::function<void(bool camera)>;
  static constexpr double kFadeDuration = 0.5;

  // The sheet holds its buttons' actions weakly, so it is made through this.
  static std::shared_ptr<PLCameraOrAlbumStylePopView> initWithFrame(const ui::Rect& frame,
                                                                    ClickedBlock clickedAction);
  PLCameraOrAlbumStylePopView(const ui::Rect& frame, ClickedBlock clickedAction);

  ui::View& dimView() const { return *dimView_; }
  ui::View& containerView() const { return *container_; }
  ui::Button& cameraButton() const { return *cameraButton_; }
  ui::Button& albumButton() const { return *albumButton_; }
  ui::Button& cancelButton() const { return *cancelButton_; }

  // Adds the sheet to the key window and fades it in.
  void show();

 private:
  void build();
  std::shared_ptr<ui::Button> makeButton(const ui::Rect& frame, const char* title,
                                         const char* hexColour);
  void choose(const ui::View& sender);
  void hide();

  ClickedBlock clickedBlock_;
  std::shared_ptr<ui::View> dimView_;
  std::shared_ptr<ui::View> container_;
  std::shared_ptr<ui::Button> cameraButton_;
  std::shared_ptr<ui::Button> albumButton_;
  std::shared_ptr<ui::Button> cancelButton_;
  std::shared_ptr<ui::TapGestureRecognizer> dimTap_;
  bool hiding_ = false;
};
