// The contact page as the engineer uses it: when the overtime remark is required, what saving
// needs, and the texts handed to the host.
#include "missions/process/PLMissionProcessContactView.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/os/Clock.h"
#include "tests/support/ui/MarkedButton.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

// Puts the contact page on screen with its deadline already compared and its save callback
// collecting the texts, so a test only has to type and tap.
struct ContactScene : WidgetScene {
  // The deadline as seconds from now (virtual time of the scene); none without one.
  ContactScene(std::optional<double> fromNow, bool isThereContact) {
    // The page takes the deadline as text in milliseconds, while the clock counts seconds, hence
    // the factor of 1000. A fromNow of -60 gives a deadline one minute ago; no value gives an
    // empty text.
    const std::string deadline =
        fromNow ? std::to_string(static_cast<long long>((os::Clock::now() + *fromNow) * 1000)) : "";
    form->setFrame({0, 0, 375, 600});
    form->setBasicUI();
    form->compareAccountTimeToDealShouldOutTimeMarkNecessary(deadline, isThereContact);
    form->setDidSureSave([this](const os::Value& texts) { saved.push_back(texts); });
    show(form);
  }
  ui::Button* save() { return &form->btnSaveProcessRemark(); }
  void typeContact(const std::string& text) { h.type(&form->contactMark().textView(), text); }
  void typeRemark(const std::string& text) { h.type(&form->outTimeMark().textView(), text); }

  // Declared below the constructor but created before its body runs, as member initializers come
  // first; the set-up there relies on it.
  std::shared_ptr<PLMissionProcessContactView> form =
      std::make_shared<PLMissionProcessContactView>();
  std::vector<os::Value> saved;
};

}  // namespace

// Covers the rule's two conditions and the missing deadline, with a new scene for each case so
// that typed text does not carry over.
TEST(PLMissionProcessContactView, TheRemarkIsRequiredOnlyWhenTheDeadlinePassedWithoutContact) {
  struct Case {
    const char* what;
    std::optional<double> deadline;
    bool isThereContact;
    bool required;
  };
  const Case cases[] = {
      {"passed, no contact", -60, false, true},
      {"passed, a contact on record", -60, true, false},
      {"not yet passed", 3600, false, false},
      {"no deadline", std::nullopt, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ContactScene s(c.deadline, c.isThereContact);
    // The two titles share their beginning, so this pair works only because a shown text is
    // matched as a whole.
    EXPECT_EQ(s.shows("超时备注"), c.required);
    EXPECT_EQ(s.shows("超时备注(选填)"), !c.required);
    EXPECT_EQ(s.form->shouldOutTimeMarkNecessary(), c.required);
    // Saving opens step by step: disabled with both fields empty, enabled by the contact text
    // alone if the remark is optional, and only after the remark as well if it is required.
    EXPECT_FALSE(s.save()->isEnabled());
    s.typeContact("已电话联系业主");
    EXPECT_EQ(s.save()->isEnabled(), !c.required);
    s.typeRemark("业主外出");
    EXPECT_TRUE(s.save()->isEnabled());
    expectMarkBesideTitle(*s.save(), PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLGrayC8Hex));
  }
}

// Without a deadline the remark is optional, so one typed text is enough to save. The untouched
// remark is still handed over, as an empty text under its own key.
TEST(PLMissionProcessContactView, SavingHandsOverBothTextsTheRemarkEmptyWhenUnwritten) {
  ContactScene s(std::nullopt, false);
  s.typeContact("已上门");
  s.h.tap(s.save());
  ASSERT_EQ(s.saved.size(), 1u);
  EXPECT_EQ(s.saved[0], (os::Value{{"contactTitle", "已上门"}, {"contentContent", ""}}));
}
