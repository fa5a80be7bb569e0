#pragma once
// The property files' entry: under a location bar, the rooms of the signed-in user's own
// households, or of a location chosen in the property chooser, each with its owners and its
// bound flag. The search button opens the owner search, a room its detail. After the first
// non-empty own list it shows the two-step guide once per installation ("app_homeProperty_guide"
// is "1" once it was finished). One request body serves every query, so fields once set stay set.
// A query sent while another is unanswered supersedes it: the earlier answer changes nothing.
//
// Openers create it plainly, hide the tab bar on push, optionally set lastSelectDic (a remembered
// location: the location query then runs instead of the own-households one) and push it.
// Registered under its class name. Main thread only.
#include <memory>
#include <optional>

#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableView.h"
#include "property_files/PLPropertyFileGuideView.h"
#include "property_files/PLPropertyFileHandel.h"
#include "property_files/PLPropertyFileListCell.h"
#include "property_files/PLPropertyFileRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLPropertyFileController : public PLRootBackViewController,
                                 public PLMissionChoosePropertyResultDelegate,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
 public:
  static constexpr const char* kGuideKey = "app_homeProperty_guide";
  static constexpr double kUnitViewHeight = 40;

  PLPropertyFileController();
  ~PLPropertyFileController() override;

  // ---- state ----
  // The last location chosen, handed back to the chooser; set by an opener before the push.
  std::optional<PLMissionChoosePropertyResult> lastSelectDic;
  // Each made on first read.
  std::shared_ptr<ui::View> unitView();
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLPropertyFileHandel> propertyFileHandel();
  std::shared_ptr<PLPropertyFileRequestModel> fileRequestModel();
  std::shared_ptr<PLNoContentInfromationView> errorView();
  const std::shared_ptr<ui::Label>& unitLabel() const { return unitLabel_; }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  // The guide while it is shown.
  std::shared_ptr<PLPropertyFileGuideView> guideView() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override;
  void choosePropertyClick();
  void searchClick();
  void showGuideView();
  // The rows' buttons: "客户画像" opens the room's portrait.
  void cellIndexButtonDidSelect(const PLPropertyFileListCell::Room& room, long index);

  // ---- requests ----
  // The signed-in user's own households; also the retry of errorView.
  void searchResultData();
  // The rooms of the location in the body.
  void mutebleKeywordSearchData();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void showRooms();

  std::shared_ptr<ui::View> unitView_;
  std::shared_ptr<ui::Label> unitLabel_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLPropertyFileHandel> propertyFileHandel_;
  std::shared_ptr<PLPropertyFileRequestModel> fileRequestModel_;
  std::shared_ptr<ui::Button> rightButton_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::weak_ptr<ui::PopupPresenter> guidePopup_;
  std::weak_ptr<PLPropertyFileGuideView> guideView_;
};
