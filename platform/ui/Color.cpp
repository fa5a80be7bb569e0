/*
 * Clamps colour components when a colour is built and rounds them to 8 bits for comparing and
 * printing, with "no colour" handled ahead of the components.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/os/Format.h"

namespace ui {

namespace {
// NaN is tested first because std::clamp would pass it through, and rounding it to an integer has
// no defined value.
double clamp01(double v) { return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0); }
// Rounds to nearest: 0.5 gives 127.5, hence 128.
std::uint8_t to8(double v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255)); }
}  // namespace

Color::Color(double r, double g, double b, double a)
    : none_(false), r_(clamp01(r)), g_(clamp01(g)), b_(clamp01(b)), a_(clamp01(a)) {}

Color Color::withAlpha(double a) const {
  if (none_) return *this;
  return Color(r_, g_, b_, a);
}

Color Color::withPatternImage(std::shared_ptr<const Image> image) {
  if (!image) return none();
  Color c(0, 0, 0, 1);
  c.pattern_ = std::move(image);
  return c;
}

std::uint8_t Color::red8() const { return none_ ? 0 : to8(r_); }
std::uint8_t Color::green8() const { return none_ ? 0 : to8(g_); }
std::uint8_t Color::blue8() const { return none_ ? 0 : to8(b_); }
std::uint8_t Color::alpha8() const { return none_ ? 0 : to8(a_); }

bool Color::operator==(const Color& o) const {
  // Without this test, no colour would equal clear, as both read as four zero bytes.
  if (none_ || o.none_) return none_ == o.none_;
  // Compares image pointers, not pixels.
  if (pattern_ != o.pattern_) return false;
  return red8() == o.red8() && green8() == o.green8() && blue8() == o.blue8() && alpha8() == o.alpha8();
}

std::string Color::description() const {
  if (none_) return "none";
  if (pattern_) return "pattern";
  return os::format("#%02X%02X%02X%02X", red8(), green8(), blue8(), alpha8());
}

}  // namespace ui
