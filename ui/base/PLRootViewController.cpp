/*
 * Ties a screen's life cycle to state shared by the whole process: analytics, the landscape flag,
 * the navigation bar and the toast's page table. The page name is taken while the full type is
 * known and then keys the entry that appearing sets to "1", disappearing sets to "0" and
 * destruction erases. The content view and the empty-state view are built on first read, and a
 * shake shows the newest saved request id in a view that is reused.
 */
#include "ui/base/PLRootViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "foundation/session/PLAnalytics.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLRequestIdStatusView.h"
#include "ui/base/PLRootBarAppearance.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/base/PLToast.h"

PLRootViewController::PLRootViewController() = default;

// Reads the cached pageName_ and not pageName(), because typeid in a destructor yields this base
// and so the wrong key. An empty name means that the screen neither loaded nor appeared, so it has
// no entry to erase.
PLRootViewController::~PLRootViewController() {
  // The toast outlives no process reset; do not bring it back just to forget this screen.
  if (!pageName_.empty() && os::Singleton<PLToast>::exists())
    PLToast::shareInstance().viewControllersStateDic().erase(pageName_);
  os::NotificationCenter::defaultCenter().removeObserver(this);
}

// The first call fixes the name for the life of the object. It is a class name, so two screens of
// one class share a key.
const std::string& PLRootViewController::pageName() {
  if (pageName_.empty()) pageName_ = PLToast::pageKey(*this);
  return pageName_;
}

void PLRootViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLAnalytics::trackPageBegin(pageName(), "");
  ui::ViewController::viewWillAppear(animated);
  PLSetIsStatusBarLandscape(false);
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // Repeated on each appearance, since subviews added after viewDidLoad, such as a plView built
  // later, would otherwise cover the empty state.
  view()->bringSubviewToFront(noContentView().get());
  ui::Application::shared().setApplicationSupportsShakeToEdit(false);
  // Motion events go to the first responder, so without this a shake would not reach motionBegan;
  // canBecomeFirstResponder has to answer true for it.
  becomeFirstResponder();
  PLToast::shareInstance().viewControllersStateDic()[pageName()] = "1";
}

void PLRootViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLAnalytics::trackPageEnd(pageName(), "");
  ui::ViewController::viewWillDisappear(animated);
  ui::Application::shared().setApplicationSupportsShakeToEdit(false);
  PLToast::shareInstance().viewControllersStateDic()[pageName()] = "0";
}

void PLRootViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  // Called only to fill pageName_ early, so the destructor has its key.
  pageName();
  if (auto* nav = navigationController()) {
    ui::TextAttributes title;
    title.font = ui::Font::boldSystemFont(18);
    title.foregroundColor = PLColorFromHex("#FFFFFF");
    nav->navigationBar().setTitleTextAttributes(title);
  }
  auto root = view();
  auto empty = noContentView();
  root->addSubview(empty);
  empty->setHidden(true);
  setHiddenNoContentView(true);
  // A twentieth of the screen height: at 800 points the view's centre sits 40 points above the
  // middle.
  const double lift = ui::Screen::main().bounds().height() / 20;
  empty->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*root);
    make.centerY().equalTo(*root).offset(-lift);
    make.size().equalTo(ui::Size{200, 150});
  });
  if (auto* nav = navigationController()) PLApplyRootBarAppearance(nav->navigationBar());
}

std::shared_ptr<ui::View> PLRootViewController::plView() {
  OS_ASSERT_MAIN_THREAD();
  // A view handed in through setPlView is returned as it is, without being added to the root view
  // or constrained here.
  if (!plView_) {
    auto root = view();
    root->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    plView_ = std::make_shared<ui::View>();
    // Has to come before the constraints, which need both views in one hierarchy.
    root->addSubview(plView_);
    plView_->makeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(root->safeAreaLayoutGuide()); });
    plView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    // Happens once, with the first build; a screen that never reads plView does not make this
    // change to the bar.
    if (auto* nav = navigationController()) {
      ui::TextAttributes title;
      title.foregroundColor = PLColorFromHex("#333333");
      nav->navigationBar().setTitleTextAttributes(title);
    }
  }
  return plView_;
}

std::shared_ptr<PLNoContentInfromationView> PLRootViewController::noContentView() {
  OS_ASSERT_MAIN_THREAD();
  if (!noContentView_)
    noContentView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect(0, 0, 200, 150));
  return noContentView_;
}

void PLRootViewController::setHiddenNoContentView(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  auto empty = noContentView();
  empty->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
  empty->noContentRemark()->setText("暂无内容");
  empty->setHidden(hidden);
  hiddenNoContentView_ = hidden;
}

void PLRootViewController::didReceiveMemoryWarning() {
  ui::ViewController::didReceiveMemoryWarning();
}

void PLRootViewController::motionBegan(ui::MotionType motion) {
  OS_ASSERT_MAIN_THREAD();
  (void)motion;
  // Read on every shake, so a change of the switch takes effect at once.
  if (!os::UserDefaults::standard().boolForKey(kPLShakeShowsRequestIdKey)) return;
  auto timings = PLRequestStatusSaveHandle::plReadReqeustIdStatus();
  if (!timings || !timings->is_array() || timings->empty()) return;
  // Newest first.
  const std::string requestId = os::stringOr(os::member(timings->front(), "Id"));
  if (!statusShakeView_) statusShakeView_ = PLRequestIdStatusView::create(ui::Rect());
  // The block captures nothing, so the status view can hold it without keeping this screen alive.
  statusShakeView_->configDataSourceWithCellData({requestId}, [](const std::string&) {
    PLToast::shareInstance().showMessage(PLLocalizedText("pl_common_replicatingSuccess"));
  });
  statusShakeView_->show();
}
