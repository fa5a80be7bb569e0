// The basic information list driven as a person uses it: the rows by role, each row's masking,
// which rows open editors, and how an e-mail change and a phone change show up in the list.
#include "account/PLUserBasicInforViewController.h"

#include <gtest/gtest.h>

#include "account/PLPersonalBasicInfoTableViewCell.h"
#include "account/PLUpdateImailViewController.h"
#include "account/PLUpdateUserPhoneViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/style/PLConstants.h"

namespace {

class BasicInfo : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    addImage("icon_next");
  }
  static os::Value userWith(const std::string& permission) {
    return {{"accountId", "A1"},
            {"name", "张三丰"},
            {"phone", "13812345678"},
            {"mail", "zhangsan@pelor.cn"},
            {"accountNumber", "1381234567"},
            {"builderName", "甲建设"},
            {"permission", permission}};
  }
  PLUserBasicInforViewController& open() {
    screen = std::make_shared<PLUserBasicInforViewController>();
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(screen, false);
    h->pump();
    return *screen;
  }
  PLPersonalBasicInfoTableViewCell* row(int64_t index) {
    return dynamic_cast<PLPersonalBasicInfoTableViewCell*>(
        screen->listView()->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  std::vector<std::string> values() {
    std::vector<std::string> out;
    for (int64_t i = 0; i < screen->listView()->numberOfRowsInSection(0); ++i)
      out.push_back(row(i)->rightContent().text());
    return out;
  }
  void tapRow(int64_t index) {
    h->tapRow(screen->listView().get(), ui::IndexPath::forRow(index, 0));
    h->advance(0.5);
  }

  std::shared_ptr<PLUserBasicInforViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(BasicInfo, OnlyASingleBuildersRoleShowsTheBuilderRow) {
  const std::pair<const char*, int64_t> cases[] = {{"AP02", 5},      {"AP07", 5}, {"AP01AP02", 4},
                                                   {"AP02,AP07", 4}, {"AP01", 4}, {"", 4}};
  for (const auto& [permission, rows] : cases) {
    SCOPED_TRACE(permission);
    signIn(userWith(permission));
    open();
    ASSERT_EQ(screen->listView()->numberOfRowsInSection(0), rows);
    if (rows == 5) {
      EXPECT_EQ(row(4)->titleNameLab().text(), "承建商");
      EXPECT_EQ(row(4)->rightContent().text(), "甲建设");
    }
  }
}

TEST_F(BasicInfo, EachValueIsMaskedByItsOwnRule) {
  signIn(userWith("AP02"));
  open();
  EXPECT_EQ(values(), (std::vector<std::string>{"张*丰", "138****5678", "zha***@pelor.cn",
                                                "1381234567", "甲建设"}));

  os::Value eleven = userWith("AP01");
  eleven["accountNumber"] = "13912345678";
  eleven.erase("name");
  eleven.erase("phone");
  eleven.erase("mail");
  signIn(eleven);
  open();
  EXPECT_EQ(values(), (std::vector<std::string>{"", "", "", "139****5678"}));
}

TEST_F(BasicInfo, OnlyThePhoneAndMailRowsHaveArrowsAndOpenEditors) {
  signIn(userWith("AP02"));
  open();
  for (int64_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const bool opens = i == 1 || i == 2;
    EXPECT_EQ(row(i)->rightArrowImg().image() != nullptr, opens);
    tapRow(i);
    if (!opens) {
      EXPECT_EQ(nav->topViewController(), screen.get());
      continue;
    }
    if (i == 1) {
      auto* phone = dynamic_cast<PLUpdateUserPhoneViewController*>(nav->topViewController());
      ASSERT_NE(phone, nullptr);
      EXPECT_EQ(phone->currentPhoneNumber(), "13812345678");
    } else {
      auto* mail = dynamic_cast<PLUpdateImailViewController*>(nav->topViewController());
      ASSERT_NE(mail, nullptr);
      EXPECT_EQ(mail->currentEmailString(), "zhangsan@pelor.cn");
    }
    nav->popViewController(false);
    h->pump();
  }
}

TEST_F(BasicInfo, ASavedAddressShowsInFullAndChangesOnlyTheUserInMemory) {
  signIn(userWith("AP01"));
  open();
  tapRow(2);
  auto* mail = dynamic_cast<PLUpdateImailViewController*>(nav->topViewController());
  ASSERT_NE(mail, nullptr);
  h->backend.reply("uaa/app/base/auth/saveAppUser", R"({"success":1,"result":true})");
  h->type(&mail->inputEmailText(), "lisi@pelor.cn");
  h->tap(h->button("提交"));
  settle();
  EXPECT_EQ(nav->topViewController(), screen.get());
  EXPECT_EQ(values(),
            (std::vector<std::string>{"张*丰", "138****5678", "lisi@pelor.cn", "1381234567"}));
  EXPECT_EQ(user()->mail, "lisi@pelor.cn");
  EXPECT_EQ(storedUserInfo()["mail"], "zhangsan@pelor.cn");
}

TEST_F(BasicInfo, ThePhoneNotificationShowsTheNewNumberInFull) {
  signIn(userWith("AP01"));
  open();
  user()->phone = "13900001111";
  os::NotificationCenter::defaultCenter().post(PLUpdatePhoneNumberNotification);
  h->pump();
  EXPECT_EQ(row(1)->rightContent().text(), "13900001111");
  EXPECT_EQ(row(0)->rightContent().text(), "张*丰");
}

}  // namespace
