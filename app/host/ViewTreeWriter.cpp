#include "app/host/ViewTreeWriter.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <optional>
#include <typeinfo>
#include <vector>

#include "platform/device/LegacyWebView.h"
#include "platform/device/WebView.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"

namespace {

std::string className(const ui::View& v) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(v).name();
  std::free(name);
  if (out.rfind("ui::", 0) == 0) out = out.substr(4);
  return out;
}

double round2(double v) {
  return std::round(v * 100) / 100;
}

std::string css(ui::Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "rgba(%d,%d,%d,%.3g)", c.red8(), c.green8(), c.blue8(),
                c.alpha());
  return text;
}

int cssWeight(ui::FontWeight w) {
  switch (w) {
    case ui::FontWeight::UltraLight:
      return 100;
    case ui::FontWeight::Thin:
      return 200;
    case ui::FontWeight::Light:
      return 300;
    case ui::FontWeight::Regular:
      return 400;
    case ui::FontWeight::Medium:
      return 500;
    case ui::FontWeight::Semibold:
      return 600;
    case ui::FontWeight::Bold:
      return 700;
    case ui::FontWeight::Heavy:
      return 800;
    case ui::FontWeight::Black:
      return 900;
  }
  return 400;
}

const char* cssAlign(ui::TextAlignment a) {
  switch (a) {
    case ui::TextAlignment::Center:
      return "center";
    case ui::TextAlignment::Right:
      return "right";
    case ui::TextAlignment::Justified:
      return "justify";
    default:
      return "left";
  }
}

os::Value rect(const ui::Rect& r) {
  return {{"x", round2(r.minX())},
          {"y", round2(r.minY())},
          {"w", round2(r.width())},
          {"h", round2(r.height())}};
}

os::Value text(const std::string& s, const ui::Font& font, ui::Color color, ui::TextAlignment align,
               int lines, const ui::Rect& where) {
  os::Value t = rect(where);
  t["s"] = s;
  t["size"] = round2(font.pointSize());
  t["weight"] = cssWeight(font.weight());
  t["color"] = css(color);
  t["align"] = cssAlign(align);
  t["lines"] = lines;
  return t;
}

// The lines of a text as the platform laid them out, each placed in the text's rectangle (its x
// by the alignment) and made of runs in their own font and colour: the page draws them where
// they are, without breaking lines itself. An attachment's run is its picture.
os::Value rows(const std::vector<ui::ShownLine>& lines, const ui::Font& font, ui::Color color,
               ui::TextAlignment align, double width, PageImages& images) {
  os::Value out = os::Value::array();
  for (const ui::ShownLine& line : lines) {
    double x = 0;
    if (align == ui::TextAlignment::Center) x = (width - line.width) / 2;
    if (align == ui::TextAlignment::Right) x = width - line.width;
    os::Value runs = os::Value::array();
    for (const auto& run : line.text.runs()) {
      const ui::TextAttributes& a = run.attributes;
      const ui::Font f = a.font ? *a.font : font;
      os::Value r = {
          {"s", os::utf16Substring(line.text.string(), run.range.location, run.range.length)},
          {"size", round2(f.pointSize())},
          {"weight", cssWeight(f.weight())},
          {"color", css(a.foregroundColor ? a.foregroundColor : color)}};
      if (a.kern && *a.kern != 0) r["kern"] = round2(*a.kern);
      if (a.underlineStyle && *a.underlineStyle != ui::UnderlineStyle::None) r["u"] = true;
      if (a.strikethroughStyle && *a.strikethroughStyle != ui::UnderlineStyle::None)
        r["strike"] = true;
      if (a.attachment) {
        const ui::Rect& b = a.attachment->bounds;
        r = {{"s", ""}, {"size", round2(f.pointSize())}};
        r["pic"] = {{"w", round2(b.width())}, {"h", round2(b.height())}, {"y", round2(b.minY())}};
        if (const ui::ImagePtr& image = a.attachment->image;
            image && image->pixelWidth() > 0 && image->pixelHeight() > 0)
          r["pic"]["id"] = images.add(*image);
      }
      runs.push_back(std::move(r));
    }
    out.push_back({{"x", round2(x)},
                   {"y", round2(line.y)},
                   {"h", round2(line.height)},
                   {"runs", std::move(runs)}});
  }
  return out;
}

