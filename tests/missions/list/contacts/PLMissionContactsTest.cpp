// The contact chooser and the add-contact screen through the harness: what the chooser offers and
// hands back, the add-contact screen's typing limits and checks, where a new contact goes, and the
// copier save against the fake back-end.
#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "missions/list/contacts/PLMissionChooseContacterController.h"
#include "missions/list/edit/PLMissionAddContacterCell.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kUpsert = "app/fee/maintenanceNotification/contacter/upsert";

// The cast gives null when the storyboard builds another type for the identifier. Callers use the
// result without a check, so T and the identifier have to match.
template <typename T>
std::shared_ptr<T> scene(const std::string& identifier) {
  return std::dynamic_pointer_cast<T>(ui::Storyboard::storyboardWithName("MissonNewOne")
                                          ->instantiateViewControllerWithIdentifier(identifier));
}

std::shared_ptr<PLMissionEditRequestModel> contact(const std::string& id, const std::string& name,
                                                   const std::string& phone) {
  auto row = PLMissionEditRequestModel::model();
  row->ID = id;
  row->contactName = name;
  row->contactPhone = phone;
  row->roomCstRelationId = "REL" + id;
  return row;
}

// The scene listens from the start and keeps the object of every new-contact notification. The
// callback captures this, so a scene must not be copied or moved.
struct ContactsScene : MissionScreenScene {
  ContactsScene() {
    observers.observe(PLMissionAddContacterNotification,
                      [this](const os::Notification& n) { posted.push_back(n.object); });
  }
  // The flag and the ids are set before the push because the screen lays itself out from them: a
  // copier gets the e-mail field, a plain contact does not.
  std::shared_ptr<PLMissionAddContacterViewController> openAdd(bool copier) {
    auto screen = scene<PLMissionAddContacterViewController>("PLMissionAddContacterViewController");
    screen->addNewCopier = copier;
    screen->companyId = "C1";
    screen->projectId = "P1";
    push(screen);
    h.advance(0.5);
    return screen;
  }
  std::vector<os::Value> posted;
  // Members are destroyed in reverse order, so posted outlives the observers whose callback writes
  // to it.
  os::ObserverBag observers;
};

// Names and phones are shown masked: 张三 becomes 张*, and 13800001111 keeps its first three and last
// four digits. An empty phone shows 无. The tick is on the second row because lastContactId is "2".
TEST(PLMissionChooseContacterController, OffersTheRoomsContactsAndHandsBackTheTappedOne) {
  ContactsScene s;
  s.push(std::make_shared<ui::ViewController>());
  auto chooser = scene<PLMissionChooseContacterController>("PLMissionChooseContacterController");
  chooser->contactList = {contact("1", "张三", "13800001111"), contact("2", "李四", "")};
  chooser->lastContactId = "2";
  std::vector<std::string> chosen;
  chooser->resultBlock = [&](const auto& row) { chosen.push_back(row->ID.value_or("")); };
  s.push(chooser);
  s.h.advance(0.5);
  auto cells = s.h.findAll<PLMissionAddContacterCell>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->personLabel().text(), "张*  138****1111");
  EXPECT_EQ(cells[1]->personLabel().text(), "李*  无");
  EXPECT_TRUE(cells[0]->selectImgView().isHidden());
  EXPECT_FALSE(cells[1]->selectImgView().isHidden());
  EXPECT_TRUE(chooser->hiddenNoContentView());

  s.h.tapRow(&chooser->tableView(), {0, 0});
  s.h.advance(0.5);
  EXPECT_EQ(chosen, std::vector<std::string>{"1"});
  // The stack held the root, the plain controller and the chooser. Two left means the tap closed
  // the chooser alone.
  EXPECT_EQ(s.nav->viewControllers().size(), 2u);
}

// An empty list still leaves the add button usable, and the screen it opens is for a contact
// rather than a copier, hence the hidden e-mail field.
TEST(PLMissionChooseContacterController, AnEmptyListSaysSoAndTheAddButtonOpensANewContact) {
  ContactsScene s;
  auto chooser = scene<PLMissionChooseContacterController>("PLMissionChooseContacterController");
  s.push(chooser);
  s.h.advance(0.5);
  EXPECT_FALSE(chooser->hiddenNoContentView());
  EXPECT_NE(s.h.label("暂无可选联系人"), nullptr);
  s.h.tap(&chooser->addButton());
  s.h.advance(0.5);
  auto* add = s.h.visibleControllerAs<PLMissionAddContacterViewController>();
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(add->addNewCopier);
  EXPECT_TRUE(add->emailTextField().isHidden());
}

