#pragma once
// A font is a name and a point size. The platform's fonts and the font files among the
// application's resources (Name.ttf, Name.otf) are known by name; asking for an unknown name
// gives the system font of that size (`exists` tells the two apart). Whatever its name, a font
// measures text with the advances of one face at its size, regular or bold by its weight
// (FontFace.h, TextLayout.h), and a line height of 1.4 x size.
#include <string>

namespace ui {

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

class Font {
 public:
  Font() : Font(systemFont(17)) {}
  static Font systemFont(double size, FontWeight weight = FontWeight::Regular);
  static Font boldSystemFont(double size) { return systemFont(size, FontWeight::Bold); }
  // The named font, or the system font of that size when no font has that name.
  static Font named(const std::string& name, double size);
  static bool exists(const std::string& name);
  // Makes a font carried by the application (a resource font file) known by name. Kept across
  // process resets, like the installed fonts of the platform.
  static void registerFont(const std::string& name);

  const std::string& name() const { return name_; }
  double pointSize() const { return size_; }
  bool isSystemFont() const;
  FontWeight weight() const { return weight_; }
  Font withSize(double size) const;
  double lineHeight() const { return 1.4 * size_; }
  double ascender() const { return 1.1 * size_; }
  double descender() const { return -0.3 * size_; }
  bool operator==(const Font& o) const { return name_ == o.name_ && size_ == o.size_; }

 private:
  Font(std::string name, double size, FontWeight weight)
      : name_(std::move(name)), size_(size), weight_(weight) {}
  std::string name_;
  double size_ = 17;
  FontWeight weight_ = FontWeight::Regular;
};

}  // namespace ui
