/*
 * Builds a report grid cell and fills its label from a column number. Each configure method holds
 * a table that maps column numbers to model fields and a display form, and hands it to the shared
 * show template, which reads the field and formats it. The average and rate formatting sits in
 * public static functions, so a caller outside the grid can produce the same wording. The sort
 * marker and grid lines are laid out at construction and are not touched when data is set.
 */
#include "workbench/report_forms/PLHomeFormReportContentCollectionViewCell.h"

#include <optional>
#include <string>

#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

namespace {

// How a grid column shows its field: the text, an average ("%g" of its single-precision value)
// or a rate (the text and "%", "0%" when absent).
enum class Shown { Text, Average, Rate };

// One column's source in the row model R: either a data member or a const method. At least one
// must be set, and text wins if both are.
template <typename R>
struct GridValue {
  Shown shown;
  std::optional<std::string> R::*text = nullptr;
  std::optional<std::string> (R::*reading)() const = nullptr;
};

// N is deduced from the table, so the range check follows by itself when a column is added.
template <typename R, size_t N>
void show(ui::Label& label, const GridValue<R> (&columns)[N], const R& model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || index >= static_cast<int64_t>(N)) return;
  const GridValue<R>& column = columns[index];
  const std::optional<std::string> value =
      column.text ? model.*column.text : (model.*column.reading)();
  switch (column.shown) {
    case Shown::Average:
      return label.setText(PLHomeFormReportContentCollectionViewCell::averageText(value));
    case Shown::Rate:
      return label.setText(PLHomeFormReportContentCollectionViewCell::rateText(value));
    default:
      // An absent text becomes an empty label, so a reused cell does not keep its former value.
      return label.setText(value.value_or(""));
  }
}

}  // namespace

PLHomeFormReportContentCollectionViewCell::PLHomeFormReportContentCollectionViewCell(
    const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();

  cellNameLab_ = PLReportFormGridStyle::makeLabel();
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) { make.center().equalTo(content); });

  descImgView_ = std::make_shared<ui::ImageView>();
  content.addSubview(descImgView_);
  descImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cellNameLab_->rightAnchor());
    make.centerY().equalTo(cellNameLab_->centerYAnchor());
  });

  rightLineView_ = std::make_shared<ui::View>();
  rightLineView_->setBackgroundColor(PLReportFormGridStyle::lineGrey());
  content.addSubview(rightLineView_);
  rightLineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().right().equalTo(content);
    make.width().equalTo(0.5);
  });

  bottomLineView_ = std::make_shared<ui::View>();
  bottomLineView_->setBackgroundColor(rightLineView_->backgroundColor());
  content.addSubview(bottomLineView_);
  bottomLineView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().right().equalTo(content);
    make.height().equalTo(0.5);
  });
}

std::string PLHomeFormReportContentCollectionViewCell::averageText(
    const std::optional<std::string>& reading) {
  // "%g" keeps six significant digits and drops trailing zeros: "2.50" gives "2.5" and "12.34567"
  // gives "12.3457". An absent reading gives "0".
  const float value = reading ? static_cast<float>(os::textDoubleValue(*reading)) : 0.0f;
  return os::format("%g", static_cast<double>(value));
}

std::string PLHomeFormReportContentCollectionViewCell::rateText(
    const std::optional<std::string>& reading) {
  // The text is neither parsed nor rounded: "35.50" becomes "35.50%".
  return reading ? os::format("%@%%", *reading) : std::string("0%");
}

void PLHomeFormReportContentCollectionViewCell::configPerformanceData(
    const PLReportFormExcelPerformanceModel& model, int64_t index) {
  using M = PLReportFormExcelPerformanceModel;
  // The position in this table is the column number, so reordering entries moves values under
  // other headings. Entries read through a method pass nullptr for the data member first.
  static const GridValue<M> kColumns[] = {
      {Shown::Text, &M::unfinishedNum},
      {Shown::Text, &M::offTheStocksNum},
      {Shown::Text, &M::abnormalShutdownNum},
      {Shown::Text, &M::noProcessingNum},
      {Shown::Text, &M::hasATimeoutNum},
      {Shown::Average, nullptr, &M::averageProcessingTime},
      {Shown::Rate, nullptr, &M::shutdownRate},
      {Shown::Text, nullptr, &M::satisfaction},
  };
  show(*cellNameLab_, kColumns, model, index);
}

void PLHomeFormReportContentCollectionViewCell::configSupplierData(
    const PLReportFormExcelSupplierModel& model, int64_t index) {
  using M = PLReportFormExcelSupplierModel;
  // Without the abnormal, set-aside and satisfaction columns the average sits at 3 here, not at 5.
  static const GridValue<M> kColumns[] = {
      {Shown::Text, &M::unfinishedNum},
      {Shown::Text, &M::offTheStocksNum},
      {Shown::Text, &M::hasATimeoutNum},
      {Shown::Average, nullptr, &M::averageProcessingTime},
      {Shown::Rate, nullptr, &M::shutdownRate},
  };
  show(*cellNameLab_, kColumns, model, index);
}
