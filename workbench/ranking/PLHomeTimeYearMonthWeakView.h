#pragma once
// One period page of the home time-target cell: a fixed table of the four indicator groups of one
// period's record (house repairs, complaints, satisfaction, activation), each a "weakcell" row.
// The table neither scrolls nor draws separators and clips to the page. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "manager_home/PLHomeOperationalIndicatorModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLHomeTimeYearMonthWeakView : public ui::View,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  PLHomeTimeYearMonthWeakView();
  explicit PLHomeTimeYearMonthWeakView(const ui::Rect& frame);

  const std::shared_ptr<PLHomeOperationalIndicatorModel>& homeOperationModel() const {
    return homeOperationModel_;
  }
  // Stores the record and reloads the four rows.
  void setHomeOperationModel(std::shared_ptr<PLHomeOperationalIndicatorModel> model);

  // Made on first use.
  ui::TableView& tableView();

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<PLHomeOperationalIndicatorModel> homeOperationModel_;
  std::shared_ptr<ui::TableView> tableView_;
};
