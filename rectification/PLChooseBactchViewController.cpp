#include "rectification/PLChooseBactchViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

// The role the list is asked under: the first of AP01, AP02, AP07 the user holds, else all.
std::string chooseBatchPermission() {
  auto user = PLSingleton::shareInstance().user();
  const std::string roles = user ? user->permission() : "";
  for (const char* code : {"AP01", "AP02", "AP07"})
    if (roles.find(code) != std::string::npos) return code;
  return roles;
}

}  // namespace

PLChooseBactchViewController::PLChooseBactchViewController(Batch lastSelect,
                                                           std::uint64_t batchType,
                                                           ResultBlock result)
    : selectModel_(std::move(lastSelect)), batchType_(batchType), resultBlock_(std::move(result)) {}

std::optional<std::vector<PLChooseBactchViewController::Batch>>
PLChooseBactchViewController::batchesOf(const os::Value& result, std::uint64_t batchType) {
  const char* key = batchType == 0 ? "batch" : "batchByAppAccount";
  if (!result.is_object() || !result.contains(key) || !result[key].is_array()) return std::nullopt;
  return PLFetchCommonModel::fromArray(result[key]);
}

// ---- building the view ----

void PLChooseBactchViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("");
  auto content = plView();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  tableView_->setDataSource(weakSelf<PLChooseBactchViewController>());
  tableView_->setDelegate(weakSelf<PLChooseBactchViewController>());
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });

  errorView_ = std::make_shared<PLNoContentInfromationView>();
  errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  errorView_->setHidden(true);
  content->addSubview(errorView_);
  errorView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(tableView_); });
  auto weak = weakSelf<PLChooseBactchViewController>();
  errorView_->setClicked([weak] {
    if (auto self = weak.lock()) self->getBatchData();
  });
  getBatchData();
}

// ---- rows ----

int64_t PLChooseBactchViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(batchArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLChooseBactchViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  const auto& batch = batchArray_.at(static_cast<size_t>(indexPath.row));
  const std::string name = batch->batchName.value_or("");
  cell->batchLabel().setText(
      name.empty()
          ? "无"
          : os::format("[%@] %@", PLFetchCommonModel::recordTypeText(batch->recordType).c_str(),
                       name.c_str()));
  const bool chosen = selectModel_ && selectModel_->batchId == batch->batchId;
  cell->batchLabel().setTextColor(PLColorFromHex(chosen ? PLMainGreenHex : "#000000"));
  cell->imgView().setImage(ui::Image::named("online_batchlist_select"));
  cell->imgView().setHidden(!chosen);
  return cell;
}

std::optional<double> PLChooseBactchViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                            const ui::IndexPath&) {
  return kRowHeight;
}

// ---- reactions ----

void PLChooseBactchViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= batchArray_.size()) return;
  auto keep = self<PLChooseBactchViewController>();
  selectModel_ = batchArray_[row];
  tableView.reloadData();
  if (resultBlock_) resultBlock_(selectModel_);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLChooseBactchViewController::getBatchData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  auto user = PLSingleton::shareInstance().user();
  if (user) body->accountId = user->accountId;
  body->permission = chooseBatchPermission();
  PLLoading::showLoadingHUD(std::string(), 1, 80);
  auto weak = weakSelf<PLChooseBactchViewController>();
  auto handle = std::make_shared<PLOnlineHandle>();
  handle->fetchProblemOnlineGetBatchInfoDataByModel(
      body, static_cast<std::int64_t>(batchType_),
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->errorView_->setHidden(true);
        if (auto batches = batchesOf(result, self->batchType_)) {
          self->batchArray_ = std::move(*batches);
          self->tableView_->reloadData();
        }
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->errorView_->setHidden(false);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
