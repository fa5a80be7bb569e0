#pragma once
// The property chooser: a place picked step by step, company (governors only), project, stage,
// building, unit, floor and room. Each level's list loads when the level above is chosen; the
// step column on the left goes back to an earlier level, or forward to one that shows a choice.
// Governors see the companies in sections under their index key, with a side index; at the
// project level a search bar filters the projects by name. A choice at the last level (or the
// "不限" row of viewType 2) completes: the delegate gets the result, and with penetrateType 0 or 1
// the screen pops (1 also stores the choice as the property-file history).
//
// Openers set the public settings before the screen loads. Main thread only; the service's
// blocks come back there, and a reply replaces its own level's list whatever level is shown.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/choosers/PLMissionChoosePropertyHandle.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/ui/SearchController.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLFloorButoonView.h"

class PLPropertySearchResultsViewController;

// The chooser's result: the chosen records under "companyModel" … "roomModel", the lists as
// shown under "companyArray" (company groups) and "projectArray" … "roomArray", "reportRange",
// and "lastIndex" (the level it completed at; only for a chooser that ends at the stage). A
// level whose record or list is not set has no key. Openers hand it back as lastSelectDic.
struct PLMissionChoosePropertyResult {
  using Row = std::shared_ptr<PLMissionPropertyInfoModel>;
  using Rows = PLMissionChoosePropertyHandle::Rows;
  using Groups = PLMissionChoosePropertyHandle::Groups;

  std::map<std::string, Row> models;
  std::map<std::string, Rows> arrays;
  std::optional<Groups> companyArray;
  std::optional<std::string> reportRange;
  std::optional<std::int64_t> lastIndex;

  bool empty() const;
  // Every key present, in name order.
  std::vector<std::string> keys() const;
  Row model(const std::string& key) const;
  std::optional<Rows> array(const std::string& key) const;
};

class PLMissionChoosePropertyResultDelegate {
 public:
  virtual ~PLMissionChoosePropertyResultDelegate() = default;
  // Optional: the default takes nothing.
  virtual void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) {
    (void)result;
  }
};

