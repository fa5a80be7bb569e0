// Image scaling, compression loops and QR codes over the platform's real codecs.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "foundation/media/PLImage.h"
#include "foundation/media/PLImageScale.h"
#include "foundation/media/PLQRCode.h"
#include "foundation/media/PLSImageManager.h"
#include "platform/os/Process.h"
#include "platform/ui/Screen.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Noise compresses badly, so JPEG sizes react to quality and size.
std::shared_ptr<ui::Image> noise(int w, int h, double scale = 1.0, unsigned seed = 1) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>(rng());
  return std::make_shared<ui::Image>(w, h, scale, std::move(px));
}

class Images : public TestFixture {
 protected:
};

TEST_F(Images, CompressionHalvesTheQualityUntilTheCapOrUntilTheSizeStopsFalling) {
  auto image = noise(200, 200);
  const size_t full = image->jpegData(1.0).size();
  // Within the limit: the quality-1 JPEG as it is.
  EXPECT_EQ(PLImageScale::compressOriginalImage(*image, static_cast<double>(full)),
            image->jpegData(1.0));
  // Over it: the first quality in 1, 0.5, 0.25, ... that fits.
  const size_t half = image->jpegData(0.5).size();
  EXPECT_EQ(PLImageScale::compressOriginalImage(*image, static_cast<double>(half)),
            image->jpegData(0.5));
  // An unreachable limit ends when a step gives the same length as the one before.
  os::Data last = PLImageScale::compressOriginalImage(*image, 1);
  EXPECT_GT(last.size(), 1u);
  double q = 1;
  size_t previous = image->jpegData(q).size();
  for (;;) {
    q *= 0.5;
    size_t now = image->jpegData(q).size();
    if (now == previous) break;
    previous = now;
  }
  EXPECT_EQ(last, image->jpegData(q));
}

// JPEG keeps no alpha and the encoder writes a clear pixel black: the system's JPEG lays clear
// parts on white, so strokes on a clear ground stay dark on light.
TEST_F(Images, JpegLaysClearPartsOnWhite) {
  struct Case {
    const char* what;
    std::array<std::uint8_t, 4> pixel;  // straight RGBA
    std::array<int, 3> seen;            // the colour decoded from the JPEG
  };
  const Case cases[] = {
      {"clear", {0, 0, 0, 0}, {255, 255, 255}},
      {"clear whatever its colour", {200, 0, 0, 0}, {255, 255, 255}},
      {"half-covered black", {0, 0, 0, 128}, {127, 127, 127}},
      {"opaque black", {0, 0, 0, 255}, {0, 0, 0}},
      {"opaque red", {255, 0, 0, 255}, {255, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> px;
    for (int i = 0; i < 16 * 16; ++i) px.insert(px.end(), c.pixel.begin(), c.pixel.end());
    const ui::Image image(16, 16, 1.0, std::move(px));
    for (double quality : {1.0, 0.5}) {
      const auto decoded = ui::Image::fromData(PLImage::jpegData(image, quality));
      ASSERT_NE(decoded, nullptr);
      const auto& out = decoded->pixels();
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[(8 * 16 + 8) * 4 + k], c.seen[k], 6) << k;
    }
  }
  // An opaque picture is the encoder's own bytes; a clear corner in it comes out white.
  auto busy = noise(40, 30);
  EXPECT_EQ(PLImage::jpegData(*busy, 0.8), busy->jpegData(0.8));
  std::vector<std::uint8_t> px = busy->pixels();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) px[(static_cast<size_t>(y) * 40 + x) * 4 + 3] = 0;
  const ui::Image holed(40, 30, 1.0, std::move(px));
  const auto decoded = ui::Image::fromData(PLImage::jpegData(holed, 1.0));
  ASSERT_NE(decoded, nullptr);
  const auto corner = decoded->pixelAt(8, 8);
  EXPECT_GT(corner.red() + corner.green() + corner.blue(), 2.8);
}

TEST_F(Images, BoundedSizes) {
  struct Case {
    int w, h;
    double ew, eh;
  } bounded[] = {{3000, 2000, 1024, 682.67},
                 {2000, 3000, 682.67, 1024},
                 {2048, 2048, 1024, 1024},
                 {1000, 800, 1000, 800}};
  for (const auto& c : bounded) {
    auto out = ui::Image::fromData(PLImage::resetSizeOfImageData(
        *ui::Image::filled(ui::Color::redColor(), {double(c.w), double(c.h)}), 100000));
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->size().width, c.ew, 1) << c.w << "x" << c.h;
    EXPECT_NEAR(out->size().height, c.eh, 1) << c.w << "x" << c.h;
  }
  // Over the limit in KiB: the quality-0.4 encoding.
  auto busy = noise(300, 300);
  const os::Data q1 = PLImage::resetSizeOfImageData(*busy, 100000);
  const int64_t kib = static_cast<int64_t>(q1.size() / 1024);
  ASSERT_GT(kib, 1);
  EXPECT_EQ(PLImage::resetSizeOfImageData(*busy, kib), q1);
  EXPECT_EQ(PLImage::resetSizeOfImageData(*busy, kib - 1), busy->jpegData(0.4));

  auto scaled = PLImageScale::scaledImageWithImage(*noise(1600, 1200));
  EXPECT_EQ(scaled->size(), (ui::Size{800, 600}));
  ui::Screen::main().setScale(3);
  EXPECT_EQ(PLImageScale::scaledImageWithImage(*noise(600, 300))->size(), (ui::Size{200, 100}));

  auto tall = noise(80, 400);
  EXPECT_EQ(PLImageScale::thumbnailWithImage(tall, 100), tall);
  EXPECT_EQ(PLImageScale::thumbnailWithImage(noise(400, 200), 100)->size(), (ui::Size{200, 100}));
  EXPECT_EQ(PLImageScale::thumbnailWithImage(nullptr, 100), nullptr);
  EXPECT_EQ(PLImageScale::scaleImage(*noise(40, 20), 0.5f)->size(), (ui::Size{20, 10}));

  EXPECT_EQ(PLImage::imageWithColor(ui::Color::redColor(), {0, 10}), nullptr);
  auto thumb = PLImage::getThumImgOfConextWithData(noise(400, 100)->pngData(), 100);
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->size(), (ui::Size{100, 25}));
  EXPECT_EQ(PLImage::getThumImgOfConextWithData({}, 100), nullptr);

  PLSImageManager manager;
  EXPECT_EQ(manager.getJPEGImagerImg(*noise(300, 150), 100)->size(), (ui::Size{100, 50}));
  auto list = manager.getJPEGImagerImgArr({noise(2000, 1000), noise(10, 10)}, 0);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->size(), (ui::Size{1280, 640}));
  EXPECT_EQ(list[1]->size(), (ui::Size{10, 10}));
}

