#include "order_centre/PLHomeOrderCenterStatisticsViewController.h"

#include <utility>

#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kStatisticsBarHeight = 40;
}  // namespace

PLHomeOrderCenterStatisticsViewController::PLHomeOrderCenterStatisticsViewController(
    std::int64_t requestType, std::string topType)
    : requestType_(requestType), topType_(std::move(topType)) {}

PLHomeOrderCenterStatisticsViewController::~PLHomeOrderCenterStatisticsViewController() {
  if (siftView_) siftView_->removeFromSuperview();
}

PLScrambleListShiftView& PLHomeOrderCenterStatisticsViewController::siftNavBar() {
  if (!siftNavBar_)
    siftNavBar_ = std::make_shared<PLScrambleListShiftView>(
        ui::Rect(0, 0, PLScreenWidth(), kStatisticsBarHeight), 1);
  return *siftNavBar_;
}

// ---- building the view ----

void PLHomeOrderCenterStatisticsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
  loadStatistics();
}

void PLHomeOrderCenterStatisticsViewController::setupUI() {
  auto& bar = siftNavBar();
  auto weak = weakSelf<PLHomeOrderCenterStatisticsViewController>();
  bar.setDidSelectItemBlock([weak](int64_t index, bool selected) {
    auto screen = weak.lock();
    if (!screen) return;
    if (selected) {
      screen->showProjectDropDown(index);
      return;
    }
    screen->currentOpenRow_ = -1;
    if (screen->siftView_) screen->siftView_->removeFromSuperview();
    screen->siftView_.reset();
  });
  currentSelectPromectModel_ = projectArray_.empty() ? nullptr : projectArray_.front();
  bar.setSiftDataArrary(
      {currentSelectPromectModel_ ? currentSelectPromectModel_->productName.value_or("") : ""});
  auto content = plView();
  content->addSubview(siftNavBar_);
  // Pinned to the content view it lies in: as a page of the statistics page, the root view's top
  // is not the content view's.
  siftNavBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*content);
    make.height().equalTo(projectArray_.size() >= 2 ? kStatisticsBarHeight : 0);
  });
}

void PLHomeOrderCenterStatisticsViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (siftView_) siftView_->removeFromSuperview();
  siftView_.reset();
  if (siftNavBar_) siftNavBar_->setSiftDidSelectIndex(-1);
}

// ---- reactions ----

void PLHomeOrderCenterStatisticsViewController::showProjectDropDown(int64_t) {
  const ui::Rect inWindow = siftNavBar_->convertRectTo(siftNavBar_->bounds(), nullptr);
  const auto top = static_cast<float>(inWindow.y() + kStatisticsBarHeight);
  if (!siftView_) siftView_ = std::make_shared<PLHomeScambleRankListSiftView>(ui::Rect(), top);
  siftView_->setLastSelectIndex(currentOpenRow_);
  std::vector<std::string> names;
  for (const auto& project : projectArray_) names.push_back(project->productName.value_or(""));
  auto weak = weakSelf<PLHomeOrderCenterStatisticsViewController>();
  siftView_->setSiftData(std::move(names), [weak](int64_t index) {
    if (auto screen = weak.lock()) screen->didChooseProject(index);
  });
  siftView_->show();
}

void PLHomeOrderCenterStatisticsViewController::didChooseProject(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index >= 0 && index < static_cast<int64_t>(projectArray_.size())) {
    currentOpenRow_ = index;
    currentSelectPromectModel_ = projectArray_[static_cast<size_t>(index)];
    siftNavBar_->setSiftDataArrary({currentSelectPromectModel_->productName.value_or("")});
    loadStatistics();
  }
  siftView_.reset();
  siftNavBar_->setSiftDidSelectIndex(-1);
}

// ---- requests ----

void PLHomeOrderCenterStatisticsViewController::loadStatistics() {
  OS_ASSERT_MAIN_THREAD();
  if (projectArray_.empty()) {
    setHiddenNoContentView(false);
    return;
  }
  setHiddenNoContentView(true);
  auto body = PLOrderCenterListRequestModel::model();
  const auto& chosen = currentSelectPromectModel_;
  body->projectId =
      chosen && chosen->productId ? std::to_string(*chosen->productId) : std::string();
  body->topType = topType_;
  PLLoading::showLoadingHUD(std::string(), 1);
  auto service = std::make_shared<PLHomeOrderCenterHander>();
  auto self = this->self<PLHomeOrderCenterStatisticsViewController>();
  service->homeOrderCenterGrabTheOrder(
      body, requestType_,
      [self, service] {
        PLLoading::dismissLoadingHUD();
        self->orderDataArrary_ = service->dataArrayOf<PLOrderCenterStatisticsTotalModel>();
        self->setHiddenNoContentView(!self->orderDataArrary_.empty());
      },
      [self](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
        self->setHiddenNoContentView(false);
        auto weak = self->weakSelf<PLHomeOrderCenterStatisticsViewController>();
        self->noContentView()->setClicked([weak] {
          if (auto screen = weak.lock()) screen->loadStatistics();
        });
      });
}
