/*
 * Lists the signed-in user's organisations and makes the tapped one current. Nothing is cached
 * here: the row count, the cells and a tap each read the list afresh from the shared session
 * through organisations(). A tap writes the chosen name, roles and code into the session user
 * first, then saves the user's dictionary form, then posts the notification and finally pops, so
 * observers run after the save call.
 */
#include "account/PLSwitchIdentityViewController.h"

#include "account/PLSwitchIdentityTableViewCell.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"

namespace {

os::RegisterClass<PLSwitchIdentityViewController> PLSwitchIdentityViewControllerRegistration(
    "PLSwitchIdentityViewController");

constexpr const char* kSwitchCompanyNotification = "com.switchCompany.notification.pelor";

// Returns a copy, empty when there is no user or the user has no organisation list, so callers
// need no null check of their own.
std::vector<PLUserCompanyModel> organisations() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->companyStructures ? *user->companyStructures
                                         : std::vector<PLUserCompanyModel>{};
}

}  // namespace

PLSwitchIdentityViewController::PLSwitchIdentityViewController() = default;

// ---- Building the view ----

void PLSwitchIdentityViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidLoad();
  initBarButtonWithTitle("我的组织");
  auto table = tableView();
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(44);
  table->setSectionHeaderHeight(0);
  table->setSectionFooterHeight(0);
  table->setTableFooterView(std::make_shared<ui::View>());
  // The factory makes the very type that cellForRowAtIndexPath casts to without a check, so the
  // identifier and the type must change together.
  table->registerClass(PLSwitchIdentityTableViewCell::kIdentifier,
                       [] { return std::make_shared<PLSwitchIdentityTableViewCell>(); });
  table->reloadData();
}

int64_t PLSwitchIdentityViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(organisations().size());
}

std::shared_ptr<ui::TableViewCell> PLSwitchIdentityViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLSwitchIdentityTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLSwitchIdentityTableViewCell::kIdentifier,
                                                  indexPath));
  const auto list = organisations();
  // The list may have shrunk since the rows were counted; a row past its end returns the dequeued
  // cell without setting a model.
  if (static_cast<size_t>(indexPath.row) < list.size())
    cell->setModel(list[static_cast<size_t>(indexPath.row)]);
  return cell;
}

// ---- Reactions ----

void PLSwitchIdentityViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, true);
}

void PLSwitchIdentityViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  auto& session = PLSingleton::shareInstance();
  auto user = session.user();
  const auto list = organisations();
  if (!user || static_cast<size_t>(indexPath.row) >= list.size()) return;
  // Refers into the local copy, so the setters below cannot disturb it.
  const PLUserCompanyModel& chosen = list[static_cast<size_t>(indexPath.row)];
  user->setCompanyName(chosen.companyName);
  std::string permission;
  std::string permissionName;
  for (const auto& role :
       chosen.permissions.value_or(std::vector<PLUserCompanyPermissionsModel>{})) {
    // Codes are joined without a separator, names each end in a line break: codes A and B with
    // names X and Y give "AB" and "X\nY\n". Without roles both texts are empty and still replace
    // the previous organisation's.
    permission += os::format("%@", role.permission);
    permissionName += os::format("%@\n", role.permissionName);
  }
  user->setPermission(permission);
  user->setPermissionName(permissionName);
  user->setCompanyCode(chosen.companyCode);
  // The stored form never carries the session token (it lives in the keychain only).
  os::Value stored = user->toDictionary();
  stored.erase("token");
  session.saveUserInfo(stored);
  os::NotificationCenter::defaultCenter().post(kSwitchCompanyNotification);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
