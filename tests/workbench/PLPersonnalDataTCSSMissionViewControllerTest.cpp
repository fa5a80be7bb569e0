// Customer satisfaction against the fake back-end: the radar's geometry and drawing order, the
// rows' percentages, colours and marks, narrow screens, and the empty and failed states.
#include "workbench/PLPersonnalDataTCSSMissionViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

constexpr const char* kPath = "pc/report/engineer/satisfaction/all";
constexpr double kPi = 3.14159265358979323846;

os::Value indexes(const std::vector<std::string>& values) {
  os::Value list = os::Value::array();
  for (size_t i = 0; i < values.size(); ++i)
    list.push_back({{"indexName", "指标" + std::to_string(i + 1)},
                    {"indexId", std::to_string(i + 1)},
                    {"satisfaction", values[i]},
                    {"number", static_cast<int>(i + 1)}});
  return list;
}

std::string answer(const std::vector<std::string>& company, const std::vector<std::string>& me) {
  os::Value result = os::Value::object();
  if (!company.empty()) result["companySatisfactionIndexList"] = indexes(company);
  if (!me.empty()) result["accountSatisfactionIndexList"] = indexes(me);
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

struct Satisfaction : MissionScreenScene {
  // Another screen size than the harness's 375 x 812 when one is given.
  explicit Satisfaction(const std::string& reply, std::optional<ui::Size> screenSize = {}) {
    if (screenSize) ui::Screen::main().setSize(*screenSize);
    PLSingleton::shareInstance().saveUserInfo(
        {{"accountId", "A1"},
         {"companyStructures", {{{"companyCode", "C7"}, {"companyName", "甲物业"}}}}});
    h.backend.reply(kPath, reply);
    screen = push(std::make_shared<PLPersonnalDataTCSSMissionViewController>());
    settle();
    h.pump();
  }
  PLPersonnalDataTCSSRadarChartView& radar() { return *screen->chartView(); }
  std::shared_ptr<ui::Image> drawn() {
    auto& view = radar();
    ui::GraphicsContext ctx(view.bounds().size, true, 1);
    view.draw(ctx, view.bounds());
    return ctx.image();
  }
  std::shared_ptr<PLPersonnalDataTCSSMissionViewController> screen;
};

const std::vector<std::string> kNine = {"0.9", "0.8", "0.7", "0.6", "0.5",
                                        "0.4", "0.3", "0.2", "0.1"};

TEST(PLPersonnalDataTCSSMissionViewController, NineIndicatorsGiveNineAxesFromStraightUpClockwise) {
  Satisfaction s(answer(kNine, {"0", "0.5", "1", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5"}));
  auto& radar = s.radar();
  EXPECT_TRUE(s.h.isVisible(s.screen->chartRootView()));
  EXPECT_TRUE(s.h.isVisible(&radar));
  EXPECT_EQ(s.h.label("甲物业均值")->text(), "甲物业均值");
  const double w = radar.bounds().width();
  EXPECT_DOUBLE_EQ(w, 224);
  const double r = (w - 20) / 2;
  const ui::Point c{radar.centerX(), radar.centerY()};
  ASSERT_EQ(radar.pointsToWebArrayArray().size(), 6u);
  const auto& ring5 = radar.pointsToWebArrayArray()[4];
  ASSERT_EQ(ring5.size(), 9u);
  EXPECT_NEAR(ring5[0].x, c.x, 1e-9);
  EXPECT_NEAR(ring5[0].y, c.y - r, 1e-9);  // straight up
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const double angle = std::atan2(ring5[i].y - c.y, ring5[i].x - c.x);
    const double expected = -kPi / 2 + 2 * kPi * static_cast<double>(i) / 9;  // clockwise, 40°
    EXPECT_NEAR(std::remainder(angle - expected, 2 * kPi), 0, 1e-6);
  }
  EXPECT_NEAR(std::hypot(radar.pointsToWebArrayArray()[5][3].x - c.x,
                         radar.pointsToWebArrayArray()[5][3].y - c.y),
              r + 8, 1e-9);
  // The engineer's 0, 0.5 and 1: the centre, half way, ring 5.
  const auto& me = radar.pointsToPlotArrayMe();
  EXPECT_NEAR(std::hypot(me[0].x - c.x, me[0].y - c.y), 0, 1e-9);
  EXPECT_NEAR(std::hypot(me[1].x - c.x, me[1].y - c.y), r / 2, 1e-9);
  EXPECT_NEAR(me[2].x, ring5[2].x, 1e-9);
  EXPECT_NEAR(me[2].y, ring5[2].y, 1e-9);
  ASSERT_EQ(radar.pointsToPlotFillArrayMe().size(), 9u);
  EXPECT_EQ(radar.pointsToPlotFillArrayMe()[8],
            (std::vector<ui::Point>{me[8], me[0], c}));  // the last wraps to the first
}

TEST(PLPersonnalDataTCSSMissionViewController, TheEngineerIsDrawnOverTheCompanyOverTheWeb) {
  Satisfaction s(answer(std::vector<std::string>(9, "1"), std::vector<std::string>(9, "0.6")));
  auto image = s.drawn();
  auto& radar = s.radar();
  const ui::Point c{radar.centerX(), radar.centerY()};
  const double r = (radar.bounds().width() - 20) / 2;
  // On and beside the spoke straight up, inside both areas: green over grey over the spoke.
  for (int dx : {-1, 0}) {
    SCOPED_TRACE(dx);
    const auto both = image->pixelAt(static_cast<int>(c.x) + dx, static_cast<int>(c.y - 30));
    EXPECT_LT(both.red(), 0.4) << "green on top";
    EXPECT_GT(both.green(), 0.7);
  }
  // Between the two outlines and off every line: the grey area on white.
  const double a = -70 * kPi / 180;
  const auto company = image->pixelAt(static_cast<int>(c.x + 0.8 * r * std::cos(a)),
                                      static_cast<int>(c.y + 0.8 * r * std::sin(a)));
  EXPECT_NEAR(company.red(), (238 * 0.8 + 255 * 0.2) / 255, 0.01);
  EXPECT_NEAR(company.blue(), company.red(), 0.005);
  // Outside everything, in a corner: the white background.
  EXPECT_EQ(image->pixelAt(1, 1), ui::Color(1, 1, 1, 1));
}

TEST(PLPersonnalDataTCSSMissionViewController, RowsShowWholePercentsWithTheirColourAndMark) {
  struct Case {
    std::string company, me;
    const char* companyText;
    const char* meText;
    const char* colour;
    const char* mark;
  };
  const Case cases[] = {
      {"0.90", "0.90", "90%", "90%", "999999", "home_satis_showMiddle"},
      {"0.80", "0.9", "80%", "90%", "ff755f", "home_satis_showUp"},
      {"0.9", "0.53", "90%", "53%", "00ba91", "home_satis_showDown"},
      {"0.29", "0.57", "29%", "57%", "ff755f", "home_satis_showUp"},
      {"0.8523", "", "85%", "0%", "00ba91", "home_satis_showDown"},
  };
  std::vector<std::string> company, me;
  for (const auto& c : cases) {
    company.push_back(c.company);
    me.push_back(c.me);
  }
  Satisfaction s(answer(company, me));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.company + " against " + c.me);
    const auto& row = s.screen->rows()[i];
    EXPECT_EQ(row.company->text(), c.companyText);
    EXPECT_EQ(row.me->text(), c.meText);
    EXPECT_EQ(row.me->textColor(), PLColorFromHex(c.colour));
    ASSERT_TRUE(row.image->image());
    EXPECT_EQ(row.image->image()->name(), c.mark);
  }
  // Rows without values stay empty.
  EXPECT_EQ(s.screen->rows()[5].company->text(), "");
}

TEST(PLPersonnalDataTCSSMissionViewController, OnlyTheCompanysListCollapsesTheEngineerToTheCentre) {
  Satisfaction s(answer({"0.9", "0", "0.7"}, {}));
  auto& radar = s.radar();
  for (const auto& p : radar.pointsToPlotArrayMe()) {
    EXPECT_NEAR(p.x, radar.centerX(), 1e-9);
    EXPECT_NEAR(p.y, radar.centerY(), 1e-9);
  }
  const char* marks[] = {"home_satis_showDown", "home_satis_showMiddle", "home_satis_showDown"};
  const char* colours[] = {"00ba91", "999999", "00ba91"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& row = s.screen->rows()[i];
    EXPECT_EQ(row.me->text(), "0%");
    EXPECT_EQ(row.me->textColor(), PLColorFromHex(colours[i]));
    EXPECT_EQ(row.image->image()->name(), marks[i]);
  }
}

TEST(PLPersonnalDataTCSSMissionViewController, AsksForTheCompanyAlone) {
  Satisfaction s(answer(kNine, kNine));
  const auto sent = s.h.backend.lastRequest(kPath);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json(), (os::Value{{"companyId", "C7"}}));
}

