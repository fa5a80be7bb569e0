// The period figures row: what each period and record shows on the three pages, and how tabs,
// swipes, the period button and a reload move between pages and periods.
#include "manager_home/PLHomeAdministrictorTimeTableViewCell.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "manager_home/PLSinglePickerView.h"
#include "platform/ui/TableView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The width of one page, 345 points in a row 375 wide. Scroll offsets are compared with its
// multiples, so a test that shows the row at another width can't use it.
constexpr double kPage = 375 - 30;

using Record = std::shared_ptr<PLHomeOperationalIndicatorModel>;

Record record(const char* json) {
  return PLHomeOperationalIndicatorModel::fromDictionary(*os::parseJSON(json));
}

// A table with the row alone, configured as the manager home does: the record of the chosen
// period, and the period sheet on the period button.
struct Home : WidgetScene, ui::TableViewDataSource, std::enable_shared_from_this<Home> {
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 1; }
  // The callback and the figures are set on each call, for a reused cell as well as a new one.
  // That is how a reload brings in the chosen period, and it also puts back a callback that a test
  // has removed.
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath&) override {
    auto cell = std::static_pointer_cast<PLHomeAdministrictorTimeTableViewCell>(
        table.dequeueReusableCellWithIdentifier(
            PLHomeAdministrictorTimeTableViewCell::kReuseIdentifier));
    if (!cell) cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>();
    // The same callback carries two kinds of value: the index of a page, or kSiftButton, which is
    // -1, for the period button. Both are recorded, but only the button opens the sheet.
    cell->setSiftTimeDidSelectBlock([this](int64_t value) {
      reports.push_back(value);
      if (value == PLHomeAdministrictorTimeTableViewCell::kSiftButton) openPeriods();
    });
    // One index picks both the record and the period's text, so it must stay within the four
    // entries of periods.
    cell->updateData(periods[static_cast<size_t>(timeIndex)], timeIndex);
    return cell;
  }
  // The sheet's lines must keep the order of periods, since the chosen index is used for both.
  // Choosing one stores the index and reloads the table, which then asks for the row again and so
  // passes the new record to updateData.
  void openPeriods() {
    auto sheet = std::make_shared<PLSinglePickerView>(ui::Rect());
    sheet->setDataArray({"近一周", "近一月", "近一季", "近一年"});
    sheet->setSelectIndex(timeIndex);
    sheet->setDidSelectIndexValue([this](int64_t index) {
      timeIndex = index;
      table->reloadData();
    });
    sheet->show();
  }

  // This can't be done in the constructor: shared_from_this needs a shared_ptr that already owns
  // the object, and throws without one. openHome therefore creates the object first and opens it
  // afterwards.
  void open() {
    table = std::make_shared<ui::TableView>(ui::Rect(0, 0, 375, 700));
    table->setRowHeight(290);
    table->setDataSource(std::shared_ptr<ui::TableViewDataSource>(shared_from_this(), this));
    show(table);
  }
  // Looks the cell up anew each time, because a reload may put another cell in the row. The row
  // must be on screen, as the result is dereferenced unchecked.
  PLHomeAdministrictorTimeTableViewCell& row() {
    return *dynamic_cast<PLHomeAdministrictorTimeTableViewCell*>(
        table->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  }
  // The division is cut down to a whole page, so an offset of 241 still counts as page 0. Read it
  // once the scrolling has come to rest.
  int64_t page() { return static_cast<int64_t>(row().bgScrollView().contentOffset().x / kPage); }
  std::vector<bool> selectedTabs() {
    std::vector<bool> out;
    for (const auto& tab : row().navigationBarTopView().buttons()) out.push_back(tab->isSelected());
    return out;
  }

  std::array<Record, 4> periods = {
      record(R"({"housingGuarantee":"7"})"), record(R"({"housingGuarantee":"30"})"),
      record(R"({"housingGuarantee":"90"})"), record(R"({"housingGuarantee":"365"})")};
  int64_t timeIndex = 0;
  std::shared_ptr<ui::TableView> table;
  std::vector<int64_t> reports;
};

