// The shared-recommendation card: the figures as sent, the placeholders without statistics, and
// the tap area over the count.
#include "customers/portrait/PLUserPortraitListShareRecommendTableViewCell.h"

#include <gtest/gtest.h>

#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

// Builds statistics from plain texts and checks the card's figures and its tap area. The main
// count has its own accessor, while the other three figures are found by the tags 5, 6 and 7 under
// the content view. The model is optional, and having none is not the same as having one with
// empty texts.
PLQBIShareModel share(const char* success, const char* shares, const char* recommended,
                      const char* rate) {
  PLQBIShareModel m;
  m.recommendSuccessCustnum = success;
  m.shareCount = shares;
  m.recommendCount = recommended;
  m.shareRate = rate;
  return m;
}

TEST(PLUserPortraitListShareRecommendTableViewCell, TheFiguresShowAsSentOrAsPlaceholders) {
  struct Case {
    const char* name;
    std::optional<PLQBIShareModel> model;
    std::vector<std::string> shown;  // count, then tags 5, 6, 7
  };
  // Only a missing model brings the placeholders; empty texts are shown as they are. The rate is
  // not formatted either: "60" stays "60", and the percent sign appears only in the placeholder
  // "0%".
  const Case cases[] = {
      {"statistics", share("3", "12", "5", "60"), {"3", "12", "5", "60"}},
      {"none", std::nullopt, {"-", "0", "0", "0%"}},
      {"empty texts", share("", "", "", ""), {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortraitRowScene<PLUserPortraitListShareRecommendTableViewCell> s(152);
    auto& row = *s.row;
    row.setShareModel(c.model);
    s.h.pump();
    std::vector<std::string> shown{row.cellCountLab().text()};
    for (long tag : {5, 6, 7}) {
      // The lookup by tag gives a plain view, so the cast is needed to read the text, and the
      // assertion below stops the test before a null label is used.
      auto* label = dynamic_cast<ui::Label*>(row.contentView().viewWithTag(tag));
      ASSERT_NE(label, nullptr);
      shown.push_back(label->text());
    }
    EXPECT_EQ(shown, c.shown);
    for (const char* title : {"推荐成功客户数", "累计分享", "累计推荐", "推荐成功率"})
      EXPECT_NE(s.h.label(title), nullptr) << title;
  }
}

TEST(PLUserPortraitListShareRecommendTableViewCell, TheTapAreaCoversTheCountAndTheArrow) {
  PortraitRowScene<PLUserPortraitListShareRecommendTableViewCell> s(152);
  auto& row = *s.row;
  int taps = 0;
  row.arrowBtn().addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);
  row.setShareModel(std::nullopt);
  s.h.pump();
  s.h.tap(&row.arrowBtn());
  EXPECT_EQ(taps, 1);
  // Both rectangles are converted with the same null target, so they share one coordinate system
  // and can be compared. The area runs from 300 to 360.
  const ui::Rect area = row.arrowBtn().convertRectTo(row.arrowBtn().bounds(), nullptr);
  EXPECT_EQ(area.maxX(), 375 - 15);
  EXPECT_EQ(area.width(), 60);
  const ui::Rect count = row.cellCountLab().convertRectTo(row.cellCountLab().bounds(), nullptr);
  EXPECT_TRUE(area.contains(count.center()));
}

}  // namespace
