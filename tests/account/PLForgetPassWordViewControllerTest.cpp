// The first password step driven as a person uses it: the two rows, the slide check and the code
// request against the fake back-end.
#include "account/PLForgetPassWordViewController.h"

#include <gtest/gtest.h>

#include "account/PLForgetInputCodeViewController.h"
#include "platform/os/MainQueue.h"
#include "tests/account/PasswordFlowFixture.h"

namespace {

// Each test opens the form with handed-in values, fills what is missing, slides the thumb to the
// end and looks at the next button. The helpers name the states between those steps.
class ForgetPassword : public PasswordFlowFixture {
 protected:
  // An empty optional stands for a value the caller did not hand in. Type 0 gives the recovery
  // title and type 1 the change title, and all three are set before the screen is shown.
  PLForgetPassWordView& open(std::optional<std::string> phone,
                             std::optional<std::string> enterprise, int64_t type = 0) {
    screen = std::make_shared<PLForgetPassWordViewController>();
    screen->setPhoneNumber(std::move(phone));
    screen->setEnterpriseId(std::move(enterprise));
    screen->setControllerType(type);
    show(screen);
    return screen->forgetPSView();
  }
  PLForgetPassWordView& form() { return screen->forgetPSView(); }
  // Locked: the guard covers the thumb.
  bool locked() { return !form().verityBtn().isHidden(); }
  // Stricter than the negation of locked(): the guard must be gone and the slider must also accept
  // touches. A slider with neither guard nor interaction is neither locked nor open.
  bool open_() {
    return form().verityBtn().isHidden() && form().slider().isUserInteractionEnabled();
  }
  bool nextOn() { return form().nextBtn().isEnabled() && !form().btnLayer().isHidden(); }
  // A touch on the thumb where it rests meets the guard laid over it.
  void touchThumb() {
    auto& slider = form().slider();
    // The thumb's centre is in the slider's coordinates and the guard's frame in those of its
    // superview, so the point is converted before the two are compared.
    const ui::Point thumb = slider.convertPointTo(slider.thumbImageView().frame().center(),
                                                  form().verityBtn().superview());
    ASSERT_TRUE(form().verityBtn().frame().contains(thumb));
    h->tap(&form().verityBtn());
  }
  // Expects empty rows, because typing adds to what a field already holds. A failed ASSERT leaves
  // just this helper, and the calling test runs on with the form half filled.
  void verify(const std::string& phone, const std::string& enterprise) {
    h->type(&form().enterpriseIdTF(), enterprise);
    h->type(&form().phoneTF(), phone);
    ASSERT_TRUE(open_());
    slideToEnd(form().slider());
    ASSERT_EQ(form().slider().value(), 1);
    ASSERT_TRUE(nextOn());
  }