std::shared_ptr<Home> openHome() {
  auto home = std::make_shared<Home>();
  home->open();
  return home;
}

// What a page shows: its title, its count and the two rings' texts and values.
struct PageView {
  std::string title;
  std::string count;
  std::string left;
  double leftValue;
  std::string right;
  double rightValue;
  bool operator==(const PageView&) const = default;
};
// Lets a failed comparison print the page's texts and values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const PageView& p) {
  return out << p.title << " " << p.count << " " << p.left << "(" << p.leftValue << ") " << p.right
             << "(" << p.rightValue << ")";
}
PageView pageView(const PLHomeAdminTimeSubView& tile) {
  const auto& circle = *tile.circleView();
  return {tile.titleNameLab().text(),       tile.countNumbeLab().text(),
          circle.leftProgressLab().text(),  circle.leftProgress(),
          circle.rightProgressLab().text(), circle.rightProgress()};
}
// The order is that of the pages from left to right. The personal view holds the complaints and
// the customer view the activations, as the titles in the tests show.
std::vector<PageView> pages(const PLHomeAdministrictorTimeTableViewCell& cell) {
  return {pageView(cell.itemRoomView()), pageView(cell.itemPersonalView()),
          pageView(cell.itemCustomerView())};
}

TEST(PLHomeAdministrictorTimeTableViewCell, ANewRowShowsTheFirstPageOfTheLastWeek) {
  WidgetScene s;
  auto cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>();
  cell->setFrame({0, 0, 375, 290});
  s.show(cell);
  EXPECT_TRUE(s.shows("服务情况"));
  EXPECT_EQ(cell->timerSiftLab().text(), "近一周");
  EXPECT_EQ(cell->bgScrollView().contentOffset().x, 0);
  EXPECT_EQ(pages(*cell), (std::vector<PageView>{{"房屋报修总件数", "0", "0%", 0, "0%", 0},
                                                 {"客户投诉总件数", "0", "0%", 0, "0%", 0},
                                                 {"客户激活总件数", "0", "0%", 0, "0%", 0}}));
  EXPECT_TRUE(s.shows("件"));
  // Three pages side by side, each as wide as the card.
  EXPECT_EQ(cell->bgShadowView().frame().width(), kPage);
  EXPECT_EQ(cell->bgScrollView().contentSize().width, 3 * kPage);
  EXPECT_EQ(cell->bgScrollView().frame().height(), 168);
  EXPECT_EQ(cell->itemCustomerView().frame().minX(), 2 * kPage);
}

TEST(PLHomeAdministrictorTimeTableViewCell, EveryPageShowsItsFieldsAndPeriodsTheirTexts) {
  WidgetScene s;
  auto cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>();
  cell->setFrame({0, 0, 375, 290});
  s.show(cell);
  // Each shown field has its own digit, so two fields swapped between pages or rings would be
  // noticed. The signRate of 99 must not turn up on any page.
  cell->updateData(
      record(R"({"housingGuarantee":"1","repairGroupRate":"2","warrantyCompletionRate":"3",
      "customerComplaint":"4","complaintGroupRate":"5","complaintCompletionRate":"6",
      "activateCount":"7","activateGroup":"8","activateArea":"9","signRate":"99"})"),
      3);
  EXPECT_EQ(cell->timerSiftLab().text(), "近一年");
  EXPECT_EQ(pages(*cell), (std::vector<PageView>{{"房屋报修总件数", "1", "2%", 2, "3%", 3},
                                                 {"客户投诉总件数", "4", "5%", 5, "6%", 6},
                                                 {"客户激活总件数", "7", "8%", 8, "9%", 9}}));

  // The period's text follows the index alone.
  const char* texts[] = {"近一周", "近一月", "近一季", "近一年"};
  // The null record replaces the one set above, so this loop also clears the pages for the check
  // that follows. A cleared count is empty, unlike the "0" of a row that has never had data.
  for (int64_t index = 0; index < 4; ++index) {
    cell->updateData(nullptr, index);
    EXPECT_EQ(cell->timerSiftLab().text(), texts[index]);
  }
  // No record: empty counts, "0%" rates, and the unit still there.
  EXPECT_EQ(pages(*cell), (std::vector<PageView>{{"房屋报修总件数", "", "0%", 0, "0%", 0},
                                                 {"客户投诉总件数", "", "0%", 0, "0%", 0},
                                                 {"客户激活总件数", "", "0%", 0, "0%", 0}}));
  s.h.pump();
  EXPECT_TRUE(s.shows("件"));
}

