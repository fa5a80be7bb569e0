#pragma once
// The customers a customer recommended successfully: one row per bought room with up to three of
// its buyers ("name | phone"). Loads once when the view loads, with the loading indicator; an
// empty answer shows "该客户暂无成功推荐记录", a failure toasts and offers a retry on the empty
// state. Built in code only. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomeRecommendResultModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLUserPortraitRecommendViewController : public PLRootBackViewController {
 public:
  PLUserPortraitRecommendViewController();
  ~PLUserPortraitRecommendViewController() override;

  const std::vector<PLHomeRecommendResultModel>& listDatas() const { return listDatas_; }
  void setListDatas(std::vector<PLHomeRecommendResultModel> rows) { listDatas_ = std::move(rows); }
  // The customer whose recommendations are listed; set before the screen is shown.
  const std::string& customId() const { return customId_; }
  void setCustomId(std::string id) { customId_ = std::move(id); }
  ui::TableView& listTableView() const { return *listTableView_; }

  void viewDidLoad() override;
  void loadRecommendations();

  // The buyers' lines of a row: at most three "name | phone", the phone at the name's position
  // ("" when there are fewer phones); "" without a name.
  static std::string buyerLines(const PLHomeRecommendResultModel& row);
  // 103 for up to one phone, 17 more per further phone up to three.
  static double rowHeight(const PLHomeRecommendResultModel& row);

 private:
  class Table;
  friend class Table;

  void loaded(std::vector<PLHomeRecommendResultModel> rows);
  void failed(const std::string& message);

  std::shared_ptr<ui::TableView> listTableView_;
  std::vector<PLHomeRecommendResultModel> listDatas_;
  std::string customId_;
  std::shared_ptr<Table> table_;
};
