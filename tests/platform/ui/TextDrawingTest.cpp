// Text drawn into a context: real glyphs from the text face inside the layout's advances, blocks
// only where there is no glyph or no face.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/Log.h"
#include "platform/ui/ComposedCharacter.h"
#include "platform/ui/GlyphOutline.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/GlyphInk.h"

namespace {

using ui::Color;

constexpr double kScale = 2;

bool inked(Color c) {
  return c.alpha() > 0;
}

// One composed character's advance box in pixels, without its kern.
struct Cell {
  std::string text;
  int x0, x1, y0, y1;
};

std::vector<Cell> cellsOf(const ui::AttributedString& text, const ui::Font& font) {
  std::vector<Cell> cells;
  double x = 0;
  const double lineHeight = font.lineHeight();
  for (const auto& c : ui::composedCharacters(text, font)) {
    cells.push_back({os::utf16Substring(text.string(), c.range.location, c.range.length),
                     static_cast<int>(std::lround(x * kScale)),
                     static_cast<int>(std::lround((x + c.advance - c.kern) * kScale)), 0,
                     static_cast<int>(std::lround(lineHeight * kScale))});
    x += c.advance;
  }
  return cells;
}

struct Drawn {
  std::shared_ptr<ui::Image> image;
  std::vector<Cell> cells;
  ui::Font font;
};

Drawn draw(const std::string& s, ui::Font font, Color colour, double kern = 0) {
  ui::TextAttributes attributes;
  if (kern != 0) attributes.kern = kern;
  ui::AttributedString text(s, attributes);
  const ui::Size size = ui::layoutText(text, font, ui::kGreatestFiniteMagnitude).size;
  ui::GraphicsContext ctx({std::ceil(size.width) + 4, std::ceil(size.height)}, false, kScale);
  ctx.drawText(text, ui::Rect(0, 0, size.width + 4, size.height), font, colour);
  return {ctx.image(), cellsOf(text, font), font};
}

GlyphInk inkOf(const Drawn& d, const Cell& c) {
  return glyphInk(*d.image, c.x0, c.y0, c.x1, c.y1, inked);
}

bool blank(const std::string& s) {
  return s == " ";
}

// Reads text from another file while alive (a missing or a damaged one), then fontconfig's again.
struct FontFile {
  explicit FontFile(const std::string& path) { ui::setTextFontFile(path); }
  ~FontFile() { ui::setTextFontFile(""); }
};

// Collects the log's warnings while alive.
struct Warnings {
  Warnings() {
    os::setLogSink([this](os::LogLevel level, const std::string& line) {
      if (level == os::LogLevel::Warning) lines.push_back(line);
    });
  }
  ~Warnings() { os::setLogSink(nullptr); }
  std::vector<std::string> lines;
};

TEST(TextDrawing, EveryCharacterIsItsOwnGlyphInsideItsAdvanceInTheTextColour) {
  struct Case {
    std::string text;
    ui::Font font;
    Color colour;
    double kern;
  };
  const Case cases[] = {
      {"Hagen web", ui::Font::systemFont(14), Color::black(), 0},
      {"Hagen web", ui::Font::boldSystemFont(28), Color::redColor(), 3},
      {"20250638 49", ui::Font::systemFont(14), Color::redColor(), 0},
      {"20250638 49", ui::Font::systemFont(28), Color::black(), 0},
      {"水印：工程记录（张三）", ui::Font::boldSystemFont(14), Color::black(), 0},
      {"水印：工程记录（张三）", ui::Font::systemFont(28), Color::redColor(), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.font.pointSize()));
    const Drawn d = draw(c.text, c.font, c.colour, c.kern);
    const double em = c.font.pointSize() * kScale;
    int inCells = 0;
    std::vector<std::pair<std::string, std::vector<bool>>> shapes;
    for (const auto& cell : d.cells) {
      SCOPED_TRACE(cell.text);
      const GlyphInk ink = inkOf(d, cell);
      inCells += ink.pixels;
      if (blank(cell.text)) {
        EXPECT_EQ(ink.pixels, 0);
        continue;
      }
      // Strokes, not a block: no solid square near a character's size, and the ink crosses some
      // row or column more than once.
      EXPECT_GT(ink.pixels, 0);
      EXPECT_LT(ink.largestSquare, 0.25 * em);
      EXPECT_GE(std::max(ink.rowRuns, ink.columnRuns), 2);
      // The glyph stands on the baseline of the line (1.1 em down) and does not fill the line.
      EXPECT_LT(ink.maxY - ink.minY, 1.1 * em);
      std::vector<bool> bits;
      for (int y = cell.y0; y < cell.y1; ++y)
        for (int x = cell.x0; x < cell.x1; ++x) bits.push_back(inked(d.image->pixelAt(x, y)));
      shapes.emplace_back(cell.text, bits);
    }
    // Each character has its own shape: different characters never look alike.
    for (size_t i = 0; i < shapes.size(); ++i)
      for (size_t j = i + 1; j < shapes.size(); ++j)
        if (shapes[i].first != shapes[j].first &&
            shapes[i].second.size() == shapes[j].second.size())
          EXPECT_NE(shapes[i].second, shapes[j].second)
              << shapes[i].first << " " << shapes[j].first;
    // All the ink lies in the advance boxes (none in the kerning between them), in the colour.
    const GlyphInk all =
        glyphInk(*d.image, 0, 0, d.image->pixelWidth(), d.image->pixelHeight(), inked);
    EXPECT_EQ(all.pixels, inCells);
    for (int y = 0; y < d.image->pixelHeight(); ++y)
      for (int x = 0; x < d.image->pixelWidth(); ++x) {
        const Color p = d.image->pixelAt(x, y);
        if (!inked(p)) continue;
        ASSERT_EQ(p.description(), c.colour.description()) << x << "," << y;
      }
  }
}

