#include "order_centre/PLRankingListLikeViewController.h"

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "order_centre/PLRankingListLikeCollectionViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Timer.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "workbench/ranking/PLRankingListHandle.h"

namespace {
os::RegisterClass<PLRankingListLikeViewController> PLRankingListLikeViewControllerRegistration(
    "PLRankingListLikeViewController");
constexpr const char* kLikeCell = "cell";
constexpr const char* kLikePlaceholder = "home_engineer";
}  // namespace

// ---- building the view ----

void PLRankingListLikeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(PLLocalizedText("pl_home_ranking_like_title_name"));
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->minimumLineSpacing = 0;
  layout->minimumInteritemSpacing = 0;
  const double side = (view()->bounds().width() - 30) * 0.25;
  layout->itemSize = {side, side};
  likeCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  auto& grid = *likeCollectionView_;
  grid.setDelegate(self<PLRankingListLikeViewController>());
  grid.setDataSource(self<PLRankingListLikeViewController>());
  grid.setPrefetchDataSource(self<PLRankingListLikeViewController>());
  grid.registerClass<PLRankingListLikeCollectionViewCell>(kLikeCell);
  grid.setBackgroundColor(ui::Color::whiteColor());
  auto content = plView();
  content->addSubview(likeCollectionView_);
  grid.makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*content).insets(ui::EdgeInsets{0, 15, 0, 15});
  });
  requestLikeList();
}

// ---- the grid ----

int64_t PLRankingListLikeViewController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return static_cast<int64_t>(likeArrary_.size());
}

std::shared_ptr<ui::CollectionViewCell> PLRankingListLikeViewController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLRankingListLikeCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kLikeCell, indexPath));
  const auto item = static_cast<size_t>(indexPath.item());
  if (item >= likeArrary_.size()) return cell;
  const auto& like = *likeArrary_[item];
  const std::string key = like.headImg.value_or("");
  cell->userHeaderImgView().setImage(ui::Image::named(kLikePlaceholder));
  cell->userNameLab().setText(like.engineerName.value_or(""));
  const auto images = PLMissionOSSHandle::catchLocalImagesToShowWithPaths({key}, kLikePlaceholder);
  cell->userHeaderImgView().setImage(images.empty() ? nullptr : images.front());
  // Deferred to the default run-loop mode: no download starts while the grid is dragged.
  std::weak_ptr<PLRankingListLikeViewController> weak = weakSelf<PLRankingListLikeViewController>();
  os::Timer::scheduled(
      0, false,
      [weak, key](os::Timer&) {
        if (auto page = weak.lock()) page->rankingListDownHeaderImageWithImgStr(key);
      },
      os::RunLoopMode::Default);
  return cell;
}

void PLRankingListLikeViewController::prefetchItemsAtIndexPaths(
    ui::CollectionView&, const std::vector<ui::IndexPath>& indexPaths) {
  for (const auto& path : indexPaths) {
    const auto item = static_cast<size_t>(path.item());
    if (item < likeArrary_.size())
      rankingListDownHeaderImageWithImgStr(likeArrary_[item]->headImg.value_or(""));
  }
}

// ---- requests ----

void PLRankingListLikeViewController::rankingListDownHeaderImageWithImgStr(
    const std::string& imgStr) {
  OS_ASSERT_MAIN_THREAD();
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      {imgStr}, [](const std::vector<ui::ImagePtr>&) {}, [](const std::optional<std::string>&) {});
}

void PLRankingListLikeViewController::requestLikeList() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLRankingListLikeListRequestModel::model();
  body->bRankId = rankIdStr_.value_or(1);
  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLRankingListLikeViewController> weak = weakSelf<PLRankingListLikeViewController>();
  PLRankingListHandle::fetCheckEngineerLikeRankList(
      body,
      [weak](const PLRankingListHandle::Likes& likes) {
        PLLoading::dismissLoadingHUD();
        auto page = weak.lock();
        if (!page) return;
        page->likeArrary_ = likes;
        if (likes.empty()) {
          // The base puts its own picture and text back on every call: ours go in after it.
          page->setHiddenNoContentView(false);
          auto empty = page->noContentView();
          empty->noContentImgView()->setImage(ui::Image::named("no_rankingLike"));
          empty->noContentRemark()->setText(PLLocalizedText("pl_home_ranking_like_no_content") +
                                            "～");
        } else {
          page->setHiddenNoContentView(true);
        }
        page->likeCollectionView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
