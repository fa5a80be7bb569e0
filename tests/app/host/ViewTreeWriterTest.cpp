#include "app/host/ViewTreeWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/LegacyWebView.h"
#include "platform/device/WebView.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

class ViewTreeWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
  }
  // The node written for a view placed on the root screen.
  os::Value written(const std::shared_ptr<ui::View>& view) {
    root->view()->addSubview(view);
    h.pump();
    return writer.writeView(*view);
  }

  ScreenHarness h;
  std::shared_ptr<ui::ViewController> root;
  PageImages images;
  ViewTreeWriter writer{images};
};

// A box keeps its place, look and children; what cannot be seen is left out.
TEST_F(ViewTreeWriterTest, ABoxCarriesItsPlaceLookAndVisibleChildren) {
  auto box = std::make_shared<ui::View>(ui::Rect(10, 20, 100, 50));
  box->setBackgroundColor(ui::Color::rgba255(255, 0, 0, 0.5));
  box->setAlpha(0.8);
  box->setClipsToBounds(true);
  box->layer().setCornerRadius(8);
  box->layer().setMaskedCorners(1 | 2);
  box->layer().setBorderWidth(1);
  box->layer().setBorderColor(ui::Color::black());
  box->layer().setShadowOpacity(0.5);
  box->layer().setShadowOffset({0, 2});
  auto shown = std::make_shared<ui::View>(ui::Rect(5, 5, 10, 10));
  auto hidden = std::make_shared<ui::View>(ui::Rect(5, 5, 10, 10));
  hidden->setHidden(true);
  auto clear = std::make_shared<ui::View>(ui::Rect(5, 5, 10, 10));
  clear->setAlpha(0);
  box->addSubview(shown);
  box->addSubview(hidden);
  box->addSubview(clear);

  os::Value n = written(box);
  EXPECT_EQ(n["x"], 10);
  EXPECT_EQ(n["y"], 20);
  EXPECT_EQ(n["w"], 100);
  EXPECT_EQ(n["h"], 50);
  EXPECT_EQ(n["bg"], "rgba(255,0,0,0.5)");
  EXPECT_EQ(n["alpha"], 0.8);
  EXPECT_EQ(n["clip"], true);
  EXPECT_EQ(n["radius"], 8);
  EXPECT_EQ(n["corners"], 3);
  EXPECT_EQ(n["border"], (os::Value{{"w", 1}, {"c", "rgba(0,0,0,1)"}}));
  EXPECT_EQ(n["shadow"]["c"], "rgba(0,0,0,0.5)");
  EXPECT_EQ(n["shadow"]["y"], 2);
  EXPECT_FALSE(n.contains("img"));  // a plain view draws nothing itself
  ASSERT_EQ(n["kids"].size(), 1u);
  EXPECT_EQ(n["kids"][0]["x"], 5);
}

// A clipping view sends only what reaches into it, with its clip, so the page cuts the rest as
// the phone does: a picker's rows turned past its top never reach the sheet's bar above.
TEST_F(ViewTreeWriterTest, WhatAClippingViewCutsAwayWhollyIsNotSent) {
  auto wheel = std::make_shared<ui::View>(ui::Rect(0, 44, 375, 216));
  wheel->setClipsToBounds(true);
  const struct {
    ui::Rect frame;
    bool withChild, sent;
  } kids[] = {
      {{0, 92, 375, 32}, false, true},    // the middle row
      {{0, -28, 375, 32}, false, true},   // cut at the top edge
      {{0, -60, 375, 32}, false, false},  // wholly above
      {{0, 216, 375, 32}, false, false},  // wholly below
      {{0, -60, 375, 32}, true, true},    // its child may reach back in
  };
  for (const auto& k : kids) {
    auto row = std::make_shared<ui::View>(k.frame);
    if (k.withChild) row->addSubview(std::make_shared<ui::View>(ui::Rect(0, 40, 375, 32)));
    wheel->addSubview(row);
  }
  os::Value n = written(wheel);
  EXPECT_EQ(n["clip"], true);
  std::vector<double> sent;
  for (const auto& kid : n["kids"]) sent.push_back(kid["y"].get<double>());
  std::vector<double> expected;
  for (const auto& k : kids)
    if (k.sent) expected.push_back(k.frame.minY());
  EXPECT_EQ(sent, expected);
}

// A transformed view keeps its untransformed place and its transform; a scrolled view's children
// move with its content.
TEST_F(ViewTreeWriterTest, TransformsAndScrollOffsetsPlaceTheBoxes) {
  auto turned = std::make_shared<ui::View>(ui::Rect(100, 100, 40, 20));
  turned->setTransform(ui::AffineTransform::scale(2, 2));
  os::Value t = written(turned);
  EXPECT_EQ(t["x"], 100);
  EXPECT_EQ(t["w"], 40);
  EXPECT_EQ(t["t"], (os::Value{2, 0, 0, 2, 0, 0}));

  auto scroller = std::make_shared<ui::ScrollView>(ui::Rect(0, 0, 375, 300));
  scroller->setContentSize({375, 1000});
  auto row = std::make_shared<ui::View>(ui::Rect(0, 200, 375, 44));
  scroller->addSubview(row);
  scroller->setContentOffset({0, 150});
  os::Value s = written(scroller);
  EXPECT_EQ(s["by"], 150);
  bool found = false;
  for (const auto& kid : s["kids"])
    if (kid["h"] == 44) {
      EXPECT_EQ(kid["y"], 50);
      found = true;
    }
  EXPECT_TRUE(found);
}