// The text a view draws itself, as the page shows it. A label of one line in its own font and
// colour is one text the page draws on one line; any other label, and a text view, is sent by
// its lines and runs.
os::Value textOf(const ui::View& v, PageImages& images) {
  if (auto* l = dynamic_cast<const ui::Label*>(&v)) {
    if (l->text().empty()) return nullptr;
    ui::Color color = l->isHighlighted() && l->highlightedTextColor() ? l->highlightedTextColor()
                                                                      : l->textColor();
    const ui::Rect area = l->textRect();
    os::Value t = text(l->displayedText(), l->effectiveFont(), color, l->textAlignment(),
                       l->numberOfLines(), area);
    if (l->numberOfLines() != 1 || l->hasAttributedText())
      t["rows"] = rows(l->displayedLines(), l->effectiveFont(), color, l->textAlignment(),
                       area.width(), images);
    return t;
  }
  if (auto* f = dynamic_cast<const ui::TextField*>(&v)) {
    const ui::Rect b = f->bounds();
    const double h = f->font().lineHeight();
    if (f->text().empty()) {
      if (f->placeholder().empty()) return nullptr;
      ui::Rect r = f->placeholderRectForBounds(b);
      return text(f->placeholder(), f->font(), ui::Color::white(0.7), f->textAlignment(), 1,
                  {r.minX(), r.midY() - h / 2, r.width(), h});
    }
    ui::Rect r = f->isEditing() ? f->editingRectForBounds(b) : f->textRectForBounds(b);
    std::string shown = f->text();
    if (f->isSecureTextEntry()) {
      shown.clear();
      for (size_t i = 0, n = os::utf16Length(f->text()); i < n; ++i) shown += "\u2022";
    }
    os::Value t = text(shown, f->font(), f->textColor(), f->textAlignment(), 1,
                       {r.minX(), r.midY() - h / 2, r.width(), h});
    // Being edited, the line scrolls to keep the caret in view and ends in no "…".
    if (f->isEditing()) {
      t["editing"] = true;
      t["scroll"] = round2(f->textScrollOffset());
    }
    return t;
  }
  if (auto* tv = dynamic_cast<const ui::TextView*>(&v)) {
    if (tv->text().empty()) return nullptr;
    ui::EdgeInsets in = tv->textContainerInset();
    double pad = tv->textContainer().lineFragmentPadding;
    ui::Rect area(
        in.left + pad, in.top,
        std::max(tv->contentSize().width, tv->bounds().width()) - in.left - in.right - 2 * pad,
        std::max(tv->contentSize().height, tv->bounds().height()) - in.top - in.bottom);
    os::Value t = text(tv->text(), tv->font(), tv->textColor(), tv->textAlignment(),
                       tv->textContainer().maximumNumberOfLines, area);
    t["rows"] = rows(ui::shownLines(tv->attributedText(), tv->font(), tv->textLayout(),
                                    area.width(), tv->textContainer().lineBreakMode),
                     tv->font(), tv->textColor(), tv->textAlignment(), area.width(), images);
    return t;
  }
  return nullptr;
}

// Text views draw their text, which the page shows as text instead.
bool drawsText(const ui::View& v) {
  return dynamic_cast<const ui::Label*>(&v) || dynamic_cast<const ui::TextField*>(&v) ||
         dynamic_cast<const ui::TextView*>(&v);
}

// A web view's page is not drawn here: the page shows its address and how its load stands, so a
// person sees why the box is white.
template <typename Web>
os::Value webState(const Web& web) {
  const std::string& url = web.navigationURL();
  std::string state = web.isLoading()       ? "loading"
                      : web.failureReason() ? "failed: " + *web.failureReason()
                                            : "loaded";
  return {{"url", url.empty() ? "about:blank" : url}, {"state", std::move(state)}};
}
os::Value webOf(const ui::View& v) {
  if (auto* web = dynamic_cast<const os::WebView*>(&v)) return webState(*web);
  if (auto* web = dynamic_cast<const os::LegacyWebView*>(&v)) return webState(*web);
  return nullptr;
}

bool isViewLayer(const ui::Layer& layer) {
  return dynamic_cast<const ui::View*>(layer.delegate()) != nullptr;
}