TEST(TextDrawing, SizeAndWeightShapeTheGlyphs) {
  const Drawn small = draw("工程记录", ui::Font::systemFont(14), Color::black());
  const Drawn large = draw("工程记录", ui::Font::systemFont(28), Color::black());
  const Drawn bold = draw("工程记录", ui::Font::boldSystemFont(14), Color::black());
  auto whole = [](const Drawn& d) {
    return glyphInk(*d.image, 0, 0, d.image->pixelWidth(), d.image->pixelHeight(), inked);
  };
  const GlyphInk s = whole(small), l = whole(large), b = whole(bold);
  // Twice the size: twice as tall and wide, four times the ink.
  EXPECT_NEAR(double(l.maxY - l.minY + 1) / (s.maxY - s.minY + 1), 2.0, 0.15);
  EXPECT_NEAR(double(l.maxX - l.minX + 1) / (s.maxX - s.minX + 1), 2.0, 0.15);
  EXPECT_NEAR(double(l.pixels) / s.pixels, 4.0, 0.6);
  // Bold: the same size with thicker strokes.
  EXPECT_NEAR(b.maxY - b.minY, s.maxY - s.minY, 3);
  EXPECT_GT(b.pixels, s.pixels * 1.2);
}

TEST(TextDrawing, WithoutTheFaceEveryCharacterIsABlockAndTheLogSaysSoOnce) {
  const std::string damaged = (std::filesystem::temp_directory_path() /
                               ("pl-damaged-font-" + std::to_string(::getpid()) + ".ttf"))
                                  .string();
  std::ofstream(damaged) << "not a font";
  const std::string files[] = {"/nonexistent/NotoSansCJK-Regular.ttc", damaged};
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    Warnings warnings;
    FontFile font(file);
    for (int time = 0; time < 2; ++time) {
      const Drawn d = draw("水印 Hi 20", ui::Font::systemFont(14), Color::black());
      const double em = 14 * kScale;
      for (const auto& cell : d.cells) {
        if (blank(cell.text)) continue;
        SCOPED_TRACE(cell.text);
        const GlyphInk ink = inkOf(d, cell);
        EXPECT_EQ(ink.rowRuns, 1);
        EXPECT_EQ(ink.columnRuns, 1);
        EXPECT_GE(ink.maxY - ink.minY + 1, 0.85 * em);  // 0.9 of the size tall
        EXPECT_EQ(ink.pixels, (ink.maxX - ink.minX + 1) * (ink.maxY - ink.minY + 1));  // solid
      }
    }
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("blocks"), std::string::npos);
  }
  std::filesystem::remove(damaged);
  // Back on fontconfig's face, glyphs again.
  const Drawn d = draw("水印", ui::Font::systemFont(14), Color::black());
  EXPECT_GE(inkOf(d, d.cells[0]).rowRuns, 2);
}

TEST(TextDrawing, ACharacterTheFaceLacksIsABlockAmongGlyphs) {
  const Drawn d = draw("水😀a", ui::Font::systemFont(14), Color::black());
  ASSERT_EQ(d.cells.size(), 3u);
  const GlyphInk missing = inkOf(d, d.cells[1]);
  EXPECT_EQ(missing.pixels, (missing.maxX - missing.minX + 1) * (missing.maxY - missing.minY + 1));
  EXPECT_GE(missing.largestSquare, 0.7 * 14 * kScale);
  EXPECT_GE(inkOf(d, d.cells[0]).rowRuns, 2);
  EXPECT_GE(inkOf(d, d.cells[2]).columnRuns, 2);
}

TEST(TextDrawing, ThreadsDrawTheSameGlyphsAsTheMainThread) {
  const std::string text = "工程记录：2025.06.30 Hagen";
  ui::setTextFontFile("");  // the threads race to read the face
  std::vector<std::shared_ptr<ui::Image>> images(4);
  std::vector<std::thread> threads;
  for (auto& image : images)
    threads.emplace_back(
        [&image, &text] { image = draw(text, ui::Font::systemFont(14), Color::black()).image; });
  for (auto& t : threads) t.join();
  const auto expected = draw(text, ui::Font::systemFont(14), Color::black()).image;
  for (const auto& image : images) {
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels(), expected->pixels());
  }
}

}  // namespace