// Texts are written as text in their font, weight, colour and drawing rectangle; a secure field
// shows bullets and an empty one its placeholder.
TEST_F(ViewTreeWriterTest, TextsAreWrittenAsText) {
  auto title = std::make_shared<ui::Label>(ui::Rect(0, 0, 200, 30));
  title->setText("登录");
  title->setFont(ui::Font::systemFont(17, ui::FontWeight::Semibold));
  title->setTextColor(ui::Color::rgba255(51, 51, 51));
  title->setTextAlignment(ui::TextAlignment::Center);
  os::Value l = written(title)["text"];
  EXPECT_EQ(l["s"], "登录");
  EXPECT_EQ(l["size"], 17);
  EXPECT_EQ(l["weight"], 600);
  EXPECT_EQ(l["color"], "rgba(51,51,51,1)");
  EXPECT_EQ(l["align"], "center");
  EXPECT_EQ(l["lines"], 1);
  EXPECT_GT(l["w"].get<double>(), 0);

  auto field = std::make_shared<ui::TextField>(ui::Rect(0, 40, 200, 30));
  field->setPlaceholder("请输入密码");
  EXPECT_EQ(written(field)["text"]["s"], "请输入密码");
  field->setSecureTextEntry(true);
  field->setText("ab三");
  os::Value f = writer.writeView(*field);
  EXPECT_EQ(f["text"]["s"], "\u2022\u2022\u2022");
  EXPECT_EQ(f["input"], true);

  auto empty = std::make_shared<ui::Label>(ui::Rect(0, 80, 200, 30));
  EXPECT_FALSE(written(empty).contains("text"));
}

// A field being edited is drawn scrolled to its caret, with no "…"; one not being edited shows
// its beginning and "…".
TEST_F(ViewTreeWriterTest, AnEditedFieldIsWrittenScrolledToItsCaret) {
  auto field = std::make_shared<ui::TextField>(ui::Rect(0, 40, 120, 30));
  field->setText("本批次查验范围包含二次加压水泵房");
  EXPECT_FALSE(written(field)["text"].contains("editing"));
  EXPECT_FALSE(written(field).contains("caret"));
  ASSERT_TRUE(field->becomeFirstResponder());
  h.pump();
  // Focus shows as the caret at the end of the text, where typing goes.
  const os::Value caret = writer.writeView(*field)["caret"];
  const ui::Rect expected = field->caretRectForPosition(field->selectedRange().location);
  EXPECT_NEAR(caret["x"].get<double>(), expected.minX(), 0.01);
  EXPECT_NEAR(caret["h"].get<double>(), expected.height(), 0.01);
  EXPECT_GT(caret["h"].get<double>(), 0);
  EXPECT_EQ(caret["c"], "rgba(0,122,255,1)");
  os::Value t = writer.writeView(*field)["text"];
  EXPECT_EQ(t["editing"], true);
  EXPECT_GT(t["scroll"].get<double>(), 0);
  EXPECT_NEAR(t["scroll"].get<double>(), field->textScrollOffset(), 0.01);
  // The scrolled line ends at the caret, inside the field.
  EXPECT_LE(field->caretRectForPosition(field->selectedRange().location).maxX(),
            t["x"].get<double>() + t["w"].get<double>());
  field->resignFirstResponder();
  h.pump();
  EXPECT_FALSE(writer.writeView(*field)["text"].contains("editing"));
}

