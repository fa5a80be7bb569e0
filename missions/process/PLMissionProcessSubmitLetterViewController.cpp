/*
 * Loads one notification letter by mnCode_, lets the user pick its leader and copy-to persons in
 * scrollView_, and sends it as an update or, with isSendLetterAgain_, as a resend. viewDidLoad
 * ties the form's closures to this screen, gives the form a blank letter and starts the load,
 * whose answer replaces the blank. The form's requestEmailModel() is the shared record that the
 * choosers, the new-copier screen and the supplier link read. Saving sets a flag on the form, and
 * the letter comes back through didSaveEmailModel for the request. A successful send pops to the
 * mission detail.
 */
#include "missions/process/PLMissionProcessSubmitLetterViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/detail/PLSelectionWithOutNetViewController.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLMissionProcessSubmitLetterViewController>
    PLMissionProcessSubmitLetterViewControllerScene("MissonProcess",
                                                    "PLMissionProcessSubmitLetterViewController");

// A missing message is shown as empty text, so the failure blocks can pass on what they get
// without testing it.
void toast(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

}  // namespace

PLMissionProcessSubmitLetterViewController::PLMissionProcessSubmitLetterViewController() = default;
PLMissionProcessSubmitLetterViewController::~PLMissionProcessSubmitLetterViewController() = default;

PLMissionMainteanceInformationHandel&
PLMissionProcessSubmitLetterViewController::missionMainInformationHandel() {
  // Made on first use and then kept, because the load's answer is read back from the handler with
  // prewiwEmailModel(). The request and that later read must reach the same object.
  if (!missionMainInformationHandel_)
    missionMainInformationHandel_ = std::make_shared<PLMissionMainteanceInformationHandel>();
  return *missionMainInformationHandel_;
}

// ---- building the view ----

void PLMissionProcessSubmitLetterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(std::string("维修通知函发送"));
  scrollView_ = std::make_shared<PLMissionProcessSubmitLetterScrollView>();
  plView()->addSubview(scrollView_);
  plView()->addSubview(scrollView_->saveButtonView());

  // The form is owned by this screen, so its closures hold the screen weakly. A strong pointer
  // here would make the two keep each other alive.
  auto weak = weakSelf<PLMissionProcessSubmitLetterViewController>();
  scrollView_->didSaveEmailModel = [weak](const Letter& letter) {
    if (auto self = weak.lock()) self->saveEmailInformation(letter);
  };
  scrollView_->didSelectItemIndexRow = [weak](std::int64_t index) {
    if (auto self = weak.lock()) self->scrollViewDidSelectIndex(index);
  };
  scrollView_->saveButton().addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock())
          self->btnSaveDidEmailInformation(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  scrollView_->supplyChainUrlButton().addAction(
      [weak](ui::Control& sender) {
        if (auto self = weak.lock()) self->openSupplierPortal(static_cast<ui::Button&>(sender));
      },
      ui::TouchUpInside);
  // The blank letter keeps requestEmailModel() filled until the answer arrives. The load starts
  // last, when the form can already take the result; it reads mnCode_ at this point, so a number
  // set later is not asked for.
  scrollView_->setRequestEmailModel(PLMissionPNewLetterRequestModel::model());
  scrollView_->basicSeting();
  getEmailInformationData();
}

void PLMissionProcessSubmitLetterViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLMissionProcessSubmitLetterViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // Layout can run before viewDidLoad has made the form.
  if (!scrollView_) return;
  const ui::Rect area = plView()->bounds();
  // The bar below the form is 44 + 2 * 10 = 64 high. In a view 700 high the form gets 636, and the
  // button lies from 646 to 690 with 10 free above and below.
  const double bar = kSaveHeight + 2 * kSaveMargin;
  scrollView_->setFrame({0, 0, area.width(), area.height() - bar});
  scrollView_->saveButton().setFrame(
      {15, area.height() - kSaveHeight - kSaveMargin, area.width() - 30, kSaveHeight});
}

// ---- choosing people ----

