#pragma once
// A layer that shows one text in a font and colour, aligned within its bounds, measured and
// drawn with the stand-in's text metrics (see TextLayout.h). Defaults as on the platform: the
// system font at 36, white, natural alignment, no wrapping. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/AttributedString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Layer.h"

namespace ui {

class TextLayer : public Layer {
 public:
  static std::shared_ptr<TextLayer> make() { return std::make_shared<TextLayer>(); }

  std::string string;
  Font font = Font::systemFont(36);
  TextAlignment alignmentMode = TextAlignment::Natural;
  Color foregroundColor = Color::whiteColor();
  bool wrapped = false;

  // The size the text takes in its font on one line (or wrapped to the bounds' width).
  Size preferredFrameSize() const;

 protected:
  void drawContents(GraphicsContext& ctx) const override;
};

}  // namespace ui
