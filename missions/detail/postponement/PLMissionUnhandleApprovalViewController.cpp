/*
 * Runs a postponement application from the empty form to the sent request. viewDidLoad() builds
 * the form around one request body, the reactions write the choices into it, and
 * submitApprovalInfo() uploads the photos, if there are some, before sendApplication() sends a
 * copy. Each choice and each finished remark ends in toJudegeCouldSendApproval(), which enables or
 * disables the button. isGrabOrderMission splits the flow: such a mission hides the approver row
 * and needs no approver, while the others load the approvers and preselect the first. The flag,
 * orderId and taskInfoModel are read while the view loads, so they must be set before that.
 */
#include "missions/detail/postponement/PLMissionUnhandleApprovalViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"

namespace {

ui::RegisterScene<PLMissionUnhandleApprovalViewController>
    PLMissionUnhandleApprovalViewControllerScene("MissionDetail",
                                                 "PLMissionUnhandleApprovalViewController");
ui::RegisterSegue toDecision("MissionDetail", "PLMissionUnhandleApprovalViewController",
                             PLMissionUnhandleApprovalViewController::kDecisionSegue,
                             "PLMissionUnhandleADetailViewController");

constexpr double kButtonHeight = 44;
constexpr double kButtonMargin = 20;
// The first time that cannot be chosen as a re-activation time.
constexpr const char* kLatestTime = "2038-01-01";

std::string choosePrompt() {
  return PLLocalizedText("pl_common_toChooseAItem");
}

// The comma depends on what is already in `out`, so none leads or trails: {"a", "b"} gives "a,b",
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

}  // namespace

PLMissionUnhandleApprovalViewController::PLMissionUnhandleApprovalViewController() = default;
PLMissionUnhandleApprovalViewController::~PLMissionUnhandleApprovalViewController() = default;

// Finds the row by its tag, not its position, so the form may reorder its rows. Needs scrollView_,
// which viewDidLoad() sets.
ui::View& PLMissionUnhandleApprovalViewController::approvalView() const {
  for (const auto& row : scrollView_->tapViews())
    if (row->tag() == PLMissionUnHandleAScrollView::kApproverRowTag) return *row;
  return *scrollView_;
}

PLMissionOSSHandle& PLMissionUnhandleApprovalViewController::ossHandle() {
  // Made on first use, so a screen that never uploads makes none; later attempts share the same
  // object.
  if (!ossHandle_) ossHandle_ = std::make_shared<PLMissionOSSHandle>();
  return *ossHandle_;
}

// ---- building the view ----

void PLMissionUnhandleApprovalViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(PLLocalizedText("pl_home_house_information_not_processed_yet"));
  auto weak = weakSelf<PLMissionUnhandleApprovalViewController>();

  scrollView_ = ui::Nib::loadFirst<PLMissionUnHandleAScrollView>("PLMissionUnHandleAScrollView");
  plView()->addSubview(scrollView_);
  // Kept in a member because the form holds its delegate weakly. A local one would be gone when
  // this method returns, and taps would no longer arrive.
  formDelegate_ = std::make_shared<PLMissionUnHandleToPushDelegate>();
  formDelegate_->toJudegeCouldSendApproval = [weak] {
    if (auto self = weak.lock()) self->toJudegeCouldSendApproval();
  };
  formDelegate_->pleaseToChooseLabelsClicked = [weak](bool chooseTime) {
    if (auto self = weak.lock()) self->pleaseToChooseLabelsClicked(chooseTime);
  };
  formDelegate_->endEditRemark = [weak] {
    if (auto self = weak.lock()) self->endEditRemark();
  };
  scrollView_->setPldelegte(formDelegate_);

  auto& photos = scrollView_->problemImages();
  photos.setHouseInformationStr(taskInfoModel ? taskInfoModel->photoWatermark()
                                              : os::format("%@\n%@", std::nullopt, std::nullopt));
  // The block passes the photo grid's height on to the form, which places the grid and extends its
  // content by that height.
  photos.canfigSelfViewController(self<ui::ViewController>(), true, true,
                                  std::string("图片凭证(选填)"), 15, false,
                                  std::vector<std::string>{}, [weak](double height) {
                                    if (auto self = weak.lock())
                                      self->scrollView_->setProblemImagesHeightConst(height);
                                  });

  decisionButton_ = std::make_shared<ui::Button>();
  decisionButton_->setFrame({0, 0, 32, 32});
  decisionButton_->setImage(ui::Image::named("mission_approvalDetail_bk"));
  decisionButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->performSegueWithIdentifier(kDecisionSegue);
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(decisionButton_));

  // The submit pictures are marks beside the title on a white button, as on the other bars.
  approval_ = std::make_shared<PLShadowButton>();
  PLButtonBar::pl_markedBarStyle(*approval_);
  approval_->titleLabel().setFont(PLRegularFont(16));
  approval_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitApprovalInfo();
      },
      ui::TouchUpInside);
  plView()->addSubview(approval_);

  // The body, the form and the button must all exist before the calls that follow:
  // toJudegeCouldSendApproval() dereferences all three, and configureSubmitButton() may start a
  // request whose answer writes into the body.
  body_ = PLUnhandleApprovalRequestModel::model();
  body_->orderId = orderId;
  scrollView_->setModel(body_);
  toJudegeCouldSendApproval();
  configureSubmitButton();
}

