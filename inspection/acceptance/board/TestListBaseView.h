#pragma once
// One period list of the board: a table of fixed rows, one figure row per problem kind with its
// count on the left and its share of the period's total on the right. Made by the board for a
// tab of its list container. Main thread only.
#include <memory>
#include <vector>

#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class TestListBaseView : public ui::View {
 public:
  TestListBaseView();
  ~TestListBaseView() override;

  ui::TableView& tableView() const { return *tableView_; }
  const std::vector<std::shared_ptr<PLUIBaseModel>>& dataSource() const { return dataSource_; }
  void setDataSource(std::vector<std::shared_ptr<PLUIBaseModel>> rows);

  void layoutSubviews() override;

 private:
  class Table;
  std::vector<std::shared_ptr<PLUIBaseModel>> dataSource_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<Table> table_;
};
