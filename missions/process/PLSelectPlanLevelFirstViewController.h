#pragma once
// The repair-type picker of a standard plan, one class for both levels: level 1 lists the
// first-level types of the template tree; tapping one pushes level 2, the searchable second-level
// types of that first level. Tapping a second-level type calls modelBackBlock once with (first,
// second) and returns to the screen popCutNumbers places from the top of the navigation stack, the
// one that opened the first picker. Leaving by the back control calls nothing. The opener creates
// it with init (the default constructor), sets the properties and pushes it. The accessors and the
// three set-up steps may be overridden. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "missions/process/PLMissionPPlanRequestModel.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLSelectPlanLevelFirstViewController : public PLRootBackViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate {
 public:
  using Node = std::shared_ptr<PLMissionPPlanRequestModel>;
  using Nodes = std::vector<Node>;
  using ModelBackBlock = std::function<void(Node first, Node second)>;

  static constexpr double kSearchHeight = 80;

  PLSelectPlanLevelFirstViewController();
  ~PLSelectPlanLevelFirstViewController() override;

  // The row cell's identifier and interface file.
  const std::string& cellID() const { return cellID_; }

  virtual const ModelBackBlock& modelBackBlock() const { return modelBackBlock_; }
  virtual void setModelBackBlock(ModelBackBlock block) { modelBackBlock_ = std::move(block); }
  virtual const Nodes& dataArray() const { return dataArray_; }
  virtual void setDataArray(Nodes nodes) { dataArray_ = std::move(nodes); }
  virtual const Node& model1() const { return model1_; }
  virtual void setModel1(Node node) { model1_ = std::move(node); }
  virtual const Node& model2() const { return model2_; }
  virtual void setModel2(Node node) { model2_ = std::move(node); }
  // 1: the first-level list; 2: the second-level list.
  virtual std::int64_t gradationpe() const { return gradationpe_; }
  virtual void setGradationpe(std::int64_t level) { gradationpe_ = level; }
  // The screen to return to, counted from the top of the stack (the top screen counts 1).
  virtual std::int64_t popCutNumbers() const { return popCutNumbers_; }
  virtual void setPopCutNumbers(std::int64_t n) { popCutNumbers_ = n; }
  virtual const Nodes& tempArray() const { return tempArray_; }
  virtual void setTempArray(Nodes rows) { tempArray_ = std::move(rows); }
  virtual const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  virtual void setTableView(std::shared_ptr<ui::TableView> table) { tableView_ = std::move(table); }
  // The search bar of level 2, made on first use.
  virtual const std::shared_ptr<PLNavSearchFiledView>& searchNav();
  virtual void setSearchNav(std::shared_ptr<PLNavSearchFiledView> bar) {
    searchNav_ = std::move(bar);
  }

  // The rows of the level: the tree at level 1, the second levels of model1 at level 2 (the rows
  // stay as they were when model1 is not in the tree).
  virtual void prepareRows();
  virtual void setupTableView();
  virtual void setupNav();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

  // The search bar's reports.
  void searchButtonDidClickedWithInfo(const std::string& text);
  void searchStringChanged(const std::string& text);
  void popClicked();

 private:
  const std::string cellID_ = "PLMissionRightMarkCell";
  ModelBackBlock modelBackBlock_;
  Nodes dataArray_;
  Node model1_;
  Node model2_;
  std::int64_t gradationpe_ = 1;
  std::int64_t popCutNumbers_ = 3;
  Nodes tempArray_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNavSearchFiledView> searchNav_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
};
