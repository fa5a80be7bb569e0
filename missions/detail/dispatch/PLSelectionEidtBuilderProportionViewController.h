#pragma once
// The editor of the builders' shares of one mission: one row per builder with a stepper, each
// share a whole percentage that never exceeds what the other rows leave of 100. "完成" hands the
// edited records to the opener's block and returns past the builder chooser, once the shares
// reach 100 in all. The records are edited in place; nothing is stored. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "missions/detail/dispatch/PLBuilderProportionCell.h"
#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLSelectionEidtBuilderProportionViewController : public PLRootBackViewController,
                                                       public ui::TableViewDataSource,
                                                       public ui::TableViewDelegate {
 public:
  using Records = std::vector<std::shared_ptr<PLMissionCompanysDBModel>>;
  using Complete = std::function<void(const Records& records)>;

  static constexpr const char* kShortText = "总额不足100%，请重新分配";

  // Called before the push.
  void setData(Records records, Complete complete);
  const Records& dataArray() const { return dataArray_; }

  // What the rows other than `index` (-1: all rows) leave of 100; 0 when they reach it.
  std::int64_t returnRightMaxRatioToFix100(std::int64_t index) const;
  void finishClicked();

  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& completeButton() const { return completeButton_; }

  void viewDidLoad() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  void endEditingInEveryField();

  Records dataArray_;
  Complete completeBlock_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> completeButton_;
  // The share fields of the cells made so far, each once.
  std::vector<std::weak_ptr<PLTintTextField>> tfArray_;
};
