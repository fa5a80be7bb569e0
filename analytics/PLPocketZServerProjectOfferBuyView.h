#pragma once
// The card of one section of the served-project overview: for now a white card with a table of
// the nine property-kind figures (55 points a row), or, when the record has no rooms in that
// state (no `roomStatusNum`, or 0), an empty state ("no_taskList", "还没有相应类型的房间") in its
// place. Built in code only; made with std::make_shared (its table's data source is the view).
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "analytics/PLHomePockertZServerProjectModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLPocketZServerProjectOfferBuyView final : public ui::View,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  PLPocketZServerProjectOfferBuyView();

  const std::shared_ptr<PLHomePockertZServerProjectModel>& itemsData() const { return itemsData_; }
  // Null stands for an empty record.
  void setItemsData(std::shared_ptr<PLHomePockertZServerProjectModel> record);

  // Null until the view is first placed or given a record.
  ui::TableView* tableView() const { return tableView_.get(); }
  ui::View* emptyView() const { return emptyView_.get(); }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didMoveToSuperview() override;

 private:
  void build();

  std::shared_ptr<PLHomePockertZServerProjectModel> itemsData_ =
      PLHomePockertZServerProjectModel::model();
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> emptyView_;
  bool built_ = false;
};
