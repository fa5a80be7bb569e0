// Resource pictures (Image::named) read their size from the file and decode on first use: the
// pixels, the scale and which damaged files are refused stay those of decoding the file at once.
// PNG encoding, small or fast, keeps every pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/Bundle.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/Image.h"

namespace {

// A picture whose every pixel differs from its neighbours, with some transparency.
std::shared_ptr<ui::Image> variedPicture(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>(y * 13);
      p[2] = static_cast<std::uint8_t>(x ^ y);
      p[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : 128 + x);
    }
  return std::make_shared<ui::Image>(w, h, 1, std::move(px));
}

std::uint32_t pngChunkCrc(const std::uint8_t* p, size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// The file with a chunk of that type, holding `text` with a right or a wrong CRC, put before
// the image data.
os::Data withExtraChunk(const os::Data& png, const std::string& type, const std::string& text,
                        bool rightCrc) {
  os::Data chunk;
  const auto n = static_cast<std::uint32_t>(text.size());
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), text.begin(), text.end());
  std::uint32_t c = pngChunkCrc(chunk.data() + 4, chunk.size() - 4) ^ (rightCrc ? 0u : 1u);
  for (int i = 3; i >= 0; --i) chunk.push_back(static_cast<std::uint8_t>(c >> (8 * i)));
  os::Data out(png.begin(), png.begin() + 33);  // signature and header
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), png.begin() + 33, png.end());
  return out;
}

class ImageResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = os::Sandbox::useTemporaryRoot() + "/resources";
    std::filesystem::create_directories(dir);
    os::Bundle::setResourcesPath(dir);
    os::resetProcess();
  }
  void TearDown() override {
    os::Bundle::setResourcesPath("");
    os::resetProcess();
  }
  void put(const std::string& file, const os::Data& bytes) {
    std::ofstream(dir + "/" + file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  std::string dir;
};

TEST_F(ImageResourceTest, AResourceHasTheFilesSizeScaleAndPixels) {
  const os::Data png = variedPicture(30, 20)->pngData();
  put("pic@2x.png", png);
  auto image = ui::Image::named("pic");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 30);
  EXPECT_EQ(image->pixelHeight(), 20);
  EXPECT_EQ(image->scale(), 2);
  EXPECT_EQ(image->size(), (ui::Size{15, 10}));
  ASSERT_TRUE(image->fileData());
  EXPECT_EQ(*image->fileData(), png);
  const auto decoded = ui::Image::fromData(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(image->pixels(), decoded->pixels());
  EXPECT_EQ(image->pixelAt(4, 5), decoded->pixelAt(4, 5));
  EXPECT_EQ(ui::Image::named("pic"), image);  // cached for the process

  // A copy shown differently has the same pixels; a drawn or cut picture has no file.
  auto original = image->withRenderingMode(ui::ImageRenderingMode::AlwaysOriginal);
  EXPECT_EQ(original->pixels(), decoded->pixels());
  EXPECT_FALSE(image->cropped(ui::Rect(0, 0, 10, 10))->fileData());
  EXPECT_FALSE(decoded->fileData());
  EXPECT_EQ(image->cropped(ui::Rect(2, 3, 10, 10))->pixels(),
            decoded->cropped(ui::Rect(2, 3, 10, 10))->pixels());
}

TEST_F(ImageResourceTest, ThreadsAskingAtOnceSeeTheSamePixels) {
  const os::Data png = variedPicture(64, 48)->pngData();
  put("shared.png", png);
  auto image = ui::Image::named("shared");
  ASSERT_TRUE(image);
  const auto expected = ui::Image::fromData(png)->pixels();
  std::vector<int> same(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] { same[t] = image->pixels() == expected ? 1 : 0; });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(same, std::vector<int>(4, 1));
}

