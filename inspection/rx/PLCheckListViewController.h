#pragma once
// The page "检查清单" of the area check of a room or public space: every standard the signed-in
// engineer inspects there (only the assigned disciplines when there is an assignment), one per
// piece of equipment of an equipment item, each with the result of its first record. Shown as
// cards with the result buttons or as a discipline / item / standard tree, both narrowed by the
// filter bar; passes, fails, marks not applicable, opens a standard's check items, passes every
// pending standard at once when the batch allows it, and stores and announces the room's state.
//
// Every appearance rebuilds the lists on a background queue into fresh lists; each build carries
// a number, and its results are taken on the main queue only while no newer build has started.
// The filters stay across appearances. Main thread only, but for buildLists.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/rx/PLCheckListTableViewCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/DropDownMenu.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMultiLevelTableView.h"

class PLCheckListViewController : public PLRootBackViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public PLCheckListTableViewCellDelegate {
 public:
  using Standards = PLRXBatchControl::Standards;
  using Nodes = std::vector<std::shared_ptr<PLNodeModel>>;
  static constexpr int64_t kViewColumn = 0;
  static constexpr int64_t kMajorColumn = 1;
  static constexpr int64_t kItemColumn = 2;
  static constexpr int64_t kResultColumn = 3;

  // The three lists of a room, in display order.
  struct Lists {
    Standards majors;     // one entry per discipline
    Standards items;      // one per item, and per piece of equipment
    Standards standards;  // every standard with its result and equipment code
  };
  // What a build needs of the room, copied so the build never reads the shared row.
  struct Place {
    std::string batch_id, room_id, name, space_point_type;
  };
  // Builds the lists with synchronous queries (any thread); `stageDone` hears the disciplines
  // (stage 0) and the items (stage 1) as soon as each is complete. `assignment` holds the
  // engineer's disciplines joined by ",".
  static Lists buildLists(const std::shared_ptr<PLRXBatchControl>& control, const Place& place,
                          const std::optional<std::string>& assignment,
                          const std::function<void(int stage, const Standards&)>& stageDone = {});

  PLCheckListViewController();
  ~PLCheckListViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }
  double titleHeight() const { return titleHeight_; }
  void setTitleHeight(double height) { titleHeight_ = height; }

  // ---- state ----
  const std::shared_ptr<PLRXBatchControl>& buildingControl() const { return buildingControl_; }
  const Standards& dataArray() const { return dataArray_; }
  const Standards& dataMajorArray() const { return dataMajorArray_; }
  const Standards& dataIteamArray() const { return dataIteamArray_; }
  const Standards& screenDataArray() const { return screenDataArray_; }
  const std::optional<std::string>& majorName() const { return majorName_; }
  const std::optional<std::string>& itemName() const { return itemName_; }
  const std::optional<std::string>& equipment_code() const { return equipment_code_; }
  const std::optional<std::string>& checkResult() const { return checkResult_; }
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<PLMultiLevelTableView>& mutableTable() const { return mutableTable_; }
  const std::shared_ptr<ui::View>& noDataView() const { return noDataView_; }
  // Only when the batch allows the one-key pass.
  const std::shared_ptr<ui::Button>& allQualifiedBtn() const { return allQualifiedBtn_; }
  // Whether a build is on its way.
  bool isLoading() const { return published_ != buildNumber_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void reloadData();
  Nodes returnData() const;
  void changeRommStatus();
  void menuWillOpen(int64_t column);
  void didSelect(int64_t column, int64_t row);
  void btnClick(ui::Button* sender) override;
  void allQualified();

  // ---- the card list ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void publish(uint64_t number, Lists lists);
  bool passes(const PLRXCkaBatchPresetRoomStandardRelation& standard) const;
  void showTree(bool shown);
  void updateEmptyState();
  void confirmNotApplicable(size_t row);
  void writeNotApplicable(const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& standard);
  void passPending(const Standards& pending);
  std::shared_ptr<PLRXCkaBatchCheckRecord> newRecord(
      const PLRXCkaBatchPresetRoomStandardRelation& standard, const std::string& status) const;
  void openStandard(const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& standard);
  void openForm(const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& standard,
                const std::string& status);
  void openNode(const std::shared_ptr<PLNodeModel>& node);

  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  double titleHeight_ = 0;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  Standards dataArray_, dataMajorArray_, dataIteamArray_, screenDataArray_;
  std::optional<std::string> majorName_, itemName_, equipment_code_, checkResult_;
  // The item options of the open discipline: item name and equipment code.
  std::vector<std::pair<std::string, std::string>> itemEntries_;
  bool treeShown_ = false;
  uint64_t buildNumber_ = 0;
  uint64_t published_ = 0;
  // A one-key pass that could not store every result: said again once the page read back
  // publishes, since the page's count would otherwise replace it at once.
  bool passFailed_ = false;
  std::shared_ptr<ui::DropDownMenu> menu_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLMultiLevelTableView> mutableTable_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<ui::Button> allQualifiedBtn_;
};
