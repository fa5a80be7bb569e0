// The first step of a phone change driven as a person uses it: the field's limit, the guard over
// the slider's thumb and its toasts, the slide itself, and asking for the code.
#include "account/PLUpdateUserPhoneViewController.h"

#include <gtest/gtest.h>

#include "account/PLPersonalUpdatePhoneAuthorinViewController.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"

namespace {

constexpr const char* kGetCode = "uaa/app/base/auth/getNewVerificationCode";

class PhoneChange : public PersonalFixture {
 protected:
  void open(const std::string& phone = "13812345678") {
    signIn({{"accountId", "A1"}, {"phone", phone}, {"enterpriseId", "8801"}});
    screen = std::make_shared<PLUpdateUserPhoneViewController>();
    screen->setCurrentPhoneNumber(phone);
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(screen, false);
    h->pump();
  }
  void type(const std::string& text) {
    PLTintTextField& field = screen->inputEmailText();
    h->type(&field, text);
  }
  // A finger from the thumb's start to `fraction` of the track, then lifted.
  void slide(double fraction) {
    PLCommonSlider& s = screen->slider();
    const ui::Rect thumb = s.thumbImageView().frame();
    const ui::Point from = s.convertPointTo(thumb.center(), nullptr);
    const ui::Point to =
        s.convertPointTo({s.bounds().width() * fraction, thumb.center().y}, nullptr);
    h->drag(from, to);
    h->advance(0.6);
  }

  double thumbX() { return screen->slider().thumbImageView().frame().x(); }

  std::shared_ptr<PLUpdateUserPhoneViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(PhoneChange, ATwelfthDigitIsCut) {
  open();
  type("139000011112");
  EXPECT_EQ(screen->inputEmailText().text(), "13900001111");
  EXPECT_TRUE(screen->placeButton().isHidden());
}

TEST_F(PhoneChange, TheGuardStaysOverTheThumbAndSaysWhy) {
  struct Case {
    const char* current;
    const char* typed;
    const char* toast;  // the last one shown
  };
  const Case cases[] = {
      {"13812345678", "13812345678", "号码不能和原手机号相同"},
      {"13812345678", "12345", "请输入正确的手机号"},
      // Failing both: the pattern's toast first, then the other replaces it.
      {"12345", "12345", "号码不能和原手机号相同"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    open(c.current);
    type(c.typed);
    EXPECT_FALSE(screen->placeButton().isHidden());
    h->tap(&screen->placeButton());
    h->pump();
    EXPECT_EQ(h->toast(), c.toast);
    EXPECT_EQ(thumbX(), 0);
  }
}

TEST_F(PhoneChange, AFullSlideOfAValidNumberEnablesNext) {
  open();
  type("13900001111");
  ASSERT_TRUE(screen->placeButton().isHidden());
  EXPECT_FALSE(screen->nextButton().isUserInteractionEnabled());

  slide(0.5);
  EXPECT_EQ(thumbX(), 0);  // sprang back
  EXPECT_TRUE(screen->slider().thumbBack());
  EXPECT_FALSE(screen->nextButton().isUserInteractionEnabled());

  slide(1.2);
  EXPECT_EQ(screen->slider().value(), 1);
  EXPECT_EQ(screen->slider().text(), "验证通过");
  EXPECT_FALSE(screen->slider().isUserInteractionEnabled());
  EXPECT_TRUE(screen->nextButton().isUserInteractionEnabled());
  EXPECT_TRUE(screen->nextButton().isSelected());
  EXPECT_EQ(screen->nextButton().titleColorForState(ui::StateSelected), ui::Color::whiteColor());
}

TEST_F(PhoneChange, DraggingWithAClearedFieldAsksForElevenDigits) {
  open();
  type("13900001111");
  h->tap(&screen->clearButton());
  EXPECT_EQ(screen->inputEmailText().text(), "");
  EXPECT_TRUE(screen->placeButton().isHidden());
  slide(0.5);
  EXPECT_EQ(h->toast(), "请输入11位手机号码");
  EXPECT_FALSE(screen->nextButton().isUserInteractionEnabled());
}

TEST_F(PhoneChange, TheCodeRequestOpensTheNextStepOnlyOnSuccess) {
  open();
  type("13900001111");
  slide(1.2);

  h->backend.reply(kGetCode, R"({"success":0,"error":"发送过于频繁"})");
  h->tap(&screen->nextButton());
  settle();
  EXPECT_EQ(h->toast(), "发送过于频繁");
  EXPECT_EQ(nav->topViewController(), screen.get());

  h->backend.reply(kGetCode, R"({"success":1,"result":null})");
  h->tap(&screen->nextButton());
  settle();
  EXPECT_EQ(h->backend.lastRequest(kGetCode)->query, "enterpriseId=8801&phoneNumber=13900001111");
  auto* next = dynamic_cast<PLPersonalUpdatePhoneAuthorinViewController*>(nav->topViewController());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->phoneNumberString(), "13900001111");
  h->advance(0.6);
  next->popWhereFrom();
  h->advance(0.6);
}

}  // namespace
