#pragma once
// The owners of one purchase kind in the chosen scope, one row per room with up to three owners
// ("name | phone"). Always a child page: its embedding page sets the scope ids and the kind
// before the view loads; the list is asked for once, when the view loads. Created by name
// ("PLPocketPropertyRecommendOneSuiteViewController"). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLPocketPropertyRecommendOneSuiteViewController : public PLRootBackViewController,
                                                        public ui::TableViewDataSource,
                                                        public ui::TableViewDelegate {
 public:
  // The purchase kinds; the raw value is the kind's position.
  enum class viewType : std::int64_t {
    oneSuite = 0,
    towSuite = 1,
    threeSuite = 2,
    longRent = 3,
    iceSnow = 4,
    moreRoom = 5,
    employee = 6,
    interprise = 7,
    deduction = 8,
  };
  // The kind code sent as `paraType` ("1", "2", "3", "8", "9", "5", "4", "6", "7").
  static const char* kindCode(viewType kind);
  // The owner service's kind (6, 7, 8, 13, 14, 9, 10, 11, 12).
  static std::uint64_t handelType(viewType kind);

  using Rows = std::vector<std::shared_ptr<PLHomePocketZServerPropertyDetailModel>>;

  PLPocketPropertyRecommendOneSuiteViewController();
  ~PLPocketPropertyRecommendOneSuiteViewController() override;

  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }
  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  viewType itemType() const { return itemType_; }
  void setItemType(viewType kind) { itemType_ = kind; }

  const std::shared_ptr<ui::TableView>& listTableView() const { return listTableView_; }
  const Rows& dataArray() const { return dataArray_; }

  void viewDidLoad() override;
  // Asks for the owners of the kind and scope and shows them when they come.
  void requestOwners();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  std::string areaIdString_;
  std::string companyIdString_;
  std::string projectIdString_;
  std::string stageIdString_;
  viewType itemType_ = viewType::oneSuite;
  std::shared_ptr<ui::TableView> listTableView_;
  Rows dataArray_;
};
