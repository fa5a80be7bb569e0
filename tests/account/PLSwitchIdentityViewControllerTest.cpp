// The organisation switch driven as a person uses it: the rows and their marks, what a choice
// makes current and stores, the header of the next request, and the choice after a restart.
#include "account/PLSwitchIdentityViewController.h"

#include <gtest/gtest.h>

#include "account/PLPersonalHandel.h"
#include "account/PLSwitchIdentityTableViewCell.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"

namespace {

// Records of organisations and their roles are built here, signed in with signInWith(), shown by
// open() and chosen by row through choose(). The tests then read the outcome in up to three
// places: the current user, the stored user info and the header of the next request. The sign-in
// has to come before open(), since the rows are made from the signed-in user. The stored user info
// is what carries a choice over a restart.
os::Value role(const char* code, const char* name) {
  return {{"permission", code}, {"permissionName", name}};
}
// The roles have to be an array, which may be empty. Their order is the order in which codes and
// names are joined later.
os::Value org(const char* code, const char* name, os::Value roles) {
  return {{"companyCode", code}, {"companyName", name}, {"permissions", std::move(roles)}};
}

class SwitchIdentity : public PersonalFixture {
 protected:
  void signInWith(const os::Value& organisations, const char* current) {
    // The current organisation is given by name only. Its code "OLD" belongs to none of the
    // organisations and the role is preset, so a choice that failed to replace either would be
    // noticed.
    signIn({{"accountId", "A1"},
            {"companyStructures", organisations},
            {"companyName", current},
            {"companyCode", "OLD"},
            {"permission", "AP01"},
            {"permissionName", "工程师\n"}});
  }
  // The switch pushed over a first screen, as the personal tab opens it.
  void open() {
    screen = std::make_shared<PLSwitchIdentityViewController>();
    // The plain controller underneath gives the switch something to return to after a choice.
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(screen, false);
    h->pump();
  }
  PLSwitchIdentityTableViewCell* row(int64_t index) {
    auto* table = screen->tableView().get();
    table->scrollToRowAtIndexPath(ui::IndexPath::forRow(index, 0), ui::TableViewScrollPosition::Top,
                                  false);
    h->pump();
    return dynamic_cast<PLSwitchIdentityTableViewCell*>(
        table->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  int choose(int64_t index) {
    // Counts the posts of this one tap. The counter is declared before the bag whose callback
    // refers to it, so it outlives the callback.
    int posts = 0;
    os::ObserverBag observers;
    observers.observe("com.switchCompany.notification.pelor",
                      [&](const os::Notification&) { ++posts; });
    h->tapRow(screen->tableView().get(), ui::IndexPath::forRow(index, 0));
    // Leaves time for the return to the previous screen, so the callers can check what is on top.
    h->advance(0.5);
    return posts;
  }

  std::shared_ptr<PLSwitchIdentityViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(SwitchIdentity, AChoiceTakesTheOrganisationsCodesNamesAndRoles) {
  struct Case {
    const char* name;
    os::Value roles;
    const char* permission;
    const char* permissionName;
  };
  // Codes are joined without a separator and each name is followed by a line break: AP02 and AP10
  // give "AP02AP10" and two lines of names. An organisation without roles has to empty both
  // fields, not keep the AP01 from the sign-in.
  const Case cases[] = {
      {"two roles", os::Value::array({role("AP02", "施工负责人"), role("AP10", "质检员")}),
       "AP02AP10", "施工负责人\n质检员\n"},
      {"no roles", os::Value::array(), "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    signInWith(os::Value::array({org("A", "甲物业", os::Value::array({role("AP01", "工程师")})),
                                 org("B", "乙建设", c.roles)}),
               "甲物业");
    open();
    EXPECT_TRUE(shows(*h, "我的组织"));
    // The row shows the joined names before anything is chosen; the user gets the same text
    // afterwards.
    EXPECT_EQ(row(1)->nameLab().text(), c.permissionName);
    EXPECT_EQ(choose(1), 1);
    EXPECT_NE(nav->topViewController(), screen.get());
    EXPECT_EQ(user()->companyName(), "乙建设");
    EXPECT_EQ(user()->companyCode(), "B");
    EXPECT_EQ(user()->permission(), c.permission);
    EXPECT_EQ(user()->permissionName(), c.permissionName);
    // The current user and the stored record are separate, so the new code is checked in both.
    EXPECT_EQ(storedUserInfo()["companyCode"], "B");
  }
}

TEST_F(SwitchIdentity, EveryOrganisationOfTheCurrentNameIsMarked) {
  signInWith(os::Value::array({org("A", "甲物业", os::Value::array()),
                               org("B", "乙建设", os::Value::array({role("AP02", "施工负责人")})),
                               org("A2", "甲物业", os::Value::array())}),
             "甲物业");
  open();
  // The mark goes by name: "A" and "A2" share theirs and are both marked, although their codes
  // differ and the user's own code is "OLD".
  const std::vector<std::string> marks = {"启用中", "", "启用中"};
  for (int64_t i = 0; i < 3; ++i) EXPECT_EQ(row(i)->onLab().text(), marks[static_cast<size_t>(i)]);
  EXPECT_EQ(row(1)->titleLab().text(), "乙建设");
  // Choosing the current one again still posts and returns.
  EXPECT_EQ(choose(0), 1);
  // The name stays the same, yet the code still moves from "OLD" to that of the chosen row.
  EXPECT_EQ(user()->companyCode(), "A");
}

TEST_F(SwitchIdentity, TheNextRequestCarriesTheChosenCode) {
  signInWith(os::Value::array(
                 {org("A", "甲物业", os::Value::array()), org("B", "乙建设", os::Value::array())}),
             "甲物业");
  open();
  choose(1);
  h->backend.reply("app/home/queryFeedback", R"({"success":1,"result":{}})");
  // Held until settle() has returned, so the object is still there when its answer arrives. Both
  // callbacks are empty because only the request that went out matters.
  auto request = std::make_shared<PLPersonalHandel>();
  request->personalSeetingRequestWithHandelType(
      PLPersonalHandel::FeedbackList, [] {}, [](const std::optional<std::string>&) {});
  settle();
  auto sent = h->backend.lastRequest("app/home/queryFeedback");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->header("currCompanyId"), "B");
}

TEST_F(SwitchIdentity, TheStoredChoiceHoldsNoTokenAndSurvivesARestart) {
  signInWith(os::Value::array({org("A", "甲物业", os::Value::array()),
                               org("B", "乙建设", os::Value::array({role("AP02", "施工负责人")}))}),
             "甲物业");
  user()->token = kToken;  // as a record fresh from a sign-in answer holds it
  open();
  choose(1);
  const os::Value stored = storedUserInfo();
  // This looks for the key at the top of the record. The next check searches the whole stored
  // text, so a token nested deeper or kept under another name is found too.
  EXPECT_FALSE(stored.contains("token"));
  EXPECT_EQ(os::UserDefaults::standard().objectForKey(kPLUserInfosKey).dump().find(kToken),
            std::string::npos);

  // The harness goes before the restart and a new one is made after it, so the record below is
  // read in the new run and not taken from the user still in memory.
  h.reset();
  restart();
  h.emplace();
  // The next run reads the user record back from the stored user info.
  auto restored = PLUserModel::fromDictionary(storedUserInfo());
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->companyCode(), "B");
  EXPECT_EQ(restored->companyName(), "乙建设");
  // The role has to come back with the organisation, not only its code and name.
  EXPECT_EQ(restored->permission(), "AP02");
}

}  // namespace
