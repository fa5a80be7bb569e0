#include "platform/ui/TextLayer.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"

namespace ui {

Size TextLayer::preferredFrameSize() const {
  if (!wrapped) return textSize(string, font);
  return layoutText(AttributedString(string), font, bounds().width()).size;
}

void TextLayer::drawContents(GraphicsContext& ctx) const {
  Layer::drawContents(ctx);
  if (string.empty()) return;
  ctx.drawText(AttributedString(string), bounds(), font, foregroundColor, alignmentMode,
               wrapped ? 0 : 1);
}

}  // namespace ui
