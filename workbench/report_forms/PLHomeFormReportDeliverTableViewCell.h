#pragma once
// A row of the chart lists of the delivery, repair and complaint reports: a grey top strip, an
// icon and a title, and under them one chart of the row's measure (columns or a point line) that
// scrolls sideways when it has more than four entries. Each configure operation picks the
// measure, title, icon and chart kind from the row index and builds a new chart; an empty or
// absent list shows the "暂无数据，稍后再试" placeholder instead. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "workbench/report_forms/PLPLReportFormChartComeAcrossModel.h"
#include "workbench/report_forms/PLReportFormChartComplainModel.h"
#include "workbench/report_forms/PLReportFormChartRepairModel.h"

class PLHomeFormReportDeliverTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeFormReportDeliverTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "");
  ~PLHomeFormReportDeliverTableViewCell() override;

  ui::ImageView& leftCircleView() const { return *leftCircleView_; }
  ui::Label& headerLab() const { return *headerLab_; }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  ui::View& bgContentView() const { return *bgContentView_; }
  // The placeholder, made on first use.
  PLNoContentInfromationView& noContentView();

  // Rows 0 to 2: delivered households, defects per household, actual delivery rate.
  void cellContentData(const PLPLReportFormChartComeAcrossModel& model, int64_t index);
  // Rows 0 to 3: repairs, close rate, average handling time, activated orders.
  void repairContentData(const PLReportFormChartRepairModel& model, int64_t index);
  // Rows 0 and 1: complaints, close rate.
  void complaintContentData(const PLReportFormChartComplainModel& model, int64_t index);
  // Puts the placeholder into the content, as large as the scroll area.
  void addNoContentSubView();

  void layoutSubviews() override;

  // One row of the table of measures.
  struct Row {
    const char* icon;
    const char* title;
    bool columns;            // column chart; otherwise point-line
    double chartHeight;      // the height it is shown at
    const char* lineColour;  // point-line only; nullptr keeps the chart's own
    bool hideAxisCaptions;   // point-line only
  };

 private:
  using List = std::optional<std::vector<PLReportFormChartItemModel>>;
  void configure(const Row* row, const List& list);

  std::shared_ptr<ui::ImageView> leftCircleView_;
  std::shared_ptr<ui::Label> headerLab_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> bgContentView_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  std::shared_ptr<ui::View> chart_;  // the chart shown, if any
  double chartWidth_ = 0;
  double chartHeight_ = 0;
};