// Where a plain image view shows a resource's file picture and paints nothing else: its content
// rectangle in points from the bounds' origin, when it lies inside the bounds. The page then
// shows the file itself there, instead of a picture redrawn from its decoded pixels.
struct FilePicture {
  const os::Data* file = nullptr;
  ui::Rect rect;
};
FilePicture filePicture(const ui::View& v) {
  if (typeid(v) != typeid(ui::ImageView)) return {};
  const auto& view = static_cast<const ui::ImageView&>(v);
  const ui::Layer& layer = view.layer();
  if (layer.contents() || (layer.masksToBounds() && layer.cornerRadius() > 0)) return {};
  for (const auto& s : layer.sublayers())
    if (!isViewLayer(*s)) return {};
  const ui::ImagePtr image = view.displayedImage();
  if (!image || !image->fileData() || image->pixelWidth() == 0 || image->pixelHeight() == 0 ||
      image->renderingMode() == ui::ImageRenderingMode::AlwaysTemplate ||
      image->imageOrientation() != ui::ImageOrientation::Up)
    return {};
  const ui::Rect b = view.bounds();
  if (b.width() < 1 || b.height() < 1) return {};
  const ui::Rect r = ui::rectForContentMode(view.contentMode(), image->size(), b);
  constexpr double kSlack = 1e-6;
  if (r.isEmpty() || r.minX() < b.minX() - kSlack || r.minY() < b.minY() - kSlack ||
      r.maxX() > b.maxX() + kSlack || r.maxY() > b.maxY() + kSlack)
    return {};
  return {image->fileData(), r.offsetBy(-b.minX(), -b.minY())};
}

// A plain axial gradient sublayer that the page can draw itself as a CSS gradient: nothing else
// drawn by or under it, no corners, transform or transparency of its own, stops in order.
const ui::GradientLayer* cssGradient(const ui::Layer& s) {
  if (typeid(s) != typeid(ui::GradientLayer)) return nullptr;
  const auto& g = static_cast<const ui::GradientLayer&>(s);
  if (g.isHidden() || g.opacity() < 1 || g.type != "axial" || g.colors.empty() ||
      !g.sublayers().empty() || g.contents() || g.mask() || g.cornerRadius() > 0 ||
      g.borderWidth() > 0 || g.shadowOpacity() > 0 ||
      (g.backgroundColor() && g.backgroundColor().alpha() > 0) ||
      !g.affineTransform().isIdentity() || g.bounds().width() <= 0 || g.bounds().height() <= 0)
    return nullptr;
  if (g.locations.size() == g.colors.size() &&
      !std::is_sorted(g.locations.begin(), g.locations.end()))
    return nullptr;
  return &g;
}

// The gradient as the page draws it, placed from the bounds' origin `b`: the CSS angle of the line
// from its start point to its end point, and each stop's place on CSS's own gradient line (which
// runs through the centre and reaches the far corners), so every point gets the colour the layer
// gives it.
os::Value gradientNode(const ui::GradientLayer& g, const ui::Rect& b) {
  const ui::Rect f = g.frame();
  const double w = g.bounds().width(), h = g.bounds().height();
  const double dx = (g.endPoint.x - g.startPoint.x) * w, dy = (g.endPoint.y - g.startPoint.y) * h;
  const double length = std::hypot(dx, dy);
  std::vector<double> locations = g.locations;
  if (locations.size() != g.colors.size()) {
    locations.clear();
    for (size_t i = 0; i < g.colors.size(); ++i)
      locations.push_back(g.colors.size() == 1 ? 0 : double(i) / double(g.colors.size() - 1));
  }
  os::Value stops = os::Value::array();
  double angle = 180;  // no line: the first colour everywhere, as the layer draws it
  if (length > 0) {
    const double theta = std::atan2(dx, -dy);
    angle = theta * 180 / std::numbers::pi;
    const double cssLength = std::abs(w * std::sin(theta)) + std::abs(h * std::cos(theta));
    // The layer's t at the centre; along CSS's line t grows by `length / cssLength` per unit.
    const double tc =
        ((w / 2 - g.startPoint.x * w) * dx + (h / 2 - g.startPoint.y * h) * dy) / (length * length);
    for (size_t i = 0; i < g.colors.size(); ++i)
      stops.push_back(
          {css(g.colors[i]), round2((0.5 + (locations[i] - tc) * length / cssLength) * 100)});
  } else {
    stops.push_back({css(g.colors.front()), 0});
    stops.push_back({css(g.colors.front()), 100});
  }
  return {{"x", round2(f.minX() - b.minX())}, {"y", round2(f.minY() - b.minY())},
          {"w", round2(f.width())},           {"h", round2(f.height())},
          {"angle", round2(angle)},           {"stops", std::move(stops)}};
}

