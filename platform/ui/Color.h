#pragma once
// An RGBA colour with components 0...1, or "no colour" (what an unset background or tint reads
// as). Clear is a colour: transparent black, distinct from no colour.
#include <cstdint>
#include <memory>
#include <string>

namespace ui {

class Image;

class Color {
 public:
  Color() = default;  // no colour
  Color(double r, double g, double b, double a = 1.0);
  static Color none() { return Color(); }
  static Color rgba255(int r, int g, int b, double a = 1.0) {
    return Color(r / 255.0, g / 255.0, b / 255.0, a);
  }
  static Color white(double w, double a = 1.0) { return Color(w, w, w, a); }
  static Color clear() { return Color(0, 0, 0, 0); }
  static Color black() { return Color(0, 0, 0, 1); }
  static Color whiteColor() { return Color(1, 1, 1, 1); }
  static Color gray() { return Color(0.5, 0.5, 0.5, 1); }
  static Color lightGray() { return Color(2 / 3.0, 2 / 3.0, 2 / 3.0, 1); }
  static Color darkGray() { return Color(1 / 3.0, 1 / 3.0, 1 / 3.0, 1); }
  static Color redColor() { return Color(1, 0, 0, 1); }
  static Color greenColor() { return Color(0, 1, 0, 1); }
  static Color blueColor() { return Color(0, 0, 1, 1); }
  static Color orange() { return Color(1, 0.5, 0, 1); }
  // The background of grouped tables.
  static Color groupTableViewBackgroundColor() { return rgba255(242, 242, 247); }
  // The platform's default tint (system blue) and default label colour.
  static Color systemBlue() { return rgba255(0, 122, 255); }
  static Color label() { return black(); }
  // A colour that repeats the image from the origin of what it fills (opaque where the image is);
  // no colour for no image.
  static Color withPatternImage(std::shared_ptr<const Image> image);
  const std::shared_ptr<const Image>& patternImage() const { return pattern_; }

  bool isNone() const { return none_; }
  explicit operator bool() const { return !none_; }
  double red() const { return r_; }
  double green() const { return g_; }
  double blue() const { return b_; }
  double alpha() const { return a_; }
  Color withAlpha(double a) const;
  // 8-bit components, rounded; 0 for no colour.
  std::uint8_t red8() const;
  std::uint8_t green8() const;
  std::uint8_t blue8() const;
  std::uint8_t alpha8() const;
  // Equal when both are no colour, or when the 8-bit components and the pattern image match.
  bool operator==(const Color& o) const;
  std::string description() const;  // "#RRGGBBAA" or "none"

 private:
  bool none_ = true;
  double r_ = 0, g_ = 0, b_ = 0, a_ = 0;
  std::shared_ptr<const Image> pattern_;
};

}  // namespace ui
