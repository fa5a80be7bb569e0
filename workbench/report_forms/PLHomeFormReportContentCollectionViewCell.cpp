#include "workbench/report_forms/PLHomeFormReportContentCollectionViewCell.h"

#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "workbench/report_forms/PLReportFormGridStyle.h"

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
  const float value = reading ? static_cast<float>(os::textDoubleValue(*reading)) : 0.0f;
  return os::format("%g", static_cast<double>(value));
}

std::string PLHomeFormReportContentCollectionViewCell::rateText(
    const std::optional<std::string>& reading) {
  return reading ? os::format("%@%%", *reading) : std::string("0%");
}

void PLHomeFormReportContentCollectionViewCell::configPerformanceData(
    const PLReportFormExcelPerformanceModel& model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  switch (index) {
    case 0:
      cellNameLab_->setText(model.unfinishedNum.value_or(""));
      break;
    case 1:
      cellNameLab_->setText(model.offTheStocksNum.value_or(""));
      break;
    case 2:
      cellNameLab_->setText(model.abnormalShutdownNum.value_or(""));
      break;
    case 3:
      cellNameLab_->setText(model.noProcessingNum.value_or(""));
      break;
    case 4:
      cellNameLab_->setText(model.hasATimeoutNum.value_or(""));
      break;
    case 5:
      cellNameLab_->setText(averageText(model.averageProcessingTime()));
      break;
    case 6:
      cellNameLab_->setText(rateText(model.shutdownRate()));
      break;
    case 7:
      cellNameLab_->setText(model.satisfaction().value_or(""));
      break;
    default:
      break;
  }
}

void PLHomeFormReportContentCollectionViewCell::configSupplierData(
    const PLReportFormExcelSupplierModel& model, int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  switch (index) {
    case 0:
      cellNameLab_->setText(model.unfinishedNum.value_or(""));
      break;
    case 1:
      cellNameLab_->setText(model.offTheStocksNum.value_or(""));
      break;
    case 2:
      cellNameLab_->setText(model.hasATimeoutNum.value_or(""));
      break;
    case 3:
      cellNameLab_->setText(averageText(model.averageProcessingTime()));
      break;
    case 4:
      cellNameLab_->setText(rateText(model.shutdownRate()));
      break;
    default:
      break;
  }
}
