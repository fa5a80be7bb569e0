// The titled tag collection: its height estimated from the tags at the collection's width, the
// group titles on their sections, and its chips.
#include "customers/portrait/PLHomeUserCustomerCollectionView.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListTagCollectionViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewHeaderCollectionReusableView.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"

namespace {

using Kind = PLHomeUserCustomerCollectionView::customerType;
using Groups = std::vector<std::vector<std::string>>;

// Each test builds its own Scene, so the harness, the screen and the collection are fresh for
// every case. The shared pointer in tags keeps the collection alive even when it is never added to
// a view.
struct Scene {
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<PLHomeUserCustomerCollectionView> tags;

  // The collection placed 375 wide (its chips 345), or left unplaced (0 wide).
  PLHomeUserCustomerCollectionView& make(Kind kind, bool placed) {
    tags = std::make_shared<PLHomeUserCustomerCollectionView>(kind, ui::Rect());
    if (placed) {
      h.setRoot(screen);
      tags->setFrame(ui::Rect(0, 80, 375, 600));
      screen->view()->addSubview(tags);
      // Pumping lays the view out, which gives the inner item view its width. The height estimate
      // reads that width, so this has to come before reloadTags.
      h.pump();
    }
    return *tags;
  }
};

// A tag whose chip is wider than 345 points.
std::string wideTag() {
  // The loop stops at the first length that no longer fits, with 16 points of chip padding counted
  // in. The tag therefore stays too wide if the font's metrics change.
  std::string text;
  while (ui::textWidth(text, PLFont(PLFontNameType::regular, 10)) + 16 <= 345) text += "很长的标签";
  return text;
}

TEST(PLHomeUserCustomerCollectionView, TheHeightIsEstimatedFromTheTagsAtTheCurrentWidth) {
  struct Case {
    const char* name;
    Kind kind;
    bool placed;
    Groups groups;
    double height;
  };
  // A plain row counts 28, and a tag that does not fit adds another. The wide tag gives 28 + 28 =
  // 56 because the row it could not use still counts. At width 0 each of the three tags wraps,
  // which gives 28 + 3 x 28 = 112. The titled case comes to 91 a group, 3 x 91 = 273.
  const Case cases[] = {
      {"three titled groups of one tag", Kind::header, true, {{"同行"}, {"自由"}, {"内向"}}, 273},
      {"no group", Kind::normal, true, {}, 0},
      {"no group, titled", Kind::header, true, {}, 0},
      {"a group without tags", Kind::normal, true, {{}}, 28},
      {"short tags share a row", Kind::normal, true, {{"同行", "自由", "内向"}}, 28},
      {"a tag wider than the row starts a row even first", Kind::normal, true, {{wideTag()}}, 56},
      {"every tag adds a row while not laid out",
       Kind::normal,
       false,
       {{"同行", "自由", "内向"}},
       4 * 28},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    auto& tags = s.make(c.kind, c.placed);
    ASSERT_EQ(tags.itemView()->bounds().width(), c.placed ? 345 : 0);
    EXPECT_EQ(tags.headerView().headerLab().text(),
              c.kind == Kind::header ? "精神偏好" : "性格特征");
    // Asking for an item before any tags are loaded must give a zero width at chip height, not an
    // index out of range.
    EXPECT_EQ(tags.sizeForItem({0, 0}), (ui::Size{0, 22})) << "no tags yet";
    tags.reloadTags(c.groups, {"一", "二", "三"});
    // The height is read without a pump in between, so reloadTags must have the estimate ready
    // when it returns.
    EXPECT_EQ(tags.collectionHeight(), c.height);
    EXPECT_EQ(tags.intrinsicContentSize().height,
              (c.kind == Kind::header ? 32 : 47) + c.height + 15);
    EXPECT_EQ(tags.listDatas(), c.groups);
    if (c.placed) {
      // Only after this layout does the item view take on the estimated height.
      tags.layoutIfNeeded();
      EXPECT_EQ(tags.itemView()->bounds().height(), c.height);
    }
  }
}

TEST(PLHomeUserCustomerCollectionView, GroupsShowUnderTheirTitlesAsGreenChips) {
  Scene s;
  auto& tags = s.make(Kind::header, true);
  // Two titles for three groups: the third keeps the header's own text.
  tags.reloadTags({{"旅游", "摄影"}, {"健身"}, {"阅读"}}, {"兴趣", "运动"});
  s.h.pump();
  auto& items = *tags.itemView();
  const char* titles[] = {"兴趣", "运动", "性格特征"};
  for (int64_t section = 0; section < 3; ++section) {
    // The cast gives null both for a missing header and for one of another class, so the assertion
    // below covers both.
    auto* header = dynamic_cast<PLUserPortraitPreviewHeaderCollectionReusableView*>(
        items.supplementaryViewForElementKind(ui::kCollectionElementKindSectionHeader,
                                              {section, 0}));
    ASSERT_NE(header, nullptr) << section;
    EXPECT_EQ(header->cellHeaderLab().text(), titles[section]);
  }
  auto* chip =
      dynamic_cast<PLUserPortraitListTagCollectionViewCell*>(items.cellForItemAtIndexPath({0, 1}));
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->cellNameLab().text(), "摄影");
  EXPECT_EQ(chip->cellNameLab().textColor(), PLThemeGreenColor());
  EXPECT_EQ(chip->contentView().backgroundColor(), PLThemeGreenColor().withAlpha(0.1));
  EXPECT_EQ(chip->frame().height(), 22);
  // The expected width is measured with the chip's font instead of being written as a number, then
  // widened by the same 16 points that wideTag allows for.
  EXPECT_EQ(chip->frame().width(), ui::boundingRect("摄影", {375, 22}, ui::UsesFontLeading,
                                                    {.font = PLFont(PLFontNameType::regular, 10)})
                                           .width() +
                                       16);
}

}  // namespace
