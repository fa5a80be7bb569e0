#include "missions/list/contacts/PLMissionAddContacterViewController.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLView.h"
#include "foundation/text/PLString.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "missions/list/records/PLMissionUpdateCopierRequestModel.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLMissionAddContacterViewController> PLMissionAddContacterViewControllerScene(
    "MissonNewOne", "PLMissionAddContacterViewController");

constexpr double kRowHeight = 50;
constexpr double kEmailRowHeight = 45.5;
constexpr const char* kIdleLine = "#F0F0F0";

std::shared_ptr<ui::View> line() {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(PLColorFromHex(kIdleLine));
  return view;
}
}  // namespace

PLMissionAddContacterViewController::PLMissionAddContacterViewController() = default;
PLMissionAddContacterViewController::~PLMissionAddContacterViewController() = default;

const std::shared_ptr<PLMissionMainteanceInformationHandel>&
PLMissionAddContacterViewController::CCHandel() {
  if (!CCHandel_) CCHandel_ = std::make_shared<PLMissionMainteanceInformationHandel>();
  return CCHandel_;
}

void PLMissionAddContacterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(addNewCopier ? "新建抄送人" : "新建联系人");

  std::weak_ptr<PLMissionAddContacterViewController> weak =
      self<PLMissionAddContacterViewController>();
  auto delegate = self<PLMissionAddContacterViewController>();
  auto content = plView();
  auto field = [&](const std::string& placeholder, ui::KeyboardType keyboard) {
    auto f = std::make_shared<PLTintTextField>();
    f->setSelfTextFieldPlaceHolder(placeholder);
    f->setKeyboardType(keyboard);
    f->setDelegate(delegate);
    f->addAction(
        [weak](ui::Control&) {
          if (auto screen = weak.lock()) screen->setSaveState();
        },
        ui::AllEditingEvents);
    content->addSubview(f);
    return f;
  };
  auto clean = [&](long tag) {
    auto b = ui::Button::make(ui::ButtonType::Custom);
    b->setImage(ui::Image::named("login_clean"), ui::StateNormal);
    b->setTag(tag);
    b->setHidden(true);
    b->addAction(
        [weak](ui::Control& sender) {
          if (auto screen = weak.lock()) screen->btnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    content->addSubview(b);
    return b;
  };
  auto icon = [&](const char* name) {
    auto image = std::make_shared<ui::ImageView>(ui::Image::named(name));
    content->addSubview(image);
    return image;
  };
  personImageView_ = icon("login_account");
  personTextField_ = field("请输入姓名", ui::KeyboardType::Default);
  personCleanBtn_ = clean(kPersonClean);
  topLine_ = line();
  content->addSubview(topLine_);
  phoneImageView_ = icon("login_phone");
  phoneTextField_ = field("请输入手机号", ui::KeyboardType::NumberPad);
  phoneCleanBtn_ = clean(kPhoneClean);
  bottomLine_ = line();
  content->addSubview(bottomLine_);
  emailImageView_ = icon("login_email");
  emailMiddleLine_ = line();
  content->addSubview(emailMiddleLine_);
  emailTextField_ = field("请输入邮箱", ui::KeyboardType::EmailAddress);
  emailCleanBtn_ = clean(kEmailClean);
  emailLine_ = line();
  content->addSubview(emailLine_);

  for (ui::View* v : std::initializer_list<ui::View*>{emailImageView_.get(), emailMiddleLine_.get(),
                                                      emailTextField_.get(), emailLine_.get()})
    v->setHidden(!addNewCopier);
  saveButtonTopMargin_ = addNewCopier ? 40 : -5.5;

  saveBtn_ = ui::Button::make(ui::ButtonType::Custom);
  saveBtn_->setTag(kSave);
  saveBtn_->setTitle("保存", ui::StateNormal);
  saveBtn_->layer().setCornerRadius(22);
  saveBtn_->layer().setMasksToBounds(true);
  saveBtn_->addAction(
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock()) screen->btnClick(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  content->addSubview(saveBtn_);
  setSaveState();
}

void PLMissionAddContacterViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutRows();
}

void PLMissionAddContacterViewController::layoutRows() {
  const double width = plView()->bounds().width();
  double y = 10;
  auto row = [&](ui::ImageView& image, ui::TextField& field, ui::Button& clean, ui::View& under,
                 double height) {
    image.setFrame({15, y + (height - 20) / 2, 20, 20});
    field.setFrame({45, y, width - 90, height - 0.5});
    clean.setFrame({width - 45, y + (height - 30) / 2, 30, 30});
    under.setFrame({15, y + height - 0.5, width - 30, 0.5});
    y += height;
  };
  row(*personImageView_, *personTextField_, *personCleanBtn_, *topLine_, kRowHeight);
  row(*phoneImageView_, *phoneTextField_, *phoneCleanBtn_, *bottomLine_, kRowHeight);
  emailMiddleLine_->setFrame({40, y + 12, 0.5, kEmailRowHeight - 24});
  row(*emailImageView_, *emailTextField_, *emailCleanBtn_, *emailLine_, kEmailRowHeight);
  saveBtn_->setFrame({15, y + saveButtonTopMargin_, width - 30, 44});
  // The first look is set before the button has a size.
  PLView::fitGradientLayers(*saveBtn_);
}

void PLMissionAddContacterViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

// ---- input ----

ui::Button& PLMissionAddContacterViewController::cleanButtonOf(const ui::TextField& field) const {
  if (&field == personTextField_.get()) return *personCleanBtn_;
  if (&field == phoneTextField_.get()) return *phoneCleanBtn_;
  return *emailCleanBtn_;
}

ui::View& PLMissionAddContacterViewController::lineOf(const ui::TextField& field) const {
  if (&field == personTextField_.get()) return *topLine_;
  if (&field == phoneTextField_.get()) return *bottomLine_;
  return *emailLine_;
}

void PLMissionAddContacterViewController::textFieldDidBeginEditing(ui::TextField& textField) {
  OS_ASSERT_MAIN_THREAD();
  lineOf(textField).setBackgroundColor(PLColorFromHex(PLMainGreenHex));
}

void PLMissionAddContacterViewController::textFieldDidEndEditing(ui::TextField& textField) {
  OS_ASSERT_MAIN_THREAD();
  lineOf(textField).setBackgroundColor(PLColorFromHex(kIdleLine));
  cleanButtonOf(textField).setHidden(true);
}

bool PLMissionAddContacterViewController::shouldChangeCharactersInRange(
    ui::TextField& textField, os::Range, const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  const std::string& text = textField.text();
  const std::size_t length = os::utf16Length(text);
  std::size_t limit = 0;  // none
  if (&textField == personTextField_.get()) limit = kNameLimit;
  if (&textField == phoneTextField_.get()) limit = kPhoneLength;
  if (limit && length >= limit && !replacement.empty()) return false;
  // What the field would hold: the typed text added, or a deletion taking the last character.
  const bool empty = replacement.empty() ? length <= 1 : (text + replacement).empty();
  cleanButtonOf(textField).setHidden(empty);
  return true;
}

bool PLMissionAddContacterViewController::textFieldShouldReturn(ui::TextField& textField) {
  textField.resignFirstResponder();
  return true;
}

void PLMissionAddContacterViewController::setSaveState() {
  const bool enabled = !personTextField_->text().empty() &&
                       os::utf16Length(phoneTextField_->text()) == kPhoneLength &&
                       (!addNewCopier || !emailTextField_->text().empty());
  saveEnabled_ = enabled;
  // Each gradient adds a layer; the earlier one goes so looks never stack.
  auto sublayers = saveBtn_->layer().sublayers();
  for (const auto& sub : sublayers)
    if (dynamic_cast<ui::GradientLayer*>(sub.get())) sub->removeFromSuperlayer();
  PLButton::createChangeColorWithStartColor(
      *saveBtn_, PLColorFromHex(enabled ? PLTurquoiseHex : PLGrayE6Hex),
      PLColorFromHex(enabled ? PLMainGreenHex : PLGrayE6Hex), false);
  saveBtn_->setTitleColor(PLColorFromHex(enabled ? PLWhiteHex : PLGrayC8Hex), ui::StateNormal);
  saveBtn_->setUserInteractionEnabled(enabled);
}

// ---- actions ----

void PLMissionAddContacterViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  switch (sender.tag()) {
    case kPersonClean:
      personTextField_->setText("");
      break;
    case kPhoneClean:
      phoneTextField_->setText("");
      break;
    case kEmailClean:
      emailTextField_->setText("");
      break;
    default:
      save();
      return;
  }
  setSaveState();
}

