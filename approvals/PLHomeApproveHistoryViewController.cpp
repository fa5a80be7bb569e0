#include "approvals/PLHomeApproveHistoryViewController.h"

#include <string>

#include "approvals/PLApproveDetailViewController.h"
#include "approvals/PLHomeApproveContentView.h"
#include "approvals/PLHomeApproveListCell.h"
#include "approvals/QuoteTrailInputs.h"
#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableViewCell.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLHomeApproveHistoryViewController>
    PLHomeApproveHistoryViewControllerRegistration("PLHomeApproveHistoryViewController");
}  // namespace

class PLHomeApproveHistoryViewController::Table : public ui::TableViewDataSource,
                                                  public ui::TableViewDelegate {
 public:
  explicit Table(PLHomeApproveHistoryViewController& history) : history_(history) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    const auto n = static_cast<int64_t>(history_.dataSource_.size());
    return n == 0 ? 0 : 2 * n - 1;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    return indexPath.row % 2 == 0 ? PLHomeApproveContentView::kCardHeight
                                  : PLHomeApproveContentView::kGapHeight;
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    if (indexPath.row % 2 == 1) return PLHomeApproveListCell::dequeueGap(tableView);
    bool fresh = false;
    auto card = PLHomeApproveListCell::dequeueCard(tableView, fresh);
    if (fresh) {
      card->markImageView()->setHidden(false);
      card->approveButton()->setHidden(true);
      card->setSelectionStyle(ui::TableViewCellSelectionStyle::Default);
    }
    const auto& record = *history_.dataSource_.at(static_cast<size_t>(indexPath.row / 2));
    if (history_.VCType_ == 0) {
      card->fillTransfer(record);
      card->markImageView()->setImage(ui::Image::named(
          record.status.value_or("") == "1" ? "home_approvePass" : "home_approveRefuse"));
    } else {
      card->fillQuote(record);
      const std::string quoteStatus = record.quoteStatus.value_or("");
      card->markImageView()->setImage(
          ui::Image::named(quoteStatus == "C" ? "home_approvePass" : "home_approveRefuse"));
      card->markImageView()->setHidden(quoteStatus == "B");
      card->markOnImageView()->setHidden(quoteStatus != "B");
    }
    return card;
  }

  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    if (indexPath.row % 2 == 1) return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto at = static_cast<size_t>(indexPath.row / 2);
    if (at < history_.dataSource_.size()) history_.openRow(*history_.dataSource_[at]);
  }

 private:
  PLHomeApproveHistoryViewController& history_;
};

PLHomeApproveHistoryViewController::PLHomeApproveHistoryViewController()
    : requestModel_(PLOnlineCommonRequestModel::model()), table_(std::make_shared<Table>(*this)) {}

PLHomeApproveHistoryViewController::~PLHomeApproveHistoryViewController() = default;

const std::shared_ptr<ui::TableView>& PLHomeApproveHistoryViewController::tableView() {
  if (!tableView_)
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  return tableView_;
}

const std::shared_ptr<PLNoContentInfromationView>& PLHomeApproveHistoryViewController::errorView() {
  if (!errorView_) errorView_ = std::make_shared<PLNoContentInfromationView>();
  return errorView_;
}

// ---- building the view ----

void PLHomeApproveHistoryViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  setupUI();
  requestData(true);
}

void PLHomeApproveHistoryViewController::setupUI() {
  initBarButtonWithTitle("审批历史");
  auto& table = *tableView();
  table.setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  table.setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table.setDelegate(table_);
  table.setDataSource(table_);
  auto content = plView();
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
}

// ---- reactions ----

void PLHomeApproveHistoryViewController::openRow(const PLHomeApproveCommonModel& record) {
  std::shared_ptr<ui::ViewController> next;
  if (VCType_ == 0) {
    auto detail = std::make_shared<PLApproveDetailViewController>();
    detail->setProblemId(record.orderId);
    detail->setVCType(record.status.value_or("") == "1" ? 2 : 3);
    next = detail;
  } else {
    next =
        os::ClassRegistry::shared().create<ui::ViewController>(QuoteTrailInputs::kTrailClassName);
    if (auto* inputs = dynamic_cast<QuoteTrailInputs*>(next.get())) {
      inputs->setOrderId(record.orderId);
      inputs->setIsApproveHistory(true);
    }
  }
  if (auto* nav = navigationController(); nav && next) nav->pushViewController(next, true);
}

// ---- requests ----

void PLHomeApproveHistoryViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  // A footer that starts again after a failed page (the list still at its end) asks for that page.
  if (!pageFailed_) ++requestModel_->pageNo;
  requestData(false);
}

void PLHomeApproveHistoryViewController::requestData(bool showIndicator) {
  OS_ASSERT_MAIN_THREAD();
  requestModel_->isPage = true;
  if (VCType_ == 0) requestModel_->status = "3";
  if (showIndicator) PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLHomeApproveHistoryViewController> weak =
      weakSelf<PLHomeApproveHistoryViewController>();
  PLOnlineHandle::fetchProblemOnlineGetOrderDeliverPageByModel(
      requestModel_, VCType_ == 0 ? 0 : 2,
      [weak, showIndicator](const std::optional<PLOnlineHandle::Rows>& rows, const os::Value&) {
        if (auto history = weak.lock()) history->pageArrived(rows.value_or(Rows()), showIndicator);
      },
      [weak, showIndicator](const std::optional<std::string>& message) {
        if (auto history = weak.lock()) history->pageFailed(message.value_or(""), showIndicator);
      });
}

void PLHomeApproveHistoryViewController::pageArrived(const Rows& rows, bool showIndicator) {
  if (showIndicator) PLLoading::dismissLoadingHUD();
  pageFailed_ = false;
  errorView()->removeFromSuperview();
  endLoadMore();
  dataSource_.insert(dataSource_.end(), rows.begin(), rows.end());
  const bool empty = dataSource_.empty();
  setHiddenNoContentView(!empty);
  if (empty) {
    // Showing the empty state puts its own image and text back: ours go on after.
    noContentView()->noContentRemark()->setText("暂无审批数据～");
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_content"));
  }
  auto& table = *tableView();
  table.setHidden(empty);
  if (static_cast<std::int64_t>(rows.size()) < requestModel_->pageSize) {
    table.setMj_footer(nullptr);
  } else if (!table.mj_footer()) {
    std::weak_ptr<PLHomeApproveHistoryViewController> weak =
        weakSelf<PLHomeApproveHistoryViewController>();
    table.setMj_footer(ui::RefreshComponent::make<ui::RefreshAutoFooter>([weak] {
      if (auto history = weak.lock()) history->loadMoreData();
    }));
  }
  table.reloadData();
}

void PLHomeApproveHistoryViewController::pageFailed(const std::string& message,
                                                    bool showIndicator) {
  if (showIndicator) PLLoading::dismissLoadingHUD();
  pageFailed_ = true;
  auto& placeholder = *errorView();
  const ui::Rect whole = view()->bounds();
  placeholder.setFrame(ui::Rect(0, 0, whole.size.width, whole.size.height));
  view()->addSubview(errorView_);
  std::weak_ptr<PLHomeApproveHistoryViewController> weak =
      weakSelf<PLHomeApproveHistoryViewController>();
  placeholder.setClicked([weak] {
    if (auto history = weak.lock()) history->requestData(true);
  });
  endLoadMore();
  PLToast::shareInstance().showMessage(message);
}

void PLHomeApproveHistoryViewController::endLoadMore() {
  if (auto* footer = tableView()->mj_footer()) footer->endRefreshing();
}