// The radar stands centred on the screen, on a phone of the reference width and on a narrow one,
// and its nine captions stay on the screen: the two held by their right edges end at the radar's
// left edge, or 25 points into it on the narrow screen.
TEST(PLPersonnalDataTCSSMissionViewController, TheRadarIsCentredWithItsCaptionsOnTheScreen) {
  for (const auto& [size, into] :
       {std::pair{ui::Size{375, 812}, 0.0}, {ui::Size{320, 568}, 25.0}}) {
    SCOPED_TRACE(size.width);
    Satisfaction s(answer(kNine, kNine), size);
    const ui::Rect radar = s.radar().convertRectTo(s.radar().bounds(), nullptr);
    EXPECT_NEAR(radar.midX(), size.width / 2, 0.5);
    for (const char* caption : {"总体印象", "诚实守信", "物有所值", "维修总体评价", "报修便捷",
                                "响应及时", "维修讲解", "成品保护", "完工清洁"}) {
      const ui::Label* label = s.h.find<ui::Label>(
          [&](const ui::Label& l) { return l.text() == caption && l.frame().height() < 20; });
      ASSERT_NE(label, nullptr) << caption;
      const ui::Rect at = label->convertRectTo(label->bounds(), nullptr);
      EXPECT_GE(at.minX(), 0) << caption;
      EXPECT_LE(at.maxX(), size.width) << caption;
      EXPECT_GT(at.width(), 0) << caption;
      if (std::string(caption) == "维修讲解" || std::string(caption) == "完工清洁")
        EXPECT_NEAR(at.maxX(), radar.minX() + into, 0.5) << caption;
    }
  }
}