void PLMissionAddContacterViewController::save() {
  view()->endEditing(true);
  const std::string name = personTextField_->text();
  const std::string phone = phoneTextField_->text();
  if (os::utf16Length(phone) != kPhoneLength) {
    PLToast::shareInstance().showMessage("请输入有效手机号");
    return;
  }
  if (os::utf16Length(name) < 2 || !PLString::isChinese(name)) {
    PLToast::shareInstance().showMessage("请输入真实姓名");
    return;
  }
  if (addNewCopier) {
    saveCopier();
    return;
  }
  os::NotificationCenter::defaultCenter().post(PLMissionAddContacterNotification,
                                               os::Value{{"name", name}, {"phone", phone}});
  auto* nav = navigationController();
  if (!nav) return;
  for (const auto& screen : nav->viewControllers()) {
    if (dynamic_cast<PLMissionAddNewOneViewController*>(screen.get())) {
      nav->popToViewController(screen.get(), true);
      return;
    }
  }
}

void PLMissionAddContacterViewController::saveCopier() {
  auto body = PLMissionUpdateCopierRequestModel::model();
  body->name = personTextField_->text();
  body->mobile = phoneTextField_->text();
  body->email = emailTextField_->text();
  body->companyId = companyId;
  body->projectId = projectId;
  body->type = "1";
  PLLoading::showLoadingHUD("上传中", 0);
  std::weak_ptr<PLMissionAddContacterViewController> weak =
      self<PLMissionAddContacterViewController>();
  auto handle = CCHandel();
  handle->missionMaintenancesInformaiton(
      body, PLMissionMainteanceInformationHandel::UpsertCopier,
      [weak, handle] {
        if (auto screen = weak.lock()) {
          if (screen->ccback) screen->ccback(handle->copier());
          if (auto* nav = screen->navigationController()) nav->popViewController(true);
        }
        PLLoading::dismissLoadingHUD();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