// A label styled only through its styled text (the consent card's paragraph: 14 pt, links in
// green) is written by the lines the platform broke, each run in its own font and colour; the
// label's own 17 pt and black reach only what no run sets. A cut text's last line ends in "…".
TEST_F(ViewTreeWriterTest, StyledTextIsWrittenByLinesAndRuns) {
  auto paragraph = std::make_shared<ui::Label>(ui::Rect(0, 0, 70, 100));
  paragraph->setNumberOfLines(0);
  ui::TextAttributes body;
  body.font = ui::Font::systemFont(14);
  body.foregroundColor = ui::Color::rgba255(51, 51, 51);
  // 11 x 14 in lines of 70: 4, 5 and 2, as an opening bracket never ends a line.
  ui::AttributedString text("如您同意《协议》请点击", body);
  ui::TextAttributes link;
  link.foregroundColor = ui::Color::rgba255(0, 186, 145);
  link.underlineStyle = ui::UnderlineStyle::Single;
  text.addAttributes(link, {4, 4});
  paragraph->setAttributedText(text);
  paragraph->setFrame(ui::Rect(0, 0, 70, paragraph->sizeThatFits({70, 1000}).height));
  os::Value t = written(paragraph)["text"];
  ASSERT_EQ(t["rows"].size(), 3u);
  struct Run {
    const char* s;
    double size;
    const char* color;
    bool underlined;
  };
  const std::vector<std::vector<Run>> expected = {
      {{"如您同意", 14, "rgba(51,51,51,1)", false}},
      {{"《协议》", 14, "rgba(0,186,145,1)", true}, {"请", 14, "rgba(51,51,51,1)", false}},
      {{"点击", 14, "rgba(51,51,51,1)", false}}};
  for (size_t row = 0; row < expected.size(); ++row) {
    const os::Value& r = t["rows"][row];
    EXPECT_DOUBLE_EQ(r["y"].get<double>(), 19.6 * static_cast<double>(row));
    EXPECT_DOUBLE_EQ(r["h"].get<double>(), 19.6);
    ASSERT_EQ(r["runs"].size(), expected[row].size()) << row;
    for (size_t i = 0; i < expected[row].size(); ++i) {
      const os::Value& run = r["runs"][i];
      EXPECT_EQ(run["s"], expected[row][i].s);
      EXPECT_EQ(run["size"], expected[row][i].size);
      EXPECT_EQ(run["color"], expected[row][i].color);
      EXPECT_EQ(run.contains("u"), expected[row][i].underlined);
    }
  }

  // Two lines of room: the second ends in "…", in the attributes of the text it follows.
  paragraph->setNumberOfLines(2);
  t = writer.writeView(*paragraph)["text"];
  ASSERT_EQ(t["rows"].size(), 2u);
  const os::Value& last = t["rows"][1]["runs"];
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0]["s"], "《协议》\u2026");
  EXPECT_EQ(last[0]["color"], "rgba(0,186,145,1)");
  EXPECT_EQ(t["s"], "如您同意《协议》\u2026");
}

