// The personal tab driven as a person uses it: the role placeholder, the name and role lines, the
// four rows and where they lead, the refresh after an organisation switch, and a head image that
// cannot be fetched.
#include "account/PLPersonalInformationViewController.h"

#include <gtest/gtest.h>

#include "account/PLPersonalSeetinTableViewCell.h"
#include "account/PLSettingViewController.h"
#include "account/PLSwitchIdentityViewController.h"
#include "account/PLUserBasicInforViewController.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "tests/support/platform/FakeObjectStorage.h"

namespace {

// The three organisations that userWith gives the signed-in user. Their number is what the
// organisations row shows as 共3个. This one shares its code with the user's current companyCode, so
// it is the organisation in force before any switch.
const os::Value kOrgA{{"companyCode", "A"},
                      {"companyName", "甲物业"},
                      {"permissions", {{{"permission", "AP01"}, {"permissionName", "工程师"}}}}};
// Two roles, so that after a switch the role label has to list both names, each ended by a line
// break.
const os::Value kOrgB{{"companyCode", "B"},
                      {"companyName", "乙建设"},
                      {"permissions",
                       {{{"permission", "AP02"}, {"permissionName", "施工负责人"}},
                        {{"permission", "AP10"}, {"permissionName", "质检员"}}}}};
const os::Value kOrgC{
    {"companyCode", "C"}, {"companyName", "丙集团"}, {"permissions", os::Value::array()}};

class PersonalTab : public PersonalFixture {
 protected:
  // Only the name and the permission codes vary. permissionName stays 工程师 with a line break
  // whatever codes are passed, so a test of the role label must not expect it to follow the
  // permission argument.
  static os::Value userWith(const std::string& name, const std::string& permission) {
    return {{"accountId", "A1"},
            {"name", name},
            {"permission", permission},
            {"permissionName", "工程师\n"},
            {"companyName", "甲物业"},
            {"companyCode", "A"},
            {"companyStructures", os::Value::array({kOrgA, kOrgB, kOrgC})}};
  }
  // Builds a new screen and navigation stack on each call, so the cases of a loop do not share
  // view state. The tests sign in first, because the screen shows the user that is current when it
  // opens.
  PLPersonalInformationViewController& open() {
    screen = std::make_shared<PLPersonalInformationViewController>();
    nav = std::make_shared<ui::NavigationController>(screen);
    h->setRoot(nav);
    h->pump();
    return *screen;
  }
  // Gives null when the table has no cell there or the cell is of another class, so a loop over
  // rows should assert before using it.
  PLPersonalSeetinTableViewCell* row(int64_t index) {
    return dynamic_cast<PLPersonalSeetinTableViewCell*>(
        screen->seetingTableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  // The half second lets a push or pop begun by the tap finish before the caller asks which
  // controller is on top.
  void tapRow(int64_t index) {
    h->tapRow(screen->seetingTableView().get(), ui::IndexPath::forRow(index, 0));
    h->advance(0.5);
  }
  // Returns an empty string both for no image and for an image without a name. A photo decoded
  // from storage has no name, which is how the last test tells it from a placeholder.
  std::string headImageName() {
    auto image = screen->userHeaderImgView().image();
    return image ? image->name() : "";
  }

  std::shared_ptr<PLPersonalInformationViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(PersonalTab, TheRolePlaceholderFollowsTheFirstMatchingRole) {
  struct Case {
    const char* permission;
    const char* placeholder;
  };
  // Joined codes stand for a user with several roles, who still gets one picture: AP02AP06 gives
  // the builder. No code at all, or one without a picture of its own such as AP03, falls back to
  // the admin picture.
  const Case cases[] = {
      {"AP02AP06", "pl_user_header_builder"},  {"AP06AP07", "pl_user_header_client"},
      {"AP07AP01", "pl_user_header_engineer"}, {"", "pl_user_header_admin"},
      {"AP03", "pl_user_header_admin"},
  };
  for (const char* image : {"pl_user_header_engineer", "pl_user_header_builder",
                            "pl_user_header_client", "pl_user_header_admin"})
    addImage(image);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.permission);
    signIn(userWith("张三", c.permission));
    open();
    EXPECT_EQ(headImageName(), c.placeholder);
    // The chosen name must also be left on the shared user, not just in this screen's image view.
    EXPECT_EQ(user()->headerImgNamePlace, c.placeholder);
    EXPECT_TRUE(nav->isNavigationBarHidden());
  }
}

TEST_F(PersonalTab, ShowsTheMaskedNameTheRolesAndTheFourRows) {
  signIn(userWith("张三丰", "AP01"));
  open();
  // Of three characters only the middle one is hidden.
  EXPECT_EQ(screen->userNameLab().text(), "张*丰");
  EXPECT_EQ(screen->userTypeLab().text(), "工程师\n");
  EXPECT_EQ(screen->userTypeLab().numberOfLines(), 4);
  // Title and right-hand text of each row. 共3个 counts companyStructures, and 甲物业 is the user's
  // companyName.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"个人信息", ""}, {"我服务的组织", "共3个"}, {"当前生效组织", "甲物业"}, {"设置", ""}};
  for (int64_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* cell = row(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->seetingLab().text(), rows[static_cast<size_t>(i)].first);
    EXPECT_EQ(cell->seetingInfoLab().text(), rows[static_cast<size_t>(i)].second);
    EXPECT_TRUE(cell->isShowNew().isHidden());
    // Only the organisations row, which opens nothing, shows no arrow.
    EXPECT_EQ(cell->accessoryView() != nullptr, i == 1);
  }
}

TEST_F(PersonalTab, AnEmptyNameShowsNothingToMask) {
  signIn(userWith("", "AP01"));
  open();
  EXPECT_EQ(screen->userNameLab().text(), "无");
}

TEST_F(PersonalTab, TheRowsOpenTheirScreensAndTheOrganisationsRowNothing) {
  signIn(userWith("张三", "AP01"));
  open();
  // Tapped first, while nothing has been pushed yet, so any controller opened by this row would
  // show up as a changed top.
  tapRow(1);
  EXPECT_EQ(nav->topViewController(), screen.get());
  tapRow(0);
  EXPECT_NE(dynamic_cast<PLUserBasicInforViewController*>(nav->topViewController()), nullptr);
  // Returns to the tab without animation, since the next tap needs its table on screen again.
  nav->popViewController(false);
  h->pump();
  tapRow(3);
  EXPECT_NE(dynamic_cast<PLSettingViewController*>(nav->topViewController()), nullptr);
}

TEST_F(PersonalTab, ASwitchOfOrganisationRefreshesTheRowsWithoutLeaving) {
  signIn(userWith("张三", "AP01"));
  open();
  tapRow(2);
  auto* chooser = dynamic_cast<PLSwitchIdentityViewController*>(nav->topViewController());
  ASSERT_NE(chooser, nullptr);
  // Row 1 of the chooser is the second organisation, kOrgB, which differs from the current one.
  h->tapRow(chooser->tableView().get(), ui::IndexPath::forRow(1, 0));
  h->advance(0.5);
  EXPECT_EQ(nav->topViewController(), screen.get());
  EXPECT_EQ(row(2)->seetingInfoLab().text(), "乙建设");
  EXPECT_EQ(screen->userTypeLab().text(), "施工负责人\n质检员\n");
}

TEST_F(PersonalTab, TheHeadImageReplacesThePlaceholderOnlyWhenItArrives) {
  FakeObjectStorage storage;
  useObjectStorage(storage);
  addImage("pl_user_header_engineer");
  const ui::ImagePtr photo = ui::Image::filled(ui::Color::blueColor(), {4, 4}, 1);
  // Real PNG bytes, so the fetched object can be decoded into an image.
  const os::Data png = photo->pngData();
  storage.putObject("new/engineer/head/me.png", std::string(png.begin(), png.end()));
  struct Case {
    const char* name;
    bool credential;
    const char* key;
    bool arrives;
  };
  const Case cases[] = {
      {"fetched", true, "new/engineer/head/me.png", true},
      {"missing object", true, "new/engineer/head/missing.png", false},
      {"no credential", false, "new/engineer/head/me2.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the requests of the case before. Otherwise the wait for the credential request below
    // would be met at once by an old one.
    h->backend.reset();
    // The credential lives in a singleton and would outlast the case, leaving the case without a
    // credential with the one granted earlier.
    PLSingleton::shareInstance().setOssToken(nullptr);
    if (c.credential) grantObjectStorage(storage);
    os::Value info = userWith("张三", "AP01");
    info["headImg"] = c.key;
    signIn(info);
    open();
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return !h->backend.requests("uaa/app/base/auth/getOssAccessToken").empty(); }, 10));
    if (c.credential) {
      // The object is asked for on a background queue once the credential is in.
      ASSERT_TRUE(os::MainQueue::runUntil(
          [&] {
            // Matched by key because the storage is shared by all cases and still lists earlier
            // downloads.
            for (const auto& r : storage.requests("GET"))
              if (r.key == c.key) return true;
            return false;
          },
          10));
    }
    if (c.arrives) {
      EXPECT_TRUE(os::MainQueue::runUntil([&] { return headImageName().empty(); }, 10));
    }
    // Gives a failed fetch time to finish, so the check below would notice if it had removed the
    // placeholder.
    settle();
    EXPECT_EQ(headImageName(), c.arrives ? "" : "pl_user_header_engineer");
    // An empty name could also mean no image at all, so the fetched case needs this check too.
    EXPECT_NE(screen->userHeaderImgView().image(), nullptr);
  }
}

}  // namespace