void PLMissionUnhandleApprovalViewController::configureSubmitButton() {
  if (isGrabOrderMission) {
    approvalView().setHidden(true);
    // Hiding the row alone would leave an empty band in the form, since its layout goes by height
    // and not by visibility.
    propertyManHeightConst_ = 0;
    approval_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
    approval_->setImage(ui::Image::named("mission_submit_gn"), ui::StateHighlighted);
    approval_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
    const std::string sure = PLLocalizedText("pl_home_house_information_sift_sure");
    approval_->setTitle(sure, ui::StateNormal);
    approval_->setTitle(sure, ui::StateDisabled);
  } else {
    approvalView().setHidden(false);
    propertyManHeightConst_ = kApproverRowHeight;
    loadApprovers();
    // The names hold a blank after the underscore.
    approval_->setImage(ui::Image::named("mission_ approval_gn"), ui::StateNormal);
    approval_->setImage(ui::Image::named("mission_ approval_gy"), ui::StateDisabled);
    approval_->setTitle("提交", ui::StateNormal);
    approval_->setTitle("提交", ui::StateDisabled);
  }
  // Hands over the height of either branch; the form's layout reads its own copy, not
  // propertyManHeightConst_.
  scrollView_->setApproverRowHeight(propertyManHeightConst_);
}

void PLMissionUnhandleApprovalViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // A layout pass may come before the form is built; approval_ is made in the same method, so this
  // one test covers both.
  if (!scrollView_) return;
  const ui::Rect area = plView()->bounds();
  // In an area 600 high the button starts at 536 and ends at 580, and the form takes the 516 above
  // it. That leaves 20 between them and 20 below the button.
  const double buttonTop = area.height() - kButtonHeight - kButtonMargin;
  scrollView_->setFrame({0, 0, area.width(), std::max(0.0, buttonTop - kButtonMargin)});
  approval_->setFrame({15, buttonTop, area.width() - 30, kButtonHeight});
}

void PLMissionUnhandleApprovalViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  // The decision button sits in the navigation bar, so a bar that an earlier screen has hidden is
  // brought back.
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, true);
}

void PLMissionUnhandleApprovalViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                              os::Object*) {
  OS_ASSERT_MAIN_THREAD();
  if (segue.identifier() != kDecisionSegue) return;
  // A destination of another class is left alone. body_ is made late in viewDidLoad(); before that
  // the screen's own orderId is passed, which is the value the body receives.
  if (auto decision =
          std::dynamic_pointer_cast<PLMissionUnhandleADetailViewController>(segue.destination()))
    decision->setTaskID(body_ ? body_->orderId : orderId);
}

// ---- reactions ----

void PLMissionUnhandleApprovalViewController::toJudegeCouldSendApproval() {
  OS_ASSERT_MAIN_THREAD();
  // A grab-order mission passes without an approver; the reason, the time and the remark are
  // needed in both cases. The remark is read from the text view because the body gets it only on
  // sending. Photos do not count, as their caption calls them optional.
  const bool complete = (isGrabOrderMission || !PLString::isNilOrEmpty(body_->approverEmail)) &&
                        !PLString::isNilOrEmpty(body_->notDealReason) &&
                        !PLString::isNilOrEmpty(body_->autoActiveDate) &&
                        !PLString::isNilOrEmpty(scrollView_->markTextView().remarks());
  approval_->setEnabled(complete);
  const std::string prompt = choosePrompt();
  for (ui::Label* label : {&scrollView_->willActiveTime(), &scrollView_->approvalMan()})
    label->setTextColor(PLColorFromHex(label->text() == prompt ? PLGray999Hex : PLGray666Hex));
}

