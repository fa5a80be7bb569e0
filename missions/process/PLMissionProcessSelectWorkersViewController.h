#pragma once
// The repair worker selection: the maintenance workers of the mission's repair party for its
// project stage, any number of them ticked, handed back as names and ids (each joined by ",")
// to the opener, which stores the ids as the dispatch's workers. Workers named by `selectArray`
// arrive ticked. From here a new worker can be added; the list then loads again, and only the
// latest load's answer is shown. Made from the storyboard "MissonProcess" with the identifier
// "PLMissionProcessSelectWorkersViewController". Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "missions/process/PLMissionProcessHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLMissionProcessSelectWorkersViewController : public PLRootBackViewController,
                                                    public ui::TableViewDataSource,
                                                    public ui::TableViewDelegate {
 public:
  using Workers = PLMissionProcessHandle::Workers;
  using SelectBlock = std::function<void(const std::string& names, const std::string& ids)>;

  static constexpr const char* kAddWorkerSegue = "PLMissionAddNewWorkerViewController";
  static constexpr const char* kNoWorkerText = "呀，暂无维修工人";
  static constexpr double kRowHeight = 56;
  static constexpr double kButtonHeight = 50;

  PLMissionProcessSelectWorkersViewController();
  ~PLMissionProcessSelectWorkersViewController() override;

  // ---- set by the opener ----
  std::string selectArray;
  std::string repairID;
  std::string repairName;
  std::string stageId;
  std::string stageName;
  std::string companyId;
  std::string posProductionIds;
  SelectBlock selectBlock;

  // ---- state ----
  const Workers& dataArray() const { return dataArray_; }
  const std::optional<std::string>& errorMsg() const { return errorMsg_; }
  std::shared_ptr<PLMissionProcessHandle> handel();
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  const std::shared_ptr<ui::Button>& addButton() const { return addButton_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- reactions ----
  void addNewWorker();
  void subWorkers();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

  // ---- requests ----
  void handleData();

 private:
  void reloadTable();
  void updateConfirmButton();
  void workersArrived(std::uint64_t serial);
  void workersFailed(std::uint64_t serial, const std::optional<std::string>& text);

  Workers dataArray_;
  std::optional<std::string> errorMsg_;
  std::shared_ptr<PLMissionProcessHandle> handel_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<ui::Button> addButton_;
  // Numbers the loads: an answer counts only while its load is the latest.
  std::uint64_t loadSerial_ = 0;
};
