#include "ui/widgets/PLAttributeTapLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// At size 10 a line is drawn 14 high, a lone line from y 13 to 27 of a 40-point label.
const char* kText = "Read Privacy and Terms.";

double width(const std::string& s) {
  return ui::textWidth(s, ui::Font::systemFont(10));
}

// The x in the one-line label of a point at a fraction of the way across the character at
// `index` of the text (ASCII: bytes are characters).
double xAt(size_t index, double fraction = 0.5) {
  const std::string text = kText;
  return width(text.substr(0, index)) + fraction * width(text.substr(index, 1));
}

std::shared_ptr<PLAttributeModel> stretch(const std::string& string, os::Range range,
                                          std::shared_ptr<ui::Image> image = nullptr) {
  auto model = std::make_shared<PLAttributeModel>();
  model->string = string;
  model->range = range;
  model->attributeDic.foregroundColor = ui::Color::blueColor();
  model->alertImg = std::move(image);
  return model;
}

struct PolicyLabel {
  explicit PolicyLabel(std::vector<std::shared_ptr<PLAttributeModel>> stretches,
                       ui::Rect frame = {20, 100, 200, 40}, int lines = 0) {
    label = std::make_shared<PLAttributeTapLabel>(frame);
    label->setNumberOfLines(lines);
    ui::TextAttributes all;
    all.font = ui::Font::systemFont(10);
    label->setText(kText, all, std::move(stretches));
    label->setTapBlock([this](const std::string& s) { reported.push_back(s); });
    scene.show(label);
  }
  std::vector<std::string> tapAt(double x, double y) {
    reported.clear();
    scene.h.tapAt(label.get(), {x, y});
    return reported;
  }

  WidgetScene scene;
  std::shared_ptr<PLAttributeTapLabel> label;
  std::vector<std::string> reported;
};

using Reports = std::vector<std::string>;

TEST(PLAttributeTapLabel, ATapReportsTheStretchUnderItDownToHalfACharacter) {
  PolicyLabel p({stretch("《隐私政策》", {5, 7}), stretch("《服务协议》", {17, 5})});
  EXPECT_EQ(p.label->attributedText().attributesAt(5).foregroundColor, ui::Color::blueColor());
  EXPECT_FALSE(p.label->attributedText().attributesAt(4).foregroundColor);
  struct Case {
    double x;
    Reports expected;
  } cases[] = {
      {xAt(8), {"《隐私政策》"}},        // inside the first title
      {xAt(17), {"《服务协议》"}},       // first letter of the second
      {xAt(14), {}},                     // the word between
      {xAt(11, 0.8), {"《隐私政策》"}},  // right half of the first title's last character
      {xAt(12, 0.2), {}},                // left half of the character after it
      {xAt(4, 0.4), {}},                 // before the first title
  };
  for (const auto& c : cases) EXPECT_EQ(p.tapAt(c.x, 20), c.expected) << "x " << c.x;
  // Above and below the centred line's band.
  EXPECT_EQ(p.tapAt(xAt(8), 10), Reports{});
  EXPECT_EQ(p.tapAt(xAt(8), 30), Reports{});
}

TEST(PLAttributeTapLabel, OverlappingStretchesBothReportInTheirOrder) {
  PolicyLabel p({stretch("second", {9, 8}), stretch("first", {5, 7})});
  EXPECT_EQ(p.tapAt(xAt(10), 20), (Reports{"second", "first"}));
  EXPECT_EQ(p.tapAt(xAt(5), 20), Reports{"first"});
  EXPECT_EQ(p.tapAt(xAt(16), 20), Reports{"second"});
}

TEST(PLAttributeTapLabel, AStretchWithAnImageShowsItAfterItAndTakesItsTaps) {
  auto image = ui::Image::filled(ui::Color::redColor(), {9, 20});
  PolicyLabel p({stretch("policy", {5, 7}, image)});
  auto shown = p.label->attributedText();
  ASSERT_TRUE(shown.attributesAt(12).attachment);
  EXPECT_EQ(shown.attributesAt(12).attachment->image, image);
  EXPECT_EQ(shown.attributesAt(12).attachment->bounds, ui::Rect(0, 0, 9, 20));
  EXPECT_EQ(os::utf16Substring(shown.string(), 13, 4), " and");
  // The image is 9 wide after "Read Privacy"; the space after it is the stretch's too.
  const double picture = width("Read Privacy"), space = picture + 9;
  struct Case {
    double x;
    Reports expected;
  } cases[] = {{picture + 4, {"policy"}},
               {space + width(" ") / 2, {"policy"}},
               {space + width(" ") + width("a") / 2, {}}};
  for (const auto& c : cases) EXPECT_EQ(p.tapAt(c.x, 20), c.expected) << "x " << c.x;
}

TEST(PLAttributeTapLabel, ALineLimitTestsOnlyTheFirstLines) {
  // 55 wide: "Read " / "Privacy and " / "Terms." on three lines of which two fit the 40-point
  // height; the lines drawn are stacked from the top of their block, centred in the label: two
  // lines from y 6 (first 6 to 20, second 20 to 34), one line from y 13 to 27.
  struct Case {
    int lines;
    double firstY, secondY;
    Reports onSecondLine;
  } cases[] = {{1, 20, 30, {}}, {0, 13, 27, {"policy"}}, {2, 13, 27, {"policy"}}};
  for (const auto& c : cases) {
    PolicyLabel p({stretch("read", {0, 4}), stretch("policy", {5, 7})}, {20, 100, 55, 40}, c.lines);
    EXPECT_EQ(p.tapAt(12.5, c.secondY), c.onSecondLine) << "lines " << c.lines;
    EXPECT_EQ(p.tapAt(7.5, c.firstY), Reports{"read"}) << "lines " << c.lines;
    // Above the block of lines nothing is drawn.
    EXPECT_EQ(p.tapAt(7.5, c.firstY - 8), Reports{}) << "lines " << c.lines;
  }
}

// A tap on a character drawn on any line of a wrapped text reports its stretch; above and below
// the drawn lines nothing is.
TEST(PLAttributeTapLabel, ATapOnADrawnCharacterOfAnyLineReportsItsStretch) {
  // 55 wide and 120 high: "Read " / "Privacy and " / "Terms." drawn as a block centred in the
  // height.
  PolicyLabel p({stretch("read", {0, 4}), stretch("policy", {5, 7}), stretch("terms", {17, 5})},
                {20, 100, 55, 120});
  const ui::Rect area = p.label->textRect();
  const auto lines = p.label->textLayout().lines;
  ASSERT_EQ(lines.size(), 3u);
  struct Case {
    size_t line;
    Reports expected;
  } cases[] = {{0, {"read"}}, {1, {"policy"}}, {2, {"terms"}}};
  for (const auto& c : cases) {
    const auto& line = lines[c.line];
    const double y = area.minY() + line.y + line.height / 2;
    EXPECT_EQ(p.tapAt(width("T") / 2, y), c.expected) << "line " << c.line;
  }
  // Just above and below the block nothing is reported.
  EXPECT_EQ(p.tapAt(3, area.minY() - 2), Reports{});
  EXPECT_EQ(p.tapAt(3, area.maxY() + 2), Reports{});
}

TEST(PLAttributeTapLabel, WithoutATapBlockATapDoesNothing) {
  PolicyLabel p({stretch("policy", {5, 7})});
  p.label->setTapBlock(nullptr);
  EXPECT_EQ(p.tapAt(xAt(8), 20), Reports{});
  EXPECT_TRUE(p.label->isUserInteractionEnabled());
}

}  // namespace