// The first row has both a bad name and a ten-digit phone and must show the phone's message. With
// a good phone, the name fails if it is a single character or holds a Latin letter or a digit, so
// 张a, 张三1 and Tom are all refused.
TEST(PLMissionAddContacterViewController, SavingChecksThePhoneFirstThenARealName) {
  struct Case {
    const char* name;
    const char* phone;
    const char* toast;  // nullptr: saved
  };
  const Case cases[] = {
      {"张", "1380000111", "请输入有效手机号"},   {"张三", "1380000111", "请输入有效手机号"},
      {"张", "13800001111", "请输入真实姓名"},    {"张a", "13800001111", "请输入真实姓名"},
      {"张三1", "13800001111", "请输入真实姓名"}, {"Tom", "13800001111", "请输入真实姓名"},
      {"张三", "13800001111", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.phone);
    ContactsScene s;
    auto screen = s.openAdd(false);
    s.h.type(&screen->personTextField(), c.name);
    s.h.type(&screen->phoneTextField(), c.phone);
    // The check guards the action itself, whether or not the button takes touches.
    screen->btnClick(screen->saveBtn());
    EXPECT_EQ(s.h.toast(), c.toast ? c.toast : "");
    // A refused save must not post anything, and an accepted one posts exactly once.
    EXPECT_EQ(s.posted.size(), c.toast ? 0u : 1u);
  }
}

// The name stops at 16 characters, counted as characters and not bytes, and the phone at 11
// digits. The deletions are checked at the limit because a plain length check could block them too
// and leave the user stuck.
TEST(PLMissionAddContacterViewController, AtTheLimitOnlyDeletionsPass) {
  ContactsScene s;
  auto screen = s.openAdd(false);
  auto& name = screen->personTextField();
  auto& phone = screen->phoneTextField();
  s.h.type(&name, "一二三四五六七八九十一二三四五六");
  s.h.type(&name, "七");
  EXPECT_EQ(name.text(), "一二三四五六七八九十一二三四五六");
  s.h.deleteBackward(&name);
  EXPECT_EQ(name.text(), "一二三四五六七八九十一二三四五");
  // Twelve digits are typed and the last one, 2, is dropped, while the first eleven stay.
  s.h.type(&phone, "138000011112");
  EXPECT_EQ(phone.text(), "13800001111");
  s.h.deleteBackward(&phone);
  EXPECT_EQ(phone.text(), "1380000111");
  // The clear button shows while there is something to clear, and clears.
  EXPECT_FALSE(screen->phoneCleanBtn().isHidden());
  // The line is green while the phone is being edited. It turns grey, and the clear button goes,
  // once editing has ended with the field empty.
  EXPECT_EQ(screen->bottomLine().backgroundColor(), PLColorFromHex(PLMainGreenHex));
  s.h.tap(&screen->phoneCleanBtn());
  EXPECT_EQ(phone.text(), "");
  s.h.endEditing();
  EXPECT_TRUE(screen->phoneCleanBtn().isHidden());
  EXPECT_EQ(screen->bottomLine().backgroundColor(), PLColorFromHex("#F0F0F0"));
}

// The button opens only when every needed field is filled: one digit too few keeps it shut, and so
// does a missing e-mail, but only for a copier. Whether the name is a real one is checked later,
// when the button is pressed.
TEST(PLMissionAddContacterViewController, SaveOpensWithANameElevenDigitsAndACopiersEmail) {
  struct Case {
    bool copier;
    const char* name;
    const char* phone;
    const char* email;
    bool enabled;
  };
  const Case cases[] = {
      {false, "张三", "13800001111", "", true},     {false, "", "13800001111", "", false},
      {false, "张三", "1380000111", "", false},     {true, "张三", "13800001111", "", false},
      {true, "张三", "13800001111", "a@b.c", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.copier ? "copier " : "contact ") + c.name + " " + c.phone);
    ContactsScene s;
    auto screen = s.openAdd(c.copier);
    EXPECT_EQ(screen->emailTextField().isHidden(), !c.copier);
    // Without the e-mail field the save button moves up, from a margin of 40 to -5.5.
    EXPECT_EQ(screen->saveButtonTopMargin(), c.copier ? 40 : -5.5);
    // The first character is tested, so an empty string means the field is never touched, rather
    // than typed into with nothing.
    if (*c.name) s.h.type(&screen->personTextField(), c.name);
    s.h.type(&screen->phoneTextField(), c.phone);
    if (*c.email) s.h.type(&screen->emailTextField(), c.email);
    EXPECT_EQ(screen->saveBtn().isUserInteractionEnabled(), c.enabled);
    EXPECT_EQ(screen->saveBtn().titleColorForState(ui::StateNormal),
              PLColorFromHex(c.enabled ? "#FFFFFF" : "#C8C8C8"));
  }
}

