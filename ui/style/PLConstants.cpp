#include "ui/style/PLConstants.h"

#include "platform/os/Log.h"
#include "platform/os/Process.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Screen.h"

namespace {

// The main screen's bounds, taken once per process.
struct ScreenMetrics {
  ui::Rect bounds = ui::Screen::main().bounds();
};

// Applies a getter to the main screen's bounds.
double PLMainScreenBoundsMetric(double (*getter)(const ui::Rect&)) {
  return getter(os::Singleton<ScreenMetrics>::get().bounds);
}

}  // namespace

double PLScreenWidth() {
  return PLMainScreenBoundsMetric([](const ui::Rect& r) { return r.width(); });
}

double PLScreenHeight() {
  return PLMainScreenBoundsMetric([](const ui::Rect& r) { return r.height(); });
}

std::string PLFontName(PLFontNameType type) {
  switch (type) {
    case PLFontNameType::regular:
      return "PingFangSC-Regular";
    case PLFontNameType::semibold:
      return "PingFangSC-Semibold";
    case PLFontNameType::dinCondensedC:
      return "BebasNeue-Regular";
  }
  return "PingFangSC-Regular";
}

ui::Font PLFontNamed(const std::string& name, double size) {
  // Looked up once: a font that is not there comes back as the system font, under its own name.
  ui::Font font = ui::Font::named(name, size);
  if (font.name() != name)
    os::logWarning("font \"%s\" is missing; the system font stands in", name.c_str());
  return font;
}

ui::Font PLRegularFont(double size) {
  return PLFontNamed(PLFontName(PLFontNameType::regular), size);
}
ui::Font PLSemiboldFont(double size) {
  return PLFontNamed(PLFontName(PLFontNameType::semibold), size);
}
ui::Font PLFont(PLFontNameType type, double size) {
  return PLFontNamed(PLFontName(type), size);
}

ui::Color PLRGBColor(double red, double green, double blue, double alpha) {
  return ui::Color(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

const ui::Color& PLThemeGreenColor() {
  static const ui::Color color = PLRGBColor(0, 186, 145);
  return color;
}

const ui::Color& PLLightGrayBackgroundColor() {
  static const ui::Color color = PLRGBColor(240, 240, 240);
  return color;
}

const ui::Color& PLPickerGrayColor() {
  static const ui::Color color = PLRGBColor(153, 153, 153);
  return color;
}

const ui::Color& PLSecondaryTextColor() {
  static const ui::Color color = PLRGBColor(153, 153, 153);
  return color;
}

const ui::Color& PLPaleGrayBackgroundColor() {
  static const ui::Color color = PLRGBColor(0xF5, 0xF5, 0xF5);  // PLGrayF5Hex
  return color;
}