void PLMissionUnhandleApprovalViewController::endEditRemark() {
  // The form reports the end of editing and not each keystroke, so the button reacts to a new
  // remark only once the field loses focus.
  toJudegeCouldSendApproval();
}

void PLMissionUnhandleApprovalViewController::pleaseToChooseLabelsClicked(bool chooseTime) {
  OS_ASSERT_MAIN_THREAD();
  // Puts the keyboard away before the picker or the chooser comes up.
  view()->endEditing(true);
  auto weak = weakSelf<PLMissionUnhandleApprovalViewController>();
  if (chooseTime) {
    const ui::Rect screen = ui::Screen::main().bounds();
    auto picker = PLSelectTimeDatePickerView::create(
        {0, screen.height() - PLSelectTimeDatePickerView::kSheetHeight, screen.width(),
         PLSelectTimeDatePickerView::kSheetHeight},
        "选择时间", 1);
    picker->setShouldTimeBiggerThanNow(true);
    picker->setNoticeTitle(std::string("自动激活时间须大于当前时间"));
    picker->setDateCompMode(3);
    picker->setCompareDate(os::Clock::now());
    picker->setDidSelectDate([weak](const std::string& text) {
      if (auto self = weak.lock()) self->timeChosen(text);
    });
    picker->show();
    return;
  }
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = 3;
  chooser->noDateText = std::string("呀，暂无可选审批人,请配置");
  chooser->orderId = orderId;
  // engineerId carries the approver's email here, because the body identifies an approver by
  // email.
  chooser->engineerId = body_->approverEmail;
  // The list is the one loadApprovers() stored, so the chooser gets no people from it before that
  // request has succeeded.
  chooser->setSendDataArray(sendDataArray_);
  chooser->resultBack = [weak](const std::shared_ptr<PLMissionPropertyInfoModel>& choice) {
    if (auto self = weak.lock()) self->approverChosen(choice);
  };
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLMissionUnhandleApprovalViewController::timeChosen(std::string text) {
  OS_ASSERT_MAIN_THREAD();
  // Comparing strings works as comparing dates as long as the text starts with a zero-padded year,
  // month and day. "2037-12-31 23:59" sorts before the limit and is accepted; "2038-01-01 00:00"
  // is longer than the limit, sorts after it and is refused. A refusal leaves the earlier choice
  // in place.
  if (text.compare(kLatestTime) > 0) {
    PLToast::shareInstance().showMessage("最大时间不能大于2038年1月1日");
    return;
  }
  // Adds the seconds when the text has only hours and minutes: "2030-05-06 07:08" becomes
  // "2030-05-06 07:08:00", while a text with two colons stays as it is. This comes before the body
  // and the label are set, so both hold the same text.
  if (std::count(text.begin(), text.end(), ':') <= 1) text = os::format("%@:00", text);
  body_->autoActiveDate = text;
  scrollView_->willActiveTime().setText(text);
  toJudegeCouldSendApproval();
}

void PLMissionUnhandleApprovalViewController::approverChosen(
    const std::shared_ptr<PLMissionPropertyInfoModel>& approver) {
  OS_ASSERT_MAIN_THREAD();
  // A null choice keeps the approver chosen before.
  if (!approver) return;
  body_->approverEmail = approver->email;
  showApprover(approver);
  toJudegeCouldSendApproval();
}

// Sets the name in the body and the text of the row together; a null approver clears the name and
// brings the prompt back. The email and the label's colour are left to the callers, which store
// the email first and run the check afterwards.
void PLMissionUnhandleApprovalViewController::showApprover(
    const std::shared_ptr<PLMissionPropertyInfoModel>& approver) {
  const bool named = approver && !PLString::isNilOrEmpty(approver->name);
  // The prompt is only shown: a nameless approver is sent without a name.
  body_->approverName = named ? approver->name : std::nullopt;
  scrollView_->approvalMan().setText(named ? *approver->name : choosePrompt());
}

// With photos the sending has two steps, because the body must carry the keys that only the upload
// yields: sendApplication() then runs from the upload's block. Without photos it runs at once.
void PLMissionUnhandleApprovalViewController::submitApprovalInfo() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  PLLoading::showLoadingHUD(std::string(), 0);
  const auto& photos = scrollView_->problemImages().photosArray();
  if (photos.empty()) {
    // Keys of an earlier attempt's photos, since removed, must not travel.
    body_->imgUrl = std::nullopt;
    sendApplication();
    return;
  }
  auto weak = weakSelf<PLMissionUnhandleApprovalViewController>();
  ossHandle().uploadMissionImageToOSS(photos, kImagePath, true, [weak](bool succeeded) {
    auto self = weak.lock();
    if (!succeeded) {
      // The upload service has shown why; the input stays for another attempt.
      PLLoading::dismissLoadingHUD();
      return;
    }
    if (!self) return;
    // The keys replace those of an earlier attempt and are not added to them, so a second try does
    // not send the first one's photos again.
    self->body_->imgUrl =
        joined(self->ossHandle().ossNotDealArray().value_or(std::vector<std::string>{}));
    self->sendApplication();
  });
}