// With two new-mission screens the stack is root, new, new, chooser, add. Saving goes back to the
// lower new-mission screen, which leaves 2. Without one the stack is root, chooser, add, and it
// stays at 3, though the contact is still posted.
TEST(PLMissionAddContacterViewController, ANewContactReturnsToTheLowestNewMissionScreen) {
  for (bool withNewMission : {true, false}) {
    SCOPED_TRACE(withNewMission);
    ContactsScene s;
    if (withNewMission) {
      s.push(scene<PLMissionAddNewOneViewController>("PLMissionAddNewOneViewController"));
      s.push(scene<PLMissionAddNewOneViewController>("PLMissionAddNewOneViewController"));
    }
    s.push(scene<PLMissionChooseContacterController>("PLMissionChooseContacterController"));
    auto screen = s.openAdd(false);
    s.h.type(&screen->personTextField(), "张三");
    s.h.type(&screen->phoneTextField(), "13800001111");
    s.h.tap(&screen->saveBtn());
    s.h.advance(1);
    ASSERT_EQ(s.posted.size(), 1u);
    // The object is compared as a whole, so it holds the name and the phone and nothing else.
    EXPECT_EQ(s.posted[0], (os::Value{{"name", "张三"}, {"phone", "13800001111"}}));
    EXPECT_EQ(s.nav->viewControllers().size(), withNewMission ? 2u : 3u);
  }
}

// Unlike a plain contact, a copier goes to the server first. On success the saved row is handed to
// ccback and the screen closes, taking the stack from 3 to 2. On failure nothing is handed over
// and the screen stays with the typed text, so the user can try again.
TEST(PLMissionAddContacterViewController, ACopierIsSavedAndHandedBackOrKeptOnFailure) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    ContactsScene s;
    s.h.backend.reply(kUpsert, ok ? R"({"success":1,"result":{"id":7,"name":"张三"}})"
                                  : R"({"success":0,"error":"保存失败"})");
    s.push(std::make_shared<ui::ViewController>());
    auto screen = s.openAdd(true);
    std::vector<std::shared_ptr<PLNameSfidListModel>> handed;
    screen->ccback = [&](const auto& copier) { handed.push_back(copier); };
    s.h.type(&screen->personTextField(), "张三");
    s.h.type(&screen->phoneTextField(), "13800001111");
    s.h.type(&screen->emailTextField(), "z@s.cn");
    s.h.tap(&screen->saveBtn());
    s.settle();
    s.h.advance(1);
    const auto sent = s.h.backend.lastRequest(kUpsert);
    ASSERT_TRUE(sent);
    // The body is parsed before comparing, so the layout of its text does not matter. The ids are
    // those set by openAdd, and the phone is sent as mobile.
    EXPECT_EQ(os::Value::parse(sent->body), (os::Value{{"name", "张三"},
                                                       {"mobile", "13800001111"},
                                                       {"email", "z@s.cn"},
                                                       {"companyId", "C1"},
                                                       {"projectId", "P1"},
                                                       {"type", "1"}}));
    // A copier is handed back through the block only. Posting the notification as well would pass
    // it on as a new contact.
    EXPECT_TRUE(s.posted.empty());
    if (ok) {
      ASSERT_EQ(handed.size(), 1u);
      ASSERT_NE(handed[0], nullptr);
      EXPECT_EQ(handed[0]->id, 7);
      EXPECT_EQ(s.nav->viewControllers().size(), 2u);
    } else {
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(s.h.toast(), "保存失败");
      EXPECT_EQ(s.nav->viewControllers().size(), 3u);
      EXPECT_EQ(screen->personTextField().text(), "张三");
    }
  }
}

}  // namespace