// The pixels of `image` inside the smallest box that holds every painted (not fully
// transparent) pixel, with that box's place in pixels; null when nothing is painted. A view that
// draws a line or a small shape over a large area is sent as that shape's picture alone.
struct Painted {
  std::shared_ptr<ui::Image> image;
  int x = 0, y = 0;
};
Painted paintedPart(std::shared_ptr<ui::Image> image) {
  const int w = image->pixelWidth(), h = image->pixelHeight();
  const auto& px = image->pixels();
  int x0 = w, x1 = -1, y0 = h, y1 = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = px.data() + static_cast<size_t>(y) * w * 4;
    int first = -1, last = -1;
    for (int x = 0; x < w; ++x)
      if (row[x * 4 + 3] != 0) {
        first = x;
        break;
      }
    if (first < 0) continue;
    for (int x = w - 1; x >= first; --x)
      if (row[x * 4 + 3] != 0) {
        last = x;
        break;
      }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {};
  if (x0 == 0 && y0 == 0 && x1 == w - 1 && y1 == h - 1) return {std::move(image), 0, 0};
  const int cw = x1 - x0 + 1, ch = y1 - y0 + 1;
  std::vector<std::uint8_t> out(static_cast<size_t>(cw) * ch * 4);
  for (int y = 0; y < ch; ++y)
    std::copy_n(px.data() + (static_cast<size_t>(y0 + y) * w + x0) * 4, static_cast<size_t>(cw) * 4,
                out.data() + static_cast<size_t>(y) * cw * 4);
  return {std::make_shared<ui::Image>(cw, ch, image->scale(), std::move(out)), x0, y0};
}