// A damaged file is refused by name exactly when decoding it is refused.
TEST_F(ImageResourceTest, ADamagedFileIsRefusedAsDecodingRefusesIt) {
  const os::Data png = variedPicture(40, 30)->pngData();
  std::vector<std::pair<std::string, os::Data>> cases;
  for (size_t cut : {1, 4, 8, 11, 12, 13, 16, 40, 200}) {
    if (cut >= png.size() - 40) continue;
    cases.push_back(
        {"cut " + std::to_string(cut), os::Data(png.begin(), png.end() - static_cast<long>(cut))});
  }
  os::Data header = png;
  header[20] ^= 0x10;  // the header's width
  cases.push_back({"header", header});
  os::Data data = png;
  data[60] ^= 0x01;  // inside the image data
  cases.push_back({"image data", data});
  cases.push_back(
      {"note with a wrong CRC", withExtraChunk(png, "tEXt", std::string("Comment\0x", 9), false)});
  cases.push_back({"note", withExtraChunk(png, "tEXt", std::string("Comment\0x", 9), true)});
  cases.push_back({"critical chunk with a wrong CRC", withExtraChunk(png, "PLTE", "abc", false)});
  cases.push_back({"no image data", os::Data(png.begin(), png.begin() + 33)});
  int refused = 0;
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [what, bytes] = cases[i];
    const std::string name = "damaged" + std::to_string(i);
    put(name + ".png", bytes);
    const auto decoded = ui::Image::fromData(bytes);
    const auto named = ui::Image::named(name);
    EXPECT_EQ(static_cast<bool>(named), static_cast<bool>(decoded)) << what;
    if (named && decoded) EXPECT_EQ(named->pixels(), decoded->pixels()) << what;
    if (!decoded) ++refused;
  }
  EXPECT_GE(refused, 5);  // the damages that matter are refused
}

// The PNG with the header's width and height replaced, its CRC made right again.
os::Data withPngSize(os::Data png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  const std::uint32_t c = pngChunkCrc(png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<std::uint8_t>(c >> (24 - 8 * i));
  return png;
}

// The JPEG with its frame's height and width replaced.
os::Data withJpegSize(os::Data jpeg, std::uint16_t width, std::uint16_t height) {
  for (size_t i = 2; i + 9 < jpeg.size(); ++i)
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

// A header may claim any size: a picture that could not be held is refused before its room is
// taken, by name as by data, while one a phone's camera takes still decodes.
TEST_F(ImageResourceTest, APictureTooLargeToHoldIsRefused) {
  const auto picture = variedPicture(40, 30);
  const os::Data png = picture->pngData();
  const os::Data jpeg = picture->jpegData(0.9);
  struct Case {
    const char* what;
    os::Data bytes;
    bool decodes;
  } cases[] = {
      {"PNG as it is", png, true},
      {"PNG of 100000 x 100000", withPngSize(png, 100000, 100000), false},
      {"PNG of 9000 x 8000", withPngSize(png, 9000, 8000), false},
      {"JPEG as it is", jpeg, true},
      {"JPEG of 65000 x 65000", withJpegSize(jpeg, 65000, 65000), false},
      {"JPEG of 9000 x 8000", withJpegSize(jpeg, 9000, 8000), false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(static_cast<bool>(ui::Image::fromData(c.bytes)), c.decodes) << c.what;
    if (c.bytes[0] != 0x89) continue;  // resources are PNG files
    const std::string name = "large" + std::to_string(i);
    put(name + ".png", c.bytes);
    EXPECT_EQ(static_cast<bool>(ui::Image::named(name)), c.decodes) << c.what;
  }
}

// Noise is the PNG that needs the most room, so it shows whether the one-pass encoding leaves
// enough; a flat picture is the other end.
TEST(PngEncoding, SmallAndFastEncodingsKeepEveryPixel) {
  std::vector<std::uint8_t> noise(static_cast<size_t>(97) * 61 * 4);
  std::uint32_t state = 12345;
  for (auto& byte : noise) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  const std::vector<std::shared_ptr<ui::Image>> pictures = {
      std::make_shared<ui::Image>(97, 61, 2, noise), variedPicture(40, 30),
      ui::Image::filled(ui::Color::redColor(), {300, 200}),
      ui::Image::filled(ui::Color::blueColor().withAlpha(0.5), {1, 90}),
      std::make_shared<ui::Image>(1, 1, 1, std::vector<std::uint8_t>{1, 2, 3, 4})};
  for (const auto& picture : pictures)
    for (bool fast : {false, true}) {
      SCOPED_TRACE(std::to_string(picture->pixelWidth()) + (fast ? " fast" : " small"));
      const auto decoded = ui::Image::fromData(picture->pngData(fast));
      ASSERT_TRUE(decoded);
      EXPECT_EQ(decoded->pixelWidth(), picture->pixelWidth());
      EXPECT_EQ(decoded->pixels(), picture->pixels());
    }
  EXPECT_TRUE(ui::Image(0, 0, 1, {}).pngData().empty());
}

}  // namespace
