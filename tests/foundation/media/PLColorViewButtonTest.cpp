#include <gtest/gtest.h>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLView.h"
#include "platform/os/Process.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"

namespace {

struct Rgba {
  int r, g, b, a;
};
Rgba rgba(const ui::Color& c) {
  return {c.red8(), c.green8(), c.blue8(), c.alpha8()};
}

TEST(PLColor, HexTexts) {
  const Rgba green{0x00, 0xBA, 0x91, 255};
  const Rgba clear{0, 0, 0, 0};
  struct Case {
    std::optional<std::string> text;
    std::optional<Rgba> expected;  // nullopt: no colour
  } cases[] = {
      {"#00BA91", green},    {"0x00ba91", green},     // lower-case prefix and digits
      {"0X00BA91", green},   {"  00BA91 \n", green},  // blanks and line breaks around
      {"00 BA 91", green},                            // blanks between the pairs
      {"#00BA91F", green},                            // digits after the sixth are ignored
      {"00BA9", clear},                               // five digits without a prefix
      {"#123456789", clear},                          // too long
      {"0000BA91", clear},                            // eight characters without a prefix
      {"#00BA", clear},                               // a prefix with too few digits
      {"#GG0000", clear},                             // not hexadecimal
      {"", std::nullopt},    {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("(nil)"));
    ui::Color color = PLColorFromHex(c.text);
    if (!c.expected) {
      EXPECT_TRUE(color.isNone());
      continue;
    }
    ASSERT_FALSE(color.isNone());
    Rgba got = rgba(color);
    EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a),
              std::tie(c.expected->r, c.expected->g, c.expected->b, c.expected->a));
  }
}

TEST(PLColor, DecimalTextsAndIntegerComponents) {
  auto white = rgba(PLColor::colorWithRGBString("255255255"));
  EXPECT_EQ(std::tie(white.r, white.g, white.b, white.a), std::make_tuple(255, 255, 255, 255));
  auto mixed = rgba(PLColor::colorWithRGBString("000186145"));
  EXPECT_EQ(std::tie(mixed.r, mixed.g, mixed.b), std::make_tuple(0, 186, 145));
  EXPECT_EQ(rgba(PLColor::colorWithRGBString("25525525")).a, 0);   // eight digits: clear
  EXPECT_EQ(rgba(PLColor::colorWithRGBString("300000000")).a, 0);  // a component above 255
  EXPECT_TRUE(PLColor::colorWithRGBString("").isNone());

  EXPECT_DOUBLE_EQ(PLColorFromRGBA(255, 0, 51, 1).alpha(), 1.0);
  EXPECT_DOUBLE_EQ(PLColorFromRGBA(255, 0, 51, 1).blue(), 0.2);
  EXPECT_DOUBLE_EQ(PLColorFromRGBA(255, 0, 51, 0).alpha(), 0.0);
  EXPECT_DOUBLE_EQ(PLColorFromRGBA(0, 0, 0, 255).alpha(), 1.0);
}

TEST(PLView, FrameAccessorsKeepTheOtherComponents) {
  ui::View v(ui::Rect({10, 20}, {100, 50}));
  PLView::setX(v, 5);
  PLView::setHeight(v, 60);
  EXPECT_EQ(v.frame(), ui::Rect({5, 20}, {100, 60}));
  PLView::setCenterX(v, 100);
  EXPECT_EQ(v.frame().origin, (ui::Point{50, 20}));
  EXPECT_DOUBLE_EQ(PLView::centerY(v), 50);
  EXPECT_DOUBLE_EQ(PLView::height_Y(v), 80);
  EXPECT_DOUBLE_EQ(PLView::width_X(v), 150);
  PLView::setHeight_Y(v, 500);
  PLView::setWidth_X(v, 500);
  EXPECT_EQ(v.frame(), ui::Rect({50, 20}, {100, 60}));
}

TEST(PLView, EveryGradientCallAddsALayerAtTheBottom) {
  ui::View v(ui::Rect({0, 0}, {200, 40}));
  PLView::createChangeColorWithStartColor(v, ui::Color::redColor(), ui::Color::blueColor());
  PLView::setHeight(v, 80);  // a later frame change does not resize the layer
  PLView::createChangeColorWithStartColor(v, ui::Color::blueColor(), ui::Color::redColor());
  auto* first = dynamic_cast<ui::GradientLayer*>(v.layer().sublayers().at(1).get());
  auto* second = dynamic_cast<ui::GradientLayer*>(v.layer().sublayers().at(0).get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->frame(), ui::Rect({0, 0}, {200, 40}));
  EXPECT_DOUBLE_EQ(first->cornerRadius(), 20);
  EXPECT_DOUBLE_EQ(second->cornerRadius(), 40);
  EXPECT_EQ(first->startPoint, (ui::Point{0, 0}));
  EXPECT_EQ(first->endPoint, (ui::Point{1, 0}));
}

