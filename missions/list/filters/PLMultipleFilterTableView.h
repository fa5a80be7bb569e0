#pragma once
// The combined filter of a mission list, in eight fixed rows: created and finished time ranges,
// tags, request sources, responsible parties, project, stage and buildings. While the filter panel
// is open the table edits a working copy of these choices; getMultipleFilteredModel() writes them
// all into the list's filter body at once, on the panel's confirm. Responsible parties, project,
// stage and buildings are picked on the search-and-select screen, presented on the owning list
// screen. Create with make(); it is its own data source and delegate. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLMissionListFilterResultModel.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

class PLMultipleFilterTableView : public ui::TableView,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  using Texts = std::vector<std::string>;
  using Records = std::vector<std::shared_ptr<PLNameSfidListModel>>;

  enum Row : int64_t {
    kCreatedTimeRow = 0,
    kFinishedTimeRow = 1,
    kTagRow = 2,
    kSourceRow = 3,
    kBuilderRow = 4,
    kProjectRow = 5,
    kStageRow = 6,
    kBuildingRow = 7,
    kRowCount = 8,
  };

  // markType: the company grabs orders (adds the tag option "抢单").
  static std::shared_ptr<PLMultipleFilterTableView> make(const ui::Rect& frame,
                                                         ui::TableViewStyle style, bool markType);
  PLMultipleFilterTableView(const ui::Rect& frame, ui::TableViewStyle style, bool markType);

  // Keeps the body and the reset flag, fills the working copy (cleared on a reset, else from the
  // body) and reloads.
  void showTableWithData(std::shared_ptr<PLHaveDoneListRequestModel> requestModel,
                         bool lastResetClicked);
  // Writes the working copy into the body and returns the body.
  std::shared_ptr<PLHaveDoneListRequestModel> getMultipleFilteredModel();

  // The owning list screen (a MissionListScreen tells the side); held weakly, as the screen holds
  // the panel holding this table.
  void setVc(const std::shared_ptr<ui::ViewController>& vc) { vc_ = vc; }
  std::shared_ptr<ui::ViewController> vc() const { return vc_.lock(); }
  void setResult(const std::shared_ptr<PLMissionListFilterResultModel>& result) {
    result_ = result;
  }
  std::shared_ptr<PLMissionListFilterResultModel> result() const { return result_.lock(); }

  // Opens the chooser of a row (4 to 7) and takes its answer.
  void getProjectsOrBuildersWithInteger(int64_t row);
  void dealChoosedProjectBuilder(const Records& chosen, int64_t row);

  const std::shared_ptr<PLHaveDoneListRequestModel>& requestModel() const { return requestModel_; }
  bool shouldReset() const { return shouldReset_; }
  // The tag options, then the request-source options.
  const std::vector<Texts>& markSourceArray() const { return markSourceArray_; }
  const std::optional<std::string>& startTime() const { return startTime_; }
  const std::optional<std::string>& endTime() const { return endTime_; }
  const std::optional<std::string>& finishedStartTime() const { return finishedStartTime_; }
  const std::optional<std::string>& finishedEndTime() const { return finishedEndTime_; }
  const Texts& sourceSummary() const { return sourceSummary_; }
  const Texts& markArray() const { return markArray_; }
  const Texts& buliderSfidArray() const { return buliderSfidArray_; }
  const Texts& projectSfidArray() const { return projectSfidArray_; }
  const Texts& stageSfidArray() const { return stageSfidArray_; }
  const Texts& buildingSfidArray() const { return buildingSfidArray_; }
  const std::optional<std::string>& buliderNames() const { return buliderNames_; }
  const std::optional<std::string>& projectNames() const { return projectNames_; }
  const std::optional<std::string>& stageNames() const { return stageNames_; }
  const std::optional<std::string>& buildingNames() const { return buildingNames_; }

  using ui::TableView::cellForRowAtIndexPath;
  using ui::TableView::numberOfRowsInSection;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  bool isTodo() const;
  void configureTimeCell(ui::TableViewCell& cell, int64_t row);
  void configureGridCell(ui::TableViewCell& cell, int64_t row);
  void configureChoiceCell(ui::TableViewCell& cell, int64_t row);

  std::shared_ptr<PLHaveDoneListRequestModel> requestModel_;
  bool shouldReset_ = false;
  std::weak_ptr<ui::ViewController> vc_;
  std::weak_ptr<PLMissionListFilterResultModel> result_;
  std::vector<Texts> markSourceArray_;
  std::optional<std::string> startTime_;
  std::optional<std::string> endTime_;
  std::optional<std::string> finishedStartTime_;
  std::optional<std::string> finishedEndTime_;
  Texts sourceSummary_;
  Texts markArray_;
  Texts buliderSfidArray_;
  Texts projectSfidArray_;
  Texts stageSfidArray_;
  Texts buildingSfidArray_;
  std::optional<std::string> buliderNames_;
  std::optional<std::string> projectNames_;
  std::optional<std::string> stageNames_;
  std::optional<std::string> buildingNames_;
};
