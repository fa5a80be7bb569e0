/*
 * Lists a project's cost categories in up to two sections, checks the one chosen earlier and hands
 * the tapped one back to the opener. The section number alone does not tell the kind:
 * isProcurementSection decides it from the procurement list, and row counts, cells, header titles
 * and the tap all go through that one answer, which keeps them in step. The table reads the lists
 * directly and nothing here reloads it when a setter replaces them, so they belong in place before
 * the view loads.
 */
#include "missions/process/PLSelectEstimateCategoryViewController.h"

#include "foundation/media/PLColor.h"
#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRowHeight = 56;
constexpr double kHeaderHeight = 44;

// Two missing codes do not count as a match: a category without a code is never checked, even when
// the earlier choice has none either. "A1" matches "A1", but not an empty optional.
bool sameCode(const std::optional<std::string>& row, const std::optional<std::string>& chosen) {
  return row && chosen && *row == *chosen;
}

}  // namespace

PLSelectEstimateCategoryViewController::PLSelectEstimateCategoryViewController() = default;
PLSelectEstimateCategoryViewController::~PLSelectEstimateCategoryViewController() = default;

// ---- building the view ----

void PLSelectEstimateCategoryViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  initBarButtonWithTitle("请选择评估品类");
  setupTableView();
}

void PLSelectEstimateCategoryViewController::setupTableView() {
  OS_ASSERT_MAIN_THREAD();
  auto table = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  table->setRowHeight(kRowHeight);
  table->setSectionHeaderHeight(kHeaderHeight);
  // cellID_ is both the interface file's name and the reuse identifier, and cellForRowAtIndexPath
  // dequeues by the same text.
  table->registerNib(ui::Nib::nibWithName(cellID_), cellID_);
  auto me = self<PLSelectEstimateCategoryViewController>();
  table->setDataSource(me);
  table->setDelegate(me);
  auto content = plView();
  content->addSubview(table);
  table->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  setTableView(std::move(table));
}

// ---- the table ----

bool PLSelectEstimateCategoryViewController::isProcurementSection(int64_t section) const {
  // Section 0 is procurement only while that list has rows. With 3 procurement and 5 estimate
  // categories, section 0 shows the 3 and section 1 the 5; with 0 and 5, section 0 shows the
  // estimates.
  if (section != 0) return false;
  return !categoryJCModels().empty();
}

const PLSelectEstimateCategoryViewController::Categories&
PLSelectEstimateCategoryViewController::rowsOf(int64_t section) const {
  return isProcurementSection(section) ? categoryJCModels() : categoryPGModels();
}

int64_t PLSelectEstimateCategoryViewController::numberOfSectionsInTableView(ui::TableView&) {
  // With both lists empty the answer is still 1: rowsOf(0) then gives the empty estimate list, so
  // the table has a header above no rows.
  return !categoryPGModels().empty() && !categoryJCModels().empty() ? 2 : 1;
}

int64_t PLSelectEstimateCategoryViewController::numberOfRowsInSection(ui::TableView&,
                                                                      int64_t section) {
  return static_cast<int64_t>(rowsOf(section).size());
}

std::shared_ptr<ui::TableViewCell> PLSelectEstimateCategoryViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionRightMarkCell>(
      tableView.dequeueReusableCellWithIdentifier(cellID_, indexPath));
  const auto& rows = rowsOf(indexPath.section);
  const auto row = static_cast<size_t>(indexPath.row);
  // A cell of another class casts to null and is returned as null. Entries of both lists must be
  // non-null, as the row is read straight through its pointer.
  if (!cell || row >= rows.size()) return cell;
  const auto& category = *rows[row];
  if (isProcurementSection(indexPath.section)) {
    cell->nameLabel().setText(category.jcplName.value_or(""));
    // Cells are reused, so the mark is set both ways for each row; otherwise a recycled cell could
    // keep an earlier row's check.
    cell->rightMark().setHidden(!modelJC() || !sameCode(category.jcplCode, modelJC()->jcplCode));
  } else {
    cell->nameLabel().setText(category.pgplName.value_or(""));
    cell->rightMark().setHidden(!modelPG() || !sameCode(category.pgplCode, modelPG()->pgplCode));
  }
  return cell;
}

std::optional<double> PLSelectEstimateCategoryViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

std::optional<double> PLSelectEstimateCategoryViewController::heightForHeaderInSection(
    ui::TableView&, int64_t) {
  return kHeaderHeight;
}

std::shared_ptr<ui::View> PLSelectEstimateCategoryViewController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  auto bar = std::make_shared<ui::View>(ui::Rect(0, 0, tableView.bounds().width(), kHeaderHeight));
  bar->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  auto title = std::make_shared<ui::Label>();
  title->setText(isProcurementSection(section) ? "集采类" : "评估品类");
  title->setTextColor(PLColorFromHex("#666666"));
  title->setFont(PLRegularFont(14));
  bar->addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*bar).offset(15);
    make.centerY().equalTo(*bar);
  });
  return bar;
}

// ---- reactions ----

void PLSelectEstimateCategoryViewController::didSelectRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto& rows = rowsOf(indexPath.section);
  const auto row = static_cast<size_t>(indexPath.row);
  // The block runs before the pop. Without a block, or with a row past the end, nothing is handed
  // back but the screen still closes.
  if (row < rows.size() && modelBackBlock()) {
    if (isProcurementSection(indexPath.section)) {
      modelBackBlock()(nullptr, rows[row]);
    } else {
      modelBackBlock()(rows[row], nullptr);
    }
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}
