#include "account/PLPersonalUpdateVersionViewController.h"

#include <optional>
#include <string>

#include "account/PLPolicyAgreementViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "shell/upgrade/PLVersionUpgradeOfferPopup.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLPersonalUpdateVersionViewController> PLPersonalUpdateVersionViewControllerScene(
    "Personal", "PLPersonalUpdateVersionViewController");

// The layout's spacings, and the tighter ones of screens shorter than 667 points.
constexpr double kIconTop = 40;
constexpr double kTitleBottom = 16;
constexpr double kPolicyTop = 40;
constexpr double kShortScreen = 667;
constexpr double kShortIconTop = 10;
constexpr double kShortTitleBottom = 7;
constexpr double kShortPolicyTop = 10;
constexpr double kCodeSide = 150;
constexpr double kEntryHeight = 50;

}  // namespace

PLPersonalUpdateVersionViewController::PLPersonalUpdateVersionViewController() = default;
PLPersonalUpdateVersionViewController::~PLPersonalUpdateVersionViewController() = default;

// ---- Building the view ----

void PLPersonalUpdateVersionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("现场助手");
  buildLayout();
  codeImageView_->setImage(ui::Image::named("ic_download_code"));
  currentVersionLab_->setText(PLString::versionString());
  if (ui::Screen::main().bounds().height() < kShortScreen) {
    iconTop_->setConstant(kShortIconTop);
    titleBottom_->setConstant(kShortTitleBottom);
    policyTop_->setConstant(kShortPolicyTop);
  }
}

void PLPersonalUpdateVersionViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

// The views of the screen's place in the "Personal" storyboard: the code image, the version under
// it, then the three entries.
void PLPersonalUpdateVersionViewController::buildLayout() {
  auto root = plView();
  codeImageView_ = std::make_shared<ui::ImageView>();
  root->addSubview(codeImageView_);
  codeImageView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(root);
    make.size().equalTo(ui::Size{kCodeSide, kCodeSide});
  });
  iconTop_ = codeImageView_->topAnchor().equalTo(root->topAnchor(), kIconTop);
  iconTop_->setActive(true);

  currentVersionLab_ = std::make_shared<ui::Label>();
  currentVersionLab_->setFont(PLRegularFont(14));
  currentVersionLab_->setTextColor(PLColorFromHex(PLGray666Hex));
  currentVersionLab_->setTextAlignment(ui::TextAlignment::Center);
  root->addSubview(currentVersionLab_);
  currentVersionLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.height().equalTo(20);
  });
  titleBottom_ =
      currentVersionLab_->topAnchor().equalTo(codeImageView_->bottomAnchor(), kTitleBottom);
  titleBottom_->setActive(true);

  auto check = entry("检查新版本", &PLPersonalUpdateVersionViewController::checkNewVersion);
  policyTop_ = check->topAnchor().equalTo(currentVersionLab_->bottomAnchor(), kPolicyTop);
  policyTop_->setActive(true);
  auto service = entry("服务协议", &PLPersonalUpdateVersionViewController::serviceAgreementClick);
  service->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.top().equalTo(check->bottomAnchor()); });
  auto privacy = entry("隐私政策", &PLPersonalUpdateVersionViewController::privacyPolicyClick);
  privacy->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.top().equalTo(service->bottomAnchor()); });
}

std::shared_ptr<ui::Button> PLPersonalUpdateVersionViewController::entry(
    const char* title, void (PLPersonalUpdateVersionViewController::*action)()) {
  auto root = plView();
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setTitle(std::string(title));
  button->titleLabel().setFont(PLRegularFont(15));
  button->setTitleColor(PLColorFromHex("#333333"));
  button->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  button->setContentEdgeInsets(ui::EdgeInsets{0, PLCommonMargin, 0, PLCommonMargin});
  std::weak_ptr<PLPersonalUpdateVersionViewController> weak =
      weakSelf<PLPersonalUpdateVersionViewController>();
  button->addAction(
      [weak, action](ui::Control&) {
        if (auto self = weak.lock()) ((*self).*action)();
      },
      ui::TouchUpInside);
  root->addSubview(button);
  button->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.height().equalTo(kEntryHeight);
  });
  return button;
}

// ---- Reactions ----

void PLPersonalUpdateVersionViewController::checkNewVersion() {
  OS_ASSERT_MAIN_THREAD();
  auto ticket = busy_.begin();
  if (!ticket) return;
  PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
      false, [ticket](bool updated, const std::optional<std::string>&,
                      const std::optional<PLVersionUpgradeError>& error) {
        ticket->done();
        // A check that failed tells nothing about newer versions: say so instead of "latest".
        if (error) {
          PLToast::shareInstance().showMessage("检查更新失败，请稍后再试");
          return;
        }
        if (!updated) {
          PLToast::shareInstance().showMessage("已经是最新版本");
          return;
        }
        PLVersionUpgradeManager::checkVersion(
            [](const os::Value& record, const std::optional<PLVersionUpgradeError>&) {
              if (record.is_object())
                PLVersionUpgradeOfferPopup::show(record, nullptr, ui::PopupSlideStyle::Shrink);
            });
      });
}

void PLPersonalUpdateVersionViewController::serviceAgreementClick() {
  OS_ASSERT_MAIN_THREAD();
  presentAgreement(0);
}

void PLPersonalUpdateVersionViewController::privacyPolicyClick() {
  OS_ASSERT_MAIN_THREAD();
  presentAgreement(1);
}

void PLPersonalUpdateVersionViewController::presentAgreement(std::uint64_t viewType) {
  auto page = std::make_shared<PLPolicyAgreementViewController>();
  page->setViewType(viewType);
  present(std::make_shared<ui::NavigationController>(page), true, nullptr);
}
