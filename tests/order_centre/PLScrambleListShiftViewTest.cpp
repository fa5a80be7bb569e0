// The filter tab strip as an owner screen uses it: tab sizes, what each tap reports and when,
// the arrow of the open tab, and the owner clearing the mark or changing the titles.
#include "order_centre/PLScrambleListShiftView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "order_centre/PLScrambleListSiftCollectionViewCell.h"
#include "platform/ui/Image.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// One call of the strip's block. indexDuringCall is the strip's own index read inside the call,
// which shows whether the mark changed before or after the owner was told. The defaulted
// comparison lets whole lists of reports be compared at once.
struct Report {
  int64_t index;
  bool selected;
  int64_t indexDuringCall;
  bool operator==(const Report&) const = default;
};

struct StripScene : WidgetScene {
  explicit StripScene(int64_t showCount, std::vector<std::string> titles = {"项目A"}) {
    strip = std::make_shared<PLScrambleListShiftView>(ui::Rect(0, 0, 375, 40), showCount);
    strip->setSiftDataArrary(std::move(titles));
    // The block reads strip through the captured scene, so it may run only while the scene still
    // holds the strip.
    strip->setDidSelectItemBlock([this](int64_t index, bool selected) {
      reports.push_back({index, selected, strip->siftDidSelectIndex()});
    });
    show(strip);
  }
  // Pumps first so that cells changed by a tap or a setter are laid out. Null means there is no
  // cell for the tab, as for one outside the strip.
  PLScrambleListSiftCollectionViewCell* tab(int64_t i) {
    h.pump();
    return dynamic_cast<PLScrambleListSiftCollectionViewCell*>(
        strip->siftCollectionView().cellForItemAtIndexPath({0, i}));
  }
  void tapTab(int64_t i) {
    h.tapItem(&strip->siftCollectionView(), {0, i});
    h.pump();
  }
  // The arrow each tab shows: 'g' green (open), 't' the plain triangle.
  std::string arrows() {
    std::string out;
    const auto n = static_cast<int64_t>(strip->siftDataArrary().size());
    for (int64_t i = 0; i < n; ++i) {
      auto* t = tab(i);
      // A missing cell or image becomes an empty name and then '?', so the string comparison fails
      // readably instead of dereferencing null.
      const std::string name = t && t->rightImgView().image() ? t->rightImgView().image()->name() : "";
      out += name == "ranklist_arrowgreen" ? 'g' : name == "mission_trangle_9x6.5" ? 't' : '?';
    }
    return out;
  }

  std::shared_ptr<PLScrambleListShiftView> strip;
  std::vector<Report> reports;
};

TEST(PLScrambleListShiftView, TabsShareTheStripsWidth) {
  struct Case {
    int64_t showCount;
    int titles;
    double tabWidth;
    double contentWidth;
  };
  // The layout's default 10-point gap makes two half-width tabs 10 wider than the strip; a count
  // below 1 is taken as 1.
  for (const Case& c : {Case{1, 1, 375, 375}, Case{2, 2, 187.5, 385}, Case{0, 1, 375, 375},
                        Case{1, 3, 375, 375 * 3 + 20}}) {
    SCOPED_TRACE(c.showCount * 10 + c.titles);
    std::vector<std::string> titles;
    for (int i = 0; i < c.titles; ++i) titles.push_back("项目" + std::to_string(i));
    StripScene s(c.showCount, titles);
    for (int i = 0; i < c.titles; ++i) {
      auto* t = s.tab(i);
      if (!t) continue;  // further tabs lie outside the strip
      EXPECT_EQ(t->frame().size, (ui::Size{c.tabWidth, 40}));
      EXPECT_EQ(t->contentLab().text(), "项目" + std::to_string(i));
    }
    EXPECT_EQ(s.strip->siftCollectionView().contentSize().width, c.contentWidth);
    EXPECT_EQ(s.strip->siftCollectionView().frame(), ui::Rect(0, 0, 375, 40));
  }
}

