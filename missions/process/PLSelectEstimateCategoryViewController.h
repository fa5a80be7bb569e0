#pragma once
// The picker of a progress report's cost category: the procurement (JC) and estimate (PG)
// categories of the mission's project in one list, procurement first. A tap hands back the
// tapped category in its kind's place, the other kind empty, and pops; leaving by the back
// control hands back nothing. The opener creates it, sets the lists, the earlier choice and the
// block, and pushes it. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/process/PLMissionEstimateCategoryModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLSelectEstimateCategoryViewController : public PLRootBackViewController,
                                               public ui::TableViewDataSource,
                                               public ui::TableViewDelegate {
 public:
  using Category = std::shared_ptr<PLMissionEstimateCategoryModel>;
  using Categories = std::vector<Category>;
  // (the estimate category or none, the procurement category or none)
  using ModelBackBlock = std::function<void(const Category& pg, const Category& jc)>;

  PLSelectEstimateCategoryViewController();
  ~PLSelectEstimateCategoryViewController() override;

  // The row cell's identifier and interface file.
  const std::string& cellID() const { return cellID_; }

  virtual const ModelBackBlock& modelBackBlock() const { return modelBackBlock_; }
  virtual void setModelBackBlock(ModelBackBlock block) { modelBackBlock_ = std::move(block); }
  virtual const Categories& categoryPGModels() const { return categoryPGModels_; }
  virtual void setCategoryPGModels(Categories models) { categoryPGModels_ = std::move(models); }
  virtual const Categories& categoryJCModels() const { return categoryJCModels_; }
  virtual void setCategoryJCModels(Categories models) { categoryJCModels_ = std::move(models); }
  // The earlier choices, whose codes get the check mark.
  virtual const Category& modelPG() const { return modelPG_; }
  virtual void setModelPG(Category model) { modelPG_ = std::move(model); }
  virtual const Category& modelJC() const { return modelJC_; }
  virtual void setModelJC(Category model) { modelJC_ = std::move(model); }
  virtual const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  virtual void setTableView(std::shared_ptr<ui::TableView> table) { tableView_ = std::move(table); }
  // Makes the table (plain, white, no separators) and puts it over the content view.
  virtual void setupTableView();

  void viewDidLoad() override;

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // Whether the section lists procurement categories.
  bool isProcurementSection(int64_t section) const;
  const Categories& rowsOf(int64_t section) const;

  const std::string cellID_ = "PLMissionRightMarkCell";
  ModelBackBlock modelBackBlock_;
  Categories categoryPGModels_;
  Categories categoryJCModels_;
  Category modelPG_;
  Category modelJC_;
  std::shared_ptr<ui::TableView> tableView_;
};
