/*
 * Builds four picture tiles in a two-by-two grid and pushes the screen that belongs to the tapped
 * one. The tag ties it together: configUI gives it to the tile and to its tap closure, and
 * imageViewTapClick turns it into a controller. The appearance callbacks then look after the
 * shared navigation bar: viewWillAppear hides it and judges the online tile again,
 * viewWillDisappear shows it, and barLook_ carries the bar's earlier look from the moment it is
 * tinted until the screen leaves the stack.
 */
#include "inspection/house/PLHouseHomeViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLDataCountHomeViewController.h"
#include "online_check/PLCheckOnlineContainerViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "ui/style/PLConstants.h"
#include "workbench/home/PLHomeOtherModel.h"

namespace {

os::RegisterClass<PLHouseHomeViewController> PLHouseHomeViewControllerRegistration(
    "PLHouseHomeViewController");

// The workbench's cached home header data.
constexpr int64_t kHouseHomeOtherDataType = 10004;
constexpr double kHouseHomeTileHeight = 170;

// Gives null both when the storyboard is not found and when the scene is of another class than T,
// so the caller has a single case to test before pushing.
template <typename T>
std::shared_ptr<T> houseHomeScene(const char* identifier) {
  auto board = ui::Storyboard::storyboardWithName("Main");
  return board ? std::dynamic_pointer_cast<T>(
                     board->instantiateViewControllerWithIdentifier(identifier))
               : nullptr;
}

}  // namespace

// Each missing step (no cached entry, an entry that is not an object, no model, no version) ends
// in false, so the tile stays hidden until the cache positively names a version. Without a
// signed-in account the cache is asked with an empty account name.
bool PLHouseHomeViewController::isShowCheckOnLineView() {
  auto user = PLSingleton::shareInstance().user();
  const std::string account = user && user->accountId ? *user->accountId : "";
  const auto cached = PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(
      kHouseHomeOtherDataType, account);
  if (!cached || !cached->is_object()) return false;
  auto home = PLHomeOtherModel::fromDictionary(*cached);
  const auto version = home ? home->onlineActVer : std::nullopt;
  return version == "base" || version == "full";
}

void PLHouseHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex("#F5F5F5"));
  configUI();
}

std::shared_ptr<ui::View> PLHouseHomeViewController::makeTile(long tag, const char* image,
                                                              const char* caption) {
  auto tile = std::make_shared<ui::View>();
  tile->setTag(tag);
  auto picture = std::make_shared<ui::ImageView>(ui::Image::named(image));
  // The picture fills the tile: it starts at the tile's (still empty) size and grows with it.
  picture->setFrame(tile->bounds());
  picture->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  tile->addSubview(picture);
  auto label = std::make_shared<ui::Label>();
  label->setText(caption);
  label->setFont(PLFontNamed("PingFangSC-Medium", 17));
  label->setTextColor(ui::Color::whiteColor());
  label->setFrame(ui::Rect(16, 16, 140, 24));
  tile->addSubview(label);
  view()->addSubview(tile);
  return tile;
}

void PLHouseHomeViewController::configUI() {
  // The interface file's four tiles, two to a row.
  const double width = view()->bounds().width();
  // The 35 is the two outer margins of 12 and the gap of 11. On a width of 375 each tile is 170
  // wide: the first column runs from 12 to 182, the second from 193 to 363, which leaves 12 on the
  // right.
  const double tileWidth = (width - 35) / 2;
  const double top = view()->safeAreaInsets().top + 20;
  struct TileSpec {
    long tag;
    const char* image;
    const char* caption;
    std::weak_ptr<ui::View>* outlet;
  };
  // The order here is the order on screen, and the outlets are weak pointers: the tiles live
  // because makeTile adds them to the view.
  const TileSpec specs[] = {
      {kMobileHouseTag, "house_home_mobile", "移动验房", &mobileHouseView_},
      {kCheckOnlineTag, "house_home_online", "线上验房", &checkOnlineView_},
      {kProblemRepairTag, "house_home_repair", "问题整改", &problemRepairView_},
      {kDataCountTag, "house_home_data", "实时看板", &dataCountView_},
  };
  auto weak = weakSelf<PLHouseHomeViewController>();
  int place = 0;
  for (const auto& spec : specs) {
    auto tile = makeTile(spec.tag, spec.image, spec.caption);
    // place % 2 is the column and place / 2 the row, so the fourth tile (place 3) lands in column
    // 1, row 1.
    tile->setFrame(ui::Rect(12 + (place % 2) * (tileWidth + 11),
                            top + (place / 2) * (kHouseHomeTileHeight + 11), tileWidth,
                            kHouseHomeTileHeight));
    ++place;
    // The closure outlives the specs array, so it takes its own copy of the tag.
    const long tag = spec.tag;
    tile->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->imageViewTapClick(tag);
        }));
    *spec.outlet = tile;
  }
}

void PLHouseHomeViewController::imageViewTapClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  if (!nav) return;
  std::shared_ptr<ui::ViewController> next;
  if (tag == kMobileHouseTag) {
    // No inspection kind: the list of simulated acceptance.
    next = houseHomeScene<PLCheckHouseHomeViewController>("PLCheckHouseHomeViewController");
  } else if (tag == kProblemRepairTag) {
    next = houseHomeScene<PLProblemRepairHomeViewController>("PLProblemRepairHomeViewController");
  } else if (tag == kDataCountTag) {
    next = houseHomeScene<PLDataCountHomeViewController>("PLDataCountHomeViewController");
  } else {
    // Only this screen is made directly and not from the storyboard, and only it hides the bottom
    // bar here.
    next = std::make_shared<PLCheckOnlineContainerViewController>();
    next->setHidesBottomBarWhenPushed(true);
  }
  if (next) nav->pushViewController(next, true);
}

void PLHouseHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillAppear(animated);
  if (auto tile = checkOnlineView_.lock()) tile->setHidden(!isShowCheckOnLineView());
  auto* nav = navigationController();
  // The layout settings are tied to the hiding: when the bar is already hidden, none of them is
  // applied again.
  if (nav && !nav->isNavigationBarHidden()) {
    nav->setNavigationBarHidden(true, animated);
    setAutomaticallyAdjustsScrollViewInsets(false);
    setExtendedLayoutIncludesOpaqueBars(true);
    setEdgesForExtendedLayout(ui::EdgeTop);
  }
}

void PLHouseHomeViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillDisappear(animated);
  auto* nav = navigationController();
  // With fewer than two controllers on the stack there is no pushed screen to show the bar for, so
  // it is left as it is.
  if (!nav || nav->viewControllers().size() < 2) return;
  nav->setNavigationBarHidden(false, animated);
  // Popped: the white is only for the screens pushed over the entrance.
  if (isMovingFromParentViewController()) return barLook_.giveBack(nav);
  // The look has to be kept before the tint changes; the other way round, white would be
  // remembered as the look to give back.
  barLook_.keep(nav->navigationBar());
  nav->navigationBar().setTintColor(ui::Color::whiteColor());
}

void PLHouseHomeViewController::willMoveToParentViewController(ui::ViewController* parent) {
  OS_ASSERT_MAIN_THREAD();
  // Leaving the stack, on top or from below the top (a pop to the root).
  if (!parent) barLook_.giveBack(navigationController());
  ui::ViewController::willMoveToParentViewController(parent);
}