TEST(PLPersonnalDataTCSSMissionViewController, ANarrowScreenNarrowsTheRadarAndPullsTheSidesIn) {
  Satisfaction s(answer(kNine, kNine), ui::Size{320, 568});
  EXPECT_NEAR(s.radar().bounds().width(), 191.1, 0.05);
  EXPECT_NEAR((s.radar().bounds().width() - 20) / 2, 85.6, 0.05);
  EXPECT_DOUBLE_EQ(s.screen->completionCleanRight()->constant(), 25);
  EXPECT_DOUBLE_EQ(s.screen->planExplainLeft()->constant(), 25);
}

TEST(PLPersonnalDataTCSSMissionViewController, AFailureOffersToLoadAgainAndNothingToShowDoesNot) {
  {
    Satisfaction s(R"({"success":0,"error":"统计服务异常"})");
    EXPECT_EQ(s.h.toast(), "统计服务异常");
    EXPECT_FALSE(s.h.isVisible(s.screen->chartRootView()));
    ASSERT_TRUE(s.h.isVisible(s.screen->noContentView().get()));
    s.h.backend.reply(kPath, answer(kNine, kNine));
    s.h.tap(s.screen->noContentView());
    s.settle();
    EXPECT_EQ(s.h.backend.requests(kPath).size(), 2u);
    EXPECT_TRUE(s.h.isVisible(s.screen->chartRootView()));
    EXPECT_FALSE(s.h.isVisible(s.screen->noContentView().get()));
    EXPECT_EQ(s.screen->rows()[0].me->text(), "90%");
  }

  for (const char* empty : {R"({"success":1,"result":{}})", R"({"success":1,"result":[1]})"}) {
    SCOPED_TRACE(empty);
    Satisfaction none(empty);
    EXPECT_EQ(none.h.toast(), "");
    EXPECT_TRUE(none.h.isVisible(none.screen->noContentView().get()));
    EXPECT_FALSE(none.h.isVisible(none.screen->chartRootView()));
    EXPECT_FALSE(none.screen->noContentView()->clicked());
  }
}

}  // namespace