// ---- requests ----

void PLMissionUnhandleApprovalViewController::loadApprovers() {
  OS_ASSERT_MAIN_THREAD();
  // A body of its own, so that the type set for this query does not end up in the application.
  auto query = PLUnhandleApprovalRequestModel::model();
  query->orderId = orderId;
  query->type = "0";
  auto weak = weakSelf<PLMissionUnhandleApprovalViewController>();
  PLMissionAppovalHandle::fetchApprovalMenbyModel(
      query, 2,
      [weak](const PLMissionAppovalHandle::People& people) {
        auto self = weak.lock();
        if (!self) return;
        self->sendDataArray_ = people;
        // An empty list clears the email, which keeps the button disabled, and
        // showApprover(nullptr) shows the prompt.
        const auto first = people.empty() ? nullptr : people.front();
        self->body_->approverEmail = first ? first->email : std::nullopt;
        self->showApprover(first);
        self->toJudegeCouldSendApproval();
      },
      [](const std::optional<std::string>& message) {
        // A failure changes neither the body nor the stored list; only the text is shown.
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionUnhandleApprovalViewController::sendApplication() {
  OS_ASSERT_MAIN_THREAD();
  auto user = PLSingleton::shareInstance().user();
  // The account and the remark are filled in at the last moment, so a repeated attempt sends the
  // current ones. Without a user the sponsor stays unset.
  body_->sponsor = user ? user->accountId : std::nullopt;
  body_->notDealExplain = scrollView_->markTextView().remarks();

  // The form keeps the reason's text; only the copy that is sent carries its code.
  os::Value copy = body_->toDictionary();
  copy.erase("approverArray");
  // A missing reason, or one that is not a string, is left as it is. "备货" travels as "ZBY12" while
  // body_ keeps "备货", so a second attempt after a failure finds the text in the table again.
  if (copy.contains("notDealReason") && copy["notDealReason"].is_string())
    copy["notDealReason"] =
        PLMissionAppovalHandle::reasonCodeForFormText(copy["notDealReason"].get<std::string>());
  // fetchData() takes a record, so the edited dictionary is turned back into one; body_ itself is
  // not touched.
  auto sent = PLUnhandleApprovalRequestModel::fromDictionary(copy);

  auto weak = weakSelf<PLMissionUnhandleApprovalViewController>();
  PLMissionAppovalHandle::fetchData(
      0, sent,
      [weak](const PLMissionAppovalHandle::Result&) {
        // The application has been made whether or not this screen still exists, so the message
        // and the notification come before the test of self. Only the pop needs the screen.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("发起成功");
        os::NotificationCenter::defaultCenter().post(PLMissionSomethingChangedNotification);
        auto self = weak.lock();
        if (self && self->navigationController())
          self->navigationController()->popViewController(true);
      },
      [](const std::optional<std::string>& message) {
        // The screen stays open with its input, so the user can submit again. A missing text is
        // shown as an empty one.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
