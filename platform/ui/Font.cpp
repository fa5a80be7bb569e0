#include "platform/ui/Font.h"

#include <mutex>
#include <set>

#include "platform/os/Bundle.h"

namespace ui {

namespace {

// The names of the platform's system faces by weight.
const char* systemName(FontWeight w) {
  switch (w) {
    case FontWeight::UltraLight: return ".SFUI-Ultralight";
    case FontWeight::Thin: return ".SFUI-Thin";
    case FontWeight::Light: return ".SFUI-Light";
    case FontWeight::Regular: return ".SFUI-Regular";
    case FontWeight::Medium: return ".SFUI-Medium";
    case FontWeight::Semibold: return ".SFUI-Semibold";
    case FontWeight::Bold: return ".SFUI-Bold";
    case FontWeight::Heavy: return ".SFUI-Heavy";
    case FontWeight::Black: return ".SFUI-Black";
  }
  return ".SFUI-Regular";
}

std::mutex gMutex;
std::set<std::string>& installed() {
  static std::set<std::string> names = {
      "PingFangSC-Ultralight", "PingFangSC-Thin",     "PingFangSC-Light",   "PingFangSC-Regular",
      "PingFangSC-Medium",     "PingFangSC-Semibold", "Helvetica",          "Helvetica-Bold",
      "Helvetica-Light",       "HelveticaNeue",       "HelveticaNeue-Bold", "HelveticaNeue-Medium",
      "HelveticaNeue-Light",   "Arial",               "Arial-BoldMT",       "Courier",
      "Menlo-Regular",         "DINAlternate-Bold",   "DINCondensed-Bold",  "Georgia",
      "TimesNewRomanPSMT",
      // The number face the application carries. The stand-in draws no glyphs and ships no
      // font file for it, so it is known here, also where no resources folder is at hand.
      "BebasNeue-Regular",
  };
  return names;
}

FontWeight weightOfName(const std::string& name) {
  auto has = [&](const char* s) { return name.find(s) != std::string::npos; };
  if (has("Ultralight")) return FontWeight::UltraLight;
  if (has("Thin")) return FontWeight::Thin;
  if (has("Light")) return FontWeight::Light;
  if (has("Medium")) return FontWeight::Medium;
  if (has("Semibold")) return FontWeight::Semibold;
  if (has("Bold")) return FontWeight::Bold;
  if (has("Heavy")) return FontWeight::Heavy;
  if (has("Black")) return FontWeight::Black;
  return FontWeight::Regular;
}

}  // namespace

Font Font::systemFont(double size, FontWeight weight) { return Font(systemName(weight), size, weight); }

Font Font::named(const std::string& name, double size) {
  if (!exists(name)) return systemFont(size);
  return Font(name, size, weightOfName(name));
}

bool Font::exists(const std::string& name) {
  if (name.rfind(".SFUI-", 0) == 0) return true;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    if (installed().count(name) > 0) return true;
  }
  // A font file the application carries among its resources is known by its name.
  if (name.empty()) return false;
  bool carried = os::Bundle::main().pathForResource(name, "ttf") || os::Bundle::main().pathForResource(name, "otf");
  if (carried) registerFont(name);
  return carried;
}

void Font::registerFont(const std::string& name) {
  std::lock_guard<std::mutex> lock(gMutex);
  installed().insert(name);
}

bool Font::isSystemFont() const { return name_.rfind(".SFUI-", 0) == 0; }

Font Font::withSize(double size) const { return Font(name_, size, weight_); }

}  // namespace ui