TEST(PLScrambleListShiftView, TheOpenTabIsToldBeforeItClosesAndAfterItOpens) {
  StripScene s(1);
  EXPECT_EQ(s.arrows(), "t");
  s.tapTab(0);
  EXPECT_EQ(s.arrows(), "g");
  s.tapTab(0);
  EXPECT_EQ(s.arrows(), "t");
  s.tapTab(0);
  // In the closing report the index is still 0, so the mark goes only after the block returns. In
  // the opening reports it is already 0, so the mark is set before the block runs.
  EXPECT_EQ(s.reports, (std::vector<Report>{{0, true, 0}, {0, false, 0}, {0, true, 0}}));
  EXPECT_EQ(s.strip->siftDidSelectIndex(), 0);
}

TEST(PLScrambleListShiftView, AnotherTabTakesTheMarkWithoutClosingTheFirst) {
  StripScene s(2, {"累计", "项目A"});
  s.tapTab(0);
  EXPECT_EQ(s.arrows(), "gt");
  s.tapTab(1);
  // There is no {0, false, ...} between the two: an owner learns that the first tab lost the mark
  // only from the report about the second.
  EXPECT_EQ(s.reports, (std::vector<Report>{{0, true, 0}, {1, true, 1}}));
  EXPECT_EQ(s.arrows(), "tg");
  EXPECT_EQ(s.strip->siftDidSelectIndex(), 1);
}

TEST(PLScrambleListShiftView, TheOwnerClearsTheMarkOrRenamesWithoutACallback) {
  struct Case {
    const char* name;
    bool openFirst;
    std::function<void(PLScrambleListShiftView&)> owner;
    int64_t indexAfter;
    std::string arrowsAfter;
    std::string firstTitle;
  };
  // Clearing puts both arrows back to the plain triangle and is harmless when no tab is open. New
  // titles leave the index alone, so the first tab stays open under its new name.
  const Case cases[] = {
      {"clear the open tab", true, [](PLScrambleListShiftView& v) { v.setSiftDidSelectIndex(-1); },
       -1, "tt", "累计"},
      {"clear with none open", false,
       [](PLScrambleListShiftView& v) { v.setSiftDidSelectIndex(-1); }, -1, "tt", "累计"},
      {"new titles", true,
       [](PLScrambleListShiftView& v) { v.setSiftDataArrary({"本月", "项目B"}); }, 0, "gt",
       "本月"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StripScene s(2, {"累计", "项目A"});
    if (c.openFirst) s.tapTab(0);
    // This is 1 when a tab was tapped open and 0 otherwise; comparing with it shows that the
    // owner's own change was not reported back.
    const size_t before = s.reports.size();
    c.owner(*s.strip);
    EXPECT_EQ(s.reports.size(), before);
    EXPECT_EQ(s.strip->siftDidSelectIndex(), c.indexAfter);
    EXPECT_EQ(s.arrows(), c.arrowsAfter);
    EXPECT_EQ(s.tab(0)->contentLab().text(), c.firstTitle);
  }
}

TEST(PLScrambleListShiftView, AnOwnerMayReleaseTheStripFromItsCallback) {
  StripScene s(1);
  // Replaces the scene's recording block, which would read the strip. The lambda captures the
  // scene rather than the shared pointer, as a captured copy would keep the strip alive. Both the
  // superview's reference and the scene's go while the strip is still handling the tap.
  s.strip->setDidSelectItemBlock([&s](int64_t, bool) {
    s.strip->removeFromSuperview();
    s.strip.reset();
  });
  // Fetched before the tap, since s.strip is null afterwards; the raw pointer is not used again
  // once the tap is done.
  auto* collection = &s.strip->siftCollectionView();
  s.h.tapItem(collection, {0, 0});
  s.h.pump();
  EXPECT_EQ(s.strip, nullptr);
}

}  // namespace
