#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"

#include <algorithm>
#include <utility>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/service/PLMissionListHandle.h"
#include "order_centre/PLIncomVaryApproveHandle.h"
#include "order_centre/PLIncomVaryApproveRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLOrderIncomeVaryAppleforViewController>
    PLOrderIncomeVaryAppleforViewControllerRegistration("PLOrderIncomeVaryAppleforViewController");

constexpr double kIncomeBandHeight = 10;
constexpr double kIncomeMargin = 15;
constexpr double kIncomeFontSize = 14;
constexpr long kIncomeReasonTag = 1;

std::string joinedKeys(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

}  // namespace

PLOrderIncomeVaryAppleforViewController::PLOrderIncomeVaryAppleforViewController() = default;
PLOrderIncomeVaryAppleforViewController::~PLOrderIncomeVaryAppleforViewController() = default;

PLMissionOSSHandle& PLOrderIncomeVaryAppleforViewController::ossHandel() {
  if (!ossHandel_) ossHandel_ = std::make_shared<PLMissionOSSHandle>();
  return *ossHandel_;
}

std::string PLOrderIncomeVaryAppleforViewController::accountNameFromEmail(
    const std::optional<std::string>& email) {
  if (!email) return {};
  const std::string& text = *email;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('@', start), text.size());
    if (end > start) return text.substr(start, end - start);
    start = end + 1;
  }
  return {};
}

// ---- building the view ----

void PLOrderIncomeVaryAppleforViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(PLLocalizedText("pl_home_order_income_applyfor"));
  setupUI();
}

void PLOrderIncomeVaryAppleforViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The approver chooser hides the bar; it comes back with this screen.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, true);
}

void PLOrderIncomeVaryAppleforViewController::setupUI() {
  auto weak = weakSelf<PLOrderIncomeVaryAppleforViewController>();
  auto content = plView();
  const ui::Color grey153 = PLRGBColor(153, 153, 153);

  headerImageView_ = std::make_shared<ui::ImageView>();
  if (auto image = ui::Image::named("pl_home_order_applyfor_bgImage"))
    headerImageView_->setImage(image->resizable({0, 10, 0, 100}));
  content->addSubview(headerImageView_);
  headerTipLab_ = std::make_shared<ui::Label>();
  headerTipLab_->setText(PLLocalizedText("pl_home_order_applyfo_tip_top"));
  headerTipLab_->setFont(PLFont(PLFontNameType::semibold, kIncomeFontSize));
  headerTipLab_->setTextColor(ui::Color::whiteColor());
  headerTipLab_->setNumberOfLines(2);
  headerImageView_->addSubview(headerTipLab_);

  bgScrollView_ = std::make_shared<ui::ScrollView>();
  bgScrollView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  content->addSubview(bgScrollView_);
  containerView_ = std::make_shared<ui::View>();
  containerView_->setBackgroundColor(ui::Color::whiteColor());
  bgScrollView_->addSubview(containerView_);

  approverTitleLab_ = std::make_shared<ui::Label>();
  approverTitleLab_->setText(PLLocalizedText("pl_home_order_applyfor_approver"));
  approverTitleLab_->setFont(PLFont(PLFontNameType::semibold, kIncomeFontSize));
  containerView_->addSubview(approverTitleLab_);
  arrowImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  containerView_->addSubview(arrowImageView_);
  applyforApproverLab_ = std::make_shared<ui::Label>();
  applyforApproverLab_->setFont(PLFont(PLFontNameType::regular, kIncomeFontSize));
  applyforApproverLab_->setTextColor(grey153);
  applyforApproverLab_->setTextAlignment(ui::TextAlignment::Right);
  containerView_->addSubview(applyforApproverLab_);
  approverRowButton_ = ui::Button::make(ui::ButtonType::Custom);
  approverRowButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->appleforSelectNext();
      },
      ui::TouchUpInside);
  containerView_->addSubview(approverRowButton_);
  bandView_ = std::make_shared<ui::View>();
  bandView_->setBackgroundColor(PLRGBColor(245, 245, 245));
  containerView_->addSubview(bandView_);

  applyforReasonTextView_ = std::make_shared<PLTextView>();
  applyforReasonTextView_->setTag(kIncomeReasonTag);
  applyforReasonTextView_->configLeftTitle(
      PLLocalizedText("pl_home_order_applyfor_season"), std::nullopt, std::nullopt,
      PLLocalizedText("pl_home_order_applyfor_season_placeholder"), kReasonLimit, 0);
  reasonDelegate_ = std::make_shared<PLTextViewDelegate>();
  reasonDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  reasonDelegate_->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto self = weak.lock()) self->plTextViewResignFirstResponderWithTag(tag);
  };
  applyforReasonTextView_->setPlTXDelegate(reasonDelegate_);
  containerView_->addSubview(applyforReasonTextView_);

  applyforPhotoView_ = PLhandleImageView::initWithFrame({});
  containerView_->addSubview(applyforPhotoView_);
  applyforPhotoView_->canfigSelfViewController(
      self<ui::ViewController>(), true, true,
      PLLocalizedText("pl_home_order_applyfor_photos_upload"), 15, false,
      std::vector<std::string>{}, [weak](double height) {
        os::MainQueue::async([weak, height] {
          auto self = weak.lock();
          if (!self) return;
          self->photoHeight_ = height;
          self->layoutForm();
        });
      });

  buttonBar_ = std::make_shared<ui::View>();
  content->addSubview(buttonBar_);
  blankOutButton_ = std::make_shared<PLShadowButton>();
  blankOutButton_->setBackgroundColor(ui::Color::whiteColor());
  blankOutButton_->setImage(ui::Image::named("pl_order_center_cancellation_applyfor_green"));
  blankOutButton_->setTitle(std::string(" 作废"));
  blankOutButton_->setTitleColor(PLThemeGreenColor());
  blankOutButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, kIncomeFontSize));
  blankOutButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->didBlankOutApplefor();
      },
      ui::TouchUpInside);
  buttonBar_->addSubview(blankOutButton_);
  uploadButton_ = std::make_shared<PLShadowButton>();
  uploadButton_->setBackgroundColor(ui::Color::whiteColor());
  uploadButton_->setImage(ui::Image::named("pl_personal_submint_gray"), ui::StateNormal);
  uploadButton_->setTitle(std::string(" 提交"), ui::StateNormal);
  uploadButton_->setTitleColor(PLRGBColor(200, 200, 200), ui::StateNormal);
  uploadButton_->setImage(ui::Image::named("pl_personal_submint_green"), ui::StateSelected);
  uploadButton_->setTitle(std::string(" 提交"), ui::StateSelected);
  uploadButton_->setTitleColor(PLThemeGreenColor(), ui::StateSelected);
  uploadButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, kIncomeFontSize));
  uploadButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->applyforUpload();
      },
      ui::TouchUpInside);
  buttonBar_->addSubview(uploadButton_);
  layoutForm();
}

void PLOrderIncomeVaryAppleforViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutForm();
}

// The frames follow the content view's size and the heights the reason row and the photo grid
// report; the scroll view's content is the white container.
void PLOrderIncomeVaryAppleforViewController::layoutForm() {
  if (!bgScrollView_) return;
  const ui::Rect area = plView()->bounds();
  const double w = area.width();
  headerImageView_->setFrame({0, 0, w, kHeaderHeight});
  headerTipLab_->setFrame(
      {kIncomeMargin, 12, std::max(0.0, w - 2 * kIncomeMargin), kHeaderHeight - 12 - 14});
  bgScrollView_->setFrame(
      {0, kHeaderHeight, w, std::max(0.0, area.height() - kHeaderHeight - kButtonBarHeight)});

  const ui::Size title = approverTitleLab_->sizeThatFits({w, 20});
  approverTitleLab_->setFrame({kIncomeMargin, 18, title.width, title.height});
  const double titleMid = 18 + title.height / 2;
  const ui::Size arrow =
      arrowImageView_->image() ? arrowImageView_->image()->size() : ui::Size{8, 14};
  arrowImageView_->setFrame(
      {w - kIncomeMargin - arrow.width, titleMid - arrow.height / 2, arrow.width, arrow.height});
  const double nameLeft = kIncomeMargin + title.width + 10;
  const double nameRight = arrowImageView_->frame().x() - 3;
  applyforApproverLab_->setFrame(
      {nameLeft, titleMid - title.height / 2, std::max(0.0, nameRight - nameLeft), title.height});
  approverRowButton_->setFrame({0, 0, w, kApproverRowHeight});
  bandView_->setFrame({0, kApproverRowHeight, w, kIncomeBandHeight});
  const double reasonTop = kApproverRowHeight + kIncomeBandHeight;
  applyforReasonTextView_->setFrame({0, reasonTop, w, reasonHeight_});
  applyforPhotoView_->setFrame({0, reasonTop + reasonHeight_, w, photoHeight_});
  const double contentHeight = reasonTop + reasonHeight_ + photoHeight_;
  containerView_->setFrame({0, 0, w, contentHeight});
  bgScrollView_->setContentSize({w, contentHeight});

  buttonBar_->setFrame({0, area.height() - kButtonBarHeight, w, kButtonBarHeight});
  blankOutButton_->setFrame({0, 0, w / 2, kButtonBarHeight});
  uploadButton_->setFrame({w / 2, 0, w / 2, kButtonBarHeight});
}

// ---- reactions ----

bool PLOrderIncomeVaryAppleforViewController::reasonEntered() const {
  return !PLString::isNilOrEmpty(applyforReasonTextView_->remarks());
}

