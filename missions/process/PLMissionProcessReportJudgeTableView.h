#pragma once
// The worker rating: one row per worker with a star bar per evaluation dimension (the first
// worker's ratings give the dimensions). Editable on the report form, read-only on the result
// screen. Without dimensions or workers it has no rows and a footer placeholder whose tap asks
// for them again (noMould). Its own data source and delegate. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "missions/process/PLMissionWorkerLatitudeModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLMissionProcessReportJudgeTableView : public ui::TableView,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate {
 public:
  using Workers = std::vector<std::shared_ptr<PLMissionMaintenanceWokersModel>>;
  using Ratings = std::vector<std::shared_ptr<PLMissionWorkerLatitudeModel>>;
  using RateChanged = std::function<void(const std::shared_ptr<PLMissionWorkerLatitudeModel>&)>;

  static constexpr const char* kNoneText = "纬度数据请求失败,点击重新获取";

  // The table is its own data source, so it is made through this.
  static std::shared_ptr<PLMissionProcessReportJudgeTableView> make(const ui::Rect& frame = {});
  explicit PLMissionProcessReportJudgeTableView(const ui::Rect& frame);
  ~PLMissionProcessReportJudgeTableView() override;

  const Workers& dataArray() const { return dataArray_; }
  // Stores the workers, takes the dimensions from the first one, sizes the rows and reloads.
  void setDataArray(Workers workers);
  const Ratings& evaluateInfos() const { return evaluateInfos_; }
  // (46 × dimensions + 82) × workers; 0 without either.
  double getHeight() const;
  bool couldClick() const { return couldClick_; }
  void setCouldClick(bool could) { couldClick_ = could; }
  void setNoMould(std::function<void()> block) { noMould_ = std::move(block); }
  void setDidChangeStarRate(RateChanged block) { didChangeStarRate_ = std::move(block); }
  // The placeholder of an empty rating, in its failure state; built on first read.
  std::shared_ptr<PLNoContentInfromationView> noneView();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;

 private:
  bool hasRows() const { return !evaluateInfos_.empty() && !dataArray_.empty(); }
  double rowHeight() const;

  Workers dataArray_;
  Ratings evaluateInfos_;
  bool couldClick_ = false;
  std::function<void()> noMould_;
  RateChanged didChangeStarRate_;
  std::shared_ptr<PLNoContentInfromationView> noneView_;
};
