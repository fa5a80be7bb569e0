#include "manager_home/PLSwitchCityViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLReportFormsHandel.h"
#include "workbench/report_forms/PLSwitchCityFlowLayout.h"

namespace {

constexpr const char* kCell = "cell";
constexpr const char* kHeader = "header";
constexpr long kNameTag = 1;

class CompanyCell : public ui::CollectionViewCell {
 public:
  CompanyCell() {
    auto label = std::make_shared<ui::Label>();
    label->setTag(kNameTag);
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(PLRegularFont(14));
    contentView().addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    contentView().layer().setCornerRadius(16);
    contentView().setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  }
  ui::Label& name() { return static_cast<ui::Label&>(*contentView().viewWithTag(kNameTag)); }
};

class RegionHeader : public ui::CollectionReusableView {
 public:
  RegionHeader() {
    label = std::make_shared<ui::Label>();
    label->setFont(PLSemiboldFont(16));
    addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*this).offset(15);
      make.centerY().equalTo(*this);
    });
    button = std::make_shared<ui::Button>();
    addSubview(button);
    button->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });
    button->addAction(
        [this](ui::Control&) {
          if (tapped) tapped();
        },
        ui::TouchUpInside);
  }
  std::function<void()> tapped;
  std::shared_ptr<ui::Label> label;
  std::shared_ptr<ui::Button> button;
};

std::string withoutCompanySuffix(std::string name) {
  static const std::string kSuffix = "公司";
  if (name.size() >= kSuffix.size() &&
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    name.erase(name.size() - kSuffix.size());
  return name;
}

}  // namespace

PLSwitchCityViewController::PLSwitchCityViewController() = default;

void PLSwitchCityViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("切换城市");
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  auto layout = std::make_shared<PLSwitchCityFlowLayout>();
  cityCollectionView_ = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
  auto& grid = *cityCollectionView_;
  grid.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  grid.registerClass<CompanyCell>(kCell);
  grid.registerSupplementaryClass<RegionHeader>(ui::kCollectionElementKindSectionHeader, kHeader);
  grid.setDataSource(self<PLSwitchCityViewController>());
  grid.setDelegate(self<PLSwitchCityViewController>());
  view()->addSubview(cityCollectionView_);
  grid.makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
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

void PLSwitchCityViewController::loadCityList() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  auto body = PLReportFormRequestModel::model();
  body->code = "01";
  if (user && user->permission() == "AP04") body->code = user->regionCode.value_or("0102");
  auto handel = std::make_shared<PLReportFormsHandel>();
  std::weak_ptr<PLSwitchCityViewController> weak = self<PLSwitchCityViewController>();
  handel->reportFormHandelRequest(
      body, 0,
      [weak, handel](const PLReportFormsHandel::Records& list) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->citiInfoArrary_.clear();
        for (const auto& record : list)
          if (auto* region = dynamic_cast<const PLReportFormSearchProjectModel*>(record.get()))
            screen->citiInfoArrary_.push_back(*region);
        screen->cityCollectionView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        if (message) PLToast::shareInstance().showMessage(*message);
      });
}

void PLSwitchCityViewController::choose(const os::Value& city) {
  if (didSelectCityInfo_) {
    auto block = didSelectCityInfo_;
    block(city);
  }
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLSwitchCityViewController::collectionViewHeaderDidSelectSection(int64_t section) {
  OS_ASSERT_MAIN_THREAD();
  if (section < 0 || section >= static_cast<int64_t>(citiInfoArrary_.size())) return;
  const auto& region = citiInfoArrary_[static_cast<size_t>(section)];
  choose(os::Value{{"cityId", region.value.value_or("")},
                   {"cityName", region.title.value_or("")},
                   {"cityType", 2}});
}

// ---- the grid ----

int64_t PLSwitchCityViewController::numberOfSectionsInCollectionView(ui::CollectionView&) {
  return static_cast<int64_t>(citiInfoArrary_.size());
}

int64_t PLSwitchCityViewController::numberOfItemsInSection(ui::CollectionView&, int64_t section) {
  const auto& companies = citiInfoArrary_[static_cast<size_t>(section)].companyList;
  return companies ? static_cast<int64_t>(companies->size()) : 0;
}

std::shared_ptr<ui::CollectionViewCell> PLSwitchCityViewController::cellForItemAtIndexPath(
    ui::CollectionView& collectionView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<CompanyCell>(
      collectionView.dequeueReusableCellWithReuseIdentifier(kCell, indexPath));
  const auto& company = (*citiInfoArrary_[static_cast<size_t>(indexPath.section)]
                              .companyList)[static_cast<size_t>(indexPath.item())];
  cell->name().setText(company.title.value_or(""));
  const bool current = lastCityId_ && company.value == *lastCityId_;
  cell->name().setTextColor(PLColorFromHex(current ? PLMainGreenHex : PLGray666Hex));
  return cell;
}

std::shared_ptr<ui::CollectionReusableView>
PLSwitchCityViewController::viewForSupplementaryElementOfKind(ui::CollectionView& collectionView,
                                                              const std::string& kind,
                                                              const ui::IndexPath& indexPath) {
  auto header = std::static_pointer_cast<RegionHeader>(
      collectionView.dequeueReusableSupplementaryViewOfKind(kind, kHeader, indexPath));
  header->label->setText(
      citiInfoArrary_[static_cast<size_t>(indexPath.section)].title.value_or(""));
  std::weak_ptr<PLSwitchCityViewController> weak = self<PLSwitchCityViewController>();
  header->tapped = [weak, section = indexPath.section] {
    if (auto screen = weak.lock()) screen->collectionViewHeaderDidSelectSection(section);
  };
  return header;
}

void PLSwitchCityViewController::didSelectItemAtIndexPath(ui::CollectionView&,
                                                          const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto& company = (*citiInfoArrary_[static_cast<size_t>(indexPath.section)]
                              .companyList)[static_cast<size_t>(indexPath.item())];
  choose(os::Value{{"cityId", company.value.value_or("")},
                   {"cityName", withoutCompanySuffix(company.title.value_or(""))},
                   {"cityType", 3}});
}
