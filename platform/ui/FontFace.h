#pragma once
// The face every text is measured with: Noto Sans CJK SC (Latin, digits, CJK and their
// punctuation), regular and bold, read with FreeType from the fixed files Debian's fonts-noto-cjk
// installs. The host's page draws the screens' texts in the same faces without kerning or other
// shaping, so a text advances on the page exactly as it was measured. No font lookup happens at
// run time, so the measure is the same on every machine with the package; without its files the
// process stops with a message naming them.
//
// A face reads each code point's advance once and keeps it; any thread may measure.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Font.h"

namespace ui {

class FontFace final {
 public:
  // The face a browser picks for the weight from these two: regular up to Medium, bold from
  // Semibold.
  static const FontFace& forWeight(FontWeight weight);

  // Reads the face of the family from the font collection at `path`; stops the process when the
  // file cannot be read or holds no such face.
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The code point's advance in ems (1 = the font size); nullopt when the face has no glyph for
  // it (a browser draws it from another font).
  std::optional<double> advance(char32_t c) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