// What a view draws itself becomes a picture served by id; the same pixels keep the same id.
TEST_F(ViewTreeWriterTest, DrawnContentIsAPictureById) {
  auto icon = std::make_shared<ui::ImageView>(ui::Image::filled(ui::Color::blueColor(), {20, 20}));
  icon->setFrame(ui::Rect(0, 0, 20, 20));
  os::Value a = written(icon);
  ASSERT_TRUE(a.contains("img"));
  std::string id = a["img"]["id"];
  auto png = images.png(id);
  ASSERT_TRUE(png);
  auto decoded = ui::Image::fromData(os::Data(png->begin(), png->end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixelAt(decoded->pixelWidth() / 2, decoded->pixelHeight() / 2),
            ui::Color::blueColor());

  auto twin = std::make_shared<ui::ImageView>(ui::Image::filled(ui::Color::blueColor(), {20, 20}));
  twin->setFrame(ui::Rect(30, 0, 20, 20));
  EXPECT_EQ(written(twin)["img"]["id"], id);

  auto toggle = std::make_shared<ui::Switch>();
  toggle->setFrame(ui::Rect(0, 50, 51, 31));
  EXPECT_TRUE(written(toggle).contains("img"));

  auto blank = std::make_shared<ui::ImageView>(ui::Rect(0, 90, 20, 20));
  EXPECT_FALSE(written(blank).contains("img"));

  // Pictures no tree uses any more are dropped after a while.
  icon->removeFromSuperview();
  twin->removeFromSuperview();
  for (int i = 0; i < 40; ++i) writer.write();
  EXPECT_FALSE(images.png(id));
}

// A view that paints a small part of its area sends that part alone, placed from its bounds'
// origin, with its pixels.
TEST_F(ViewTreeWriterTest, APictureHoldsOnlyThePaintedPart) {
  auto panel = std::make_shared<ui::View>(ui::Rect(0, 0, 300, 400));
  auto bar = std::make_shared<ui::Layer>();
  bar->setFrame(ui::Rect(15, 30, 100, 20));
  bar->setBackgroundColor(ui::Color::redColor());
  panel->layer().addSublayer(bar);
  os::Value n = written(panel);
  ASSERT_TRUE(n.contains("img"));
  EXPECT_EQ(n["img"]["x"], 15);
  EXPECT_EQ(n["img"]["y"], 30);
  EXPECT_EQ(n["img"]["w"], 100);
  EXPECT_EQ(n["img"]["h"], 20);
  auto png = images.png(n["img"]["id"]);
  ASSERT_TRUE(png);
  auto decoded = ui::Image::fromData(os::Data(png->begin(), png->end()));
  ASSERT_TRUE(decoded);
  const double scale = std::min(ui::Screen::main().scale(), 2.0);
  EXPECT_EQ(decoded->pixelWidth(), static_cast<int>(100 * scale));
  EXPECT_EQ(decoded->pixelHeight(), static_cast<int>(20 * scale));
  EXPECT_EQ(decoded->pixelAt(0, 0), ui::Color::redColor());
  EXPECT_EQ(decoded->pixelAt(decoded->pixelWidth() - 1, decoded->pixelHeight() - 1),
            ui::Color::redColor());

  // Painted everywhere, the picture is the whole view.
  auto icon = std::make_shared<ui::ImageView>(ui::Image::filled(ui::Color::blueColor(), {20, 20}));
  icon->setFrame(ui::Rect(0, 0, 20, 20));
  os::Value whole = written(icon);
  EXPECT_EQ(whole["img"]["x"], 0);
  EXPECT_EQ(whole["img"]["y"], 0);
  EXPECT_EQ(whole["img"]["w"], 20);
  EXPECT_EQ(whole["img"]["h"], 20);
}

// A view whose painting lands in small parts of a large area sends the same pixels it would
// have drawn over the whole view: shapes at odd places, a stroke, a clipped gradient and a
// scrolled bounds origin.
TEST_F(ViewTreeWriterTest, APicturesPixelsAreThoseOfTheWholeViewsDrawing) {
  auto panel = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
  panel->setBounds(ui::Rect(3.25, 7.5, 375, 812));
  auto ring = std::make_shared<ui::ShapeLayer>();
  ring->setFrame(ui::Rect(40.3, 100.7, 50, 30));
  ring->path = ui::BezierPath::oval(ui::Rect(0, 0, 50, 30));
  ring->fillColor = ui::Color::rgba255(0, 0, 255, 0.6);
  ring->strokeColor = ui::Color::redColor();
  ring->lineWidth = 3;
  panel->layer().addSublayer(ring);
  auto fade = std::make_shared<ui::GradientLayer>();
  fade->setFrame(ui::Rect(200.5, 400.25, 60.5, 20));
  fade->colors = {ui::Color::greenColor(), ui::Color::clear()};
  panel->layer().addSublayer(fade);
  os::Value n = written(panel);
  ASSERT_TRUE(n.contains("img"));

  const double scale = std::min(ui::Screen::main().scale(), 2.0);
  ui::GraphicsContext whole(panel->bounds().size, false, scale);
  whole.translate(-panel->bounds().minX(), -panel->bounds().minY());
  panel->layer().renderContents(whole);  // no child views: every sublayer is its own
  auto expected = whole.image();
  auto png = images.png(n["img"]["id"]);
  ASSERT_TRUE(png);
  auto got = ui::Image::fromData(os::Data(png->begin(), png->end()));
  ASSERT_TRUE(got);
  const int x0 = static_cast<int>(std::lround(n["img"]["x"].get<double>() * scale));
  const int y0 = static_cast<int>(std::lround(n["img"]["y"].get<double>() * scale));
  int painted = 0;
  for (int y = 0; y < expected->pixelHeight(); ++y)
    for (int x = 0; x < expected->pixelWidth(); ++x) {
      const bool inside =
          x >= x0 && y >= y0 && x < x0 + got->pixelWidth() && y < y0 + got->pixelHeight();
      const ui::Color want = expected->pixelAt(x, y);
      if (want.alpha() > 0) ++painted;
      if (inside)
        ASSERT_EQ(got->pixelAt(x - x0, y - y0), want) << "pixel " << x << ", " << y;
      else
        ASSERT_EQ(want.alpha8(), 0) << "pixel " << x << ", " << y;
    }
  EXPECT_GT(painted, 1000);
}

// The colour a CSS linear gradient (angle, [colour, percent] stops) gives the point `at` of a box
// of `size`, as a browser computes it: the gradient line runs through the centre at the angle,
// long enough to reach the far corners.
ui::Color cssGradientAt(const os::Value& g, ui::Size size, ui::Point at) {
  const double theta = g["angle"].get<double>() * M_PI / 180;
  const double ux = std::sin(theta), uy = -std::cos(theta);
  const double length =
      std::abs(size.width * std::sin(theta)) + std::abs(size.height * std::cos(theta));
  const double p =
      100 * (0.5 + ((at.x - size.width / 2) * ux + (at.y - size.height / 2) * uy) / length);
  const auto& stops = g["stops"];
  auto colour = [](const os::Value& stop) {
    int r = 0, gr = 0, b = 0;
    double a = 0;
    std::sscanf(stop[0].get<std::string>().c_str(), "rgba(%d,%d,%d,%lf)", &r, &gr, &b, &a);
    return ui::Color::rgba255(r, gr, b, a);
  };
  if (p <= stops.front()[1].get<double>()) return colour(stops.front());
  for (size_t i = 1; i < stops.size(); ++i) {
    const double p0 = stops[i - 1][1].get<double>(), p1 = stops[i][1].get<double>();
    if (p > p1) continue;
    const double f = p1 > p0 ? (p - p0) / (p1 - p0) : 1;
    const ui::Color c0 = colour(stops[i - 1]), c1 = colour(stops[i]);
    return ui::Color(c0.red() + (c1.red() - c0.red()) * f,
                     c0.green() + (c1.green() - c0.green()) * f,
                     c0.blue() + (c1.blue() - c0.blue()) * f, 1);
  }
  return colour(stops.back());
}

// A view whose own drawing is plain gradient layers sends them as CSS gradients, no picture; the
// page's gradient gives every point the colour the layer draws there, whatever the direction and
// stops. Anything else of its own drawn keeps the gradients in its picture, in their order.
TEST_F(ViewTreeWriterTest, PlainGradientLayersGoAsCssGradients) {
  struct Case {
    const char* what;
    ui::Point start, end;
    std::vector<double> locations;
  };
  const Case cases[] = {
      {"left to right, evenly", {0, 0.5}, {1, 0.5}, {}},
      {"down a corner, stops placed", {0.2, 0.1}, {0.9, 0.7}, {0, 0.3, 1}},
      {"upwards, inside the box", {0.5, 0.8}, {0.5, 0.3}, {0.1, 0.5, 0.9}},
  };
  const std::vector<ui::Color> colours = {ui::Color::rgba255(255, 0, 0, 1),
                                          ui::Color::rgba255(0, 200, 0, 1),
                                          ui::Color::rgba255(0, 0, 255, 1)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto button = std::make_shared<ui::View>(ui::Rect(0, 0, 120, 60));
    button->setBounds(ui::Rect(4, 2, 120, 60));
    auto fade = std::make_shared<ui::GradientLayer>();
    fade->setFrame(ui::Rect(14, 7, 100, 40));
    fade->startPoint = c.start;
    fade->endPoint = c.end;
    fade->colors = c.locations.empty() ? std::vector<ui::Color>{colours[0], colours[2]} : colours;
    fade->locations = c.locations;
    button->layer().addSublayer(fade);
    os::Value n = written(button);
    EXPECT_FALSE(n.contains("img"));
    ASSERT_TRUE(n.contains("grads"));
    ASSERT_EQ(n["grads"].size(), 1u);
    const os::Value& g = n["grads"][0];
    EXPECT_EQ(g["x"], 10);  // from the bounds' origin
    EXPECT_EQ(g["y"], 5);
    EXPECT_EQ(g["w"], 100);
    EXPECT_EQ(g["h"], 40);

    ui::GraphicsContext drawn({100, 40}, false, 1);
    fade->render(drawn);
    auto image = drawn.image();
    for (int y = 1; y < 40; y += 6)
      for (int x = 1; x < 100; x += 7) {
        const ui::Color want = image->pixelAt(x, y);
        const ui::Color got = cssGradientAt(g, {100, 40}, {x + 0.5, y + 0.5});
        ASSERT_NEAR(got.red8(), want.red8(), 3) << x << ", " << y;
        ASSERT_NEAR(got.green8(), want.green8(), 3) << x << ", " << y;
        ASSERT_NEAR(got.blue8(), want.blue8(), 3) << x << ", " << y;
      }
    button->removeFromSuperview();
  }

  // A shape drawn beside the gradient: one picture of both.
  auto mixed = std::make_shared<ui::View>(ui::Rect(0, 0, 120, 60));
  auto fade = std::make_shared<ui::GradientLayer>();
  fade->setFrame(ui::Rect(0, 0, 120, 60));
  fade->colors = colours;
  mixed->layer().addSublayer(fade);
  auto dot = std::make_shared<ui::ShapeLayer>();
  dot->setFrame(ui::Rect(10, 10, 8, 8));
  dot->path = ui::BezierPath::oval(ui::Rect(0, 0, 8, 8));
  mixed->layer().addSublayer(dot);
  os::Value n = written(mixed);
  EXPECT_TRUE(n.contains("img"));
  EXPECT_FALSE(n.contains("grads"));
}

// A pill-shaped button filled with a rounded gradient: the page's picture of it leaves the
// corners bare, so the button shows round, not square.
TEST_F(ViewTreeWriterTest, ARoundedGradientIsDrawnRoundInThePicture) {
  auto button = std::make_shared<ui::View>(ui::Rect(15, 100, 200, 44));
  auto fill = std::make_shared<ui::GradientLayer>();
  fill->setFrame(ui::Rect(0, 0, 200, 44));
  fill->colors = {ui::Color::rgba255(25, 221, 200), ui::Color::rgba255(0, 186, 145)};
  fill->startPoint = {0, 0};
  fill->endPoint = {1, 0};
  fill->setCornerRadius(22);
  button->layer().addSublayer(fill);
  os::Value n = written(button);
  ASSERT_TRUE(n.contains("img"));
  auto png = images.png(n["img"]["id"]);
  ASSERT_TRUE(png);
  auto decoded = ui::Image::fromData(os::Data(png->begin(), png->end()));
  ASSERT_TRUE(decoded);
  const int w = decoded->pixelWidth(), ht = decoded->pixelHeight();
  for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, ht - 1}, {w - 1, ht - 1}})
    EXPECT_EQ(decoded->pixelAt(x, y).alpha(), 0) << x << ", " << y;
  EXPECT_EQ(decoded->pixelAt(w / 2, 0).alpha(), 1);
  EXPECT_EQ(decoded->pixelAt(w / 2, ht / 2).alpha(), 1);
}

