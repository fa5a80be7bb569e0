// The quote grid's cells as the grid shows them: texts, colours, underlines and marks per line,
// column and mode.
#include "approvals/quote/PLApproveQuoteCellFill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Line = PLHomeQuoteApproveDetailsModel;

// Amounts are written in hundredths of the unit the grid shows, so "123456" comes out as 1234.56.
// They go in as text and never pass through a floating-point literal.
std::optional<PLDecimal> fen(const char* text) {
  return PLDecimal::parse(text);
}

// A grid like the settlement quote's: the left column's table and the value block (one section
// per column, one item per line), both with their cells from the interface files.
class GridHost : public ui::ViewController,
                 public ui::TableViewDataSource,
                 public ui::CollectionViewDataSource {
 public:
  GridHost(std::vector<Line> lines, bool isApprove)
      : lines_(std::move(lines)), isApprove_(isApprove) {}

  // Both views are built in code, but their cells come from interface files, so a cell must be
  // registered under the same identifier that the data source methods dequeue.
  void viewDidLoad() override {
    ui::ViewController::viewDidLoad();
    left = std::make_shared<ui::TableView>(ui::Rect(0, 0, 120, 1200));
    left->setRowHeight(ui::kTableViewAutomaticDimension);
    left->setEstimatedRowHeight(60);
    left->registerNib(ui::Nib::nibWithName("PLApproveRepairProjectCell"),
                      "PLApproveRepairProjectCell");
    // The host owns both views through shared pointers. A weak data source keeps the views from
    // owning the host in return, which would keep all of them alive for good.
    left->setDataSource(weakSelf<GridHost>());
    view()->addSubview(left);

    auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
    // With horizontal scrolling a section fills from top to bottom before it wraps sideways. At 60
    // per item the 1200 high view holds 20 lines in one column, and six sections of 100 fill its
    // width of 600. More than 20 lines would wrap a section and push later columns out of view.
    layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
    layout->itemSize = ui::Size{100, 60};
    layout->minimumLineSpacing = 0;
    layout->minimumInteritemSpacing = 0;
    values = std::make_shared<ui::CollectionView>(ui::Rect(120, 0, 600, 1200), layout);
    values->registerNib(ui::Nib::nibWithName("PLApproveQuoteContentCell"),
                        "PLApproveQuoteContentCell");
    values->setDataSource(weakSelf<GridHost>());
    view()->addSubview(values);
  }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(lines_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = std::dynamic_pointer_cast<PLApproveRepairProjectCell>(
        table.dequeueReusableCellWithIdentifier("PLApproveRepairProjectCell", path));
    PLApproveQuoteCellFill::fillRepairProjectCell(*cell, lines_.at(size_t(path.row)));
    return cell;
  }
  // One section for each column index, 0 to 5, the same range the header titles are checked over.
  int64_t numberOfSectionsInCollectionView(ui::CollectionView&) override { return 6; }
  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return static_cast<int64_t>(lines_.size());
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collection, const ui::IndexPath& path) override {
    auto cell = std::dynamic_pointer_cast<PLApproveQuoteContentCell>(
        collection.dequeueReusableCellWithReuseIdentifier("PLApproveQuoteContentCell", path));
    // The item picks the line and the section picks the column. The mode is the same for the whole
    // grid.
    PLApproveQuoteCellFill::fillContentCell(*cell, lines_.at(size_t(path.item())), path.section,
                                            isApprove_);
    return cell;
  }

  std::shared_ptr<ui::TableView> left;
  std::shared_ptr<ui::CollectionView> values;

 private:
  std::vector<Line> lines_;
  bool isApprove_;
};

// Puts a GridHost on screen and hands out its live cells. The pump in the constructor runs before
// any lookup, so the data source has filled the cells by the time a test asks for one.
struct Grid {
  Grid(std::vector<Line> lines, bool isApprove = false) {
    host = std::make_shared<GridHost>(std::move(lines), isApprove);
    h.setRoot(host);
    h.pump();
  }
  PLApproveRepairProjectCell& row(int64_t r) {
    auto* cell = dynamic_cast<PLApproveRepairProjectCell*>(
        host->left->cellForRowAtIndexPath(ui::IndexPath::forRow(r, 0)));
    EXPECT_NE(cell, nullptr) << "row " << r;
    return *cell;
  }
  // Takes line before column, while the index path wants the item (line) first and the section
  // (column) second. The label returned belongs to the grid's own cell, so a later refill of that
  // cell shows through it.
  ui::Label& value(int64_t line, int64_t column) {
    auto* cell = dynamic_cast<PLApproveQuoteContentCell*>(
        host->values->cellForItemAtIndexPath(ui::IndexPath::forItem(line, column)));
    EXPECT_NE(cell, nullptr) << "line " << line << " column " << column;
    return *cell->label();
  }
  // Members are built in the order they are declared, so this one has to stay above the harness.
  ApplicationResources pictures;  // before the harness reads the bundle
  Harness h;
  std::shared_ptr<GridHost> host;
};

