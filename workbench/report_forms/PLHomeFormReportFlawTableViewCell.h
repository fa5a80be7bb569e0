#pragma once
// A row of a top-10 ranking: a progress bar of the entry's count against the ranking's largest,
// the entry's name under the bar and its count at the right. An item without a name shows the
// "暂无数据，稍后再试" placeholder instead of the bar. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/os/Value.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "workbench/report_forms/PLPointBarChartView.h"

class PLHomeFormReportFlawTableViewCell : public ui::TableViewCell {
 public:
  explicit PLHomeFormReportFlawTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "");

  PLPointBarChartView& pointBarChart() const { return *pointBarChart_; }
  ui::Label& leftNameLab() const { return *leftNameLab_; }
  ui::Label& rightNumberLab() const { return *rightNumberLab_; }
  // The placeholder, made on first use.
  PLNoContentInfromationView& noContentView();

  // 0: the positions ranking (green bar); anything else: the products ranking (blue bar).
  uint64_t colorType() const { return colorType_; }
  void setColorType(uint64_t type) { colorType_ = type; }
  // {"title": name, "value": count as text, "max": the ranking's largest count}.
  void setItemModel(const os::Value& item);

 private:
  std::shared_ptr<PLPointBarChartView> pointBarChart_;
  std::shared_ptr<ui::Label> leftNameLab_;
  std::shared_ptr<ui::Label> rightNumberLab_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  uint64_t colorType_ = 0;
};
