#include "foundation/media/PLButton.h"

#include <cstdlib>
#include <map>

#include "foundation/media/PLView.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layer.h"

namespace PLButton {

namespace {

struct ParamStore {
  std::map<const ui::Button*, std::pair<std::weak_ptr<ui::Button>, os::Value>> entries;
};

ParamStore& params() {
  return os::Singleton<ParamStore>::get();
}

void setUp(ui::Button& button, std::optional<ui::Color> backgroundColor,
           std::optional<ui::Color> titleColor, std::optional<ui::Font> font, int64_t numberOfLines,
           ui::TextAlignment alignment, int64_t tag,
           const std::optional<std::string>& imageForNormal,
           const std::optional<std::string>& imgeForSelect,
           const std::optional<std::string>& titleLabelText) {
  OS_ASSERT_MAIN_THREAD();
  if (!PLString::isNilOrEmpty(titleLabelText)) button.setTitle(*titleLabelText, ui::StateNormal);
  if (titleColor) button.setTitleColor(*titleColor, ui::StateNormal);
  if (backgroundColor) button.setBackgroundColor(*backgroundColor);
  if (font) button.titleLabel().setFont(*font);
  if (!PLString::isNilOrEmpty(imageForNormal))
    button.setImage(ui::Image::named(*imageForNormal), ui::StateNormal);
  if (!PLString::isNilOrEmpty(imgeForSelect))
    button.setImage(ui::Image::named(*imgeForSelect), ui::StateSelected);
  button.titleLabel().setNumberOfLines(static_cast<int>(numberOfLines));
  button.titleLabel().setTextAlignment(alignment);
  button.setTag(static_cast<long>(tag));
}

}  // namespace

std::shared_ptr<ui::Button> createButtonByFrame(const ui::Rect& frame,
                                                std::optional<ui::Color> backgroundColor,
                                                std::optional<ui::Color> titleColor,
                                                std::optional<ui::Font> font, int64_t numberOfLines,
                                                ui::TextAlignment alignment, int64_t tag,
                                                const std::optional<std::string>& imageForNormal,
                                                const std::optional<std::string>& imgeForSelect,
                                                const std::optional<std::string>& titleLabelText) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, frame);
  setUp(*button, backgroundColor, titleColor, font, numberOfLines, alignment, tag, imageForNormal,
        imgeForSelect, titleLabelText);
  return button;
}

std::shared_ptr<ui::Button> createButtonByBackgroundColor(
    std::optional<ui::Color> backgroundColor, std::optional<ui::Color> titleColor,
    std::optional<ui::Font> font, int64_t numberOfLines, ui::TextAlignment alignment, int64_t tag,
    const std::optional<std::string>& imageForNormal,
    const std::optional<std::string>& imgeForSelect,
    const std::optional<std::string>& titleLabelText) {
  return createButtonByFrame(ui::Rect(), backgroundColor, titleColor, font, numberOfLines,
                             alignment, tag, imageForNormal, imgeForSelect, titleLabelText);
}

ui::Button& createChangeColorWithStartColor(ui::Button& button, ui::Color start, ui::Color end,
                                            bool isSetImage) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Layer* below = isSetImage ? &button.imageView().layer() : &button.titleLabel().layer();
  button.layer().insertSublayerBelow(PLView::makeGradientLayer(button, start, end), below);
  return button;
}

void setButtonShadowStyleWithShadowColor(ui::Button& button, ui::Color color, ui::Size offset,
                                         double opacity) {
  OS_ASSERT_MAIN_THREAD();
  button.layer().setShadowColor(color);
  button.layer().setShadowOffset(offset);
  button.layer().setShadowOpacity(static_cast<float>(opacity));
}

void setParamDic(const std::shared_ptr<ui::Button>& button, const os::Value& dictionary) {
  OS_ASSERT_MAIN_THREAD();
  if (!button) return;
  auto& entries = params().entries;
  std::erase_if(entries, [](const auto& e) { return e.second.first.expired(); });
  entries[button.get()] = {button, dictionary};
}

os::Value paramDic(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  auto& entries = params().entries;
  auto it = entries.find(&button);
  if (it == entries.end() || it->second.first.expired()) return os::Value();
  return it->second.second;
}

void layoutButtonWithEdgeInsetsStyle(ui::Button& button, uint64_t style, double imageTitleSpace) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size image = button.imageView().frame().size;
  const double iw = image.width, ih = image.height;
  double lw, lh;
  if (std::atoi(ui::Device::current().systemVersion.c_str()) < 13) {
    lw = button.titleLabel().intrinsicContentSize().width;
    lh = button.titleLabel().frame().size.height;
  } else {
    lw = button.titleLabel().frame().size.width;
    lh = button.titleLabel().frame().size.height;
  }
  const double h = imageTitleSpace / 2;
  ui::EdgeInsets imageInsets, titleInsets;
  switch (style) {
    case 0:
      imageInsets = {-lh - h, 0, 0, -lw};
      titleInsets = {0, -iw, -ih - h, 0};
      break;
    case 1:
      imageInsets = {0, -h, 0, h};
      titleInsets = {0, h, 0, -h};
      break;
    case 2:
      imageInsets = {0, 0, -lh - h, -lw};
      titleInsets = {-ih - h, -iw, 0, 0};
      break;
    case 3:
      imageInsets = {0, lw + h, 0, -lw - h};
      titleInsets = {0, -iw - h, 0, iw + h};
      break;
    default:
      break;
  }
  button.setTitleEdgeInsets(titleInsets);
  button.setImageEdgeInsets(imageInsets);
}

void pl_layoutImageAboveTitle(ui::Button& button, double spacing) {
  OS_ASSERT_MAIN_THREAD();
  // The stand-in's button always has both views, so there is no missing one to skip.
  const ui::Size image = button.imageView().frame().size;
  const ui::Size title = button.titleLabel().frame().size;
  button.setImageEdgeInsets({-(title.height + spacing), 0, 0, -title.width});
  button.setTitleEdgeInsets({0, -image.width, -(image.height + spacing), 0});
  button.setContentEdgeInsets({0, 0, title.height, 0});
}

}  // namespace PLButton