TEST_F(Images, TurnsMovePixelsAsTheOrientationSays) {
  // A 2 x 1 image: red on the left, blue on the right.
  std::vector<std::uint8_t> px = {255, 0, 0, 255, 0, 0, 255, 255};
  ui::Image image(2, 1, 1.0, px);
  auto down = PLImage::image(image, 1);
  EXPECT_EQ(down->pixelAt(0, 0).blue8(), 255);
  auto left = PLImage::image(image, 2);  // a quarter turn counter-clockwise: right side on top
  ASSERT_EQ(left->size(), (ui::Size{1, 2}));
  EXPECT_EQ(left->pixelAt(0, 0).blue8(), 255);
  auto right = PLImage::image(image, 3);
  EXPECT_EQ(right->pixelAt(0, 0).red8(), 255);
  EXPECT_EQ(PLImage::image(image, 0)->pixels(), image.pixels());
}

TEST_F(Images, RoundedCornerImagesAreTransparentOutsideTheCorners) {
  ui::Screen::main().setScale(2);
  auto clipped = PLImage::imageAddCornerWithImage(
      *ui::Image::filled(ui::Color::redColor(), {40, 40}), 10, {20, 20});
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->size(), (ui::Size{20, 20}));
  EXPECT_EQ(clipped->scale(), 2);
  EXPECT_EQ(clipped->pixelAt(0, 0).alpha8(), 0);
  EXPECT_EQ(clipped->pixelAt(39, 39).alpha8(), 0);
  EXPECT_EQ(clipped->pixelAt(20, 20), ui::Color::redColor());
  EXPECT_EQ(clipped->pixelAt(20, 0), ui::Color::redColor());  // the edge between the corners

  // A 2-point border inside a 40 x 20 image: the stroke lies wholly inside.
  const ui::Color fill = ui::Color::greenColor(), border = ui::Color::blueColor();
  auto drawn = PLImage::drawRoundedCornerImageWithSize({40, 20}, 10, 2, fill, border);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->size(), (ui::Size{40, 20}));
  EXPECT_EQ(drawn->scale(), 2);
  EXPECT_EQ(drawn->pixelAt(0, 0).alpha8(), 0);
  EXPECT_EQ(drawn->pixelAt(40, 0), border);  // top edge, first pixel row
  EXPECT_EQ(drawn->pixelAt(40, 39), border);
  EXPECT_EQ(drawn->pixelAt(40, 20), fill);
}

TEST_F(Images, QRImagesCarryTheModulesOfTheirText) {
  for (const std::string text : {"https://example.com/house/42", "房屋编号 A-12-0301"}) {
    SCOPED_TRACE(text);
    auto qr = PLString::generateQRCode(text);
    ASSERT_TRUE(qr);
    auto image = PLString::getQRCode(text, {200, 50});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (ui::Size{200, 200}));
    EXPECT_EQ(image->scale(), 1.0);
    // Every module's centre pixel has the module's colour: nothing was blurred.
    const double r = 200.0 / qr->width;
    for (int y = 0; y < qr->width; ++y)
      for (int x = 0; x < qr->width; ++x) {
        const int px = static_cast<int>((x + 0.5) * r), py = static_cast<int>((y + 0.5) * r);
        ASSERT_EQ(image->pixelAt(px, py).red8(), qr->isDark(x, y) ? 0 : 255) << x << "," << y;
      }
    // The three finder patterns sit in the corners, after the one-module quiet zone.
    const int n = qr->width;
    for (auto [fx, fy] : {std::pair{1, 1}, {n - 8, 1}, {1, n - 8}}) {
      for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(qr->isDark(fx + i, fy));
        EXPECT_TRUE(qr->isDark(fx + i, fy + 6));
      }
      EXPECT_FALSE(qr->isDark(fx + 1, fy + 1));
      EXPECT_TRUE(qr->isDark(fx + 3, fy + 3));
    }
    EXPECT_FALSE(qr->isDark(0, 0));
    // The format information beside the top-left finder starts with the level bits: masked,
    // level M reads dark, light.
    EXPECT_TRUE(qr->isDark(1 + 0, 1 + 8));
    EXPECT_FALSE(qr->isDark(1 + 1, 1 + 8));
  }
  // Longer texts need more modules (versions grow with the payload).
  EXPECT_GT(PLString::generateQRCode(std::string(300, 'x'))->width,
            PLString::generateQRCode("x")->width);
}

}  // namespace