void PLOrderIncomeVaryAppleforViewController::appleforSelectNext() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = 3;
  chooser->orderId = taskId_;
  auto weak = weakSelf<PLOrderIncomeVaryAppleforViewController>();
  chooser->resultBack = [weak](const std::shared_ptr<PLMissionPropertyInfoModel>& choice) {
    if (auto self = weak.lock()) self->approverChosen(choice);
  };
  auto* nav = navigationController();
  if (!nav) return;
  nav->pushViewController(chooser, true);
  // Nobody hands the chooser this order's approvers: it asks for them itself.
  chooser->appovalMenRequest();
}

void PLOrderIncomeVaryAppleforViewController::approverChosen(
    const std::shared_ptr<PLMissionPropertyInfoModel>& approver) {
  OS_ASSERT_MAIN_THREAD();
  if (!approver) return;
  propertyInfoModel_ = approver;
  applyforApproverLab_->setText(approver->name.value_or(""));
  if (reasonEntered()) uploadButton_->setSelected(true);
}

void PLOrderIncomeVaryAppleforViewController::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  reasonHeight_ = height;
  layoutForm();
}

void PLOrderIncomeVaryAppleforViewController::plTextViewResignFirstResponderWithTag(long) {
  OS_ASSERT_MAIN_THREAD();
  uploadButton_->setSelected(reasonEntered() && !applyforApproverLab_->text().empty());
}

void PLOrderIncomeVaryAppleforViewController::applyforUpload() {
  OS_ASSERT_MAIN_THREAD();
  validateAndUploadPhotos();
}

void PLOrderIncomeVaryAppleforViewController::validateAndUploadPhotos() {
  OS_ASSERT_MAIN_THREAD();
  if (!propertyInfoModel_) {
    PLToast::shareInstance().showMessage(
        PLLocalizedText("pl_task_edite_applyfo_alert_warning_applyfor"));
    return;
  }
  if (!reasonEntered()) {
    PLToast::shareInstance().showMessage(
        PLLocalizedText("pl_task_edite_applyfo_alert_warning_reason"));
    return;
  }
  auto ticket = busy_.begin();
  if (!ticket) return;
  const auto& photos = applyforPhotoView_->photosArray();
  if (photos.empty()) {
    submitApplication({});
    return;
  }
  auto weak = weakSelf<PLOrderIncomeVaryAppleforViewController>();
  ossHandel().uploadMissionImageToOSS(
      photos, PLSnatchOSSDirectory, true, [weak, ticket](bool stored) {
        // The submission's loading indicator takes over from here.
        ticket->done();
        // A failure was told by the upload service; the form stays as it is.
        if (!stored) return;
        auto self = weak.lock();
        if (!self) return;
        self->submitApplication(
            self->ossHandel().ossSignArray().value_or(std::vector<std::string>{}));
      });
}

void PLOrderIncomeVaryAppleforViewController::didBlankOutApplefor() {
  OS_ASSERT_MAIN_THREAD();
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto weak = weakSelf<PLOrderIncomeVaryAppleforViewController>();
  auto handle = std::make_shared<PLMissionListHandle>();
  handle->revocationEarningsChangeByOrderId(
      taskId_, std::string("0"),
      [weak, handle, ticket] {
        ticket->done();
        if (auto self = weak.lock()) self->leaveAfterSuccess();
      },
      [handle, ticket](const std::optional<std::string>& message) {
        ticket->done();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLOrderIncomeVaryAppleforViewController::leaveAfterSuccess() {
  auto* nav = navigationController();
  if (!nav) return;
  for (const auto& screen : nav->viewControllers()) {
    if (dynamic_cast<PLMissionDetailViewController*>(screen.get())) {
      nav->popToViewController(screen.get(), true);
      return;
    }
  }
  nav->popViewController(true);
}

// ---- requests ----

void PLOrderIncomeVaryAppleforViewController::submitApplication(
    const std::vector<std::string>& imageURLs) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLIncomVaryApproveRequestModel::model();
  body->orderId = taskId_;
  auto user = PLSingleton::shareInstance().user();
  body->sponsor = user && user->accountId ? *user->accountId : std::string();
  if (!imageURLs.empty()) body->imgUrl = joinedKeys(imageURLs);
  const auto& approver = propertyInfoModel_;
  body->approverEmail = approver ? approver->email.value_or("") : std::string();
  body->approverName = approver ? approver->name.value_or("") : std::string();
  body->adAccount = accountNameFromEmail(approver ? approver->email : std::nullopt);
  body->notDealReason = applyforReasonTextView_->remarks().value_or("");

  PLLoading::showLoadingHUD(std::string(), 0);
  auto weak = weakSelf<PLOrderIncomeVaryAppleforViewController>();
  PLIncomVaryApproveHandle::incomeVaryApproveHandle(
      body,
      [weak] {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("提交成功");
        if (auto self = weak.lock()) self->leaveAfterSuccess();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
