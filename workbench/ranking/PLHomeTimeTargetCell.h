#pragma once
// The home time targets by period: four tabs (week, month, quarter, year) over a pager of four
// period pages, one PLHomeTimeYearMonthWeakView each (tags 100 to 103). The tabs move the pager;
// a drag does not. From the interface file of its name; the owner hands in the four period
// records. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "manager_home/PLHomeOperationalIndicatorModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"

class PLHomeTimeTargetCell : public ui::TableViewCell, public ui::ScrollViewDelegate {
 public:
  static constexpr const char* kNibName = "PLHomeTimeTargetCell";
  // The tab buttons' tags, week first; the pages' tags, week first.
  static constexpr long kWeekTag = 11;
  static constexpr long kFirstPageTag = 100;

  PLHomeTimeTargetCell();
  ~PLHomeTimeTargetCell() override;
  void awakeFromNib() override;

  ui::ScrollView& scrollView() const { return *scrollView_; }
  ui::View& indexView() const { return *indexView_; }
  ui::Label& weekLabel() const { return *weekLabel_; }
  ui::Label& monthLabel() const { return *monthLabel_; }
  ui::Label& seasonLabel() const { return *seasonLabel_; }
  ui::Label& yearLabel() const { return *yearLabel_; }
  // 0 week, 1 month, 2 quarter, 3 year.
  int64_t selectedMenu() const { return selectedMenu_; }

  const std::vector<std::shared_ptr<PLHomeOperationalIndicatorModel>>& weekMonthYearArrary() const {
    return weekMonthYearArrary_;
  }
  // Week, month, quarter, year. Fewer than four records change nothing.
  void setWeekMonthYearArrary(std::vector<std::shared_ptr<PLHomeOperationalIndicatorModel>> models);

  // A tab's button (tags 11 to 14): moves to its period; the selected tab does nothing.
  void btnClick(const ui::Control& sender);

  void layoutSubviews() override;

 private:
  ui::Label& tabLabel(int64_t index) const;
  void placeIndexView();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> pagesView_;
  std::shared_ptr<ui::View> indexView_;
  std::shared_ptr<ui::Label> weekLabel_;
  std::shared_ptr<ui::Label> monthLabel_;
  std::shared_ptr<ui::Label> seasonLabel_;
  std::shared_ptr<ui::Label> yearLabel_;
  std::vector<std::shared_ptr<ui::Button>> tabButtons_;
  std::vector<std::shared_ptr<PLHomeOperationalIndicatorModel>> weekMonthYearArrary_;
  int64_t selectedMenu_ = 0;
};
