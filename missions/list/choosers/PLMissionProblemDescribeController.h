#pragma once
// The position, part and problem chooser of the mission screens: up to three levels picked from
// the server's lists for the mission's room (kinds 2 and 6 use all three, every other kind stops
// at the part). A level selector on the left moves back to an earlier level, or forward to one
// that shows a choice; choosing a row takes it and opens the next level, or completes the choice:
// the delegate gets the result and the screen pops. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/records/PLMissionProblemDescribleRoomModel.h"
#include "missions/list/choosers/PLMissionProblemDescribeHandel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLFloorButoonView.h"

// The chooser's result: "positionModel", "posproductionModel", "problemModel", "positionArray",
// "posproductionArray", "problemArray", in this order, ending at the first missing choice (the
// problem ones only for three-level kinds). Openers hand it back as lastSelectDic.
struct PLMissionProblemDescribeResult {
  using Row = std::shared_ptr<PLMissionProblemDescribleRoomModel>;
  using Rows = PLMissionProblemDescribeHandel::Rows;
  std::vector<std::pair<std::string, std::variant<Row, Rows>>> entries;

  bool empty() const { return entries.empty(); }
  std::vector<std::string> keys() const;
  Row model(const std::string& key) const;
  Rows array(const std::string& key) const;
};

class PLMissionProblemDescribeResultDelegate {
 public:
  virtual ~PLMissionProblemDescribeResultDelegate() = default;
  // Optional: the default takes nothing.
  virtual void problemHasCompletedSelectionResultsDictionary(
      const PLMissionProblemDescribeResult& result) {
    (void)result;
  }
};

class PLMissionProblemDescribeController : public PLRootBackViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate {
 public:
  using Row = PLMissionProblemDescribeResult::Row;

  std::weak_ptr<PLMissionProblemDescribeResultDelegate> pldelegte;
  // 2 and 6 use all three levels; sent as "PT0" and the number.
  std::uint64_t problemDescribeType = 0;
  std::optional<std::string> roomId;
  std::optional<std::string> projectId;
  bool isEditMission = false;
  PLMissionProblemDescribeResult lastSelectDic;

  const std::optional<std::string>& navTitle() const { return navTitle_; }
  void setNavTitle(std::optional<std::string> title);
  // The level shown: 0 position, 1 part, 2 problem.
  std::uint64_t type() const { return type_; }
  const Row& positionModel() const { return positionModel_; }
  const Row& posproductionModel() const { return posproductionModel_; }
  const Row& problemModel() const { return problemModel_; }
  const std::shared_ptr<PLMissionProblemDescribeHandel>& probelmHandel();
  const std::shared_ptr<PLFloorButoonView>& leftView() const { return leftView_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  bool hasThreeLevels() const { return problemDescribeType == 2 || problemDescribeType == 6; }
  bool isBuilderSideEditor() const;
  void setupUI();
  void restoreLastSelection();
  void setStepTitle(std::size_t step, const std::string& title);
  const PLMissionProblemDescribeHandel::Rows& listOfLevel(std::uint64_t level);
  void moveToLevel(std::uint64_t level);
  void complete();
  PLMissionProblemDescribeResult result() const;
  std::string typeText() const;

  void configPositionData();
  void configPositionWithProduct();
  void productionGetProblem();
  void requestPositionDataWithAnimation();
  void requestPoproductionDataWithAnimation();
  void requestProblemDataWithAnimation();
  PLMissionProblemDescribeHandel::Done reloadAfterLoad(std::function<void()> keep);

  std::optional<std::string> navTitle_;
  std::uint64_t type_ = 0;
  Row positionModel_;
  Row posproductionModel_;
  Row problemModel_;
  PLMissionProblemDescribeHandel::Rows showArray_;
  std::shared_ptr<PLFloorButoonView> leftView_;
  std::shared_ptr<ui::View> middleLine_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLMissionProblemDescribeHandel> probelmHandel_;
};