void PLMissionProcessSubmitLetterViewController::scrollViewDidSelectIndex(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  const auto& letter = scrollView_->requestEmailModel();
  // Both choosers are built from the letter's lists and shown by the navigation controller, so
  // without either the tap does nothing.
  if (!nav || !letter) return;
  auto chooser = std::make_shared<PLSelectionWithOutNetViewController>();
  std::weak_ptr<PLMissionProcessSubmitLetterScrollView> form = scrollView_;
  // Index 1 opens the leader chooser, whose rows come from the letter's contactList. The other
  // indexes lead to the copy-to chooser, which also gets a footer for adding a person by hand.
  if (index == 1) {
    chooser->setBasicInfo(PLMissionProcessSubmitLetterScrollView::leaderRows(letter->contactList),
                          scrollView_->principalArrary(), false,
                          PLSelectionWithOutNetViewController::Kind::MaintenanceLeader,
                          [form](const PLSelectionWithOutNetViewController::Records& rows) {
                            if (auto f = form.lock()) f->setPrincipalArrary(rows);
                          });
  } else {
    setUpCopyToChooser(*chooser);
    const double width = ui::Screen::main().bounds().width();
    auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, width, kFooterHeight));
    footer->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    auto add = std::make_shared<ui::Label>(ui::Rect(0, 0, width - 15, kFooterHeight));
    add->setText(kAddCopierText);
    add->setTextColor(PLColorFromHex(PLMainGreenHex));
    add->setFont(PLRegularFont(15));
    add->setTextAlignment(ui::TextAlignment::Right);
    footer->addSubview(add);
    auto weak = weakSelf<PLMissionProcessSubmitLetterViewController>();
    footer->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->ccListArrayAddNewOne();
        }));
    chooser->setSelfFooterView(footer);
  }
  nav->pushViewController(chooser, true);
}

void PLMissionProcessSubmitLetterViewController::setUpCopyToChooser(
    PLSelectionWithOutNetViewController& chooser) {
  // The letter is dereferenced without a test here: both callers return earlier when it is null. A
  // letter without candidates gives the chooser an empty list.
  const auto& letter = scrollView_->requestEmailModel();
  std::weak_ptr<PLMissionProcessSubmitLetterScrollView> form = scrollView_;
  chooser.setBasicInfo(
      letter->contacterCcList.value_or(PLSelectionWithOutNetViewController::Records{}),
      scrollView_->ccArrary(), true, PLSelectionWithOutNetViewController::Kind::CopyTo,
      [form](const PLSelectionWithOutNetViewController::Records& rows) {
        if (auto f = form.lock()) f->setCcArrary(rows);
      });
}

void PLMissionProcessSubmitLetterViewController::ccListArrayAddNewOne() {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("MissonNewOne");
  auto add = std::dynamic_pointer_cast<PLMissionAddContacterViewController>(
      board ? board->instantiateViewControllerWithIdentifier("PLMissionAddContacterViewController")
            : nullptr);
  auto* nav = navigationController();
  const auto& letter = scrollView_->requestEmailModel();
  if (!add || !nav || !letter) return;
  add->addNewCopier = true;
  // The project number becomes text for the add screen; an absent number stays absent and does not
  // turn into "0".
  add->projectId = letter->projectId
                       ? std::optional<std::string>(std::to_string(*letter->projectId))
                       : std::nullopt;
  add->companyId = letter->companyId;
  auto weak = weakSelf<PLMissionProcessSubmitLetterViewController>();
  // Runs when the add screen hands over the new person. This screen or its navigation controller
  // may be gone by then, so they are looked up again and not captured.
  add->ccback = [weak](const std::shared_ptr<PLNameSfidListModel>& copier) {
    auto self = weak.lock();
    auto* navigation = self ? self->navigationController() : nullptr;
    const auto& record = self ? self->scrollView_->requestEmailModel() : nullptr;
    if (!navigation || !record || !copier) return;
    // The chooser is not remembered by this class, so it is found by its type among the open
    // screens. Only the first match is refreshed; with none open the new person is not added to
    // the letter either.
    for (const auto& screen : navigation->viewControllers()) {
      auto chooser = std::dynamic_pointer_cast<PLSelectionWithOutNetViewController>(screen);
      if (!chooser) continue;
      // The new person goes in front: candidates A and B with a new C become C, A, B. The record
      // gets the list before setUpCopyToChooser, which reads the candidates from that record.
      PLMissionPNewLetterRequestModel::Rows rows{copier};
      if (record->contacterCcList)
        rows.insert(rows.end(), record->contacterCcList->begin(), record->contacterCcList->end());
      record->setContacterCcList(rows);
      self->setUpCopyToChooser(*chooser);
      chooser->scrollTop();
      break;
    }
  };
  nav->pushViewController(add, true);
}

