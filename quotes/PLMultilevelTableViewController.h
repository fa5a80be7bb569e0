#pragma once
// The chooser of agreement items (or measure costs) of one sub-classification: the project's
// agreement list in collapsible groups, a check box on every item and group, and a counter of
// the picks. Items already in the quote (the opener's dataArray) appear as the opener's own
// records, checked in grey and locked. Confirming prepares the items checked in this opening
// (price, line total, roll value and quantity at their agreement defaults) and hands the opener's
// items, in their order, then the new ones to the delegate: to choiceMeasureCostModel when the
// title contains "措施费", else to choiceModel; then pops. Cancelling pops without a result. The
// opener sets the properties and the title, then pushes it. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLMissionProcessHandle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "quotes/PLEngineeringModel.h"
#include "quotes/PLProjectClassifyModel.h"
#include "quotes/PLSubClassifyModel.h"
#include "quotes/PLSubEngineeringModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLMultilevelTableViewControllerDelegate {
 public:
  using Items = std::vector<std::shared_ptr<PLSubClassifyModel>>;
  virtual ~PLMultilevelTableViewControllerDelegate() = default;
  virtual void choiceModel(const Items& items) = 0;
  virtual void choiceMeasureCostModel(const Items& items) = 0;
};

class PLMultilevelTableViewController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Items = PLMultilevelTableViewControllerDelegate::Items;
  using Groups = std::vector<std::shared_ptr<PLProjectClassifyModel>>;

  std::optional<std::string> projectId;
  std::shared_ptr<PLEngineeringModel> model;
  std::shared_ptr<PLSubEngineeringModel> subModel;
  // The items already in the quote, the opener's own records.
  Items dataArray;
  std::weak_ptr<PLMultilevelTableViewControllerDelegate> delegate;

  PLMultilevelTableViewController();
  ~PLMultilevelTableViewController() override;

  const Groups& dataSource() const { return dataSource_; }
  ui::TableView& tableView() const { return *tableView_; }
  ui::Label& typeTitleLab() const { return *typeTitleLab_; }
  PLMissionProcessHandle& missionProcessHandle();

  void viewDidLoad() override;

  // Tag 0 cancels, any other confirms.
  void buttonClick(ui::Button& sender);
  // The check box of a group (tag = section).
  void btnClick(ui::Button& sender);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void loadData();
  void showGroups(Groups groups);
  void reloadSection(int64_t section);
  void updateCounter();
  std::shared_ptr<ui::View> makeNoDataView() const;
  PLProjectClassifyModel* groupAt(int64_t section) const;

  Groups dataSource_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Label> typeTitleLab_;
  std::shared_ptr<ui::View> noDataView_;
};
