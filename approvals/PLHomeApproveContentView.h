#pragma once
// One list of the approval centre home: its rows as cards, each followed by a gap, or an empty
// state when there are none. A card's approve button calls clickCallBack with the view's kind and
// the row's orderId; nothing else in the list acts. The owner builds it once (configUI), then sets
// dataSource and reloads tableView whenever its rows change, and manages the table's load-more
// footer itself. Built in code only. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "quotes/PLHomeApproveCommonModel.h"

class PLHomeApproveContentView : public ui::View {
 public:
  using Rows = std::vector<std::shared_ptr<PLHomeApproveCommonModel>>;
  using ClickCallBack = std::function<void(std::int64_t type, std::int64_t orderId)>;

  static constexpr double kCardHeight = 111;
  static constexpr double kGapHeight = 10;

  explicit PLHomeApproveContentView(const ui::Rect& frame = ui::Rect());
  ~PLHomeApproveContentView() override;

  // Made on first use.
  const std::shared_ptr<ui::TableView>& tableView();
  const std::shared_ptr<ui::View>& noDataView();

  const std::optional<Rows>& dataSource() const { return dataSource_; }
  // Shows the table only when there are rows, the empty state only when there are none.
  void setDataSource(std::optional<Rows> rows);
  // 0 problem transfers, any other value settlement quotes.
  std::int64_t type() const { return type_; }
  void setType(std::int64_t type) { type_ = type; }
  const ClickCallBack& clickCallBack() const { return clickCallBack_; }
  void setClickCallBack(ClickCallBack callBack) { clickCallBack_ = std::move(callBack); }

  virtual void configUI();

 private:
  class Table;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noDataView_;
  std::optional<Rows> dataSource_;
  std::int64_t type_ = 0;
  ClickCallBack clickCallBack_;
  std::shared_ptr<Table> table_;
};
