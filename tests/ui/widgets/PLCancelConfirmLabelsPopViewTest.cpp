/*
 * Presents a confirmation box in a scene and checks its texts, its layout and the title its
 * selection block receives. Frames are measured relative to the box, so the expected numbers
 * follow from its 280 by 160 size.
 */
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

TEST(PLCancelConfirmLabelsPopView, CancelAndConfirmReportTheirTitles) {
  for (const char* title : {"取消", "确定"}) {
    // A fresh scene and box per title, so the list of choices holds just this tap.
    PopScene s;
    auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
    box->setSelectionBlock([&](const std::string& t) { s.chosen.push_back(t); });
    auto presenter = s.present(box);
    EXPECT_TRUE(s.shows("暂不收楼原因添加成功"));
    EXPECT_TRUE(s.shows("您当前网络不佳，请稍后重新上传"));
    s.h.tap(s.h.button(title));
    EXPECT_EQ(s.chosen, std::vector<std::string>{title});
    s.close(*presenter);
  }
}

TEST(PLCancelConfirmLabelsPopView, WithoutContentTheTitleSitsInTheMiddleAboveTheButtons) {
  PopScene s;
  auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
  box->titleLable().setText("请确认是否提交");
  auto presenter = s.present(box);
  // Kept as the reference for the end of the test, where switching the content back on must
  // restore exactly this frame.
  ui::Rect usual = inBox(box->titleLable(), *box);
  EXPECT_DOUBLE_EQ(usual.minY(), 20);

  box->setNoContent(true);
  s.h.pump();
  EXPECT_FALSE(s.shows("您当前网络不佳，请稍后重新上传"));
  ui::Rect centred = inBox(box->titleLable(), *box);
  EXPECT_DOUBLE_EQ(centred.minY(), 20);
  // The button row takes 48 of the 160 points and leaves 112. With 20 free above and below, the
  // title runs from 20 to 92, and its middle is 56, half of 112.
  EXPECT_DOUBLE_EQ(centred.maxY(), 160 - 68);
  EXPECT_DOUBLE_EQ(centred.midY(), (160 - 48) / 2.0);

  box->setNoContent(false);
  s.h.pump();
  EXPECT_TRUE(s.shows("您当前网络不佳，请稍后重新上传"));
  EXPECT_EQ(inBox(box->titleLable(), *box), usual);
  s.close(*presenter);
}

TEST(PLCancelConfirmLabelsPopView, TheOneButtonNoticeSpansTheRow) {
  PopScene s;
  auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
  box->setSelectionBlock([&](const std::string& t) { s.chosen.push_back(t); });
  box->hiddenCancelBtnAndConfirmBtnTitle("我知道了");
  auto presenter = s.present(box);
  EXPECT_FALSE(s.shows("取消"));
  ui::Button* only = s.h.button("我知道了");
  ASSERT_NE(only, nullptr);
  // The row starts at 160 - 48 = 112, and the remaining button takes the full width of 280.
  EXPECT_EQ(inBox(*only, *box), ui::Rect(0, 112, 280, 48));
  // The divider between the buttons stays in the box and is found by its tag; it is only painted
  // white.
  ui::View* divider = box->viewWithTag(PLCancelConfirmLabelsPopView::kVerticalLineTag);
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(divider->backgroundColor(), PLColorFromHex("#FFFFFF"));
  s.h.tap(only);
  EXPECT_EQ(s.chosen, std::vector<std::string>{"我知道了"});
  s.close(*presenter);
}

}  // namespace