// Looks only at the first character's attributes. A label holding plain text counts as not
// underlined, and the check for attributed text must come first so that attributes are read only
// where they exist.
bool underlined(const ui::Label& label) {
  return label.hasAttributedText() &&
         label.attributedText().attributesAt(0).underlineStyle == ui::UnderlineStyle::Single;
}

// Both quantity fields get the same text. The default mark "0" makes a non-standard line, the kind
// whose column 4 is green.
Line line(const char* approveNum, std::optional<std::string> unit, const char* isStandard = "0") {
  Line l;
  l.approveNum = approveNum;
  l.unit = std::move(unit);
  l.isStandard = isStandard;
  l.num = approveNum;
  return l;
}

// One line, the column and mode it is shown in, and the expected text and look.
struct ValueCase {
  Line line;
  int64_t column;
  bool isApprove;
  std::string text;
  bool green;
  bool underlined;
};

TEST(PLApproveQuoteContentCell, ShowsEachColumnsValueInItsLook) {
  Line money = line("1", "米");
  money.priceExcludeTax = fen("100.5");  // 1.005 yuan: a binary float would show 1.00
  money.priceIncludeTax = fen("123456");
  // Half a hundredth below zero: -0.005 is expected as -0.01, so halves round away from zero on
  // the negative side too.
  money.approvePriceIncludeTax = fen("-0.5");
  // Seventeen digits are more than a double can hold. The nearest double is 100000000000000000,
  // which would show as 1000000000000000.00 instead of 999999999999999.99.
  money.approveAmount = fen("99999999999999999");
  // Copied once the amounts are set, so the two lines differ only in their mark. In column 4 that
  // alone takes away both the green and the underline.
  Line standard = money;
  standard.isStandard = "1";
  // Column 3 is green in both modes but underlined only when isApprove is false. An empty, missing
  // or "(null)" unit reads 无. A quantity has to be a number as a whole: "2 " with its trailing
  // blank gives 0.00 just as "abc" does. Column 2 finds no amount on this line and shows 0.00.
  const std::vector<ValueCase> cases = {
      {line("2", "米"), 3, false, "2.00米", true, true},
      {line("2", ""), 3, false, "2.00无", true, true},
      {line("2", std::nullopt), 3, false, "2.00无", true, true},
      {line("2", "(null)"), 3, false, "2.00无", true, true},
      {line("2 ", "米"), 3, false, "0.00米", true, true},
      {line("abc", "米"), 3, false, "0.00米", true, true},
      {line("2", "米"), 3, true, "2.00米", true, false},
      {money, 0, false, "1.01", false, false},
      {money, 1, false, "1234.56", false, false},
      {money, 2, false, "0.00", false, false},  // no amount
      {money, 4, false, "-0.01", true, true},
      {money, 4, true, "-0.01", true, false},
      {standard, 4, false, "-0.01", false, false},
      {standard, 4, true, "-0.01", false, false},
      {money, 5, true, "999999999999999.99", false, false},
  };
  std::vector<Line> lines;
  // Line i of the grid is case i, which lets the loop below use one index for both.
  for (const auto& c : cases) lines.push_back(c.line);
  // The grid has one mode; the cases of the other are filled into the same cells afterwards, so
  // a reused cell must lose the look of its last value.
  Grid g(lines);
  for (size_t i = 0; i < cases.size(); ++i) {
    const ValueCase& c = cases[i];
    SCOPED_TRACE(testing::Message() << "case " << i << ": " << c.text);
    ui::Label& label = g.value(int64_t(i), c.column);
    // The opposite mode is filled first and the case's own mode last, so the last fill decides
    // what is checked. In case 6 the first fill underlines "2.00米" and the second has to remove
    // that underline.
    for (bool isApprove : {!c.isApprove, c.isApprove}) {
      // The label sits in the cell's content view, so the cell is two levels up. Another view
      // wrapped around the label in the interface file would make this cast fail.
      auto* cell = dynamic_cast<PLApproveQuoteContentCell*>(label.superview()->superview());
      ASSERT_NE(cell, nullptr);
      PLApproveQuoteCellFill::fillContentCell(*cell, c.line, c.column, isApprove);
    }
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(label.textColor(), c.green ? PLColorFromHex(PLMainGreenHex) : ui::Color::black());
    EXPECT_EQ(underlined(label), c.underlined);
  }
}