TEST(PLHomeAdministrictorTimeTableViewCell, RatesShowAsSentAndFillTheRingOnlyWhenTheyAreNumbers) {
  struct Case {
    std::optional<std::string> rate;
    std::string shown;
    double ring;
  };
  // The text is the rate as sent with "%" added, whatever it holds. The ring takes a value only if
  // the whole text is a finite decimal number: "7." gives 7 and "1e1" gives 10, while a space on
  // either side, a bare exponent, hexadecimal or an overflowing "1e999" gives 0. Only an absent
  // rate is shown as "0%"; an empty one leaves a lone "%".
  const Case cases[] = {
      {"12.5", "12.5%", 12.5}, {"abc", "abc%", 0},   {" 12", " 12%", 0},
      {"12 ", "12 %", 0},      {"", "%", 0},         {"-3", "-3%", -3},
      {"+.5", "+.5%", 0.5},    {"7.", "7.%", 7},     {"1e1", "1e1%", 10},
      {"1e", "1e%", 0},        {".", ".%", 0},       {"inf", "inf%", 0},
      {"nan", "nan%", 0},      {"0x1A", "0x1A%", 0}, {"1e999", "1e999%", 0},
      {std::nullopt, "0%", 0},
  };
  WidgetScene s;
  auto cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>();
  cell->setFrame({0, 0, 375, 290});
  s.show(cell);
  // All cases share one cell, so a ring must also fall back to 0 after a valid rate: "1e" comes
  // right after "1e1", which had set it to 10.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate.value_or("(absent)"));
    auto r = std::make_shared<PLHomeOperationalIndicatorModel>();
    // The six rates feed the two rings of the three pages, so giving them one value checks each
    // case on all of them at once.
    for (auto* field : {&r->repairGroupRate, &r->warrantyCompletionRate, &r->complaintGroupRate,
                        &r->complaintCompletionRate, &r->activateGroup, &r->activateArea})
      *field = c.rate;
    cell->updateData(r, 0);
    for (const auto& page : pages(*cell)) {
      EXPECT_EQ(page.left, c.shown);
      EXPECT_EQ(page.right, c.shown);
      EXPECT_DOUBLE_EQ(page.leftValue, c.ring);
      EXPECT_DOUBLE_EQ(page.rightValue, c.ring);
    }
  }
}

TEST(PLHomeAdministrictorTimeTableViewCell, AnEmptyCountEmptiesItsLabelAndTheUnitStays) {
  WidgetScene s;
  auto cell = std::make_shared<PLHomeAdministrictorTimeTableViewCell>();
  cell->setFrame({0, 0, 375, 290});
  s.show(cell);
  // The complaint count is sent empty and the activation count isn't sent at all; both must end up
  // as an empty label.
  cell->updateData(record(R"({"housingGuarantee":"1200","customerComplaint":""})"), 0);
  s.h.pump();
  EXPECT_EQ(cell->itemRoomView().countNumbeLab().text(), "1200");
  EXPECT_EQ(cell->itemPersonalView().countNumbeLab().text(), "");
  EXPECT_EQ(cell->itemCustomerView().countNumbeLab().text(), "");
  EXPECT_EQ(cell->itemPersonalView().unitLab().text(), "件");
  // The count ends where the unit begins, on the title's line.
  const auto& room = cell->itemRoomView();
  EXPECT_EQ(room.countNumbeLab().frame().maxX(), room.unitLab().frame().minX());
  EXPECT_EQ(room.unitLab().frame().maxX(), kPage - 15);
  EXPECT_DOUBLE_EQ(room.countNumbeLab().frame().midY(), room.titleNameLab().frame().midY());
}

