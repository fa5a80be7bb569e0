#include "online_check/camera/PLCameraPreviewButtons.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kBackLeft = 25;
constexpr double kBackTop = 42;
constexpr double kConfirmWidth = 81;
constexpr double kConfirmHeight = 32;
constexpr double kConfirmBottom = 57;
constexpr double kConfirmRadius = 16;
}  // namespace

PLCameraPreviewButtons PLCameraPreviewButtons::addTo(ui::View& view) {
  PLCameraPreviewButtons buttons;
  buttons.back = ui::Button::make(ui::ButtonType::Custom);
  buttons.back->setImage(ui::Image::named("camera_back"));
  buttons.back->sizeToFit();
  buttons.confirm = ui::Button::make(ui::ButtonType::Custom);
  buttons.confirm->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
  buttons.confirm->layer().setCornerRadius(kConfirmRadius);
  buttons.confirm->setClipsToBounds(true);
  buttons.confirm->setTitle(std::string("确认"));
  buttons.confirm->titleLabel().setFont(PLFont(PLFontNameType::regular, 12));
  view.addSubview(buttons.back);
  view.addSubview(buttons.confirm);
  return buttons;
}

void PLCameraPreviewButtons::layoutIn(const ui::View& view) const {
  const ui::Rect b = view.bounds();
  const ui::Size backSize = back->frame().size;
  back->setFrame({kBackLeft, kBackTop, backSize.width, backSize.height});
  confirm->setFrame({(b.width() - kConfirmWidth) / 2,
                     b.height() - view.safeAreaInsets().bottom - kConfirmBottom - kConfirmHeight,
                     kConfirmWidth, kConfirmHeight});
}
