// The transfer approval detail as its openers show it, against the fake back-end: the request,
// what a detail fills, the three modes, the answers that fill less, and the way in from a tapped
// push message.
#include "approvals/PLApproveDetailViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/device/PLPushServiceManager.h"
#include "platform/device/PushClient.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/approvals/TransferDetailScene.h"

namespace {

// Drives the transfer approval detail with one canned answer per scene and then reads the labels,
// constraints and model that the answer leaves behind. The scene's open() takes the mode number
// and the raw answer text, so a table case varies just these. The mode decides which rows and
// buttons are laid out, while the answer decides the texts and pictures, and the tests check the
// two apart. The last test does not use open(): it lets a tapped push build the screen on a
// navigation stack and checks that it arrives in the same pending mode.
TEST(PLApproveDetailViewController, APendingTransferIsAskedForByFormAndFilled) {
  TransferDetailScene s;
  auto& d = s.open(1, s.ok(s.detail(12)));
  const auto sent = s.h.backend.lastRequest(s.kDetail);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // The id travels as a form field in the body, not as JSON. It is the id the screen was opened
  // with, and differs from the ids 501 and 601 that the answer carries.
  EXPECT_EQ(sent->body, "problemId=77");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_NE(s.h.label("审批详情"), nullptr);

  const std::vector<std::pair<ui::Label*, std::string>> shown = {
      {&d.descriptionLabel(), "墙面空鼓"},   {&d.roomNameLabel(), "1栋1单元101"},
      {&d.registerLabel(), "王五"},          {&d.dateLabel(), "2025-12-01"},
      {&d.remarkLabel(), "业主反映"},        {&d.builbderContentLabel(), "甲公司"},
      {&d.transferContentLabel(), "乙公司"},
  };
  // Text and visibility are checked together, because a label can be filled correctly and still
  // sit in a hidden row.
  for (const auto& [label, text] : shown) {
    EXPECT_EQ(label->text(), text);
    EXPECT_TRUE(s.visible(*label)) << text;
  }
  // Twelve pictures before rectification: the grid gets the first eight.
  std::vector<std::string> eight;
  // Builds before/0.jpg to before/7.jpg, so the comparison fixes the order of the pictures as well
  // as the cut from twelve to eight.
  for (int i = 0; i < 8; ++i) eight.push_back("before/" + std::to_string(i) + ".jpg");
  EXPECT_EQ(d.imgUrlArray(), eight);
  EXPECT_EQ(d.showPreView().paths(), eight);
  EXPECT_GT(d.preImageHeight()->constant(), 0) << "the grid's height reaches its constraint";
  // The record's own id and its handover id are separate fields; different numbers make a mix-up
  // of the two show.
  EXPECT_EQ(d.deliveryModel()->ID, 501);
  EXPECT_EQ(d.deliveryModel()->handoverId, 601);
}

TEST(PLApproveDetailViewController, EachModeShowsItsRowsAndButtons) {
  struct Case {
    std::int64_t mode;
    const char* state;  // nullptr: the state row is hidden
    const char* builderCaption;
    bool transferRow, opinionRow, buttons;
  };
  // Mode 1 is the one with buttons and without a state. Mode 0 gives the same layout as mode 3, so
  // a screen whose opener set no mode offers no decision.
  const Case cases[] = {
      {1, nullptr, "申请单位", true, false, true},
      {2, "通过", "申请单位", true, true, false},
      {3, "拒绝", "打回给", false, true, false},
      {0, "拒绝", "打回给", false, true, false},  // never set
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TransferDetailScene s;
    auto& d = s.open(c.mode, s.ok(s.detail()));
    // Frames are compared further down, so the layout has to run first; before it the rows may not
    // have their final origins.
    d.view()->layoutIfNeeded();
    EXPECT_EQ(s.visible(d.stateContentLabel()), c.state != nullptr);
    // The check is skipped in mode 1, where state is a null pointer that must not be compared as a
    // text.
    if (c.state) EXPECT_EQ(d.stateContentLabel().text(), c.state);
    EXPECT_EQ(d.builderTitleLabel().text(), c.builderCaption);
    EXPECT_EQ(s.visible(d.transferTitleLabel()), c.transferRow);
    EXPECT_EQ(s.visible(d.transferContentLabel()), c.transferRow);
    EXPECT_EQ(s.visible(d.suggestionContentLabel()), c.opinionRow);
    EXPECT_EQ(s.visible(d.passButton()), c.buttons);
    EXPECT_EQ(s.visible(d.refuseButton()), c.buttons);
    if (c.buttons) EXPECT_EQ(d.passButton().currentTitle(), "通过");

    // A hidden row leaves no gap: the next row takes its place.
    const auto y = [](const ui::View& v) { return v.frame().origin.y; };
    // The hidden state title still has a frame to compare with: in mode 1 the builder row starts
    // at the very y the state row would have.
    if (!c.state) EXPECT_EQ(y(d.builderTitleLabel()), y(d.stateTitleLabel()));
    if (!c.transferRow) EXPECT_EQ(y(d.suggestionTitleLabel()), y(d.transferTitleLabel()));
    // Without buttons the content reaches the bottom.
    EXPECT_EQ(d.scrollViewBottom()->constant(), c.buttons ? -56 : 0);
  }
}

TEST(PLApproveDetailViewController, AnswersThatFillLessKeepWhatTheScreenShowed) {
  struct Case {
    const char* name;
    std::string answer;
    std::string title, remark, builder;
    std::vector<std::string> images;
    std::string toast;
  };
  const std::vector<std::string> none;
  // The first three answers carry a usable dictionary and differ in what is absent from it. The
  // last three fill nothing, so the texts stay at "--". An empty dictionary is accepted silently,
  // whereas an array brings the parsing toast and a failure brings the server's own text.
  const Case cases[] = {
      {"no transfer record",
       TransferDetailScene::ok(
           TransferDetailScene::detail(0, {{"deliverList", os::Value::array()}})),
       "墙面空鼓", "业主反映", "--", none, ""},
      {"neither list", TransferDetailScene::ok([] {
         // The keys are removed altogether here, while the case above sends deliverList as an
         // empty array. Both have to end the same way.
         auto d = TransferDetailScene::detail(0);
         d.erase("beforeImg");
         d.erase("deliverList");
         return d;
       }()),
       "墙面空鼓", "业主反映", "--", none, ""},
      {"a remark of \"(null)\" and pictures without an address",
       TransferDetailScene::ok(TransferDetailScene::detail(
           0, {{"beforeRemarks", "(null)"},
               {"beforeImg",
                os::Value::array(
                    {os::Value::object(), {{"imgUrl", 3}}, {{"imgUrl", "a.jpg"}}, "b.jpg"})}})),
       "墙面空鼓",
       "未填写",
       "甲公司",
       {"a.jpg"},
       ""},
      {"an empty result", TransferDetailScene::ok(os::Value::object()), "--", "--", "--", none, ""},
      {"a result that is not a dictionary", TransferDetailScene::ok(os::Value::array()), "--", "--",
       "--", none, "数据解析异常！"},
      {"a failure", R"({"success":0,"error":"问题不存在"})", "--", "--", "--", none, "问题不存在"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TransferDetailScene s;
    auto& d = s.open(1, c.answer);
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_FALSE(s.loadingShown());
    EXPECT_EQ(d.descriptionLabel().text(), c.title);
    EXPECT_EQ(d.remarkLabel().text(), c.remark);
    // The builder comes from the transfer record and not from the problem itself: without a
    // deliverList it reads "--" although title and remark are filled.
    EXPECT_EQ(d.builbderContentLabel().text(), c.builder);
    // In the mixed picture case an object without imgUrl, one whose imgUrl is the number 3 and the
    // bare text "b.jpg" are passed over, which leaves "a.jpg".
    EXPECT_EQ(d.showPreView().paths(), c.images);
    EXPECT_TRUE(s.visible(d.passButton())) << "the mode's layout stays";
  }
}

TEST(PLApproveDetailViewController, ATappedPushOfTypeNineOpensThePendingDetailOfItsTask) {
  TransferDetailScene s;
  PLPushServiceManager::sharedPushServiceManager().initJPushService(os::Value::object());
  s.h.pump();
  // The reply is in place before the tap, since the detail sends its request by itself once it is
  // opened.
  s.h.backend.reply(s.kDetail, s.ok(s.detail()));
  auto shell = std::make_shared<PLTabBarController>(0);
  auto stack = std::make_shared<ui::NavigationController>(shell);
  s.h.setRoot(stack);
  // Both push values are texts. Type "9" selects the detail in mode 1, and taskId "12" becomes the
  // number 12 that is sent as problemId.
  ASSERT_TRUE(os::PushClient::shared().tap({{{"type", "9"}, {"taskId", "12"}}}));
  s.h.advance(1);
  s.settle();
  // The cast gives null if the shell is still on top, so the assertion below stops the test before
  // d is used.
  auto* d = dynamic_cast<PLApproveDetailViewController*>(stack->topViewController());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->problemId(), 12);
  EXPECT_EQ(d->VCType(), 1);
  const auto sent = s.h.backend.lastRequest(s.kDetail);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->body, "problemId=12");
  EXPECT_EQ(d->descriptionLabel().text(), "墙面空鼓");
}

}  // namespace