TEST(PLHomeAdministrictorTimeTableViewCell, TabsJumpToTheirPageAndThePeriodButtonReportsMinusOne) {
  auto home = openHome();
  auto& s = *home;
  s.h.tap(s.h.button("客户激活"));
  // At once, without an animation to wait for.
  EXPECT_EQ(s.row().bgScrollView().contentOffset().x, 2 * kPage);
  EXPECT_EQ(s.selectedTabs(), (std::vector<bool>{false, false, true}));
  s.h.tap(s.h.button("房屋报修"));
  EXPECT_EQ(s.row().bgScrollView().contentOffset().x, 0);
  s.h.tap(s.h.button("客户投诉"));
  s.h.tap(&s.row().siftButton());
  // The three tabs report their page index in the order tapped, and the period button adds -1.
  EXPECT_EQ(s.reports, (std::vector<int64_t>{2, 0, 1, -1}));
  EXPECT_EQ(s.page(), 1);  // the period button leaves the page alone
  // The sheet has to finish sliding in before its cancel button is tapped, and sliding out before
  // the row beneath is used again.
  s.h.advance(PLSinglePickerView::kAnimationDuration);
  s.h.tap(s.h.button("取消"));
  s.h.advance(PLSinglePickerView::kAnimationDuration);

  // Without a callback nothing is reported, and the tab still turns the page.
  s.row().setSiftTimeDidSelectBlock(nullptr);
  s.h.tap(s.h.button("客户激活"));
  // No reload may come between removing the callback and this tap, or cellForRowAtIndexPath would
  // set it again.
  EXPECT_EQ(s.page(), 2);
  EXPECT_EQ(s.reports.size(), 4u);
}

TEST(PLHomeAdministrictorTimeTableViewCell, ASwipeThatComesToRestSelectsItsTabAndReportsItsPage) {
  auto home = openHome();
  auto& s = *home;
  auto& menu = s.row().navigationBarTopView();
  // The finger moves 241.5 points to the left, more than half of a page, and the view then settles
  // on the second page at 345.
  s.h.dragScrollView(&s.row().bgScrollView(), {-kPage * 0.7, 0}, true);
  EXPECT_EQ(s.row().bgScrollView().contentOffset().x, kPage);
  EXPECT_EQ(s.selectedTabs(), (std::vector<bool>{false, true, false}));
  // Exactly one report for the whole swipe: the positions passed on the way are not reported.
  EXPECT_EQ(s.reports, std::vector<int64_t>{1});
  // The underline followed the pages to the second tab.
  EXPECT_DOUBLE_EQ(menu.line()->center().x, menu.buttons()[1]->frame().midX());
}

TEST(PLHomeAdministrictorTimeTableViewCell, AChosenPeriodReloadsTheTextsAndKeepsThePage) {
  auto home = openHome();
  auto& s = *home;
  s.h.tap(s.h.button("客户投诉"));
  s.h.tap(&s.row().siftButton());
  s.h.advance(PLSinglePickerView::kAnimationDuration);
  auto* sheet = s.h.find<PLSinglePickerView>();
  ASSERT_NE(sheet, nullptr);
  s.h.turnWheel(&sheet->pickerView(), 3);
  s.h.tap(s.h.button("确定"));
  s.h.advance(PLSinglePickerView::kAnimationDuration);
  // Searched for again rather than read through the earlier pointer, which may no longer be valid
  // once the sheet has gone.
  EXPECT_EQ(s.h.find<PLSinglePickerView>(), nullptr);
  EXPECT_EQ(s.row().timerSiftLab().text(), "近一年");
  EXPECT_EQ(s.row().itemRoomView().countNumbeLab().text(), "365");
  EXPECT_EQ(s.page(), 1);
  EXPECT_EQ(s.selectedTabs(), (std::vector<bool>{false, true, false}));
  // Only the tab and the period button have reported. Neither the chosen period nor the reload
  // adds a value, and the reload leaves the second page in place.
  EXPECT_EQ(s.reports, (std::vector<int64_t>{1, -1}));
}

}  // namespace
