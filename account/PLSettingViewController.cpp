/*
 * Shows a fixed list of settings rows and reacts to them by row number. loadData fills the
 * entries, the table asks for cells by index, and a tap on a row pushes a page while the two
 * switch rows write straight to the user defaults, from which their state is read whenever a cell
 * is filled. The table must exist before loadData runs, since that registers the cell classes on
 * it. Sign-out goes from a confirmation sheet to a server request and then to a static clean-up
 * that does not depend on the answer.
 */
#include "account/PLSettingViewController.h"

#include "account/PLForgetPassWordViewController.h"
#include "account/PLLoginViewController.h"
#include "account/PLPersonalHandel.h"
#include "account/PLPersonalSeetinTableViewCell.h"
#include "account/PLPersonalWarningTableViewCell.h"
#include "account/PLUserLoginOutRequestModel.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLViewController.h"
#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "shell/entry/PLApplication.h"
#include "shell/web/PLWebViewController.h"
#include "ui/base/PLRootViewController.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kTableBackground = "#f5f5f5";
constexpr double kRowHeight = 55;
// Extra height of the sound row, drawn as a band above it that sets the switch rows apart from the
// rows that open pages.
constexpr double kBandHeight = 10;
// Both numbers are positions in the list that loadData builds. Rows below this one use the plain
// cell and the rest the switch cell, so inserting or moving an entry means changing these
// constants and the row numbers in cellForRowAtIndexPath and didSelectRowAtIndexPath.
constexpr uint64_t kSoundRow = 6;
constexpr uint64_t kShakeRow = 7;
// Pages on personal data: on the production back-end's host whatever environment is configured.
constexpr const char* kCollectedInformationPage = "/app/appPersonalInformation.html";
constexpr const char* kSharedInformationPage = "/app/thirdInformationShare.html";

std::string localized(const std::string& key) {
  return os::Bundle::main().localizedString(key);
}

// The path must begin with a slash, because trailing ones are removed from the host before
// joining.
std::string productionPage(const char* path) {
  std::string host = os::stringOr(os::member(os::Bundle::main().config(), "ProdEndpoint"));
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + path;
}

// Null when the storyboard cannot be had; the caller then pushes nothing.
std::shared_ptr<ui::ViewController> personalScene(const std::string& identifier) {
  auto board = ui::Storyboard::storyboardWithName("Personal");
  return board ? board->instantiateViewControllerWithIdentifier(identifier) : nullptr;
}

}  // namespace

PLSettingViewController::PLSettingViewController() = default;
PLSettingViewController::~PLSettingViewController() = default;

// ---- Building the view ----

void PLSettingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // setupUI comes first because loadData registers cells on the table that it creates. Until
  // loadData ends with a reload, the data source reports zero rows.
  setupUI();
  loadData();
}

void PLSettingViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  auto content = plView();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(kTableBackground));
  // shared_from_this requires that a shared_ptr already owns the screen, so it must be created
  // with make_shared or the like and this cannot run from the constructor. The cast turns the base
  // pointer it returns into the table's interface type.
  tableView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  tableView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
  initBarButtonWithTitle("设置");

  signOutButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  signOutButton_->setTitle(std::string("退出登录"));
  signOutButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  signOutButton_->titleLabel().setFont(PLRegularFont(16));
  // The screen owns the button and the button owns the action, so the action holds the screen
  // weakly to avoid a cycle.
  std::weak_ptr<PLSettingViewController> weak = weakSelf<PLSettingViewController>();
  signOutButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->signOutUserInformation();
      },
      ui::TouchUpInside);
  // Added after the table, which fills the whole content view, so that the button lies on top of
  // it and receives the touches.
  content->addSubview(signOutButton_);
  signOutButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.bottom().equalTo(content).offset(-20);
    make.width().equalTo(160);
    make.height().equalTo(44);
  });
}

void PLSettingViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // The position of an entry is its row number: 0 feedback, 1 password, 2 cache, 3 about, 4 and 5
  // the two personal-data lists, 6 sound and 7 shake.
  leftContentArrary_ = {
      {{"titleName", localized("pl_personal_feedback")}, {"img", "pl_personal_feedback"}},
      {{"titleName", os::format("修改%@", localized("pl_personal_password"))},
       {"img", "pl_personal_reset_password"}},
      {{"titleName", os::format("清除%@", localized("pl_personal_cache"))},
       {"img", "pl_persnal_clear_cach"}},
      {{"titleName", localized("pl_personal_about")}, {"img", "pl_personal_update_version"}},
      {{"titleName", localized("个人信息收集清单")}, {"img", "ic_collect_list"}},
      {{"titleName", localized("第三方信息共享清单")}, {"img", "ic_share_list"}},
      {{"titleName", "提示音"}, {"img", "pl_persnal_warning_tone"}},
      {{"titleName",
        os::format("%@%@", localized("pl_personal_shake"), localized("pl_personal_feedback"))},
       {"img", "pl_personal_shark"}},
  };
  // Both classes must be registered before the reload, since cellForRowAtIndexPath dequeues by
  // these identifiers and casts the result without a check.
  tableView_->registerClass(PLPersonalSeetinTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLPersonalSeetinTableViewCell>(); });
  tableView_->registerClass(PLPersonalWarningTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLPersonalWarningTableViewCell>(); });
  tableView_->reloadData();
}

int64_t PLSettingViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(leftContentArrary_.size());
}

std::optional<double> PLSettingViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // The sound row is 55 + 10 = 65 high to make room for its band; the others are 55.
  return static_cast<uint64_t>(indexPath.row) == kSoundRow ? kRowHeight + kBandHeight : kRowHeight;
}

std::shared_ptr<ui::TableViewCell> PLSettingViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const uint64_t row = static_cast<uint64_t>(indexPath.row);
  // at() throws for a row outside the list, and a negative index becomes a huge unsigned number
  // that is caught the same way.
  const Entry& entry = leftContentArrary_.at(row);
  if (row < kSoundRow) {
    auto cell = std::static_pointer_cast<PLPersonalSeetinTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLPersonalSeetinTableViewCell::kIdentifier,
                                                    indexPath));
    cell->seetingImg().setImage(ui::Image::named(entry.at("img")));
    cell->seetingLab().setText(entry.at("titleName"));
    cell->isShowNew().setHidden(true);
    // Only the about row shows the version. The others get an empty text, because a reused cell
    // could still carry the version from row 3.
    cell->seetingInfoLab().setText(row == 3 ? PLString::versionString() : "");
    cell->setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLPersonalWarningTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLPersonalWarningTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setIndexRow(row);
  // The table keeps the cell and the cell keeps this callback, so a strong reference to the screen
  // would close a cycle.
  std::weak_ptr<PLSettingViewController> weak = weakSelf<PLSettingViewController>();
  cell->setDidSelectIndexRowSwitch([weak](uint64_t index, bool on) {
    if (auto self = weak.lock()) self->didSelectCellIndexPath(index, on);
  });
  cell->seetImgView().setImage(ui::Image::named(entry.at("img")));
  cell->seetWarnRingLab().setText(entry.at("titleName"));
  cell->seetSwitch().setOn(false);
  auto& defaults = os::UserDefaults::standard();
  if (row == kSoundRow) {
    // The band is as high as the extra in heightForRowAtIndexPath and takes the table's background
    // colour, so it looks like a gap between rows. Change the two heights together.
    cell->setTopBand(kBandHeight, 5);
    cell->topLineLab().setBackgroundColor(tableView.backgroundColor());
    // The stored value means silenced, so it is negated: a stored true shows the switch off. The
    // shake value below is shown as it is.
    cell->seetSwitch().setOn(!defaults.boolForKey(kPLAppSoundControlKey));
  } else {
    // Clears the band in case this cell was last used for the sound row.
    cell->setTopBand(0, 0);
    cell->seetSwitch().setOn(defaults.boolForKey(kPLShakeShowsRequestIdKey));
  }
  return cell;
}

// ---- Reactions ----

void PLSettingViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Done at each appearance and not once at load, so the bar comes back after a page that hid it.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLSettingViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                      const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const uint64_t row = static_cast<uint64_t>(indexPath.row);
  std::shared_ptr<ui::ViewController> next;
  if (row == 1) {
    auto change = std::make_shared<PLForgetPassWordViewController>();
    auto user = PLSingleton::shareInstance().user();
    // With no user both values are passed on as absent, and the page still opens.
    change->setPhoneNumber(user ? user->phone : std::nullopt);
    change->setEnterpriseId(user ? user->enterpriseId : std::nullopt);
    change->setControllerType(1);
    next = change;
  } else if (row == 4 || row == 5) {
    auto page = std::make_shared<PLWebViewController>();
    page->setURLString(
        productionPage(row == 4 ? kCollectedInformationPage : kSharedInformationPage));
    // The title comes from the row's own entry, so the page is headed by the same words that were
    // tapped.
    page->setTitleString(leftContentArrary_.at(row).at("titleName"));
    next = page;
  } else if (row == kSoundRow || row == kShakeRow) {
    // The switch rows open nothing; their changes arrive through didSelectCellIndexPath.
    return;
  } else if (row == 0 || row == 2 || row == 3) {
    // Indexed by row number. The null entry keeps rows 2 and 3 in place and is never read, because
    // row 1 was handled above.
    static const char* const kScenes[] = {"PLFeedbackViewController", nullptr,
                                          "PLPersonalCacheManageViewController",
                                          "PLPersonalUpdateVersionViewController"};
    next = personalScene(kScenes[row]);
  }
  if (next && navigationController()) navigationController()->pushViewController(next, true);
}

void PLSettingViewController::didSelectCellIndexPath(uint64_t row, bool isOpenCurrent) {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  // The two keys have opposite senses: the sound key silences, the shake key enables.
  if (row == kShakeRow)
    defaults.setBool(kPLShakeShowsRequestIdKey, isOpenCurrent);
  else
    defaults.setBool(kPLAppSoundControlKey, !isOpenCurrent);
  defaults.synchronize();
}

void PLSettingViewController::signOutUserInformation() {
  OS_ASSERT_MAIN_THREAD();
  auto sheet = ui::AlertController::make(std::string(), std::string("是否退出登录"),
                                         ui::AlertControllerStyle::ActionSheet);
  std::weak_ptr<PLSettingViewController> weak = weakSelf<PLSettingViewController>();
  sheet->addAction(
      ui::AlertAction::make("退出", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->userLoginOut();
      }));
  // No handler is attached, so cancelling leaves the session untouched.
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  present(sheet, true);
}

// ---- Requests ----

void PLSettingViewController::userLoginOut() {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLUserLoginOutRequestModel>();
  // The token is put into the body here because logOut empties it in the session.
  body->token = PLSingleton::shareInstance().userToken();
  // Sent while the session is intact, so its headers still carry the token and the organisation;
  // the answer is not waited for.
  auto request = std::make_shared<PLPersonalHandel>(body);
  // Both outcomes are ignored on purpose: the device is signed out below even if the server cannot
  // be reached.
  request->personalSeetingRequestWithHandelType(
      PLPersonalHandel::LoginOut, [] {}, [](const std::optional<std::string>&) {});
  logOut();
}

// Static and free of members, so replacing the root may release the settings screen without
// harming the steps that follow. The session is cleared before the sign-in screen is made, and the
// notice comes last, so its observers find the old session gone. With no main window only the
// screen change is skipped.
void PLSettingViewController::logOut() {
  OS_ASSERT_MAIN_THREAD();
  auto& session = PLSingleton::shareInstance();
  session.removeTokens();
  session.removeInfos();
  session.setUser(nullptr);
  session.setUserToken("");
  session.setOssToken(nullptr);
  PLPushServiceManager::sharedPushServiceManager().cancelPushService();
  if (auto window = ui::Application::shared().mainWindow())
    window->setRootViewController(
        std::make_shared<ui::NavigationController>(std::make_shared<PLLoginViewController>()));
  PLApplication::updateApplicationIconBadgeNumberToZero();
  os::NotificationCenter::defaultCenter().post(kPLUserLogoutNotification);
}
