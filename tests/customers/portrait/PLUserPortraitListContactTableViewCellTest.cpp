// The contact row: the entry of a contact point with its placeholders, or the empty state.
#include "customers/portrait/PLUserPortraitListContactTableViewCell.h"

#include <gtest/gtest.h>

#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

// Fills contact entries and checks what the row draws for one of them or for an empty list. The
// row is handed the whole list with an index and picks its entry itself. Texts, visibility and
// frames are read after a pump.
PLMoreContactListModel contact(const char* name, const char* date, const char* receptionist) {
  PLMoreContactListModel c;
  c.contactName = name;
  c.receDate = date;
  c.receptionist = receptionist;
  return c;
}

TEST(PLUserPortraitListContactTableViewCell, AnEntryShowsItsTextsOrTheirPlaceholders) {
  struct Case {
    PLMoreContactListModel entry;
    const char* name;
    const char* date;
    const char* receptionist;
  };
  // The placeholders differ by field: an empty name turns into "无", an empty receptionist puts "无"
  // after the fixed prefix, and an empty date stays empty.
  const Case cases[] = {
      {contact("来访", "2025-06-01", "王五"), "来访", "2025-06-01", "接待人：王五"},
      {contact("", "2025-06-01", "王五"), "无", "2025-06-01", "接待人：王五"},
      {contact("来电", "", ""), "来电", "", "接待人：无"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortraitRowScene<PLUserPortraitListContactTableViewCell> s(60);
    auto& row = *s.row;
    // The entry at the index, after another one.
    row.setContacts({contact("其他", "1", "2"), c.entry}, 1);
    s.h.pump();
    EXPECT_EQ(row.cellNameLab().text(), c.name);
    EXPECT_EQ(row.cellTimeLab().text(), c.date);
    EXPECT_EQ(row.cellUserLab().text(), c.receptionist);
    EXPECT_TRUE(s.shows(row.iconImgView()));
    EXPECT_TRUE(s.shows(row.verLineView()));
    EXPECT_FALSE(s.shows(row.noContentView()));
    // The receptionist starts at the middle of the row.
    EXPECT_EQ(row.cellUserLab().frame().minX(), 375 / 2.0);
  }
}

TEST(PLUserPortraitListContactTableViewCell, AnEmptyListShowsThePlaceholderOnly) {
  PortraitRowScene<PLUserPortraitListContactTableViewCell> s(173);
  auto& row = *s.row;
  // An entry goes in first, so the empty list has to take its icon and line away again, as it must
  // in a reused row. Index 0 is then already past the end of the list, and the row has to check
  // for emptiness before it looks up an entry.
  row.setContacts({contact("来访", "2025-06-01", "王五")}, 0);
  row.setContacts({}, 0);
  s.h.pump();
  EXPECT_TRUE(s.shows(row.noContentView()));
  EXPECT_EQ(row.noContentView().noContentRemark()->text(), "暂无触点");
  EXPECT_FALSE(s.shows(row.iconImgView()));
  EXPECT_FALSE(s.shows(row.verLineView()));
}

}  // namespace