TEST(PLButton, FactoryGradientShadowAndParameters) {
  auto b = PLButton::createButtonByFrame(ui::Rect({0, 0}, {80, 30}), ui::Color::redColor(),
                                         std::nullopt, std::nullopt, 2, ui::TextAlignment::Center,
                                         7, "", std::nullopt, "确定");
  EXPECT_EQ(b->buttonType(), ui::ButtonType::Custom);
  EXPECT_EQ(b->tag(), 7);
  EXPECT_EQ(b->titleLabel().numberOfLines(), 2);
  EXPECT_EQ(b->titleLabel().textAlignment(), ui::TextAlignment::Center);
  auto empty = PLButton::createButtonByBackgroundColor(std::nullopt, std::nullopt, std::nullopt, 0,
                                                       ui::TextAlignment::Left, 0, std::nullopt,
                                                       std::nullopt, "");
  EXPECT_EQ(empty->frame(), ui::Rect());

  PLButton::createChangeColorWithStartColor(*b, ui::Color::redColor(), ui::Color::blueColor(),
                                            false);
  const auto& layers = b->layer().sublayers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].get() == &b->titleLabel().layer()) {
      ASSERT_GT(i, 0u);
      EXPECT_NE(dynamic_cast<ui::GradientLayer*>(layers[i - 1].get()), nullptr);
    }

  PLButton::setButtonShadowStyleWithShadowColor(*b, ui::Color::black(), {0, 2}, 0.3);
  EXPECT_EQ(b->layer().shadowOffset(), (ui::Size{0, 2}));
  EXPECT_FLOAT_EQ(static_cast<float>(b->layer().shadowOpacity()), 0.3f);
  EXPECT_DOUBLE_EQ(b->layer().shadowRadius(), 3);  // untouched

  EXPECT_TRUE(PLButton::paramDic(*b).is_null());
  PLButton::setParamDic(b, {{"id", 3}});
  EXPECT_EQ(PLButton::paramDic(*b), (os::Value{{"id", 3}}));
  os::resetProcess();
}

TEST(PLButton, ImageAndTitleLayoutByStyle) {
  ui::Button b(ui::ButtonType::Custom, ui::Rect({0, 0}, {100, 100}));
  b.imageView().setFrame(ui::Rect({0, 0}, {20, 30}));
  b.titleLabel().setFrame(ui::Rect({0, 0}, {40, 16}));
  struct Case {
    uint64_t style;
    ui::EdgeInsets image, title;
  } cases[] = {
      {0, {-21, 0, 0, -40}, {0, -20, -35, 0}}, {1, {0, -5, 0, 5}, {0, 5, 0, -5}},
      {2, {0, 0, -21, -40}, {-35, -20, 0, 0}}, {3, {0, 45, 0, -45}, {0, -25, 0, 25}},
      {9, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    PLButton::layoutButtonWithEdgeInsetsStyle(b, c.style, 10);
    EXPECT_EQ(b.imageEdgeInsets(), c.image);
    EXPECT_EQ(b.titleEdgeInsets(), c.title);
  }
}

// The style reads back the frames the last layout gave, at every title change: the image keeps
// its image's size and the title its text's width, so applying it again moves nothing.
TEST(PLButton, AStyleAppliedAgainKeepsTheImageAndTitleWhereTheyAre) {
  ui::Button b(ui::ButtonType::Custom, ui::Rect({0, 0}, {80, 80}));
  b.setImage(ui::Image::filled(ui::Color::redColor(), {20, 20}, 2));
  b.titleLabel().setFont(ui::Font::systemFont(14));
  for (const char* title : {"模拟验收", "新增", "选择项目"}) {
    SCOPED_TRACE(title);
    b.setTitle(std::string(title));
    for (int applied = 0; applied < 2; ++applied) {
      b.layoutIfNeeded();
      PLButton::layoutButtonWithEdgeInsetsStyle(b, 0, 4);
      b.setNeedsLayout();
      b.layoutIfNeeded();
    }
    const ui::Rect image = b.imageView().frame(), label = b.titleLabel().frame();
    EXPECT_EQ(image.size, (ui::Size{20, 20}));
    EXPECT_EQ(label.width(), b.titleLabel().intrinsicContentSize().width);
    // The image above the title, both centred.
    EXPECT_LE(image.maxY(), label.minY());
    EXPECT_DOUBLE_EQ(image.midX(), 40);
    EXPECT_DOUBLE_EQ(label.midX(), 40);
  }
}

TEST(PLButton, ImageAboveTitleMovesBothAndLeavesRoomForTheTitle) {
  struct Case {
    ui::Size image, title;
    double spacing;
    ui::EdgeInsets imageInsets, titleInsets, contentInsets;
  } cases[] = {
      {{20, 20}, {40, 14}, 4, {-18, 0, 0, -40}, {0, -20, -24, 0}, {0, 0, 14, 0}},
      // A taller image and no gap: only the sizes of that moment count.
      {{30, 40}, {12, 20}, 0, {-20, 0, 0, -12}, {0, -30, -40, 0}, {0, 0, 20, 0}},
  };
  for (const auto& c : cases) {
    ui::Button b(ui::ButtonType::Custom, ui::Rect({0, 0}, {100, 100}));
    b.imageView().setFrame(ui::Rect({0, 0}, c.image));
    b.titleLabel().setFrame(ui::Rect({0, 0}, c.title));
    PLButton::pl_layoutImageAboveTitle(b, c.spacing);
    EXPECT_EQ(b.imageEdgeInsets(), c.imageInsets);
    EXPECT_EQ(b.titleEdgeInsets(), c.titleInsets);
    EXPECT_EQ(b.contentEdgeInsets(), c.contentInsets);
  }
}

}  // namespace
