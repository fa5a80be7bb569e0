/*
 * Shows one section per entry, with the entry's companies as pills, and hands the chosen one to a
 * callback before leaving the screen. The load fetches the entries for the user's role, adjusts
 * the front of the list and replaces the shared array, which the grid methods then read by section
 * and item. Taps on headers and on pills differ only in the record they build; both finish in
 * `choose`.
 */
#include "manager_home/PLSwitchCityViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "manager_home/PLSwitchCityCollectionHeaderView.h"
#include "manager_home/PLSwitchCityCollectionViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLReportFormsHandel.h"
#include "workbench/report_forms/PLSwitchCityFlowLayout.h"

namespace {

os::RegisterClass<PLSwitchCityViewController> PLSwitchCityViewControllerRegistration(
    "PLSwitchCityViewController");

constexpr const char* kCell = "cell";
constexpr const char* kHeader = "header";
// Compared with the user's permission. The first adds the group entry and removes the first
// section's lower inset; the second makes the request use the user's region code.
constexpr const char* kGroupRole = "AP03";
constexpr const char* kRegionRole = "AP04";

std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  // Without a user the result is empty and matches neither role, so the code takes the path of a
  // user below the group.
  return user ? user->permission() : std::string();
}

// Works on its own copy and removes one suffix at most: "北京公司" becomes "北京", and "公司" alone
// becomes empty. The size test comes first because the unsigned subtraction would wrap round on a
// shorter name.
std::string withoutCompanySuffix(std::string name) {
  static const std::string kSuffix = "公司";
  if (name.size() >= kSuffix.size() &&
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    name.erase(name.size() - kSuffix.size());
  return name;
}

}  // namespace

PLSwitchCityViewController::PLSwitchCityViewController() = default;

// ---- building the view ----

void PLSwitchCityViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("切换城市");
  // The previous screen may have hidden the bar; it is brought back without animation.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  auto layout = std::make_shared<PLSwitchCityFlowLayout>();
  // The same size as referenceSizeForHeaderInSection returns; change the two together.
  layout->headerReferenceSize = ui::Size{view()->bounds().width(), 56};
  cityCollectionView_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
  auto& grid = *cityCollectionView_;
  grid.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // The grid methods cast dequeued views to these two classes without a check, so the classes
  // registered here and those casts must stay in step.
  grid.registerClass<PLSwitchCityCollectionViewCell>(kCell);
  grid.registerSupplementaryClass<PLSwitchCityCollectionHeaderView>(
      ui::kCollectionElementKindSectionHeader, kHeader);
  grid.setDataSource(self<PLSwitchCityViewController>());
  grid.setDelegate(self<PLSwitchCityViewController>());
  view()->addSubview(cityCollectionView_);
  grid.makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
  // Comes last because the reply reloads the grid, which must exist by then.
  loadCityList();
}

void PLSwitchCityViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  ui::Device::current().orientation = ui::InterfaceOrientation::Portrait;
}

unsigned PLSwitchCityViewController::supportedInterfaceOrientations() const {
  return ui::OrientationMaskPortrait;
}

// ---- reactions ----

void PLSwitchCityViewController::choose(const os::Value& city) {
  // The callback runs before the screen is popped, from a copy, so it may replace the stored one.
  // With no callback set, the screen still closes.
  if (didSelectCityInfo_) {
    auto block = didSelectCityInfo_;
    block(city);
  }
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLSwitchCityViewController::collectionViewHeaderDidSelectSectionWithSender(
    const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Undoes the +1 given when the header was filled: tag 1 is section 0. A tag of 0 gives -1 and is
  // refused, as is a section that a newer, shorter list no longer has.
  const long section = sender.tag() - 1;
  if (section < 0 || section >= static_cast<long>(citiInfoArrary_.size())) return;
  const auto& entry = citiInfoArrary_[static_cast<size_t>(section)];
  // The fallback applies only when the title is unset; a title that is present but empty is passed
  // on as it is.
  const auto name = entry.title ? entry.title : lastCityName_;
  choose(os::Value{
      {"cityId", entry.value.value_or("")}, {"cityName", name.value_or("")}, {"cityType", 2}});
}

void PLSwitchCityViewController::didSelectItemAtIndexPath(ui::CollectionView&,
                                                          const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto* company = companyAt(indexPath);
  if (!company) return;
  // The name is passed on shortened, just as the pill shows it, while the id stays unchanged.
  choose(os::Value{{"cityId", company->value.value_or("")},
                   {"cityName", withoutCompanySuffix(company->title.value_or(""))},
                   {"cityType", 3}});
}

// ---- the grid ----

const PLReportFormSearchProjectModel* PLSwitchCityViewController::companyAt(
    const ui::IndexPath& indexPath) const {
  // The result points into citiInfoArrary_ and is valid only until the next load replaces the
  // array, so callers use it at once and do not store it. Null stands for an index out of range or
  // an entry without a company list.
  if (indexPath.section < 0 || indexPath.section >= static_cast<int64_t>(citiInfoArrary_.size()))
    return nullptr;
  const auto& companies = citiInfoArrary_[static_cast<size_t>(indexPath.section)].companyList;
  if (!companies || indexPath.item() < 0 ||
      indexPath.item() >= static_cast<int64_t>(companies->size()))
    return nullptr;
  return &(*companies)[static_cast<size_t>(indexPath.item())];
}

int64_t PLSwitchCityViewController::numberOfSectionsInCollectionView(ui::CollectionView&) {
  return static_cast<int64_t>(citiInfoArrary_.size());
}

int64_t PLSwitchCityViewController::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  if (section < 0 || section >= static_cast<int64_t>(citiInfoArrary_.size())) return 0;
  const auto& companies = citiInfoArrary_[static_cast<size_t>(section)].companyList;
  // An entry without a list still has its section, and so its header, but no pills.
  return companies ? static_cast<int64_t>(companies->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PLSwitchCityViewController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLSwitchCityCollectionViewCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kCell, indexPath));
  const auto* company = companyAt(indexPath);
  cell->cellContentLab().setText(company ? withoutCompanySuffix(company->title.value_or(""))
                                         : std::string());
  // Only companies are compared: an unset id matches the companies without one.
  cell->showAsCurrent(company && company->value == lastCityId_);
  return cell;
}