// ---- saving ----

void PLMissionProcessSubmitLetterViewController::btnSaveDidEmailInformation(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  // Editing ends first, so that a field still being typed in is closed before the form is told to
  // save.
  view()->endEditing(true);
  scrollView_->setDidSureSave(true);
}

void PLMissionProcessSubmitLetterViewController::saveEmailInformation(const Letter& letter) {
  addMaintenanceEmailInfo(letter);
}

void PLMissionProcessSubmitLetterViewController::openSupplierPortal(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  const auto& letter = scrollView_->requestEmailModel();
  // This test comes before the two dereferences of the address below; a letter without a portal
  // address makes the button do nothing.
  if (!letter || PLString::isNilOrEmpty(letter->ispWebUrl)) return;
  auto& app = ui::Application::shared();
  if (app.canOpenURL(*letter->ispWebUrl)) app.openURL(*letter->ispWebUrl);
}

// ---- requests ----

void PLMissionProcessSubmitLetterViewController::getEmailInformationData() {
  getEmailInfoByCode();
}

void PLMissionProcessSubmitLetterViewController::getEmailInfoByCode() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::nullopt, 1);
  auto body = PLMissionPNewLetterRequestModel::model();
  body->mnCode = mnCode_;
  auto weak = weakSelf<PLMissionProcessSubmitLetterViewController>();
  missionMainInformationHandel().missionMaintenancesInformaiton(
      body, PLMissionMainteanceInformationHandel::GetEmailMes,
      [weak] {
        // The loading display is dismissed before the screen is looked up, so it also goes away
        // when the user has already left.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        const auto& loaded = self->missionMainInformationHandel().prewiwEmailModel();
        if (!loaded) return;
        auto& form = *self->scrollView_;
        form.setRequestEmailModel(loaded);
        form.setIsSendLetterAgain(self->isSendLetterAgain_);
        // The two choices are cleared before someObjectChangedSetting, so the form is refreshed
        // without the persons chosen for the earlier sending.
        if (self->isSendLetterAgain_) {
          // Sent again: the user chooses copy-to and leader anew.
          loaded->emailCc.reset();
          loaded->maintenanceLeaderId.reset();
        }
        form.someObjectChangedSetting();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message);
      });
}

void PLMissionProcessSubmitLetterViewController::addMaintenanceEmailInfo(const Letter& letter) {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::nullopt, 0);
  auto weak = weakSelf<PLMissionProcessSubmitLetterViewController>();
  missionMainInformationHandel().missionMaintenancesInformaiton(
      letter,
      isSendLetterAgain_ ? PLMissionMainteanceInformationHandel::ReSendWxNotification
                         : PLMissionMainteanceInformationHandel::UpdateEmailMes,
      [weak] {
        // The loading display stays up for the 2 s of kReturnDelay. Dismissing it and showing the
        // message stand outside the test for the screen, so both happen even if the screen has
        // gone meanwhile.
        os::MainQueue::after(kReturnDelay, [weak] {
          if (auto self = weak.lock()) self->returnToMissionDetail();
          PLLoading::dismissLoadingHUD();
          toast(PLLocalizedText("pl_mission_detail_messageLetter_success"));
        });
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message);
      });
}

void PLMissionProcessSubmitLetterViewController::returnToMissionDetail() {
  auto* nav = navigationController();
  if (!nav) return;
  // Goes back to the first mission detail in the stack, however many screens lie between. The
  // notification is posted before the pop. Without a detail screen nothing is posted and this
  // screen stays.
  for (const auto& screen : nav->viewControllers()) {
    if (!dynamic_cast<PLMissionDetailViewController*>(screen.get())) continue;
    os::NotificationCenter::defaultCenter().post(PLMissionDetailViewController::kSomethingChanged);
    nav->popToViewController(screen.get(), true);
    return;
  }
}