// A fingerprint of what plain layers draw: every property their rendering reads (Layer::render,
// and the drawing of shapes and gradients), mixed in a fixed order.
class DrawingKey {
 public:
  void mix(std::uint64_t word) {
    h_ ^= word;
    h_ *= 1099511628211ull;
  }
  void number(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    mix(bits);
  }
  void point(ui::Point p) {
    number(p.x);
    number(p.y);
  }
  void rect(const ui::Rect& r) {
    number(r.minX());
    number(r.minY());
    number(r.width());
    number(r.height());
  }
  void color(ui::Color c) {
    mix(c.isNone());
    number(c.red());
    number(c.green());
    number(c.blue());
    number(c.alpha());
  }
  void numbers(const std::vector<double>& list) {
    mix(list.size());
    for (const double v : list) number(v);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

// Mixes in what a plain layer and everything below it draws: a plain layer, a shape or a
// gradient, without a delegate that draws it or a picture of its own (whose drawing alone tells
// what it draws). False when the layer or one below it is not plain.
bool describePlain(const ui::Layer& layer, DrawingKey& key) {
  if (layer.delegate() || layer.contents() || layer.backgroundColor().patternImage()) return false;
  const std::type_info& kind = typeid(layer);
  if (kind == typeid(ui::ShapeLayer)) {
    const auto& shape = static_cast<const ui::ShapeLayer&>(layer);
    key.mix(2);
    key.mix(shape.path.has_value());
    if (shape.path) {
      key.mix(shape.path->elements().size());
      for (const auto& element : shape.path->elements()) {
        key.mix(static_cast<std::uint64_t>(element.kind));
        for (const ui::Point& p : element.p) key.point(p);
      }
    }
    key.color(shape.fillColor);
    key.mix(shape.evenOddFill);
    key.color(shape.strokeColor);
    key.number(shape.lineWidth);
    key.numbers(shape.lineDashPattern);
    key.number(shape.lineDashPhase);
    key.mix(static_cast<std::uint64_t>(shape.lineCap));
    key.mix(static_cast<std::uint64_t>(shape.lineJoin));
    key.number(shape.strokeStart);
    key.number(shape.strokeEnd);
  } else if (kind == typeid(ui::GradientLayer)) {
    const auto& gradient = static_cast<const ui::GradientLayer&>(layer);
    key.mix(3);
    key.mix(gradient.colors.size());
    for (const ui::Color& c : gradient.colors) key.color(c);
    key.numbers(gradient.locations);
    key.point(gradient.startPoint);
    key.point(gradient.endPoint);
    key.mix(std::hash<std::string>()(gradient.type));
  } else if (kind == typeid(ui::Layer)) {
    key.mix(1);
  } else {
    return false;
  }
  key.rect(layer.bounds());
  key.point(layer.position());
  key.point(layer.anchorPoint());
  const ui::AffineTransform t = layer.affineTransform();
  for (const double v : {t.a, t.b, t.c, t.d, t.tx, t.ty}) key.number(v);
  key.number(layer.opacity());
  key.mix(layer.isHidden());
  key.mix(layer.masksToBounds());
  key.number(layer.cornerRadius());
  key.mix(layer.maskedCorners());
  key.color(layer.backgroundColor());
  key.number(layer.borderWidth());
  key.color(layer.borderColor());
  if (const auto mask = layer.mask()) {
    key.mix(4);
    if (!describePlain(*mask, key)) return false;
  } else {
    key.mix(5);
  }
  key.mix(layer.sublayers().size());
  for (const auto& s : layer.sublayers())
    if (!describePlain(*s, key)) return false;
  return true;
}

// The fingerprint of a view's own picture at a scale, when it comes from plain layers alone: the
// view draws nothing itself (its drawing, tried on a one-pixel context, paints nothing) and every
// layer of its own below it is plain. nullopt otherwise.
std::optional<std::uint64_t> plainPictureKey(const ui::View& v, double scale) {
  const ui::Layer& layer = v.layer();
  DrawingKey key;
  bool any = false;
  for (const auto& s : layer.sublayers()) {
    if (isViewLayer(*s)) continue;
    if (!describePlain(*s, key)) return std::nullopt;
    any = true;
  }
  if (!any) return std::nullopt;
  ui::GraphicsContext probe({1, 1}, false, scale);
  layer.renderContents(probe, [](const ui::Layer&) { return false; });
  if (probe.paintCount() > 0) return std::nullopt;
  key.rect(v.bounds());
  key.number(scale);
  key.mix(layer.masksToBounds());
  key.number(layer.cornerRadius());
  key.mix(layer.maskedCorners());
  return key.value();
}

// The fingerprint of an image view's own picture at a scale: what ImageView::draw paints follows
// from the image shown (immutable, kept alive in `image` so that its address names no other while
// the picture is kept), how it is placed in the bounds and the tint of a template, and what the
// layer clips it to. nullopt for any other view, or one whose layer has contents or layers of its
// own.
std::optional<std::uint64_t> imagePictureKey(const ui::View& v, double scale,
                                             std::shared_ptr<const ui::Image>& image) {
  if (typeid(v) != typeid(ui::ImageView)) return std::nullopt;
  const auto& view = static_cast<const ui::ImageView&>(v);
  const ui::Layer& layer = view.layer();
  if (layer.contents()) return std::nullopt;
  for (const auto& s : layer.sublayers())
    if (!isViewLayer(*s)) return std::nullopt;
  image = view.displayedImage();
  DrawingKey key;
  key.mix(6);
  key.mix(reinterpret_cast<std::uintptr_t>(image.get()));
  if (image && image->renderingMode() == ui::ImageRenderingMode::AlwaysTemplate)
    key.color(view.tintColor());
  key.mix(static_cast<std::uint64_t>(view.contentMode()));
  key.rect(v.bounds());
  key.number(scale);
  key.mix(layer.isHidden());
  key.mix(layer.opacity() > 0);
  key.mix(layer.masksToBounds());
  key.number(layer.cornerRadius());
  key.mix(layer.maskedCorners());
  return key.value();
}

}  // namespace

void ViewTreeWriter::sweepDrawn() {
  constexpr std::uint64_t kKeptTrees = 30;
  for (auto it = drawn_.begin(); it != drawn_.end();)
    it = trees_ - it->second.lastUsed >= kKeptTrees ? drawn_.erase(it) : std::next(it);
  ++trees_;
}

os::Value ViewTreeWriter::write() {
  OS_ASSERT_MAIN_THREAD();
  os::Value windows = os::Value::array();
  for (const auto& w : ui::Application::shared().windows()) {
    if (w->isHidden()) continue;
    w->layoutIfNeeded();
    os::Value node = writeView(*w);
    if (!node.is_null()) windows.push_back(std::move(node));
  }
  images_.sweep();
  sweepDrawn();
  ui::Size screen = ui::Screen::main().bounds().size;
  return {{"width", screen.width}, {"height", screen.height}, {"windows", std::move(windows)}};
}

os::Value ViewTreeWriter::writeView(const ui::View& v) {
  OS_ASSERT_MAIN_THREAD();
  if (v.isHidden() || v.alpha() < 0.01) return nullptr;
  const ui::Layer& layer = v.layer();
  const ui::Rect b = v.bounds();
  const ui::Point anchor = layer.anchorPoint();
  const ui::Point pos = layer.position();
  // Placed in the superview's content: its bounds origin is the scroll offset.
  ui::Point origin = v.superview() ? v.superview()->bounds().origin : ui::Point{};
  os::Value n;
  n["cls"] = className(v);
  n["x"] = round2(pos.x - anchor.x * b.width() - origin.x);
  n["y"] = round2(pos.y - anchor.y * b.height() - origin.y);
  n["w"] = round2(b.width());
  n["h"] = round2(b.height());
  if (b.minX() != 0 || b.minY() != 0) {
    n["bx"] = round2(b.minX());
    n["by"] = round2(b.minY());
  }
  if (anchor.x != 0.5 || anchor.y != 0.5) {
    n["ax"] = anchor.x;
    n["ay"] = anchor.y;
  }
  const ui::AffineTransform t = v.transform();
  if (!t.isIdentity()) n["t"] = {t.a, t.b, t.c, t.d, t.tx, t.ty};
  if (v.alpha() < 1) n["alpha"] = round2(v.alpha());
  if (v.clipsToBounds()) n["clip"] = true;
  if (ui::Color bg = v.backgroundColor(); bg && bg.alpha() > 0 && !bg.patternImage())
    n["bg"] = css(bg);
  if (layer.cornerRadius() > 0) {
    n["radius"] = round2(layer.cornerRadius());
    if (layer.maskedCorners() != ui::AllCorners) n["corners"] = layer.maskedCorners();
  }
  if (layer.borderWidth() > 0 && layer.borderColor())
    n["border"] = {{"w", round2(layer.borderWidth())}, {"c", css(layer.borderColor())}};
  if (layer.shadowOpacity() > 0 && layer.shadowColor())
    n["shadow"] = {{"c", css(layer.shadowColor().withAlpha(layer.shadowColor().alpha() *
                                                           layer.shadowOpacity()))},
                   {"x", round2(layer.shadowOffset().width)},
                   {"y", round2(layer.shadowOffset().height)},
                   {"r", round2(layer.shadowRadius())}};

  // A tiled background is sent as its one tile, which the page repeats from the bounds' origin:
  // drawing the tiles into a picture of the whole view cost more than the rest of a screen.
  if (const std::shared_ptr<const ui::Image> tile = v.backgroundColor().patternImage();
      tile && tile->size().width > 0 && tile->size().height > 0 && tile->pixelWidth() > 0 &&
      tile->pixelHeight() > 0)
    n["pattern"] = {{"id", images_.add(*tile)},
                    {"w", round2(tile->size().width)},
                    {"h", round2(tile->size().height)}};

  // The view's own picture: contents, drawing and sublayers that are not child views. A drawing
  // into a tiny context tells cheaply whether there is anything to draw at all, and where it
  // lands: only those pixels are made, so a full-screen view that paints one small shape costs
  // that shape.
  auto ownContents = [](const ui::Layer& s) { return !isViewLayer(s); };
  // Plain gradient sublayers go to the page as CSS gradients when nothing else of the view's own
  // is drawn (which would otherwise have to keep its place above or below them): a gradient
  // button then costs no picture at all.
  std::vector<const ui::GradientLayer*> gradients;
  for (const auto& s : layer.sublayers())
    if (const ui::GradientLayer* g = cssGradient(*s)) gradients.push_back(g);
  auto besideGradients = [&gradients](const ui::Layer& s) {
    return !isViewLayer(s) && std::find(gradients.begin(), gradients.end(), &s) == gradients.end();
  };
  if (!gradients.empty() && !drawsText(v)) {
    ui::GraphicsContext probe({1, 1}, false, std::min(ui::Screen::main().scale(), 2.0));
    probe.translate(-b.minX(), -b.minY());
    layer.renderContents(probe, besideGradients);
    if (probe.paintCount() > 0 && !probe.paintedReach().empty()) gradients.clear();
  } else {
    gradients.clear();
  }
  if (!gradients.empty()) {
    os::Value list = os::Value::array();
    for (const ui::GradientLayer* g : gradients) list.push_back(gradientNode(*g, b));
    n["grads"] = std::move(list);
  } else if (const FilePicture file = filePicture(v); file.file) {
    n["img"] = {{"id", images_.addFile(*file.file)},
                {"x", round2(file.rect.minX())},
                {"y", round2(file.rect.minY())},
                {"w", round2(file.rect.width())},
                {"h", round2(file.rect.height())}};
  } else if (!drawsText(v) && b.width() >= 1 && b.height() >= 1 && b.width() * b.height() <= 4e6) {
    const double scale = std::min(ui::Screen::main().scale(), 2.0);
    std::shared_ptr<const ui::Image> image;
    std::optional<std::uint64_t> key = plainPictureKey(v, scale);
    if (!key) key = imagePictureKey(v, scale, image);
    const auto kept = key ? drawn_.find(*key) : drawn_.end();
    if (kept != drawn_.end() &&
        (kept->second.img.is_null() || images_.touch(kept->second.img["id"].get<std::string>()))) {
      kept->second.lastUsed = trees_;
      if (!kept->second.img.is_null()) n["img"] = kept->second.img;
    } else {
      os::Value img;
      ui::GraphicsContext probe({1, 1}, false, scale);
      probe.translate(-b.minX(), -b.minY());
      layer.renderContents(probe, ownContents);
      const ui::GraphicsContext::Reach reach = probe.paintedReach();
      if (probe.paintCount() > 0 && !reach.empty()) {
        // The reach in whole pixels of the view's full picture.
        const double fullW = std::ceil(b.width() * scale), fullH = std::ceil(b.height() * scale);
        const double x0 = std::clamp(std::floor(reach.x0), 0.0, fullW);
        const double y0 = std::clamp(std::floor(reach.y0), 0.0, fullH);
        const double x1 = std::clamp(std::ceil(reach.x1), 0.0, fullW);
        const double y1 = std::clamp(std::ceil(reach.y1), 0.0, fullH);
        if (x0 < x1 && y0 < y1) {
          ui::GraphicsContext ctx({(x1 - x0) / scale, (y1 - y0) / scale}, false, scale);
          ctx.translate(-x0 / scale, -y0 / scale);
          ctx.translate(-b.minX(), -b.minY());
          layer.renderContents(ctx, ownContents);
          ++picturesDrawn_;
          // Placed in points from the bounds' origin, as the view's children are.
          if (Painted part = paintedPart(ctx.takeImage()); part.image)
            img = {{"id", images_.add(*part.image)},
                   {"x", round2((x0 + part.x) / scale)},
                   {"y", round2((y0 + part.y) / scale)},
                   {"w", round2(part.image->pixelWidth() / scale)},
                   {"h", round2(part.image->pixelHeight() / scale)}};
        }
      }
      if (key) drawn_[*key] = {img, trees_, image};
      if (!img.is_null()) n["img"] = std::move(img);
    }
  }

  if (os::Value t = textOf(v, images_); !t.is_null()) n["text"] = std::move(t);
  if (os::Value web = webOf(v); !web.is_null()) n["web"] = std::move(web);
  if (auto* input = dynamic_cast<const ui::TextInput*>(&v)) {
    n["input"] = true;
    if (v.isFirstResponder()) {
      n["focused"] = true;
      // A phone shows where typing goes by its caret, in the input's tint.
      const ui::Rect caret = input->caretRectForPosition(input->selectedRange().location);
      if (!caret.isNull()) {
        n["caret"] = rect(caret);
        n["caret"]["c"] = css(v.tintColor());
      }
    }
  }

  os::Value kids = os::Value::array();
  for (const auto& sub : v.subviews()) {
    // What a clipping view cuts away wholly is not seen, so it is not sent: a picker's rows
    // turned past its edge. A child whose own children may reach back in is kept.
    if (v.clipsToBounds() && (sub->clipsToBounds() || sub->subviews().empty()) &&
        !sub->frame().intersects(b))
      continue;
    os::Value k = writeView(*sub);
    if (!k.is_null()) kids.push_back(std::move(k));
  }
  if (!kids.empty()) n["kids"] = std::move(kids);
  return n;
}