std::shared_ptr<ui::CollectionReusableView>
PLSwitchCityViewController::viewForSupplementaryElementOfKind(ui::CollectionView& collectionView,
                                                              const std::string& kind,
                                                              const ui::IndexPath& indexPath) {
  auto header = std::static_pointer_cast<PLSwitchCityCollectionHeaderView>(
      collectionView.dequeueReusableSupplementaryViewOfKind(kind, kHeader, indexPath));
  // A negative section would turn into a huge unsigned number here, so the single comparison below
  // covers both ends.
  const auto section = static_cast<size_t>(indexPath.section);
  header->cityNameLab().setText(
      section < citiInfoArrary_.size() ? citiInfoArrary_[section].title.value_or("") : "");
  auto& button = header->cityInfoButton();
  button.setTag(static_cast<long>(indexPath.section) + 1);
  // A reused header keeps one action of this screen.
  button.removeTarget(this, ui::TouchUpInside);
  // The button's action holds the screen weakly; a strong pointer would let the screen's own grid
  // keep it alive.
  std::weak_ptr<PLSwitchCityViewController> weak = self<PLSwitchCityViewController>();
  button.addTarget(
      this,
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock())
          screen->collectionViewHeaderDidSelectSectionWithSender(sender);
      },
      ui::TouchUpInside);
  return header;
}

// On a view 375 wide a pill is (375 - 75) / 4 = 75 wide: four pills take 300, three gaps 45 and
// the insets 30, which is 375 again.
std::optional<ui::Size> PLSwitchCityViewController::sizeForItemAtIndexPath(
    ui::CollectionView&, ui::CollectionViewLayout&, const ui::IndexPath&) {
  // Three gaps of 15 and both insets: four pills to a row.
  return ui::Size{(view()->bounds().width() - 75) / 4, 32};
}

// Bottom is 0 only when both conditions hold, so the group role's section 1 and every section of
// other roles get 40.
std::optional<ui::EdgeInsets> PLSwitchCityViewController::insetForSectionAtIndex(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t section) {
  // The group entry has no pills: nothing to keep apart from the next section.
  const double bottom = section == 0 && permission() == kGroupRole ? 0 : 40;
  return ui::EdgeInsets{0, 15, bottom, 15};
}

std::optional<ui::Size> PLSwitchCityViewController::referenceSizeForHeaderInSection(
    ui::CollectionView&, ui::CollectionViewLayout&, int64_t) {
  return ui::Size{view()->bounds().width(), 56};
}

// ---- requests ----

void PLSwitchCityViewController::loadCityList() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  const std::string role = user ? user->permission() : std::string();
  auto body = PLReportFormRequestModel::model();
  body->code = "01";
  // `user` needs no test here: without one the role is empty and cannot equal kRegionRole. A
  // region user without a code asks with "0102".
  if (role == kRegionRole) body->code = user->regionCode.value_or("0102");
  PLLoading::showLoadingHUD(std::string(), 1);
  // The success block captures this object too, which keeps it alive for as long as that block is
  // held.
  auto handel = std::make_shared<PLReportFormsHandel>();
  std::weak_ptr<PLSwitchCityViewController> weak = self<PLSwitchCityViewController>();
  handel->reportFormHandelRequest(
      body, 0,
      [weak, handel, role](const PLReportFormsHandel::Records& list) {
        // Done before the screen is checked, so the loading display goes away even if the user has
        // already left.
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        std::vector<PLReportFormSearchProjectModel> entries;
        // Uses the role captured when the request was sent. The group entry goes in first and so
        // becomes section 0, which the inset rule counts on.
        if (role == kGroupRole) {
          PLReportFormSearchProjectModel group;
          group.title = "集团";
          group.value = "01";
          entries.push_back(std::move(group));
        }
        // Records of another type make the cast null and are skipped; matching ones are copied, so
        // the screen does not depend on the reply's list.
        for (const auto& record : list)
          if (auto* entry = dynamic_cast<const PLReportFormSearchProjectModel*>(record.get()))
            entries.push_back(*entry);
        // The emptiness test protects front(). For a reply of A and B, A keeps its companies but
        // takes the user's region name and code, while B stays as it was.
        if (role != kGroupRole && !entries.empty()) {
          // Below the group the first entry is the user's own region, whatever its label.
          auto user = PLSingleton::shareInstance().user();
          entries.front().title = user ? user->regionName.value_or("") : "";
          entries.front().value = user ? user->regionCode.value_or("") : "";
        }
        // The array is replaced in one step and then reloaded, so counts and cells come from the
        // same list. A failed request leaves the array and the grid as they were.
        screen->citiInfoArrary_ = std::move(entries);
        screen->cityCollectionView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
