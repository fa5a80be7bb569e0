#pragma once
// Writes what the application's windows show as JSON for the page: every visible view a box
// placed in its superview's content (frame before transform, anchor, transform, alpha, clipping,
// background, corner radii, border, shadow), what the view draws itself as a PNG picture of the
// part it paints, a tiled background as its one tile, and every text as text (font size, weight,
// colour, alignment, the rectangle it is drawn in), so the browser draws real glyphs. A view that
// clips sends only the children that reach into it, and the page clips them at its edge. Main
// thread only.
//
//   {"width":375,"height":812,"windows":[node...]}
//   node: {"cls","x","y","w","h","bx","by", optional "ax","ay","t":[a,b,c,d,tx,ty],"alpha",
//          "clip","bg","pattern":{"id","w","h"},"radius","corners","border":{"w","c"},
//          "shadow":{"c","o","x","y","r"},"img":{"id","x","y","w","h"},"text":{...},"input",
//          "focused","caret":{"x","y","w","h","c"},"web":{"url","state"},"kids":[node...]}
//   text: {"s","size","weight","color","align","lines","x","y","w","h", optional "rows"}; "rows"
//   are the lines as the platform laid them out, when the text has several or styled runs:
//   [{"x","y","h","runs":[{"s","size","weight","color", optional "kern","u","strike",
//   "pic":{"id","w","h","y"}}]}], placed in the text's rectangle; "pic" is an image standing on
//   the baseline, raised by "y".
//   "web" stands for a web view's page, which is not drawn: its address and load state,
//   "loading", "failed: <reason>" or "loaded".
//   "img" and "pattern" are placed from the bounds' origin, in points; a pattern repeats its tile.
//   "caret" is where typing goes in the focused input, in its tint colour "c".
#include <cstdint>
#include <map>
#include <memory>

#include "app/host/PageImages.h"
#include "platform/os/Value.h"

namespace ui {
class Image;
class View;
}

class ViewTreeWriter final {
 public:
  explicit ViewTreeWriter(PageImages& images) : images_(images) {}

  // Every visible window of the application, back to front, laid out first.
  os::Value write();
  // One view and what it contains; null when it is hidden or transparent.
  os::Value writeView(const ui::View& view);
  // How many pictures of views have been drawn so far. A view that draws nothing itself and whose
  // own layers are plain (gradients, shapes, filled layers) is drawn only when what those layers
  // draw changed since it was last drawn, and an image view only when its image or how it places
  // it changed: every tree is written anew, and a page of charts drawn with gradients, or of
  // pictures, would otherwise be drawn again for every refresh of the page.
  std::uint64_t picturesDrawn() const { return picturesDrawn_; }

 private:
  // A picture drawn from plain layers or an image view: the view's "img" member (null when
  // nothing was painted), the tree it was last used in, and the image view's image.
  struct Drawn {
    os::Value img;
    std::uint64_t lastUsed = 0;
    std::shared_ptr<const ui::Image> image;
  };
  void sweepDrawn();

  PageImages& images_;
  std::map<std::uint64_t, Drawn> drawn_;  // by the fingerprint of what the layers draw
  std::uint64_t trees_ = 0;
  std::uint64_t picturesDrawn_ = 0;
};
