// All contact points: every entry in order, with the placeholders of this list.
#include "customers/portrait/PLMoreContactViewController.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitListContactTableViewCell.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

// Only the three fields that a row displays are filled in.
PLMoreContactListModel contact(std::string name, std::string date, std::string receptionist) {
  PLMoreContactListModel c;
  c.contactName = std::move(name);
  c.receDate = std::move(date);
  c.receptionist = std::move(receptionist);
  return c;
}

TEST(PLMoreContactViewController, EveryEntryShowsInOrder) {
  MissionScreenScene s;
  std::vector<PLMoreContactListModel> contacts;
  for (int i = 1; i <= 6; ++i)
    contacts.push_back(
        contact("触点" + std::to_string(i), "2025-06-0" + std::to_string(i), "王五"));
  // The seventh entry has a name but neither date nor receptionist, so it alone brings out the
  // placeholders.
  contacts.push_back(contact("来电", "", ""));
  auto screen = std::make_shared<PLMoreContactViewController>();
  // The entries are handed over before the push, so they are there when the screen first loads its
  // table.
  screen->setListDatas(contacts);
  s.push(screen);
  EXPECT_NE(s.h.label("与佩洛触点"), nullptr);
  // The screen shows only what it was given and must not ask the back-end for anything.
  EXPECT_TRUE(s.h.backend.requests().empty());

  auto& table = screen->listTableView();
  ASSERT_EQ(table.numberOfRowsInSection(0), 7);
  for (int64_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // A table only holds cells for rows in view, so each row is scrolled in, without animation,
    // and pumped before its cell is fetched.
    table.scrollToRowAtIndexPath({0, i}, ui::TableViewScrollPosition::Bottom, false);
    s.h.pump();
    auto* row =
        dynamic_cast<PLUserPortraitListContactTableViewCell*>(table.cellForRowAtIndexPath({0, i}));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(s.h.isVisible(row));
    EXPECT_EQ(row->frame().height(), 60);
    const auto& c = contacts[static_cast<size_t>(i)];
    EXPECT_EQ(row->cellNameLab().text(), c.contactName);
    // This list shows "无" for an unknown date, unlike the portrait's row.
    EXPECT_EQ(row->cellTimeLab().text(), i == 6 ? "无" : c.receDate);
    // The label before the name stays in both cases; only the name gives way to the placeholder.
    EXPECT_EQ(row->cellUserLab().text(), i == 6 ? "接待人：无" : "接待人：王五");
  }
}

TEST(PLMoreContactViewController, NoEntryGivesNoRow) {
  MissionScreenScene s;
  auto screen = s.push(std::make_shared<PLMoreContactViewController>());
  // The list was never set here, so the screen must cope with its initial, empty state.
  EXPECT_EQ(screen->listTableView().numberOfRowsInSection(0), 0);
}

}  // namespace
