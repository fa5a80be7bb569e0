#pragma once
// The owners of one of the property overview's further kinds — "多套房" (the default), "员工购房",
// "企业客户", "工程抵房款" — room by room with up to three owners each, under its own title. The
// opener sets the kind, the title and the scope before the view loads; the list is asked for
// once, with the loading indicator, and again by a tap on the failure placeholder. A new request
// supersedes the unanswered one: its answer, success or failure, changes nothing. Created by name
// ("PLHomePocketZRecommendMoreRoomViewController"). Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomePocketZRecommendMoreRoomViewController : public PLRootBackViewController,
                                                     public ui::TableViewDataSource,
                                                     public ui::TableViewDelegate {
 public:
  using viewType = PLPocketPropertyRecommendOneSuiteViewController::viewType;
  using Rows = PLPocketPropertyRecommendOneSuiteViewController::Rows;

  PLHomePocketZRecommendMoreRoomViewController();
  ~PLHomePocketZRecommendMoreRoomViewController() override;

  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  viewType itemType() const { return itemType_; }
  void setItemType(viewType kind) { itemType_ = kind; }
  const std::string& navgationTitleString() const { return navgationTitleString_; }
  void setNavgationTitleString(std::string title) { navgationTitleString_ = std::move(title); }

  const std::shared_ptr<ui::TableView>& listTableView() const { return listTableView_; }
  const Rows& dataArray() const { return dataArray_; }

  void viewDidLoad() override;
  // Asks for the owners of the kind and scope, with the loading indicator.
  void requestOwners();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  std::string companyIdString_;
  std::string areaIdString_;
  std::string projectIdString_;
  std::string stageIdString_;
  viewType itemType_ = viewType::moreRoom;
  std::string navgationTitleString_ = "多套房";
  std::shared_ptr<ui::TableView> listTableView_;
  Rows dataArray_;
  PLPocketZLatestLoad loads_;
};
