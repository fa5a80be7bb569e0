/*
 * Fills a totals cell with the text of one column. Each configure method holds a table whose
 * position is the column index and whose entry names a display rule and where the value comes
 * from; all of them hand it to show(), which does the bounds check, reads the record and applies
 * the rule. Changing a column therefore means editing a table entry, and the order of entries must
 * match the order of the grid's columns.
 */
#include "workbench/report_forms/PLHomeFormReportListBottomCell.h"

#include <iterator>
#include <optional>
#include <string>

#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

namespace {

// How a totals column shows its field.
enum class Rule {
  Counted,    // the text, "0" when absent or empty
  Fallback,   // as Counted, and "0" for "(null)" too (PLStringOrDefault)
  AsItCame,   // the text unchanged, nothing when absent
  NotSummed,  // always "-"
};

// One column of a totals operation: the rule and the field (a stored text or a reading).
template <typename R>
struct Total {
  // The rule decides which pointer is needed: a summed column sets exactly one of text and
  // reading, a NotSummed column neither.
  Rule rule;
  std::optional<std::string> R::*text = nullptr;
  // For values the model computes through a const method instead of storing them in a member.
  std::optional<std::string> (R::*reading)() const = nullptr;
};

// The record type is deduced from the member pointer, so the tables can write counted(&M::field).
template <typename R>
constexpr Total<R> counted(std::optional<std::string> R::*text) {
  return {Rule::Counted, text, nullptr};
}
template <typename R>
constexpr Total<R> countedReading(std::optional<std::string> (R::*reading)() const) {
  return {Rule::Counted, nullptr, reading};
}
// Nothing here lets the compiler deduce the record type, so callers spell it out as
// notSummed<M>().
template <typename R>
constexpr Total<R> notSummed() {
  return {Rule::NotSummed, nullptr, nullptr};
}

// Sets the label to column `index` of the operation; an index it does not list changes nothing.
template <typename R, size_t N>
void show(ui::Label& label, const Total<R> (&columns)[N], const R* model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // N is deduced from the table's length, so the bound follows when a column is added. With 8
  // columns, indexes 0 to 7 pass; -1 and 8 return and leave the label's earlier text.
  if (index < 0 || index >= static_cast<int64_t>(N)) return;
  const Total<R>& column = columns[index];
  // Must come before the read below: a NotSummed entry has two null pointers, and using either
  // would be undefined.
  if (column.rule == Rule::NotSummed) return label.setText("-");
  std::optional<std::string> value;
  // The stored text is preferred; the method is called when there is none. A null record skips
  // both and leaves the value absent, which then shows as "0" for Counted and as nothing for
  // AsItCame.
  if (model) value = column.text ? model->*column.text : (model->*column.reading)();
  switch (column.rule) {
    case Rule::Counted:
      return label.setText(value && !value->empty() ? *value : std::string("0"));
    case Rule::Fallback:
      return label.setText(PLStringOrDefault(value, std::string("0")));
    default:
      // Reached by AsItCame, as NotSummed has already returned.
      return label.setText(value.value_or(""));
  }
}

}  // namespace

PLHomeFormReportListBottomCell::PLHomeFormReportListBottomCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
  // The strip is created first because the label's top edge is tied to the strip's bottom.
  auto strip = std::make_shared<ui::View>();
  strip->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  content.addSubview(strip);
  strip->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(content);
    make.height().equalTo(10);
  });

  cellNameLab_ = PLReportFormGridStyle::makeLabel();
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(strip->bottomAnchor());
    make.left().right().bottom().equalTo(content);
  });
}