// Nothing is refilled here: the texts and underlines are those the data source produced when the
// grid loaded, which checks that the host's flag reaches the cells. 2050 hundredths read 20.50.
TEST(PLApproveQuoteContentCell, TheGridShowsApprovalModeAsItFillsIt) {
  Line l = line("3.5", "平方米");
  l.approvePriceIncludeTax = fen("2050");
  Grid approving({l}, false);
  EXPECT_EQ(approving.value(0, 3).text(), "3.50平方米");
  EXPECT_TRUE(underlined(approving.value(0, 3)));
  EXPECT_TRUE(underlined(approving.value(0, 4)));
  EXPECT_FALSE(underlined(approving.value(0, 1)));
  EXPECT_EQ(approving.value(0, 4).text(), "20.50");
}

struct RowCase {
  const char* name;
  const char* num;
  std::optional<std::string> unit;
  std::optional<std::string> isStandard;
  std::optional<std::string> itemName;
  std::string nameText;
  std::string numText;
  std::string image;
};

TEST(PLApproveRepairProjectCell, ShowsNameQuantityAndStandardMark) {
  // Only the exact mark "1" gives flag_gn_16_16; "0", "1 " and no mark give house_closedot. A
  // missing or "(null)" name reads 无. For the large quantity, single-precision values near 200000
  // lie 1/64 apart, so 200000.01 would become 200000.015625.
  const std::vector<RowCase> cases = {
      {"Standard", "2", "米", "1", "拆除墙面", "拆除墙面", "2.00米", "flag_gn_16_16"},
      {"NonStandard", "2", "米", "0", "拆除墙面", "拆除墙面", "2.00米", "house_closedot"},
      {"NoMark", "2", "米", std::nullopt, "拆除墙面", "拆除墙面", "2.00米", "house_closedot"},
      {"MarkWithBlank", "2", "米", "1 ", "拆除墙面", "拆除墙面", "2.00米", "house_closedot"},
      // Single precision would show 200000.02.
      {"LargeQuantity", "200000.01", "米", "1", "a", "a", "200000.01米", "flag_gn_16_16"},
      {"NotANumber", "2 ", "", "1", std::nullopt, "无", "0.00无", "flag_gn_16_16"},
      {"NullName", "-1.5", "个", "1", "(null)", "无", "-1.50个", "flag_gn_16_16"},
  };
  std::vector<Line> lines;
  for (const auto& c : cases) {
    // approveNum is left unset, so the quantity in the left column can only come from num.
    Line l;
    l.num = c.num;
    l.unit = c.unit;
    l.isStandard = c.isStandard;
    l.itemName = c.itemName;
    lines.push_back(l);
  }
  Grid g(lines);
  for (size_t i = 0; i < cases.size(); ++i) {
    const RowCase& c = cases[i];
    SCOPED_TRACE(c.name);
    PLApproveRepairProjectCell& row = g.row(int64_t(i));
    // Stops the test before an unconnected outlet is dereferenced in the checks that follow.
    ASSERT_TRUE(row.nameLabel() && row.numLabel() && row.imgView());
    EXPECT_EQ(row.nameLabel()->text(), c.nameText);
    EXPECT_EQ(row.numLabel()->text(), c.numText);
    ASSERT_NE(row.imgView()->image(), nullptr);
    EXPECT_EQ(row.imgView()->image()->name(), c.image);
  }
}

TEST(PLApproveQuoteHeaderCell, ShowsTheColumnTitlesInOrder) {
  Harness h;
  auto cell = ui::Nib::loadFirst<PLApproveQuoteHeaderCell>("PLApproveQuoteHeaderCell");
  ASSERT_NE(cell, nullptr);
  std::vector<std::string> titles;
  for (int64_t column = 0; column < 6; ++column) {
    // The same cell is refilled for every column, so each title has to replace the one before it.
    // No grid is needed, as the cell is loaded straight from its interface file.
    PLApproveQuoteCellFill::fillHeaderCell(*cell, column);
    titles.push_back(cell->label()->text());
  }
  EXPECT_EQ(titles,
            (std::vector<std::string>{"不含税单价(元)", "含税单价(元)", "含税金额(元)",
                                      "审核工程量", "审核含税单价(元)", "审核含税金额(元)"}));
}

}  // namespace
