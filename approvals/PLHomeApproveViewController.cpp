#include "approvals/PLHomeApproveViewController.h"

#include <utility>

#include "approvals/PLApproveDetailViewController.h"
#include "approvals/PLHomeApproveHistoryViewController.h"
#include "approvals/QuoteTrailInputs.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {
os::RegisterClass<PLHomeApproveViewController> PLHomeApproveViewControllerRegistration(
    "PLHomeApproveViewController");
}  // namespace

PLHomeApproveViewController::PLHomeApproveViewController()
    : rightButton_(ui::Button::make(ui::ButtonType::Custom)),
      requestModel_(PLOnlineCommonRequestModel::model()) {}

PLHomeApproveViewController::~PLHomeApproveViewController() = default;

PLHomeApproveContentView* PLHomeApproveViewController::listView(std::int64_t index) const {
  return index == 0 || index == 1 ? lists_[static_cast<size_t>(index)].view.get() : nullptr;
}

// ---- building the view ----

void PLHomeApproveViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);

  std::weak_ptr<PLHomeApproveViewController> weak = weakSelf<PLHomeApproveViewController>();
  rightButton_->setFrame(ui::Rect(0, 0, 44, 44));
  rightButton_->setImage(ui::Image::named("online_history"), ui::StateNormal);
  rightButton_->addAction(
      [weak](ui::Control&) {
        if (auto home = weak.lock()) home->gotoApproveHistory();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));

  setupUI();
  requestData(true);
}

void PLHomeApproveViewController::setupUI() {
  initBarButtonWithTitle("转交审批");
  auto content = plView();
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setShowsHorizontalScrollIndicator(true);
  content->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  ensureListView(0);
}

PLHomeApproveContentView& PLHomeApproveViewController::ensureListView(std::int64_t index) {
  List& list = lists_[static_cast<size_t>(index)];
  if (list.view) return *list.view;
  list.view = std::make_shared<PLHomeApproveContentView>();
  list.view->setType(index);
  scrollView_->addSubview(list.view);
  // The lists sit side by side, each as large as the scroll view.
  auto& scroll = *scrollView_;
  auto* left = index == 0 ? nullptr : lists_[0].view.get();
  list.view->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(scroll);
    if (left)
      make.left().equalTo(left->rightAnchor());
    else
      make.left().equalTo(scroll);
    make.width().height().equalTo(scroll);
  });
  list.view->configUI();
  std::weak_ptr<PLHomeApproveViewController> weak = weakSelf<PLHomeApproveViewController>();
  list.view->setClickCallBack([weak](std::int64_t type, std::int64_t orderId) {
    if (auto home = weak.lock()) home->openRow(type, orderId);
  });
  return *list.view;
}

// ---- reactions ----

void PLHomeApproveViewController::selectMenu(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index != 0 && index != 1) return;
  selectedMenu_ = index;
  if (!scrollView_) return;
  ensureListView(index);
  scrollView_->layoutIfNeeded();
  scrollView_->setContentSize(
      ui::Size{scrollView_->bounds().size.width * 2, scrollView_->bounds().size.height});
  scrollView_->setContentOffset(ui::Point{scrollView_->bounds().size.width * index, 0});
  if (lists_[static_cast<size_t>(index)].rows.empty()) requestData(true);
}

void PLHomeApproveViewController::openRow(std::int64_t type, std::int64_t orderId) {
  std::shared_ptr<ui::ViewController> next;
  if (type == 0) {
    auto detail = std::make_shared<PLApproveDetailViewController>();
    detail->setVCType(1);
    detail->setProblemId(orderId);
    next = detail;
  } else {
    next =
        os::ClassRegistry::shared().create<ui::ViewController>(QuoteTrailInputs::kTrailClassName);
    if (auto* inputs = dynamic_cast<QuoteTrailInputs*>(next.get())) inputs->setOrderId(orderId);
  }
  if (auto* nav = navigationController(); nav && next) nav->pushViewController(next, true);
}

void PLHomeApproveViewController::gotoApproveHistory() {
  OS_ASSERT_MAIN_THREAD();
  auto history = std::make_shared<PLHomeApproveHistoryViewController>();
  history->setVCType(selectedMenu_);
  if (auto* nav = navigationController()) nav->pushViewController(history, true);
}

// ---- requests ----

void PLHomeApproveViewController::refreshData() {
  OS_ASSERT_MAIN_THREAD();
  List& list = lists_[static_cast<size_t>(selectedMenu_)];
  list.pageNo = 1;
  list.rows.clear();
  // A page still on its way belongs to the list being replaced.
  ++list.generation;
  requestData(false);
}

void PLHomeApproveViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  ++lists_[static_cast<size_t>(selectedMenu_)].pageNo;
  requestData(false);
}

void PLHomeApproveViewController::requestData(bool showIndicator) {
  OS_ASSERT_MAIN_THREAD();
  const std::int64_t index = selectedMenu_;
  const List& list = lists_[static_cast<size_t>(index)];
  requestModel_->isPage = true;
  if (index == 0) requestModel_->status = "2";
  requestModel_->pageNo = list.pageNo;
  if (showIndicator) {
    PLLoading::showLoadingHUD(std::string(), 1);
    rightButton_->setUserInteractionEnabled(false);
  }

  std::weak_ptr<PLHomeApproveViewController> weak = weakSelf<PLHomeApproveViewController>();
  const std::uint64_t generation = list.generation;
  // The indicator and the history button are given back even for a dropped answer.
  auto current = [weak, showIndicator, index,
                  generation]() -> std::shared_ptr<PLHomeApproveViewController> {
    auto home = weak.lock();
    if (!home) return nullptr;
    if (showIndicator) {
      PLLoading::dismissLoadingHUD();
      home->rightButton_->setUserInteractionEnabled(true);
    }
    return home->lists_[static_cast<size_t>(index)].generation == generation ? home : nullptr;
  };
  PLOnlineHandle::fetchProblemOnlineGetOrderDeliverPageByModel(
      requestModel_, index,
      [current, index](const std::optional<PLOnlineHandle::Rows>& rows, const os::Value&) {
        auto home = current();
        if (!home) return;
        Rows& all = home->lists_[static_cast<size_t>(index)].rows;
        if (rows) all.insert(all.end(), rows->begin(), rows->end());
        home->showList(index, rows ? static_cast<std::int64_t>(rows->size()) : 0);
      },
      [current, index](const std::optional<std::string>& message) {
        auto home = current();
        if (!home) return;
        home->showList(index, 0);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLHomeApproveViewController::showList(std::int64_t index, std::int64_t rowsBrought) {
  List& list = lists_[static_cast<size_t>(index)];
  if (!list.view) return;
  auto& table = *list.view->tableView();
  if (auto* footer = table.mj_footer()) footer->endRefreshing();
  if (rowsBrought < requestModel_->pageSize) {
    table.setMj_footer(nullptr);
  } else if (!table.mj_footer()) {
    std::weak_ptr<PLHomeApproveViewController> weak = weakSelf<PLHomeApproveViewController>();
    table.setMj_footer(ui::RefreshComponent::make<ui::RefreshAutoFooter>([weak] {
      if (auto home = weak.lock()) home->loadMoreData();
    }));
  }
  list.view->setDataSource(list.rows);
  table.reloadData();
}