void PLHomeFormReportListBottomCell::configComeAcrossCellData(const PLReportFormExcelModel* model,
                                                              int64_t index) {
  using M = PLReportFormExcelModel;
  // Built once and shared by all cells, since it holds member pointers and no record data. Index
  // 3, for instance, calls defects() on the record, while index 2 shows "-" without looking at it.
  static const Total<M> kColumns[] = {
      counted(&M::plannedDelivery),
      counted(&M::delivered),
      notSummed<M>(),
      countedReading(&M::defects),
      counted(&M::afterRectification),
      counted(&M::hasTheRectification),
      counted(&M::confirmed),
      counted(&M::timeout),
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportListBottomCell::configRepairCellData(const PLReportFormExcelRepairModel* model,
                                                          int64_t index) {
  using M = PLReportFormExcelRepairModel;
  // Index 6 is computed by averageProcessingTime(); the last two columns stay in the table as "-"
  // so that indexes 7 and 8 still overwrite a reused cell's text.
  static const Total<M> kColumns[] = {
      counted(&M::unfinishedNum),
      counted(&M::offTheStocksNum),
      notSummed<M>(),
      counted(&M::noProcessingNum),
      counted(&M::haveEvaluationNum),
      counted(&M::hasATimeoutNum),
      countedReading(&M::averageProcessingTime),
      notSummed<M>(),
      notSummed<M>(),
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportListBottomCell::configComplaintCell(
    const PLReportFormExcelComplaintModel* model, int64_t index) {
  using M = PLReportFormExcelComplaintModel;
  // Six columns, with the computed average at index 4. The layout differs from the repair table,
  // so an index cannot be carried over between the two.
  static const Total<M> kColumns[] = {
      counted(&M::unfinishedNum),
      counted(&M::offTheStocksNum),
      notSummed<M>(),
      counted(&M::hasATimeoutNum),
      countedReading(&M::averageProcessingTime),
      notSummed<M>(),
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportListBottomCell::configPerformanceCell(
    const PLReportFormExcelPerformanceModel* model, int64_t index) {
  using M = PLReportFormExcelPerformanceModel;
  // The Fallback entries are written out in braces because the helpers above make just Counted and
  // NotSummed ones. For index 2, the text "(null)" shows as "0", while at index 0 it would show
  // unchanged.
  static const Total<M> kColumns[] = {
      counted(&M::unfinishedNum),
      counted(&M::offTheStocksNum),
      {Rule::Fallback, &M::abnormalShutdownNum, nullptr},
      counted(&M::noProcessingNum),
      {Rule::Fallback, &M::hasATimeoutNum, nullptr},
      {Rule::Fallback, nullptr, &M::averageProcessingTime},
      notSummed<M>(),
      notSummed<M>(),
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportListBottomCell::configCellData(
    const PLReportFormExcelSupplierTotalModel* model, int64_t index) {
  using M = PLReportFormExcelSupplierTotalModel;
  // Here index 2 is a summed column, unlike in the tables that hold "-" there.
  static const Total<M> kColumns[] = {
      counted(&M::unfinishedNum),
      counted(&M::offTheStocksNum),
      counted(&M::hasATimeoutNum),
      countedReading(&M::averageProcessingTime),
      notSummed<M>(),
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportListBottomCell::configDefectCell(const PLReportFormExcelDefectModel* model,
                                                      int64_t index) {
  using M = PLReportFormExcelDefectModel;
  // With AsItCame an absent total leaves the label blank, and an empty one does too, instead of
  // "0". The omitted third member keeps its null default, so these columns are read from stored
  // texts.
  static const Total<M> kColumns[] = {
      {Rule::AsItCame, &M::door},
      {Rule::AsItCame, &M::electricalFacilities},
      {Rule::AsItCame, &M::wallSpace},
      {Rule::AsItCame, &M::woodFloor},
      {Rule::AsItCame, &M::tile},
      {Rule::AsItCame, &M::window},
      {Rule::AsItCame, &M::hardwareFitting},
      {Rule::AsItCame, &M::cupboard},
      {Rule::AsItCame, &M::sanitaryAppliance},
  };
  show(*cellNameLab_, kColumns, model, index);
}