  std::shared_ptr<PLForgetPassWordViewController> screen;
};

TEST_F(ForgetPassword, TheHandedInValuesDecideWhatShowsAndWhetherTheSliderOpens) {
  struct Case {
    const char* name;
    std::optional<std::string> phone;
    std::optional<std::string> enterprise;
    int64_t type;
    const char* phoneShown;
    const char* enterpriseShown;
    bool lockedAtStart;
    const char* title;
  };
  // A handed-in phone that is not a plain 11-digit number is left out of the row, so
  // "+8613800138000" shows nothing even though its enterprise number does. The slider starts open
  // just in the last case, where both rows are filled.
  const Case cases[] = {
      {"a user name that is no phone", "zhangsan", std::nullopt, 0, "", "", true, "忘记密码"},
      {"a sign-in phone", "13812345678", std::nullopt, 0, "13812345678", "", true, "忘记密码"},
      {"a prefixed user phone", "+8613800138000", "8801", 1, "", "8801", true, "修改密码"},
      {"the user's own numbers", "13812345678", "8801", 1, "13812345678", "8801", false,
       "修改密码"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.phone, c.enterprise, c.type);
    EXPECT_EQ(form().phoneTF().text(), c.phoneShown);
    EXPECT_EQ(form().enterpriseIdTF().text(), c.enterpriseShown);
    EXPECT_EQ(locked(), c.lockedAtStart);
    // Holds for the last case too: an open slider is not yet a finished slide.
    EXPECT_FALSE(nextOn());
    EXPECT_TRUE(shows(*h, c.title));
  }
}

TEST_F(ForgetPassword, ASignInPhoneOpensTheSliderOnceANumericEnterpriseIsTyped) {
  open("13812345678", std::nullopt);
  h->type(&form().enterpriseIdTF(), "88");
  EXPECT_TRUE(open_());
  EXPECT_EQ(form().enterpriseId(), "88");
  // A letter keeps it locked although the number is not empty.
  h->type(&form().enterpriseIdTF(), "a");
  EXPECT_TRUE(locked());
  h->deleteBackward(&form().enterpriseIdTF());
  EXPECT_TRUE(open_());
}

TEST_F(ForgetPassword, AUserNameThatIsNoPhoneIsReplacedByTheFirstKeystroke) {
  open("zhangsan", std::nullopt);
  // The kept value becomes "1" and not "zhangsan1": the rejected name must not linger behind the
  // empty-looking row.
  h->type(&form().phoneTF(), "1");
  EXPECT_EQ(form().phoneNumber(), "1");
}

TEST_F(ForgetPassword, ChangeModeWithAPrefixedPhoneStaysLockedAndExplainsOnTheThumb) {
  open("+8613800138000", "8801", 1);
  EXPECT_FALSE(form().phoneTF().isUserInteractionEnabled());
  EXPECT_FALSE(form().enterpriseIdTF().isUserInteractionEnabled());
  // Touched twice to show that the guard explains itself again after the first toast has gone; the
  // three seconds in between clear it.
  for (int touch = 0; touch < 2; ++touch) {
    touchThumb();
    EXPECT_EQ(h->toast(), "请输入企业号和11位手机号码");
    h->advance(3);
  }
  // A drag from the thumb meets the guard too: the slide never starts.
  slideToEnd(form().slider());
  EXPECT_TRUE(atStart(form().slider()));
  EXPECT_FALSE(nextOn());
}

TEST_F(ForgetPassword, AnyEditAfterAFullSlideAsksForANewOne) {
  struct Case {
    const char* name;
    bool phoneRow;
    const char* typed;
    bool lockedAfter;
  };
  // "88011" is still a valid number, so the slider resets but stays open. "138123456789" has
  // twelve digits, so the slider resets and the guard returns.
  const Case cases[] = {
      {"one more enterprise digit", false, "1", false},
      {"a 12th phone digit", true, "9", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(std::nullopt, std::nullopt);
    verify("13812345678", "8801");
    h->type(c.phoneRow ? &form().phoneTF() : &form().enterpriseIdTF(), c.typed);
    // Gives the thumb time to travel back before its position is read.
    h->advance(0.6);
    EXPECT_TRUE(atStart(form().slider()));
    EXPECT_FALSE(nextOn());
    // nextOn() would already be false with just the layer hidden, so the button's own state is
    // checked separately.
    EXPECT_EQ(form().nextBtn().isEnabled(), false);
    EXPECT_EQ(locked(), c.lockedAfter);
    EXPECT_EQ(form().slider().text(), "按住滑块滑动到最右边");
    EXPECT_TRUE(form().slider().thumbBack());
  }
}

TEST_F(ForgetPassword, ADigitInsertedMidFieldKeepsTheKeptValueEqualToTheField) {
  open(std::nullopt, "8801");
  h->type(&form().phoneTF(), "1381234567");
  // The 9 goes in after "138" and makes "13891234567". A copy built by appending would read
  // "13812345679", also eleven digits, so the open slider alone would not reveal the difference.
  h->placeCaret(&form().phoneTF(), 3);
  h->type(&form().phoneTF(), "9");
  EXPECT_EQ(form().phoneTF().text(), "13891234567");
  EXPECT_EQ(form().phoneNumber(), form().phoneTF().text());
  EXPECT_TRUE(open_());
}

TEST_F(ForgetPassword, AClearButtonEmptiesItsRowAndLocks) {
  open(std::nullopt, std::nullopt);
  verify("13812345678", "8801");
  h->tap(&form().cleanBtn());
  h->advance(0.6);
  EXPECT_EQ(form().phoneTF().text(), "");
  EXPECT_EQ(form().phoneNumber(), "");
  // Clearing the phone must leave the other row's kept value alone, yet one empty row is enough to
  // bring the guard back and undo the slide.
  EXPECT_EQ(form().enterpriseId(), "8801");
  EXPECT_TRUE(form().cleanBtn().isHidden());
  EXPECT_FALSE(form().verityBtn().isHidden());
  EXPECT_TRUE(atStart(form().slider()));
  EXPECT_FALSE(nextOn());
}

TEST_F(ForgetPassword, ASwipeBackLeavesExceptOnTheSlidersBand) {
  // The middle height crosses the slider's band, the other two pass above and below it. A swipe
  // along the slider must not be taken for the gesture that leaves the screen.
  for (double y : {100.0, 200.0, 300.0}) {
    SCOPED_TRACE(y);
    open("13812345678", "8801");
    h->endEditing();
    auto& view = *screen->view();
    h->drag(view.convertPointTo({2, y}, nullptr), view.convertPointTo({300, y}, nullptr), 0.3);
    h->advance(1);
    // One comparison covers both outcomes: at 200 the screen must still be on top, at 100 and 300
    // it must have gone.
    EXPECT_EQ(top() == screen.get(), y == 200.0);
  }
}

TEST_F(ForgetPassword, AFailedCodeRequestGivesTheFieldsBackAndKeepsTheSlide) {
  FakeBackend::Reply refusal;
  refusal.body = R"({"success":0,"error":"发送过于频繁"})";
  // Held, so the fields are seen while the request is out, however fast the answer would come.
  const auto held = h->backend.holdOnce(kCodePath, refusal);
  open(std::nullopt, std::nullopt);
  verify("13812345678", "8801");
  h->tap(&form().nextBtn());
  // Waits until the request has reached the back-end, so the disabled field is seen while the
  // answer is held and not before the tap has taken effect.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !h->backend.requests(kCodePath).empty(); }, 10));
  EXPECT_FALSE(form().phoneTF().isEnabled());
  h->backend.release(held);
  settle();
  EXPECT_EQ(h->toast(), "发送过于频繁");
  EXPECT_TRUE(form().phoneTF().isEnabled());
  EXPECT_TRUE(form().enterpriseIdTF().isEnabled());
  // The finished slide survives the refusal, so the user can ask for the code again at once.
  EXPECT_EQ(form().slider().value(), 1);
  EXPECT_TRUE(nextOn());
  EXPECT_EQ(top(), screen.get());
}

TEST_F(ForgetPassword, ASentCodeOpensTheCodeEntryWithTheKeptValuesAndMode) {
  h->backend.reply(kCodePath, R"({"success":1,"result":null})");
  for (int64_t type : {0, 1}) {
    SCOPED_TRACE(type);
    open("13812345678", "8801", type);
    slideToEnd(form().slider());
    h->tap(&form().nextBtn());
    settle();
    auto* next = dynamic_cast<PLForgetInputCodeViewController*>(top());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->phoneNumber(), "13812345678");
    EXPECT_EQ(next->enterpriseId(), "8801");
    // The numeric type turns into a flag on the way: 0 is recovery and gives true, 1 is change and
    // gives false.
    EXPECT_EQ(next->isForgetPassword(), type == 0);
    // The last request is taken because the first round's is still recorded when the second one
    // runs.
    const auto sent = h->backend.lastRequest(kCodePath);
    ASSERT_TRUE(sent);
    EXPECT_NE(sent->query.find("type=2"), std::string::npos);
    EXPECT_NE(sent->query.find("phoneNumber=13812345678"), std::string::npos);
    EXPECT_NE(sent->query.find("enterpriseId=8801"), std::string::npos);
  }
}

}  // namespace
