#pragma once
// The batch chooser: the account's batches, the chosen one checked; a tapped row goes back to
// the opener's block and the chooser pops itself. For now only the account's batch list (any
// batch type but 0), without search or a cached list. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "rectification/PLFetchCommonModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"

class PLChooseBactchViewController : public PLRootBackViewController,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
 public:
  using Batch = std::shared_ptr<PLFetchCommonModel>;
  using ResultBlock = std::function<void(const Batch& batch)>;
  static constexpr double kRowHeight = 56;

  PLChooseBactchViewController(Batch lastSelect, std::uint64_t batchType, ResultBlock result);

  // The batches of an answer: the list under the batch type's key mapped to rows; nothing when
  // the key is missing or not a list.
  static std::optional<std::vector<Batch>> batchesOf(const os::Value& result,
                                                     std::uint64_t batchType);

  const Batch& selectModel() const { return selectModel_; }
  std::uint64_t batchType() const { return batchType_; }
  const std::vector<Batch>& batchArray() const { return batchArray_; }
  ui::TableView& tableView() const { return *tableView_; }

  void viewDidLoad() override;
  void getBatchData();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  Batch selectModel_;
  std::uint64_t batchType_ = 1;
  ResultBlock resultBlock_;
  std::vector<Batch> batchArray_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
};
