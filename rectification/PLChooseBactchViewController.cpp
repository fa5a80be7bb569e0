/*
 * Lets the user pick a batch from a list that can be searched and, for batch type 0, loaded page
 * by page. A list stored on the device is shown first while a request fetches the current one; the
 * answer passes through showBatches, which replaces or extends the rows and decides whether a
 * load-more footer is needed. All requests share one request model, whose page number and search
 * text must be set before getBatchDataIsNeedAnimation is called. A generation counter drops
 * answers for a list no longer on show, and a request number records which request owns the
 * loading indicator.
 */
#include "rectification/PLChooseBactchViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLOnlineRole.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

// The literal text "(null)" counts as empty too, so it is not sent as a search.
bool chooseBatchEmptyText(const std::string& text) {
  return text.empty() || text == "(null)";
}

}  // namespace

// lastSelect may be null, in which case no row is marked as chosen.
PLChooseBactchViewController::PLChooseBactchViewController(Batch lastSelect,
                                                           std::uint64_t batchType,
                                                           ResultBlock result)
    : selectModel_(std::move(lastSelect)), batchType_(batchType), resultBlock_(std::move(result)) {}

std::shared_ptr<PLChooseBactchViewController> PLChooseBactchViewController::initWithLastSelect(
    Batch lastSelect, std::uint64_t batchType, ResultBlock result) {
  return std::make_shared<PLChooseBactchViewController>(std::move(lastSelect), batchType,
                                                        std::move(result));
}

// Returns nullopt when the answer lacks the array for this type, and an empty vector when the
// array is there but has no entries. showBatches treats the two differently.
std::optional<std::vector<PLChooseBactchViewController::Batch>>
PLChooseBactchViewController::batchesOf(const os::Value& result, std::uint64_t batchType) {
  const char* key = batchType == 0 ? "batch" : "batchByAppAccount";
  if (!result.is_object() || !result.contains(key) || !result[key].is_array()) return std::nullopt;
  return PLFetchCommonModel::fromArray(result[key]);
}

// ---- state ----

const std::shared_ptr<PLOnlineCommonRequestModel>& PLChooseBactchViewController::requestModel() {
  // Built on first use and then kept, so changes to its page or search text carry over to later
  // requests. Paging is switched on for type 0 alone; other types are asked without it.
  if (!requestModel_) {
    requestModel_ = PLOnlineCommonRequestModel::model();
    requestModel_->accountId = PLOnlineRole::accountId();
    requestModel_->permission = PLOnlineRole::requestCode();
    if (batchType_ == 0) {
      requestModel_->isPage = true;
      requestModel_->pageSize = kPageSize;
      requestModel_->pageNo = 1;
    }
  }
  return requestModel_;
}

// Returns a reference into the request model, so assigning to it or resetting it changes what the
// next request sends.
std::optional<std::string>& PLChooseBactchViewController::searchField() {
  return batchType_ == 0 ? requestModel()->batchName : requestModel()->name;
}

// Reading and writing the stored list both go through this, so a type finds its list where it was
// put.
std::int64_t PLChooseBactchViewController::historyType() const {
  return batchType_ == 0 ? kRectificationHistoryType : kAccountHistoryType;
}

// ---- building the view ----

void PLChooseBactchViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
  auto content = plView();
  // This screen owns the search delegate and the views, so their callbacks hold it weakly; strong
  // captures would form a cycle and keep it from being destroyed.
  auto weak = weakSelf<PLChooseBactchViewController>();

  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->searchButtonDidClickedWithInfo(text);
  };
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->searchStringChanged(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto self = weak.lock()) self->popClicked();
  };
  navSearchView_ = std::make_shared<PLNavSearchFiledView>();
  navSearchView_->setPlaceHolder("请输入批次名称");
  navSearchView_->setPlDelegate(searchDelegate_);
  content->addSubview(navSearchView_);
  navSearchView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchHeight);
  });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  tableView_->setDataSource(weakSelf<PLChooseBactchViewController>());
  tableView_->setDelegate(weakSelf<PLChooseBactchViewController>());
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(navSearchView_->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });

  errorView_ = std::make_shared<PLNoContentInfromationView>();
  errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  errorView_->setHidden(true);
  content->addSubview(errorView_);
  errorView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(tableView_); });
  errorView_->setClicked([weak] {
    // Asks with animation on, because a good answer hides the error view only for an animated
    // request.
    if (auto self = weak.lock()) self->getBatchDataIsNeedAnimation(true, true);
  });
  // Must come last: it may reload the table at once, and the answer handlers use both the table
  // and the error view.
  firstGetData();
}

void PLChooseBactchViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  // Covers a return to this screen after viewWillDisappear has brought the navigation bar back.
  if (nav && !nav->isNavigationBarHidden()) nav->setNavigationBarHidden(true, true);
}

void PLChooseBactchViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  auto* nav = navigationController();
  // The bar belongs to the whole navigation stack, so it is restored for whichever screen comes
  // next.
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, false);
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
  // Compared by id and not by pointer, since the rows are new objects after each load and
  // lastSelect comes from the caller.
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
  // The callback or the pop may release the last outside reference to this screen; this one keeps
  // it alive until the method returns.
  auto keep = self<PLChooseBactchViewController>();
  selectModel_ = batchArray_[row];
  tableView.reloadData();
  // The result is handed over before the pop, so the receiver has it when the screen starts to
  // leave.
  if (resultBlock_) resultBlock_(selectModel_);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLChooseBactchViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  if (chooseBatchEmptyText(text)) return;
  searchField() = text;
  // Page 1 makes showBatches replace the rows instead of appending to them. Passing false for
  // firstTime keeps this answer out of the stored list, which searchStringChanged reads back.
  requestModel()->pageNo = 1;
  getBatchDataIsNeedAnimation(true, false);
}

void PLChooseBactchViewController::searchStringChanged(const std::string& text) {
  // Typing alone starts no search; only emptying the field has an effect here. Without a stored
  // list the rows stay as they are.
  if (!text.empty()) return;
  auto cached = loadHistory();
  if (!cached) return;
  // Back to the full list: answers of the search are stale, and the next page is the full
  // list's second one, asked without the old text.
  ++listGeneration_;
  // Gives up ownership of the indicator, so that a late answer does not dismiss one shown by a
  // newer request.
  if (indicatorRequest_ != 0) {
    indicatorRequest_ = 0;
    PLLoading::dismissLoadingHUD();
  }
  searchField().reset();
  requestModel()->pageNo = 1;
  batchArray_ = PLFetchCommonModel::fromArray(*cached);
  setHiddenNoContentView(true);
  errorView_->setHidden(true);
  // Ended before the next call, which may remove the footer.
  endFooterRefreshing();
  // The stored list stands for page 1, so its size tells whether a second page may exist.
  setFooterForPage(cached->size());
  tableView_->reloadData();
}

