#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"

namespace {

using ui::Color;
using ui::Rect;

// Whether a pixel is painted with (about) the colour; anti-aliased edges are avoided by the cases.
::testing::AssertionResult paintedWith(const ui::Image& image, int x, int y, Color expected) {
  const Color got = image.pixelAt(x, y);
  const bool close = std::abs(got.red() - expected.red()) < 0.03 &&
                     std::abs(got.green() - expected.green()) < 0.03 &&
                     std::abs(got.blue() - expected.blue()) < 0.03 &&
                     std::abs(got.alpha() - expected.alpha()) < 0.03;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << got.description() << ", expected "
         << expected.description();
}

std::shared_ptr<ui::Image> render(const ui::Layer& layer, ui::Size size) {
  ui::GraphicsContext ctx(size, false, 1);
  ctx.renderLayer(layer);
  return ctx.image();
}

ui::BezierPath line(double y, double fromX, double toX) {
  ui::BezierPath path;
  path.moveTo({fromX, y});
  path.lineTo({toX, y});
  return path;
}

TEST(Drawing, ShapeLayersFillStrokeDashAndDrawPartOfTheirPath) {
  const Color red = Color::redColor(), blue = Color::blueColor(), none = Color::clear();
  struct Probe {
    int x;
    Color color;
  };
  struct Case {
    const char* what;
    std::function<void(ui::ShapeLayer&)> setUp;
    std::vector<Probe> probes;  // along y = 10
  } cases[] = {
      {"filled rectangle",
       [&](ui::ShapeLayer& s) {
         s.path = ui::BezierPath::rect(Rect(10, 0, 30, 20));
         s.fillColor = red;
       },
       {{5, none}, {20, red}, {39, red}, {45, none}}},
      {"stroke without fill",
       [&](ui::ShapeLayer& s) {
         s.path = line(10, 0, 100);
         s.fillColor = Color::none();
         s.strokeColor = blue;
         s.lineWidth = 4;
       },
       {{5, blue}, {50, blue}, {95, blue}}},
      {"dashes of 10 on, 10 off",
       [&](ui::ShapeLayer& s) {
         s.path = line(10, 0, 100);
         s.fillColor = Color::none();
         s.strokeColor = blue;
         s.lineWidth = 4;
         s.lineDashPattern = {10, 10};
       },
       {{5, blue}, {15, none}, {25, blue}, {35, none}}},
      {"the first half of the stroke",
       [&](ui::ShapeLayer& s) {
         s.path = line(10, 0, 100);
         s.fillColor = Color::none();
         s.strokeColor = blue;
         s.lineWidth = 4;
         s.strokeEnd = 0.5;
       },
       {{10, blue}, {45, blue}, {55, none}, {90, none}}},
      {"the stroke from a quarter to three quarters",
       [&](ui::ShapeLayer& s) {
         s.path = line(10, 0, 100);
         s.fillColor = Color::none();
         s.strokeColor = blue;
         s.lineWidth = 4;
         s.strokeStart = 0.25;
         s.strokeEnd = 0.75;
       },
       {{10, none}, {30, blue}, {70, blue}, {90, none}}},
      {"nothing when the start reaches the end",
       [&](ui::ShapeLayer& s) {
         s.path = line(10, 0, 100);
         s.fillColor = Color::none();
         s.strokeColor = blue;
         s.strokeStart = 0.6;
         s.strokeEnd = 0.6;
       },
       {{30, none}, {60, none}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto shape = ui::ShapeLayer::make();
    shape->setFrame(Rect(0, 0, 100, 20));
    c.setUp(*shape);
    auto image = render(*shape, {100, 20});
    for (const auto& probe : c.probes) EXPECT_TRUE(paintedWith(*image, probe.x, 10, probe.color));
  }
}

TEST(Drawing, GradientLayersBlendBetweenTheirLocations) {
  auto gradient = ui::GradientLayer::make();
  gradient->setFrame(Rect(0, 0, 100, 10));
  gradient->colors = {Color::redColor(), Color::blueColor()};
  gradient->startPoint = {0, 0.5};
  gradient->endPoint = {1, 0.5};
  auto even = render(*gradient, {100, 10});
  EXPECT_TRUE(paintedWith(*even, 0, 5, Color::redColor()));
  EXPECT_TRUE(paintedWith(*even, 99, 5, Color::blueColor()));
  const Color middle = even->pixelAt(50, 5);
  EXPECT_NEAR(middle.red(), 0.5, 0.05);
  EXPECT_NEAR(middle.blue(), 0.5, 0.05);

  // With locations the blend ends at 20 %; past it the last colour holds.
  gradient->locations = {0, 0.2};
  auto early = render(*gradient, {100, 10});
  EXPECT_TRUE(paintedWith(*early, 30, 5, Color::blueColor()));
  EXPECT_NEAR(early->pixelAt(10, 5).red(), 0.5, 0.08);

  // Top to bottom is the default direction.
  auto vertical = ui::GradientLayer::make();
  vertical->setFrame(Rect(0, 0, 10, 100));
  vertical->colors = {Color::whiteColor(), Color::black()};
  auto down = render(*vertical, {10, 100});
  EXPECT_GT(down->pixelAt(5, 2).red(), 0.9);
  EXPECT_LT(down->pixelAt(5, 97).red(), 0.1);
}

// A gradient with rounded corners (a pill-shaped button's fill) leaves its corners bare, those
// its mask leaves square included, and fills the rest edge to edge.
TEST(Drawing, AGradientLayerFillsItsRoundedShape) {
  struct Case {
    const char* what;
    unsigned corners;
    bool leftBare, rightBare;
  };
  const Case cases[] = {
      {"every corner", ui::AllCorners, true, true},
      {"the left corners", ui::TopLeft | ui::BottomLeft, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gradient = ui::GradientLayer::make();
    gradient->setFrame(Rect(0, 0, 200, 44));
    gradient->colors = {Color::redColor(), Color::blueColor()};
    gradient->startPoint = {0, 0.5};
    gradient->endPoint = {1, 0.5};
    gradient->setCornerRadius(22);
    gradient->setMaskedCorners(c.corners);
    auto image = render(*gradient, {200, 44});
    EXPECT_EQ(image->pixelAt(1, 1).alpha() == 0, c.leftBare);
    EXPECT_EQ(image->pixelAt(1, 42).alpha() == 0, c.leftBare);
    EXPECT_EQ(image->pixelAt(198, 1).alpha() == 0, c.rightBare);
    EXPECT_TRUE(paintedWith(*image, 2, 22, Color::redColor()));
    EXPECT_TRUE(paintedWith(*image, 197, 22, Color::blueColor()));
    EXPECT_GT(image->pixelAt(100, 1).alpha(), 0.9);
  }
}

TEST(Drawing, ClipsAndMasksLimitWhatIsPainted) {
  const Color green = Color::greenColor(), blue = Color::blueColor(), none = Color::clear();
  ui::GraphicsContext ctx({100, 100}, false, 1);
  ctx.saveState();
  ctx.clipToRect(Rect(0, 0, 50, 50));
  ctx.setFillColor(green);
  ctx.fillRect(Rect(0, 0, 100, 100));
  ctx.restoreState();  // the clip ends with the state
  ctx.setFillColor(blue);
  ctx.fillRect(Rect(60, 60, 10, 10));
  auto clipped = ctx.image();
  EXPECT_TRUE(paintedWith(*clipped, 25, 25, green));
  EXPECT_TRUE(paintedWith(*clipped, 75, 25, none));
  EXPECT_TRUE(paintedWith(*clipped, 65, 65, blue));

  // A mask layer over the left half lets only that half of the layer show.
  auto layer = ui::Layer::make();
  layer->setFrame(Rect(0, 0, 100, 100));
  layer->setBackgroundColor(Color::redColor());
  auto mask = ui::Layer::make();
  mask->setFrame(Rect(0, 0, 50, 100));
  mask->setBackgroundColor(Color::black());
  layer->setMask(mask);
  auto masked = render(*layer, {100, 100});
  EXPECT_TRUE(paintedWith(*masked, 25, 50, Color::redColor()));
  EXPECT_TRUE(paintedWith(*masked, 75, 50, none));

  // Rounded corners clip the corner pixels of a layer that masks to its bounds.
  auto rounded = ui::Layer::make();
  rounded->setFrame(Rect(0, 0, 100, 100));
  rounded->setBackgroundColor(Color::redColor());
  rounded->setCornerRadius(30);
  rounded->setMasksToBounds(true);
  auto corners = render(*rounded, {100, 100});
  EXPECT_TRUE(paintedWith(*corners, 2, 2, none));
  EXPECT_TRUE(paintedWith(*corners, 50, 2, Color::redColor()));
}

// A layer's own drawing leaves out its background and border, and the sublayers refused.
TEST(Drawing, ALayersOwnContentsLeaveOutBackgroundBorderAndRefusedSublayers) {
  const Color none = Color::clear();
  auto layer = ui::Layer::make();
  layer->setFrame(Rect(0, 0, 100, 100));
  layer->setBackgroundColor(Color::redColor());
  layer->setBorderWidth(4);
  layer->setBorderColor(Color::black());
  layer->setContents(ui::Image::filled(Color::greenColor(), {20, 20}));
  layer->setContentsGravity(ui::ContentMode::TopLeft);
  auto kept = ui::ShapeLayer::make();
  kept->setFrame(Rect(50, 0, 50, 50));
  kept->path = ui::BezierPath::rect(Rect(0, 0, 50, 50));
  kept->fillColor = Color::blueColor();
  auto refused = ui::Layer::make();
  refused->setFrame(Rect(0, 50, 100, 50));
  refused->setBackgroundColor(Color::gray());
  layer->addSublayer(kept);
  layer->addSublayer(refused);

  ui::GraphicsContext ctx({100, 100}, false, 1);
  layer->renderContents(ctx, [&](const ui::Layer& s) { return &s != refused.get(); });
  auto image = ctx.image();
  EXPECT_TRUE(paintedWith(*image, 10, 10, Color::greenColor()));
  EXPECT_TRUE(paintedWith(*image, 75, 25, Color::blueColor()));
  EXPECT_TRUE(paintedWith(*image, 30, 30, none));  // no background
  EXPECT_TRUE(paintedWith(*image, 1, 99, none));   // no border, no refused sublayer
  EXPECT_TRUE(paintedWith(*image, 50, 75, none));

  ui::GraphicsContext all({100, 100}, false, 1);
  layer->renderContents(all);
  EXPECT_TRUE(paintedWith(*all.image(), 50, 75, Color::gray()));
}

// The paint count tells whether anything was drawn, even where no pixel changed.
TEST(Drawing, APatternColourRepeatsItsTileFromTheOriginInsideThePath) {
  // A 4 x 4 tile whose top-left quarter is red.
  ui::GraphicsContext tile({4, 4}, false, 1);
  tile.setFillColor(Color::redColor());
  tile.fillRect(Rect(0, 0, 2, 2));
  ui::GraphicsContext ctx({8, 8}, false, 1);
  ctx.setFillColor(Color::withPatternImage(tile.image()));
  ctx.fillRect(Rect(0, 0, 5, 5));
  auto image = ctx.image();
  EXPECT_TRUE(paintedWith(*image, 0, 0, Color::redColor()));
  EXPECT_TRUE(paintedWith(*image, 4, 4, Color::redColor()));  // the next tile
  EXPECT_TRUE(paintedWith(*image, 2, 2, Color::clear()));     // the tile's own clear part
  EXPECT_TRUE(paintedWith(*image, 0, 5, Color::clear()));     // red in the tile, outside the path
}

TEST(Drawing, ThePaintCountCountsEveryPaintingOperation) {
  ui::GraphicsContext ctx({1, 1}, false, 1);
  ctx.saveState();
  ctx.translate(10, 10);
  ctx.clipToRect(Rect(0, 0, 5, 5));
  EXPECT_EQ(ctx.paintCount(), 0u);  // state and clips paint nothing
  ctx.restoreState();
  ctx.fillRect(Rect(50, 50, 5, 5));  // off the bitmap
  ctx.strokePath(line(2, 0, 100));
  ctx.drawImage(*ui::Image::filled(Color::redColor(), {2, 2}), Rect(0, 0, 2, 2));
  ctx.drawLinearGradient({Color::redColor(), Color::blueColor()}, {0, 1}, {0, 0}, {1, 1});
  ctx.clearRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(ctx.paintCount(), 5u);
  ctx.drawText(ui::AttributedString("登录 ok"), Rect(0, 0, 100, 20), ui::Font::systemFont(10),
               Color::black());
  EXPECT_EQ(ctx.paintCount(), 9u);  // one block per visible character
}

// The painted reach is where operations could have changed pixels, in device pixels and beyond
// the bitmap's edges, bounded by the clip: a one-pixel context tells where a drawing lands.
// A finished drawing hands its pixels over instead of copying them; they are those image() gives.
TEST(GraphicsContext, TakingTheImageHandsOverThePixels) {
  ui::GraphicsContext ctx({20, 10}, false, 2);
  ctx.setFillColor(Color::rgba255(10, 200, 30));
  ctx.fillRect(Rect(2, 1, 10, 5));
  ctx.setFillColor(Color::rgba255(0, 0, 255, 0.5));
  ctx.fillRect(Rect(5, 3, 10, 5));
  const auto copy = ctx.image();
  const auto taken = ctx.takeImage();
  EXPECT_EQ(taken->pixelWidth(), 40);
  EXPECT_EQ(taken->pixelHeight(), 20);
  EXPECT_EQ(taken->scale(), 2);
  EXPECT_EQ(taken->pixels(), copy->pixels());
  EXPECT_EQ(ctx.pixelWidth(), 0);
  EXPECT_EQ(ctx.pixelHeight(), 0);
  ctx.fillRect(Rect(0, 0, 20, 10));  // nothing left to paint into
  EXPECT_EQ(ctx.image()->pixels().size(), 0u);
}

// Opaque paint that covers a pixel fully stores its own bytes, as blending gives them: image
// pixels, fills and gradient colours, also under a clip, and partial cover still blends.
TEST(GraphicsContext, OpaquePaintStoresTheBlendsBytes) {
  std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 255, 0, 128, 1, 2, 3, 255, 0, 0, 0, 0};
  const ui::Image image(2, 2, 1, px);
  ui::GraphicsContext ctx({2, 2}, false, 1);
  ctx.setFillColor(Color::rgba255(0, 0, 255));
  ctx.fillRect(Rect(0, 0, 2, 2));
  ctx.drawImage(image, Rect(0, 0, 2, 2));
  auto out = ctx.image();
  EXPECT_EQ(out->pixelAt(0, 0), Color::rgba255(255, 0, 0));
  EXPECT_EQ(out->pixelAt(0, 1), Color::rgba255(1, 2, 3));
  EXPECT_EQ(out->pixelAt(1, 1), Color::rgba255(0, 0, 255));    // a clear pixel changes nothing
  EXPECT_EQ(out->pixelAt(1, 0), Color::rgba255(0, 128, 127));  // half green over blue

  // Through half the alpha, the same opaque pixel blends.
  ctx.drawImage(image, Rect(0, 0, 2, 2), 0.5);
  EXPECT_EQ(ctx.image()->pixelAt(0, 0), Color::rgba255(255, 0, 0));
  ui::GraphicsContext half({2, 2}, false, 1);
  half.setFillColor(Color::rgba255(0, 0, 255));
  half.fillRect(Rect(0, 0, 2, 2));
  half.drawImage(image, Rect(0, 0, 2, 2), 0.5);
  EXPECT_EQ(half.image()->pixelAt(0, 0), Color::rgba255(128, 0, 128));

  // A gradient clipped to a part paints that part only, opaque colours exactly.
  ui::GraphicsContext g({10, 4}, false, 1);
  g.clipToRect(Rect(2, 0, 4, 4));
  g.drawLinearGradient({Color::rgba255(0, 0, 0), Color::rgba255(200, 100, 40)}, {0, 1}, {0, 0},
                       {10, 0});
  auto grad = g.image();
  EXPECT_EQ(grad->pixelAt(1, 1).alpha8(), 0);
  EXPECT_EQ(grad->pixelAt(6, 2).alpha8(), 0);
  EXPECT_EQ(grad->pixelAt(2, 0), Color::rgba255(50, 25, 10));   // t = 0.25
  EXPECT_EQ(grad->pixelAt(5, 3), Color::rgba255(110, 55, 22));  // t = 0.55
}

TEST(GraphicsContext, ThePaintedReachHoldsEveryOperationInsideTheClip) {
  ui::GraphicsContext ctx({1, 1}, false, 2);
  EXPECT_TRUE(ctx.paintedReach().empty());
  ctx.translate(-5, 0);
  ctx.fillRect(Rect(10, 20, 30, 5));  // device 10...70 x 40...50
  auto r = ctx.paintedReach();
  EXPECT_EQ(r.x0, 10);
  EXPECT_EQ(r.y0, 40);
  EXPECT_EQ(r.x1, 70);
  EXPECT_EQ(r.y1, 50);
  ctx.saveState();
  ctx.clipToRect(Rect(100, 100, 10, 10));  // device 190...210 x 200...220
  ctx.drawLinearGradient({Color::redColor(), Color::blueColor()}, {0, 1}, {0, 0}, {1, 1});
  ctx.fillRect(Rect(0, 0, 500, 105));  // cut to the clip: up to y 210
  ctx.restoreState();
  r = ctx.paintedReach();
  EXPECT_EQ(r.x0, 10);
  EXPECT_EQ(r.y0, 40);
  EXPECT_EQ(r.x1, 210);
  EXPECT_EQ(r.y1, 220);
  ctx.setLineWidth(4);
  ctx.strokeRect(Rect(5, 0, 10, 10));  // half the line width outside the rect: device -4...
  EXPECT_EQ(ctx.paintedReach().x0, -4);
  EXPECT_EQ(ctx.paintedReach().y0, -4);
  ctx.drawImage(*ui::Image::filled(Color::redColor(), {2, 2}), Rect(300, 300, 2, 2));
  EXPECT_EQ(ctx.paintedReach().x1, 594);
  EXPECT_EQ(ctx.paintedReach().y1, 604);

  // A gradient without a clip reaches everything.
  ui::GraphicsContext open({1, 1}, false, 1);
  open.drawLinearGradient({Color::redColor(), Color::blueColor()}, {0, 1}, {0, 0}, {1, 1});
  EXPECT_TRUE(std::isinf(open.paintedReach().x1));
}

}  // namespace
