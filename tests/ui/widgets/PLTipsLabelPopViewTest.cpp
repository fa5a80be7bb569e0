/*
 * Checks a message box with wrapping text above a row of two buttons, first its geometry and then
 * what a tap does. The box does not close itself: a block given to it receives the tapped title
 * and has to dismiss the presenter, and without a block the box stays until the test closes it.
 */
#include "ui/widgets/PLTipsLabelPopView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

TEST(PLTipsLabelPopView, ALongMessageWrapsTenPointsFromEachSide) {
  PopScene s;
  const std::string message =
      "清除缓存后，已下载但尚未同步的离线数据也将一并删除，确定要继续清除吗？";
  auto box = std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 280, 150), message, nullptr);
  auto presenter = s.present(box);
  ui::Label* text = s.h.label(message);
  ASSERT_NE(text, nullptr);
  ui::Rect frame = inBox(*text, *box);
  EXPECT_DOUBLE_EQ(frame.minX(), 10);
  EXPECT_DOUBLE_EQ(frame.maxX(), 270);
  // The box's middle is at 150 / 2 = 75, and the text's middle lies 25 above it.
  EXPECT_DOUBLE_EQ(frame.midY(), 75 - 25);
  EXPECT_GT(text->textLayout().lines.size(), 1u);
  EXPECT_LE(text->textLayout().size.width, 260);
  EXPECT_EQ(text->textAlignment(), ui::TextAlignment::Center);
  EXPECT_EQ(box->layer().cornerRadius(), 6);
  EXPECT_TRUE(box->clipsToBounds());
  // A box without a block ignores taps.
  s.h.tap(s.h.button("确定"));
  s.h.tap(s.h.button("取消"));
  EXPECT_TRUE(presenter->isPresenting());
  s.close(*presenter);
}

TEST(PLTipsLabelPopView, TheBlockGetsTheTappedTitle) {
  for (const char* title : {"取消", "确定"}) {
    PopScene s;
    // Declared before the box because the block captures it by reference. present() fills it
    // before a tap can run the block.
    std::shared_ptr<ui::PopupPresenter> presenter;
    auto box = std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 280, 150), "确定删除该材料？",
                                                    [&](const std::string& t) {
                                                      presenter->dismiss(0);
                                                      s.chosen.push_back(t);
                                                    });
    presenter = s.present(box);
    // The two buttons split the row under the grey line, 48 high.
    EXPECT_EQ(inBox(box->cancelBtn(), *box), ui::Rect(0, 102, 139.75, 48));
    // Each button is (280 - 0.5) / 2 = 139.75 wide, which leaves a gap of 0.5 between 139.75 and
    // 140.25. 102 + 48 = 150 reaches the bottom of the box.
    EXPECT_EQ(inBox(box->confirmBtn(), *box), ui::Rect(140.25, 102, 139.75, 48));
    EXPECT_EQ(box->confirmBtn().titleColorForState(ui::StateNormal), PLColorFromHex("#00BA91"));
    s.h.tap(s.h.button(title));
    s.h.pump();
    EXPECT_EQ(s.chosen, std::vector<std::string>{title});
    EXPECT_FALSE(s.shows("确定删除该材料？"));
  }
}

}  // namespace