// A view that draws by code: a bar in the colour it holds, which no layer shows.
class PaintedBar final : public ui::View {
 public:
  using ui::View::View;
  ui::Color colour = ui::Color::redColor();
  void draw(ui::GraphicsContext& ctx, const ui::Rect&) const override {
    ctx.setFillColor(colour);
    ctx.fillRect(ui::Rect(0, 0, 20, 10));
  }
};

// The picture of a chart's bar drawn with a masked gradient (no CSS gradient can show it) is drawn
// for the first tree; a later tree shows the same picture without drawing it again, as long as
// nothing the layers draw has changed, and draws it anew as soon as something has. A view that
// draws by code is drawn for every tree: only its drawing tells what it shows.
TEST_F(ViewTreeWriterTest, APictureOfPlainLayersIsDrawnAgainOnlyWhenTheyChange) {
  struct Bar {
    std::shared_ptr<ui::View> view = std::make_shared<ui::View>(ui::Rect(0, 0, 30, 120));
    std::shared_ptr<ui::GradientLayer> fill = std::make_shared<ui::GradientLayer>();
    std::shared_ptr<ui::ShapeLayer> outline = std::make_shared<ui::ShapeLayer>();
    Bar() {
      fill->setFrame(ui::Rect(0, 0, 30, 120));
      fill->colors = {ui::Color::rgba255(26, 209, 168), ui::Color::rgba255(0, 186, 145)};
      outline->path = ui::BezierPath::roundedRect(ui::Rect(0, 20, 30, 100), 15);
      outline->fillColor = ui::Color::whiteColor();
      fill->setMask(outline);
      view->layer().addSublayer(fill);
    }
  };
  struct Change {
    const char* what;
    std::function<void(Bar&)> change;
  };
  const Change changes[] = {
      {"the colours", [](Bar& b) { b.fill->colors.back() = ui::Color::rgba255(255, 176, 49); }},
      {"the stops",
       [](Bar& b) {
         b.fill->locations = {0.6, 1};
       }},
      {"the direction",
       [](Bar& b) {
         b.fill->endPoint = {1, 0.5};
       }},
      {"the mask's shape",
       [](Bar& b) { b.outline->path = ui::BezierPath::rect(ui::Rect(0, 60, 30, 60)); }},
      {"the gradient's frame", [](Bar& b) { b.fill->setFrame(ui::Rect(0, 30, 30, 90)); }},
      {"the view's size",
       [](Bar& b) {
         b.view->setFrame(ui::Rect(0, 0, 30, 60));
         b.fill->setFrame(ui::Rect(0, 0, 30, 60));
       }},
      {"a layer added",
       [](Bar& b) {
         auto cap = std::make_shared<ui::Layer>();
         cap->setFrame(ui::Rect(0, 0, 30, 4));
         cap->setBackgroundColor(ui::Color::black());
         b.view->layer().addSublayer(cap);
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // A writer of its own: the first bar of every case draws the same.
    PageImages pictures;
    ViewTreeWriter fresh{pictures};
    Bar bar;
    root->view()->addSubview(bar.view);
    h.pump();
    const os::Value first = fresh.writeView(*bar.view);
    ASSERT_TRUE(first.contains("img"));
    EXPECT_EQ(fresh.picturesDrawn(), 1u);
    const os::Value second = fresh.writeView(*bar.view);
    EXPECT_EQ(second["img"], first["img"]);
    EXPECT_EQ(fresh.picturesDrawn(), 1u);

    c.change(bar);
    h.pump();
    const os::Value changed = fresh.writeView(*bar.view);
    ASSERT_TRUE(changed.contains("img"));
    EXPECT_EQ(fresh.picturesDrawn(), 2u);
    EXPECT_NE(changed["img"]["id"], first["img"]["id"]);
    bar.view->removeFromSuperview();
  }

  // Kept for the page for as long as trees show it.
  Bar kept;
  const std::string id = written(kept.view)["img"]["id"];
  for (int i = 0; i < 40; ++i) writer.write();
  EXPECT_EQ(writer.writeView(*kept.view)["img"]["id"], id);
  EXPECT_TRUE(images.png(id));
  kept.view->removeFromSuperview();

  auto painted = std::make_shared<PaintedBar>(ui::Rect(0, 0, 20, 10));
  auto dot = std::make_shared<ui::ShapeLayer>();
  dot->path = ui::BezierPath::oval(ui::Rect(12, 2, 6, 6));
  painted->layer().addSublayer(dot);
  const std::string red = written(painted)["img"]["id"];
  painted->colour = ui::Color::blueColor();
  const auto before = writer.picturesDrawn();
  EXPECT_NE(writer.writeView(*painted)["img"]["id"], red);
  EXPECT_EQ(writer.picturesDrawn(), before + 1);
}

// An image view's picture is drawn again only when what it shows changes: its image, a template's
// tint, its bounds.
TEST_F(ViewTreeWriterTest, AnImageViewsPictureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  auto icon = std::make_shared<ui::ImageView>(ui::Image::filled(ui::Color::blueColor(), {20, 20}));
  icon->setFrame(ui::Rect(0, 0, 20, 20));
  const os::Value first = written(icon);
  ASSERT_TRUE(first.contains("img"));
  const auto drawn = writer.picturesDrawn();
  EXPECT_EQ(writer.writeView(*icon)["img"], first["img"]);
  EXPECT_EQ(writer.picturesDrawn(), drawn);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"another image", [&] { icon->setImage(ui::Image::filled(ui::Color::redColor(), {20, 20})); }},
      {"a template", [&] {
         icon->setImage(icon->image()->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
         icon->setTintColor(ui::Color::greenColor());
       }},
      {"another tint", [&] { icon->setTintColor(ui::Color::blueColor()); }},
      {"other bounds", [&] { icon->setFrame(ui::Rect(0, 0, 30, 20)); }},
  };
  std::string last = first["img"]["id"];
  for (const auto& [what, change] : changes) {
    const auto before = writer.picturesDrawn();
    change();
    h.pump();
    const os::Value n = writer.writeView(*icon);
    ASSERT_TRUE(n.contains("img")) << what;
    EXPECT_EQ(writer.picturesDrawn(), before + 1) << what;
    EXPECT_NE(n["img"]["id"], last) << what;
    last = n["img"]["id"];
  }
}

// A tiled background goes as its one tile with the tile's size; the page repeats it.
TEST_F(ViewTreeWriterTest, ATiledBackgroundIsItsTile) {
  auto tile = ui::Image::filled(ui::Color::rgba255(0, 128, 0, 0.5), {25, 40}, 2);
  auto cover = std::make_shared<ui::View>(ui::Rect(0, 0, 375, 812));
  cover->setBackgroundColor(ui::Color::withPatternImage(tile));
  os::Value n = written(cover);
  ASSERT_TRUE(n.contains("pattern"));
  EXPECT_FALSE(n.contains("bg"));
  EXPECT_FALSE(n.contains("img"));  // it draws nothing else itself
  EXPECT_EQ(n["pattern"]["w"], 25);
  EXPECT_EQ(n["pattern"]["h"], 40);
  auto png = images.png(n["pattern"]["id"]);
  ASSERT_TRUE(png);
  auto decoded = ui::Image::fromData(os::Data(png->begin(), png->end()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels(), tile->pixels());
}

// A plain image view showing a resource inside its bounds sends the resource's file itself, placed
// at the picture's rectangle; the page scales it there. A picture that overflows the bounds, or
// one shown as a template, is drawn as before.
TEST(ViewTreeWriterFiles, APlainImageViewOfAResourceSendsTheFileItself) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("pl-writer-files-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<std::uint8_t> px(90 * 60 * 4);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 31);
  const os::Data file = ui::Image(90, 60, 1, px).pngData();
  std::ofstream(dir / "header@3x.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  os::Bundle::setResourcesPath(dir.string());
  {
    ScreenHarness h;
    auto root = std::make_shared<ui::ViewController>();
    h.setRoot(root);
    PageImages images;
    ViewTreeWriter writer{images};
    auto view = std::make_shared<ui::ImageView>(ui::Rect(10, 10, 60, 40));
    view->setImage(ui::Image::named("header"));  // 30 x 20 points
    root->view()->addSubview(view);
    h.pump();

    os::Value n = writer.writeView(*view);
    ASSERT_TRUE(n.contains("img"));
    EXPECT_EQ(n["img"]["x"], 0);
    EXPECT_EQ(n["img"]["y"], 0);
    EXPECT_EQ(n["img"]["w"], 60);
    EXPECT_EQ(n["img"]["h"], 40);
    auto png = images.png(n["img"]["id"]);
    ASSERT_TRUE(png);
    EXPECT_EQ(os::Data(png->begin(), png->end()), file);

    view->setContentMode(ui::ContentMode::Center);
    n = writer.writeView(*view);
    EXPECT_EQ(n["img"]["x"], 15);
    EXPECT_EQ(n["img"]["y"], 10);
    EXPECT_EQ(n["img"]["w"], 30);
    EXPECT_EQ(n["img"]["h"], 20);
    EXPECT_EQ(images.png(n["img"]["id"]), png);

    // Larger than its bounds: the drawn picture, cut to them.
    view->setFrame(ui::Rect(10, 10, 20, 10));
    n = writer.writeView(*view);
    ASSERT_TRUE(n.contains("img"));
    EXPECT_EQ(n["img"]["w"], 20);
    EXPECT_EQ(n["img"]["h"], 10);
    EXPECT_NE(images.png(n["img"]["id"]), png);

    view->setFrame(ui::Rect(10, 10, 60, 40));
    view->setImage(
        ui::Image::named("header")->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
    n = writer.writeView(*view);
    ASSERT_TRUE(n.contains("img"));
    EXPECT_NE(images.png(n["img"]["id"]), png);
  }
  os::Bundle::setResourcesPath("");
  std::filesystem::remove_all(dir);
}

// The whole tree: every visible window with its screen size.
// The page of a web view is not drawn: its box says where it goes and how its load stands, so a
// white box tells why it is white.
TEST_F(ViewTreeWriterTest, AWebViewIsWrittenAsItsAddressAndLoadState) {
  const std::string failed =
      "failed: " + os::makeUrlError(os::UrlErrorCode::CannotFindHost).localizedDescription;
  os::WebView::ScriptedPage slow;
  slow.responseSeconds = 5;
  os::WebView::scriptPage("https://slow.example/", slow);
  os::WebView::scriptPage("https://ok.example/", {});
  os::LegacyWebView::scriptPage("https://ok.example/", {});
  struct Case {
    bool legacy;
    const char* url;  // nullptr: nothing loaded
    const char* state;
  };
  const Case cases[] = {
      {false, nullptr, "loaded"},
      {false, "https://ok.example/", "loaded"},
      {false, "https://slow.example/", "loading"},
      {false, "https://nowhere.example/", nullptr},
      {true, "https://ok.example/", "loaded"},
      {true, "https://nowhere.example/", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.legacy ? "legacy " : "") + (c.url ? c.url : "nothing"));
    std::shared_ptr<ui::View> view;
    os::UrlRequest request;
    request.url = c.url ? c.url : "";
    if (c.legacy) {
      auto web = std::make_shared<os::LegacyWebView>(ui::Rect(0, 0, 375, 600));
      if (c.url) web->loadRequest(request);
      view = web;
    } else {
      auto web = std::make_shared<os::WebView>(ui::Rect(0, 0, 375, 600));
      if (c.url) web->loadRequest(request);
      view = web;
    }
    h.advance(1);
    os::Value n = written(view);
    ASSERT_TRUE(n.contains("web"));
    EXPECT_EQ(n["web"]["url"], c.url ? c.url : "about:blank");
    EXPECT_EQ(n["web"]["state"], c.state ? c.state : failed);
    view->removeFromSuperview();
  }
}

TEST_F(ViewTreeWriterTest, TheTreeHoldsTheVisibleWindows) {
  os::Value tree = writer.write();
  EXPECT_EQ(tree["width"], 375);
  EXPECT_EQ(tree["height"], 812);
  ASSERT_EQ(tree["windows"].size(), 1u);
  EXPECT_EQ(tree["windows"][0]["cls"], "Window");
  h.window->setHidden(true);
  EXPECT_TRUE(writer.write()["windows"].empty());
}

}  // namespace

namespace {

// The wheel's selection band reaches the page: the picker's own picture is the two lines over
// its middle row.
TEST_F(ViewTreeWriterTest, AWheelSendsItsSelectionBand) {
  struct OneWheel : ui::PickerViewDataSource, ui::PickerViewDelegate {
    int64_t numberOfComponentsInPickerView(ui::PickerView&) override { return 1; }
    int64_t numberOfRowsInComponent(ui::PickerView&, int64_t) override { return 20; }
    std::optional<std::string> titleForRow(ui::PickerView&, int64_t row, int64_t) override {
      return std::to_string(row);
    }
  };
  auto wheel = std::make_shared<OneWheel>();
  auto picker = std::make_shared<ui::PickerView>(ui::Rect(0, 0, 375, 216));
  picker->setDataSource(wheel);
  picker->setDelegate(wheel);
  picker->selectRow(5, 0);
  os::Value n = written(picker);
  ASSERT_TRUE(n.contains("img"));
  const double row = ui::PickerView::kDefaultRowHeight;
  EXPECT_NEAR(n["img"]["x"].get<double>(), 0, 0.5);
  EXPECT_NEAR(n["img"]["w"].get<double>(), 375, 0.5);
  EXPECT_NEAR(n["img"]["y"].get<double>(), (216 - row) / 2, 0.5);
  EXPECT_NEAR(n["img"]["h"].get<double>(), row, 0.5);
  // The middle row's view lies inside the band.
  bool middleRowInside = false;
  for (const auto& kid : n["kids"]) {
    const double y = kid["y"].get<double>(), h = kid["h"].get<double>();
    if (std::abs(y + h / 2 - 108) < 0.5 && std::abs(h - row) < 0.5) middleRowInside = true;
  }
  EXPECT_TRUE(middleRowInside);
}

}  // namespace