void PLChooseBactchViewController::popClicked() {
  prepareToLeave();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

std::optional<os::Value> PLChooseBactchViewController::loadHistory() const {
  // Keyed by account as well as type, so one account does not see another's list.
  return PLHistorySearchFileManager::readHistorySearchDataWithSearchType(historyType(),
                                                                         PLOnlineRole::accountId());
}

void PLChooseBactchViewController::writeHistoryWithArray(const os::Value& array) const {
  PLHistorySearchFileManager::writeHistorySearchData(array, historyType(),
                                                     PLOnlineRole::accountId());
}

void PLChooseBactchViewController::firstGetData() {
  auto cached = loadHistory();
  const bool shown = cached && cached->is_array() && !cached->empty();
  if (shown) {
    batchArray_ = PLFetchCommonModel::fromArray(*cached);
    tableView_->reloadData();
  }
  // With stored rows on show the request runs silently, and a failure brings only a toast. Without
  // them the indicator appears, and a failure shows the error view.
  getBatchDataIsNeedAnimation(!shown, true);
}

void PLChooseBactchViewController::loadMoreData() {
  // Raised before the request, which reads it from the model. If loading page 3 fails, the failure
  // handler sets the number back to 2, and the next attempt asks for page 3 again.
  requestModel()->pageNo += 1;
  getBatchDataIsNeedAnimation(false, false);
}

void PLChooseBactchViewController::getBatchDataIsNeedAnimation(bool animation, bool firstTime) {
  OS_ASSERT_MAIN_THREAD();
  // An animated request counts as a new list whatever the page number is.
  const bool nextPage = requestModel()->pageNo > 1 && !animation;
  // A next page belongs to the list on show; anything else replaces it.
  if (!nextPage) ++listGeneration_;
  const std::uint64_t generation = listGeneration_;
  // Counted separately from the generation, because several page requests can belong to one list.
  // Counting up before use leaves 0 free to mean that nobody owns the indicator.
  const std::uint64_t request = ++requestCount_;
  if (animation) {
    indicatorRequest_ = request;
    const auto& text = searchField();
    PLLoading::showLoadingHUD(text && !text->empty() ? "拼命搜索中..." : std::string(), 1,
                              kSearchHeight);
  }
  auto weak = weakSelf<PLChooseBactchViewController>();
  // Both handlers start here. It returns null when the screen is gone or the list has since been
  // replaced, and the handler then stops.
  auto current = [weak, generation, request,
                  animation]() -> std::shared_ptr<PLChooseBactchViewController> {
    auto self = weak.lock();
    if (!self) return nullptr;
    // The indicator is dismissed only by the request that showed it last. If request 4 shows it
    // while 3 is still running, the answer to 3 finds 4 recorded and leaves it up.
    const bool mine = animation && self->indicatorRequest_ == request;
    if (mine) {
      self->indicatorRequest_ = 0;
      PLLoading::dismissLoadingHUD();
    }
    // Checked after the indicator, so an outdated answer can still clear an indicator it owns.
    if (self->listGeneration_ != generation) return nullptr;
    return self;
  };
  auto handle = std::make_shared<PLOnlineHandle>();
  handle->fetchProblemOnlineGetBatchInfoDataByModel(
      requestModel(), static_cast<std::int64_t>(batchType_),
      [current, animation, firstTime](const os::Value& result) {
        auto self = current();
        if (!self) return;
        if (animation) self->errorView_->setHidden(true);
        self->showBatches(result, firstTime);
      },
      [current, animation, nextPage](const std::optional<std::string>& message) {
        auto self = current();
        if (!self) return;
        self->endFooterRefreshing();
        // A failed next page is asked again by the next load more.
        if (nextPage) self->requestModel()->pageNo -= 1;
        if (animation) self->errorView_->setHidden(false);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLChooseBactchViewController::showBatches(const os::Value& result, bool firstTime) {
  endFooterRefreshing();
  const char* key = batchType_ == 0 ? "batch" : "batchByAppAccount";
  auto batches = batchesOf(result, batchType_);
  if (!batches) {
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_batch"));
    noContentView()->noContentRemark()->setText("暂无批次信息");
    return;
  }
  // Page 1 starts the list over; later pages are appended in the order they arrive.
  if (requestModel()->pageNo == 1) batchArray_.clear();
  batchArray_.insert(batchArray_.end(), batches->begin(), batches->end());
  setHiddenNoContentView(!batchArray_.empty());
  if (batchArray_.empty()) {
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_batch"));
    noContentView()->noContentRemark()->setText("暂无批次信息");
  }
  // Stores the raw array from the answer, not the models. The key is known to be there, because
  // batchesOf has returned a list for the same type.
  if (firstTime) writeHistoryWithArray(result[key]);
  // The size of this page alone counts, not the total number of rows.
  setFooterForPage(batches->size());
  tableView_->reloadData();
}

// A full page means that more may follow. If the total is an exact multiple of kPageSize, one
// further request brings an empty page, whose count of 0 removes the footer.
void PLChooseBactchViewController::setFooterForPage(size_t count) {
  if (batchType_ == 0 && static_cast<std::int64_t>(count) == kPageSize) {
    // A footer already in place is kept, so its callback is set up only once.
    if (!tableView_->mj_footer()) {
      auto weak = weakSelf<PLChooseBactchViewController>();
      tableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
        if (auto self = weak.lock()) self->loadMoreData();
      }));
    }
  } else {
    tableView_->setMj_footer(nullptr);
  }
}

void PLChooseBactchViewController::endFooterRefreshing() {
  // The footer is null when the last page was not full or no page has been shown yet.
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
}
