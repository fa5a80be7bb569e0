#include "workbench/report_forms/PLHomeFormReportListBottomCell.h"

#include <optional>
#include <string>

#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

namespace {

constexpr const char* kNotSummed = "-";

// A counted total: its text, "0" when absent or empty.
std::string counted(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : std::string("0");
}

// A field of a record that may be absent.
template <typename Record>
std::optional<std::string> fieldOf(const Record* model,
                                   std::optional<std::string> Record::*member) {
  return model ? model->*member : std::nullopt;
}

template <typename Record, typename Reading>
std::optional<std::string> readingOf(const Record* model, Reading reading) {
  return model ? (model->*reading)() : std::nullopt;
}

}  // namespace

PLHomeFormReportListBottomCell::PLHomeFormReportListBottomCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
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
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelModel;
  switch (index) {
    case 0:
      return cellNameLab_->setText(counted(fieldOf(model, &M::plannedDelivery)));
    case 1:
      return cellNameLab_->setText(counted(fieldOf(model, &M::delivered)));
    case 2:
      return cellNameLab_->setText(kNotSummed);
    case 3:
      return cellNameLab_->setText(counted(readingOf(model, &M::defects)));
    case 4:
      return cellNameLab_->setText(counted(fieldOf(model, &M::afterRectification)));
    case 5:
      return cellNameLab_->setText(counted(fieldOf(model, &M::hasTheRectification)));
    case 6:
      return cellNameLab_->setText(counted(fieldOf(model, &M::confirmed)));
    case 7:
      return cellNameLab_->setText(counted(fieldOf(model, &M::timeout)));
    default:
      return;
  }
}

void PLHomeFormReportListBottomCell::configRepairCellData(const PLReportFormExcelRepairModel* model,
                                                          int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelRepairModel;
  switch (index) {
    case 0:
      return cellNameLab_->setText(counted(fieldOf(model, &M::unfinishedNum)));
    case 1:
      return cellNameLab_->setText(counted(fieldOf(model, &M::offTheStocksNum)));
    case 2:
    case 7:
    case 8:
      return cellNameLab_->setText(kNotSummed);
    case 3:
      return cellNameLab_->setText(counted(fieldOf(model, &M::noProcessingNum)));
    case 4:
      return cellNameLab_->setText(counted(fieldOf(model, &M::haveEvaluationNum)));
    case 5:
      return cellNameLab_->setText(counted(fieldOf(model, &M::hasATimeoutNum)));
    case 6:
      return cellNameLab_->setText(counted(readingOf(model, &M::averageProcessingTime)));
    default:
      return;
  }
}

void PLHomeFormReportListBottomCell::configComplaintCell(
    const PLReportFormExcelComplaintModel* model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelComplaintModel;
  switch (index) {
    case 0:
      return cellNameLab_->setText(counted(fieldOf(model, &M::unfinishedNum)));
    case 1:
      return cellNameLab_->setText(counted(fieldOf(model, &M::offTheStocksNum)));
    case 2:
    case 5:
      return cellNameLab_->setText(kNotSummed);
    case 3:
      return cellNameLab_->setText(counted(fieldOf(model, &M::hasATimeoutNum)));
    case 4:
      return cellNameLab_->setText(counted(readingOf(model, &M::averageProcessingTime)));
    default:
      return;
  }
}

void PLHomeFormReportListBottomCell::configPerformanceCell(
    const PLReportFormExcelPerformanceModel* model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelPerformanceModel;
  // These columns take the fallback rule that also catches a "(null)" text.
  auto orZero = [](const std::optional<std::string>& text) {
    return PLStringOrDefault(text, std::string("0"));
  };
  switch (index) {
    case 0:
      return cellNameLab_->setText(counted(fieldOf(model, &M::unfinishedNum)));
    case 1:
      return cellNameLab_->setText(counted(fieldOf(model, &M::offTheStocksNum)));
    case 2:
      return cellNameLab_->setText(orZero(fieldOf(model, &M::abnormalShutdownNum)));
    case 3:
      return cellNameLab_->setText(counted(fieldOf(model, &M::noProcessingNum)));
    case 4:
      return cellNameLab_->setText(orZero(fieldOf(model, &M::hasATimeoutNum)));
    case 5:
      return cellNameLab_->setText(orZero(readingOf(model, &M::averageProcessingTime)));
    case 6:
    case 7:
      return cellNameLab_->setText(kNotSummed);
    default:
      return;
  }
}

void PLHomeFormReportListBottomCell::configCellData(
    const PLReportFormExcelSupplierTotalModel* model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelSupplierTotalModel;
  switch (index) {
    case 0:
      return cellNameLab_->setText(counted(fieldOf(model, &M::unfinishedNum)));
    case 1:
      return cellNameLab_->setText(counted(fieldOf(model, &M::offTheStocksNum)));
    case 2:
      return cellNameLab_->setText(counted(fieldOf(model, &M::hasATimeoutNum)));
    case 3:
      return cellNameLab_->setText(counted(readingOf(model, &M::averageProcessingTime)));
    case 4:
      return cellNameLab_->setText(kNotSummed);
    default:
      return;
  }
}

void PLHomeFormReportListBottomCell::configDefectCell(const PLReportFormExcelDefectModel* model,
                                                      int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  using M = PLReportFormExcelDefectModel;
  static constexpr std::optional<std::string> M::*kColumns[] = {
      &M::door,   &M::electricalFacilities, &M::wallSpace, &M::woodFloor,         &M::tile,
      &M::window, &M::hardwareFitting,      &M::cupboard,  &M::sanitaryAppliance,
  };
  if (index < 0 || index >= static_cast<int64_t>(std::size(kColumns))) return;
  cellNameLab_->setText(fieldOf(model, kColumns[index]).value_or(""));
}
