#pragma once
// For now a stand-in for the search-and-select screen of the list filters: an empty screen that
// keeps its set-up (to-do side, project, stage, the marked ids, the choice mode and the kind of
// list), for the filters that open it. handBack() does what its confirm will do: hands the chosen
// records to the result block and closes the screen. The screen itself comes with its feature.
// Registered in the class registry as "PLSelectionWithOutNetViewController". Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/list/records/PLNameSfidListModel.h"
#include "platform/ui/ViewController.h"

class PLSelectionWithOutNetViewController : public ui::ViewController {
 public:
  using Records = std::vector<std::shared_ptr<PLNameSfidListModel>>;
  using LastBlockBack = std::function<void(const Records& chosen)>;

  bool isToDo() const { return isToDo_; }
  void setIsToDo(bool value) { isToDo_ = value; }
  std::int64_t projectId() const { return projectId_; }
  void setProjectId(std::int64_t value) { projectId_ = value; }
  std::int64_t stageId() const { return stageId_; }
  void setStageId(std::int64_t value) { stageId_ = value; }
  // The ids shown as chosen, multiple choice, the kind of list (0 responsible parties, 1
  // projects, 2 stages, 3 buildings) and the block that gets the chosen records.
  void setMarkInfo(std::vector<std::string> markInfo, bool isSupportMuiltple, std::int64_t type,
                   LastBlockBack lastBlockBack);
  const std::vector<std::string>& markInfo() const { return markInfo_; }
  bool isSupportMuiltple() const { return isSupportMuiltple_; }
  std::int64_t type() const { return type_; }

  // The confirm: the block gets the records, then the screen goes, with the navigation
  // controller holding it.
  void handBack(const Records& chosen);

  void viewDidLoad() override;

 private:
  bool isToDo_ = false;
  std::int64_t projectId_ = 0;
  std::int64_t stageId_ = 0;
  std::vector<std::string> markInfo_;
  bool isSupportMuiltple_ = false;
  std::int64_t type_ = 0;
  LastBlockBack lastBlockBack_;
};
