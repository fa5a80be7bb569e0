#pragma once
// A value cell of the report grid, also the header row's cell: a centred 12-point label, a sort
// marker just right of the label (no image at creation), and light grey grid lines 0.5 wide
// along the right and bottom edges. The configure operations set only the label's text. Main
// thread only.
#include <cstdint>
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"

class PLHomeFormReportContentCollectionViewCell : public ui::CollectionViewCell {
 public:
  explicit PLHomeFormReportContentCollectionViewCell(const ui::Rect& frame = ui::Rect());

  ui::Label& cellNameLab() const { return *cellNameLab_; }
  ui::ImageView& descImgView() const { return *descImgView_; }
  ui::View& rightLineView() const { return *rightLineView_; }
  ui::View& bottomLineView() const { return *bottomLineView_; }

  // One grid value of an engineer's row, by column: 0 to 4 and 7 the texts of unfinished,
  // finished, closed abnormally, set aside, overdue and satisfaction; 5 the average time ("%g" of
  // its single-precision value); 6 the close rate ("35%", "0%" when absent). Another column
  // leaves the label as it is.
  void configPerformanceData(const PLReportFormExcelPerformanceModel& model, int64_t index);
  // One grid value of a supplier's row: 0 to 2 unfinished, finished, overdue; 3 the average
  // time; 4 the close rate, as above.
  void configSupplierData(const PLReportFormExcelSupplierModel& model, int64_t index);

  // The grid's texts of an average and a rate field's reading.
  static std::string averageText(const std::optional<std::string>& reading);
  static std::string rateText(const std::optional<std::string>& reading);

 private:
  std::shared_ptr<ui::Label> cellNameLab_;
  std::shared_ptr<ui::ImageView> descImgView_;
  std::shared_ptr<ui::View> rightLineView_;
  std::shared_ptr<ui::View> bottomLineView_;
};
