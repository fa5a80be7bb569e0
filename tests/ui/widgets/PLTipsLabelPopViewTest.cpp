#include "ui/widgets/PLTipsLabelPopView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/ui/PopupPresenter.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// Shows a box as its owners do: centred over the mask, mask taps ignored; the block closes it.
struct PopScene : WidgetScene {
  std::shared_ptr<ui::PopupPresenter> present(std::shared_ptr<ui::View> box) {
    auto presenter = ui::PopupPresenter::make(std::move(box));
    presenter->dismissOnMaskTouched = false;
    presenter->show(nullptr, 0);
    h.pump();
    return presenter;
  }
  std::vector<std::string> chosen;
};

ui::Rect inBox(const ui::View& view, const ui::View& box) {
  return view.convertRectTo(view.bounds(), &box);
}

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
  presenter->dismiss(0);
}

TEST(PLTipsLabelPopView, TheBlockGetsTheTappedTitle) {
  for (const char* title : {"取消", "确定"}) {
    PopScene s;
    std::shared_ptr<ui::PopupPresenter> presenter;
    auto box = std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 280, 150), "确定删除该材料？",
                                                    [&](const std::string& t) {
                                                      presenter->dismiss(0);
                                                      s.chosen.push_back(t);
                                                    });
    presenter = s.present(box);
    // The two buttons split the row under the grey line, 48 high.
    EXPECT_EQ(inBox(box->cancelBtn(), *box), ui::Rect(0, 102, 139.75, 48));
    EXPECT_EQ(inBox(box->confirmBtn(), *box), ui::Rect(140.25, 102, 139.75, 48));
    EXPECT_EQ(box->confirmBtn().titleColorForState(ui::StateNormal), PLColorFromHex("#00BA91"));
    s.h.tap(s.h.button(title));
    s.h.pump();
    EXPECT_EQ(s.chosen, std::vector<std::string>{title});
    EXPECT_FALSE(s.h.label("确定删除该材料？"));
  }
}

TEST(PLCancelConfirmLabelsPopView, CancelAndConfirmReportTheirTitles) {
  for (const char* title : {"取消", "确定"}) {
    PopScene s;
    auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
    box->setSelectionBlock([&](const std::string& t) { s.chosen.push_back(t); });
    auto presenter = s.present(box);
    EXPECT_TRUE(s.h.label("暂不收楼原因添加成功"));
    EXPECT_TRUE(s.h.label("您当前网络不佳，请稍后重新上传"));
    s.h.tap(s.h.button(title));
    EXPECT_EQ(s.chosen, std::vector<std::string>{title});
    presenter->dismiss(0);
  }
}

TEST(PLCancelConfirmLabelsPopView, WithoutContentTheTitleSitsInTheMiddleAboveTheButtons) {
  PopScene s;
  auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
  box->titleLable().setText("请确认是否提交");
  auto presenter = s.present(box);
  ui::Rect usual = inBox(box->titleLable(), *box);
  EXPECT_DOUBLE_EQ(usual.minY(), 20);

  box->setNoContent(true);
  s.h.pump();
  EXPECT_FALSE(s.h.label("您当前网络不佳，请稍后重新上传"));
  ui::Rect centred = inBox(box->titleLable(), *box);
  EXPECT_DOUBLE_EQ(centred.minY(), 20);
  EXPECT_DOUBLE_EQ(centred.maxY(), 160 - 68);
  EXPECT_DOUBLE_EQ(centred.midY(), (160 - 48) / 2.0);

  box->setNoContent(false);
  s.h.pump();
  EXPECT_TRUE(s.h.label("您当前网络不佳，请稍后重新上传"));
  EXPECT_EQ(inBox(box->titleLable(), *box), usual);
  presenter->dismiss(0);
}

TEST(PLCancelConfirmLabelsPopView, TheOneButtonNoticeSpansTheRow) {
  PopScene s;
  auto box = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 160));
  box->setSelectionBlock([&](const std::string& t) { s.chosen.push_back(t); });
  box->hiddenCancelBtnAndConfirmBtnTitle("我知道了");
  auto presenter = s.present(box);
  EXPECT_FALSE(s.h.button("取消"));
  ui::Button* only = s.h.button("我知道了");
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(inBox(*only, *box), ui::Rect(0, 112, 280, 48));
  ui::View* divider = box->viewWithTag(PLCancelConfirmLabelsPopView::kVerticalLineTag);
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(divider->backgroundColor(), PLColorFromHex("#FFFFFF"));
  s.h.tap(only);
  EXPECT_EQ(s.chosen, std::vector<std::string>{"我知道了"});
  presenter->dismiss(0);
}

}  // namespace
