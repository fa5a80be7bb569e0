#pragma once
// The position, part and problem chooser of a room, over the batch's offline base data: a step
// column on the left (position, part, problem) and the choices of the current step on the right.
// Choosing a problem hands the three choices to resultBlock and closes the screen. It reads the
// room control's cached lists and never writes. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/TableView.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLFloorButoonView.h"

class PLProblemDescribeViewController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using ResultBlock = std::function<void(const std::shared_ptr<PLPositionModel>&,
                                         const std::shared_ptr<PLPosProductionModel>&,
                                         const std::shared_ptr<PLProblemModel>&)>;

  // ---- set by the opener ----
  std::shared_ptr<PLQueryInfoControl> queryInfoControl;
  bool withPostion = false;
  // The current step: 0 position, 1 part, 2 problem.
  std::uint64_t type = 0;
  // The back button returns straight to the room detail.
  bool intervalPop = false;
  std::shared_ptr<PLPositionModel> aPosition;
  std::shared_ptr<PLPosProductionModel> aPosProduction;
  std::shared_ptr<PLProblemModel> aProblem;
  ResultBlock resultBlock;

  const PLQueryInfoControl::Positions& positionArray() const { return positionArray_; }
  const PLQueryInfoControl::PosProductions& posproductionArray() const {
    return posproductionArray_;
  }
  const PLQueryInfoControl::Problems& problemArray() const { return problemArray_; }
  const std::shared_ptr<PLFloorButoonView>& leftView() const { return leftView_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  void popWhereFrom() override;

 private:
  void setupUI();
  void configData();
  void setStepTitle(std::size_t step, const std::string& title);
  void goToNextStep();
  // Name and id of an entry of the current step's list.
  std::size_t currentCount() const;

  PLQueryInfoControl::Positions positionArray_;
  PLQueryInfoControl::PosProductions posproductionArray_;
  PLQueryInfoControl::Problems problemArray_;
  std::shared_ptr<PLFloorButoonView> leftView_;
  std::shared_ptr<ui::View> middleLine_;
  std::shared_ptr<ui::TableView> tableView_;
};