class PLMissionChoosePropertyController : public PLRootBackViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public ui::SearchResultsUpdating,
                                          public ui::SearchControllerDelegate,
                                          public ui::SearchBarDelegate {
 public:
  using Row = PLMissionChoosePropertyResult::Row;
  using Rows = PLMissionChoosePropertyResult::Rows;
  using Groups = PLMissionChoosePropertyResult::Groups;

  static constexpr const char* kNewPropertyFileKey = "com.home.property.file.new.key";

  // Settings.
  std::weak_ptr<PLMissionChoosePropertyResultDelegate> delegate;
  // 0: down to the room; 1: down to the floor; 2: down to the room, a "不限" row first.
  std::uint64_t viewType = 0;
  // "1" with viewType 0 or 2 ends at the stage; the range also picks the result's keys.
  std::string reportRange;
  // After completing: 1 stores the history and pops, 0 pops, any other value stays.
  std::uint64_t penetrateType = 0;
  PLMissionChoosePropertyResult lastSelectDic;

  // The level shown, counted in the user's levels (governors start at the company). Setting it
  // retitles the screen and puts the search bar over the projects only.
  std::uint64_t type() const { return type_; }
  void setType(std::uint64_t type);

  bool isGovernorRole() const;
  const Groups& companyArray() const { return companyArray_; }
  const Rows& projectArray() const { return list(projectArray_); }
  const Rows& stageArray() const { return list(stageArray_); }
  const Rows& buildingArray() const { return list(buildingArray_); }
  const Rows& unitArray() const { return list(unitArray_); }
  const Rows& floorArray() const { return list(floorArray_); }
  const Rows& roomArray() const { return list(roomArray_); }
  const Row& companyModel() const { return companyModel_; }
  const Row& projectModel() const { return projectModel_; }
  const Row& stageModel() const { return stageModel_; }
  const Row& buildingModel() const { return buildingModel_; }
  const Row& unitModel() const { return unitModel_; }
  const Row& floorModel() const { return floorModel_; }
  const Row& roomModel() const { return roomModel_; }
  const Rows& filteredArray() const { return filteredArray_; }

  const std::shared_ptr<PLMissionChoosePropertyHandle>& missionChooseHandle();
  const std::shared_ptr<PLFloorButoonView>& leftView() const { return leftView_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::SearchController>& searchController();
  const std::shared_ptr<ui::View>& topBarView();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The table.
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::vector<std::string> sectionIndexTitlesForTableView(ui::TableView& tableView) override;
  // Rows of the chooser's table and of the search results.
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

  // The search.
  void updateSearchResultsForSearchController(ui::SearchController& searchController) override;
  void presentSearchController(ui::SearchController& searchController) override;
  void willPresentSearchController(ui::SearchController& searchController) override;
  void didPresentSearchController(ui::SearchController& searchController) override;
  void willDismissSearchController(ui::SearchController& searchController) override;
  void didDismissSearchController(ui::SearchController& searchController) override;
  void searchBarSearchButtonClicked(ui::SearchBar& searchBar) override;

  // A step's title: the chosen row's title for a step before the current level (as the step read
  // when chosen), else its own title.
  std::string operateDataArrayTitleName(std::uint64_t index) const;

 private:
  enum Level { Company, Project, Stage, Building, Unit, Floor, Room };

  static const Rows& list(const std::optional<Rows>& rows);
  Level levelAt(std::uint64_t index) const;
  std::uint64_t indexOf(Level level) const;
  Level lastLevel() const;
  bool isAreaRole() const;
  std::optional<Rows>& listOf(Level level);
  Row& modelOf(Level level);

  // Building the view.
  void setupHouseData();
  void setupUI();
  void setupUIData();
  void setStepTitle(std::uint64_t index, const std::string& title);
  void resetStepTitles();
  static std::string chosenStepTitle(Level level, const PLMissionPropertyInfoModel& chosen);
  const Rows& propertyTypeNumberOfProject();

  // Reactions.
  void operateDataArrayByIndex(const ui::IndexPath& indexPath);
  void operateDataArrayCompnayIndex(const Row& row);
  void operateDataArrayProjectIndex(const Row& row);
  void operateDataArrayStagesIndex(const Row& row);
  void operateDataArrayBuildingIndex(const Row& row);
  void operateDataArrayUnitIndex(const Row& row);
  void operateDataArrayFloorIndex(const Row& row);
  void clearBelow(Level level);
  void complete();
  PLMissionChoosePropertyResult result() const;

  // Requests.
  void getNetworkCompanyInformation();
  void configRoomDataWithAnimation(bool animation);
  void getHouseStageWithProjectId(std::int64_t projectId);
  void getHouseBuildingWithStageId(std::int64_t stageId);
  void getHouseUniteFloorWithBuildingBlock(const std::string& buildingId);
  void fetRoomData();
  void reloadTable();

  std::uint64_t type_ = 0;
  Groups companyArray_;
  std::optional<Rows> projectArray_, stageArray_, buildingArray_, unitArray_, floorArray_,
      roomArray_;
  Row companyModel_, projectModel_, stageModel_, buildingModel_, unitModel_, floorModel_,
      roomModel_;
  Rows showArray_;
  ui::IndexPath companySelectIndexPath_;
  Rows filteredArray_;
  std::shared_ptr<PLMissionChoosePropertyHandle> missionChooseHandle_;
  std::shared_ptr<PLFloorButoonView> leftView_;
  std::shared_ptr<ui::View> middleLine_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::SearchController> searchController_;
  std::shared_ptr<PLPropertySearchResultsViewController> resultsController_;
  std::shared_ptr<ui::View> topBarView_;
};
