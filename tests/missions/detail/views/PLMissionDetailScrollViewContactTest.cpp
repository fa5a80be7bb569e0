// Calling and messaging the requester from the detail's content view: which number is dialled or
// written to, what is recorded, and when the screen gets a contact mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/MessageComposeViewController.h"
#include "tests/missions/detail/views/DetailViewScene.h"

namespace {

// Phones and names are paired by position and may differ in length. They have to be in the model
// before fill, and the buttons are shown after it so that dial has something to tap.
struct ContactScene : DetailViewScene {
  ContactScene(std::vector<std::string> phones, std::vector<std::string> names) {
    data->detailModel->phoneArray = std::move(phones);
    data->detailModel->nameArray = std::move(names);
    fill();
    view->setMessageAndCallViewHidden(false, false);
    h.pump();
  }
  const PLMissionDetailInfoModel& detail() const { return *data->detailModel; }
  // The telephony framework reports a call, on its own queue.
  void call(const char* id, os::CallState state) {
    // An event takes two hops: drain runs the handler on the call center's own queue, and the pump
    // then runs what that handler passed to the main queue. Without both, a mark could still be
    // pending when a test looks for it.
    view->callCenter()->deliverCallEvent({id, state});
    view->callCenter()->queue()->drain();
    h.pump();
  }
  void dial() {
    h.tap(&view->callButton());
    h.pump();  // the opening's completion arms the watcher
  }
};

// The name is masked to its first character and a star, so 张三 appears as 张*.
const char* kPhoneMark = "已电话联系张*";

// With a single number no sheet opens. The dashes are dropped in the URL alone: the record keeps
// 138-0000-1111 as stored.
TEST(PLMissionDetailScrollViewContact, OneNumberIsDialledAtOnceWithoutItsDashes) {
  ContactScene scene({"138-0000-1111"}, {"张三"});
  scene.dial();
  EXPECT_EQ(scene.h.openedURLs(), std::vector<std::string>{"telprompt://13800001111"});
  EXPECT_FALSE(scene.h.alertTitle());
  EXPECT_EQ(scene.detail().owenerNames, os::Value::array({"张三"}));
  EXPECT_EQ(scene.detail().owenerPhones, os::Value::array({"138-0000-1111"}));
  // True from the dialling on; the table of call events below expects it to be false again once a
  // call has been marked.
  EXPECT_TRUE(scene.view->isCallingOver());
}

// The sheet shows numbers as stored and dashes go when the URL is built. The position of the
// chosen number also picks the name, so the second number records 李四.
TEST(PLMissionDetailScrollViewContact, SeveralNumbersAreChosenFromASheetAsStored) {
  ContactScene scene({"13800001111", "139-0000-2222"}, {"张三", "李四"});
  scene.dial();
  EXPECT_EQ(scene.h.alertTitle(), "请选择要拨打的号码");
  EXPECT_EQ(scene.h.alertActions(),
            (std::vector<std::string>{"拨打电话", "13800001111", "139-0000-2222"}));
  EXPECT_TRUE(scene.h.openedURLs().empty());
  scene.h.tapAlert("139-0000-2222");
  EXPECT_EQ(scene.h.openedURLs(), std::vector<std::string>{"telprompt://13900002222"});
  EXPECT_EQ(scene.detail().owenerNames, os::Value::array({"李四"}));
}

// The second number has no name at its position. The lookup must yield an empty string instead of
// reading past the shorter list, and the mark then ends right after its fixed text.
TEST(PLMissionDetailScrollViewContact, ANumberWithoutANameRecordsAndMarksTheEmptyName) {
  ContactScene scene({"13800001111", "13900002222"}, {"张三"});
  scene.dial();
  scene.h.tapAlert("13900002222");
  EXPECT_EQ(scene.detail().owenerNames, os::Value::array({""}));
  scene.call("c1", os::CallState::Dialing);
  scene.call("c1", os::CallState::Connected);
  EXPECT_EQ(scene.recorder->marks, std::vector<std::string>{"已电话联系"});
}

TEST(PLMissionDetailScrollViewContact, BelowVersionTenTheNumberIsConfirmedFirst) {
  ContactScene scene({"138-0000-1111"}, {"张三"});
  // Set after the view was built and before the tap, so the version has to be read when dialling.
  // Under version ten the view asks for itself and opens tel, where the newer path opens telprompt
  // at once.
  ui::Device::current().systemVersion = "9.3";
  scene.dial();
  EXPECT_EQ(scene.h.alertTitle(), "138-0000-1111");
  EXPECT_EQ(scene.h.alertActions(), (std::vector<std::string>{"取消", "拨打电话"}));
  scene.h.tapAlert("拨打电话");
  EXPECT_EQ(scene.h.openedURLs(), std::vector<std::string>{"tel://13800001111"});
}

TEST(PLMissionDetailScrollViewContact, OnlyTheDialledCallConnectingMarksOnceOnTheMainQueue) {
  struct Case {
    const char* name;
    // Events are delivered in this order after one dial, each fully handled before the next.
    std::vector<std::pair<const char*, os::CallState>> events;
    size_t marks;
  };
  using S = os::CallState;
  // A first connection uses up the dial, so c2 in the second case adds nothing. A dialled call
  // that disconnects ends the watch as well, which gives 0 in the third. A call first seen as
  // Incoming is passed over without ending the watch, so c1 still marks in the last case. A
  // Dialing event is not required: the second case marks without one.
  const Case cases[] = {
      {"connects", {{"c1", S::Dialing}, {"c1", S::Connected}, {"c1", S::Disconnected}}, 1},
      {"connects twice", {{"c1", S::Connected}, {"c2", S::Connected}}, 1},
      {"never connects, then another call",
       {{"c1", S::Dialing}, {"c1", S::Disconnected}, {"c2", S::Dialing}, {"c2", S::Connected}},
       0},
      {"an incoming call meanwhile",
       {{"c1", S::Dialing}, {"c9", S::Incoming}, {"c9", S::Connected}},
       0},
      {"an incoming call, then the dialled one connects",
       {{"c9", S::Incoming}, {"c9", S::Connected}, {"c1", S::Dialing}, {"c1", S::Connected}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, because an armed dial or an earlier mark would otherwise carry
    // over into the next count.
    ContactScene scene({"13800001111"}, {"张三"});
    scene.dial();
    for (const auto& [id, state] : c.events) scene.call(id, state);
    EXPECT_EQ(scene.recorder->marks.size(), c.marks);
    if (c.marks) {
      EXPECT_EQ(scene.recorder->marks.front(), kPhoneMark);
    }
    // The call events arrive on the call center's queue, but the screen has to be told on the main
    // one; this counts marks that came from elsewhere.
    EXPECT_EQ(scene.recorder->marksOffMain, 0);
    if (c.marks) {
      EXPECT_FALSE(scene.view->isCallingOver());
    }
  }
}

TEST(PLMissionDetailScrollViewContact, ACallBeforeAnyDialMarksNothing) {
  ContactScene scene({"13800001111"}, {"张三"});
  // Obtains the call center without dialling, so the connection is delivered while no dial is
  // being watched.
  scene.view->callCenter();
  scene.call("c1", os::CallState::Connected);
  EXPECT_TRUE(scene.recorder->marks.empty());
}

// One message goes to the three numbers together. The phones are recorded in full, but the name
// recorded and the name in the mark are the first one alone.
TEST(PLMissionDetailScrollViewContact, ASentMessageRecordsEveryRecipientAndMarksTheFirstName) {
  ContactScene scene({"13800001111", "13900002222", "13700003333"}, {"张三", "李四", "王五"});
  scene.view->messageSendPressed();
  scene.h.advance(0.5);
  auto composer = std::dynamic_pointer_cast<ui::MessageComposeViewController>(
      scene.screen->presentedViewController());
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->recipients(), scene.detail().phoneArray);
  EXPECT_EQ(composer->body(), "");
  EXPECT_EQ(composer->topViewController()->title(), "发送短信");
  // The record is already made while the composer is open, before any result is known. The mark,
  // in contrast, waits for the Sent result.
  EXPECT_EQ(scene.detail().owenerNames, os::Value::array({"张三"}));
  EXPECT_EQ(scene.detail().owenerPhones,
            os::Value::array({"13800001111", "13900002222", "13700003333"}));
  composer->finish(ui::MessageComposeResult::Sent);
  // Lets the composer's dismissal finish, so that the screen no longer presents it when checked.
  scene.h.advance(0.5);
  EXPECT_FALSE(scene.screen->presentedViewController());
  EXPECT_EQ(scene.h.toast(), "短信发送成功");
  EXPECT_EQ(scene.recorder->marks, std::vector<std::string>{"已短信联系张*"});
}

// Cancelled and Failed close the composer like Sent does but differ in the toast, and neither may
// leave a contact mark.
TEST(PLMissionDetailScrollViewContact, AnUnsentMessageOnlyToasts) {
  struct Case {
    ui::MessageComposeResult result;
    const char* toast;
  };
  for (const Case& c : {Case{ui::MessageComposeResult::Cancelled, "已取消发送短信"},
                        Case{ui::MessageComposeResult::Failed, "短信发送失败"}}) {
    ContactScene scene({"13800001111"}, {"张三"});
    scene.view->messageSendPressed();
    scene.h.advance(0.5);
    auto composer = std::dynamic_pointer_cast<ui::MessageComposeViewController>(
        scene.screen->presentedViewController());
    ASSERT_TRUE(composer);
    composer->finish(c.result);
    scene.h.advance(0.5);
    EXPECT_EQ(scene.h.toast(), c.toast);
    EXPECT_TRUE(scene.recorder->marks.empty());
  }
}

TEST(PLMissionDetailScrollViewContact, WithoutTextMessagingANoticeShowsAndNothingIsRecorded) {
  ContactScene scene({"13800001111", "13900002222"}, {"张三", "李四"});
  ui::MessageComposeViewController::setCanSendText(false);
  // The unary plus turns each lambda into a plain function pointer; without it the two would have
  // different types and the braced list could not be deduced. The pair covers both entrances:
  // writing to everyone and writing to a given list of numbers.
  for (auto send : {+[](PLMissionDetailScrollView& v) { v.messageSendPressed(); },
                    +[](PLMissionDetailScrollView& v) {
                      v.missionDetailMessagesPhoneArray({"13800001111"});
                    }}) {
    send(*scene.view);
    scene.h.advance(0.5);
    EXPECT_EQ(scene.h.alertTitle(), "提示");
    EXPECT_EQ(scene.h.alertMessage(), "此设备不支持发送短信");
    // Both entrances run on the same scene, so the first notice has to be closed before the second
    // can be told apart from it.
    scene.h.tapAlert("确定");
    // Still null rather than an empty list: the check for text messaging comes before anything is
    // recorded.
    EXPECT_TRUE(scene.detail().owenerNames.is_null());
  }
  EXPECT_TRUE(scene.recorder->marks.empty());
}

// Unlike messageSendPressed, which addresses every number, this path asks first, and the choice
// limits both the recipients and the recorded name to one entry.
TEST(PLMissionDetailScrollViewContact, TheMessageSheetWritesToTheChosenNumberAlone) {
  ContactScene scene({"13800001111", "13900002222"}, {"张三", "李四"});
  scene.view->missionDetailMessagesPhoneArray(*scene.detail().phoneArray);
  scene.h.advance(0.5);
  EXPECT_EQ(scene.h.alertActions(),
            (std::vector<std::string>{"取消", "13800001111", "13900002222"}));
  scene.h.tapAlert("13900002222");
  // The sheet has to go and the composer has to be presented before the cast below can find it.
  scene.h.advance(0.5);
  auto composer = std::dynamic_pointer_cast<ui::MessageComposeViewController>(
      scene.screen->presentedViewController());
  ASSERT_TRUE(composer);
  EXPECT_EQ(composer->recipients(), std::vector<std::string>{"13900002222"});
  EXPECT_EQ(scene.detail().owenerNames, os::Value::array({"李四"}));
  composer->finish(ui::MessageComposeResult::Cancelled);
  scene.h.advance(0.5);
}

}  // namespace
