/*
 * Shows one problem to be rectified and lets the responsible user finish it, hand it over or send
 * it back. The view is built and wired first, then the detail request starts and the role rules
 * trim the controls; its answer fills detailModel_, the list of recheck persons and the current
 * choice rightNowMan_. That choice links the actions: finishing and transferring both need it,
 * while sending back does not. Finishing uploads the photos, if there are some, before the commit,
 * and the HUD raised at the start is dismissed by whichever step ends the chain.
 */
#include "rectification/PLProblemRepairDetailViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemActivateModel.h"
#include "rectification/PLProblemChooseEngineerViewController.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRepairDetailHistory = "PLProblemRepairHistoryViewController";

// This screen has a different identifier in each storyboard: the short one here and the class name
// in "Main". Segues have to use the one that belongs to their storyboard.
ui::RegisterScene<PLProblemRepairDetailViewController> PLProblemRepairDetailViewControllerScene(
    "HouseOnline", "ProblemRepairDetail");
// The rectification home opens it by the segue "repairDetailVC" of the storyboard "Main".
ui::RegisterScene<PLProblemRepairDetailViewController> PLProblemRepairDetailViewControllerMainScene(
    "Main", "PLProblemRepairDetailViewController");
ui::RegisterSegue PLProblemRepairDetailViewControllerFromHome(
    "Main", "PLProblemRepairHomeViewController", "repairDetailVC",
    "PLProblemRepairDetailViewController");
// Its history, from whichever storyboard made it.
ui::RegisterSegue PLProblemRepairDetailHouseOnlineHistory("HouseOnline", "ProblemRepairDetail",
                                                          "repairHistoryVC", kRepairDetailHistory);
ui::RegisterSegue PLProblemRepairDetailMainHistory("Main", "PLProblemRepairDetailViewController",
                                                   "repairHistoryVC", kRepairDetailHistory);

constexpr double kRepairActiveTop = 10;
// Left edge of the value column in the transfer block; the recheck row derives its own edge from
// it.
constexpr double kRepairActiveValueLeft = 118;
constexpr double kRepairTransferHeight = 156;
// Used for the bar, the scroll inset and the error view's extra height, which must agree.
constexpr double kRepairBarHeight = 56;
constexpr double kRepairRemarkHeight = 80;
constexpr double kRepairRecheckRowHeight = 50;

// A missing time stays null instead of turning into "0", which would be formatted as a real date.
PLString::Nullable repairStamp(const std::optional<std::int64_t>& ms) {
  if (!ms) return nullptr;
  return std::to_string(*ms);
}

std::string repairOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

// Gives looks alone; buildBottomBar supplies the parent, the constraints and the action.
std::shared_ptr<PLShadowButton> repairBarButton(const char* title, const char* colour) {
  auto button = std::make_shared<PLShadowButton>();
  button->setTitle(std::string(title));
  button->setTitleColor(PLColorFromHex(PLWhiteHex));
  button->setBackgroundColor(PLColorFromHex(colour));
  button->titleLabel().setFont(PLRegularFont(16));
  return button;
}

}  // namespace

PLProblemRepairDetailViewController::PLProblemRepairDetailViewController() = default;
PLProblemRepairDetailViewController::~PLProblemRepairDetailViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineHandle>& PLProblemRepairDetailViewController::handle() {
  // Shared by the detail, finish and send-back requests of this screen.
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

const std::shared_ptr<PLMissionOSSHandle>& PLProblemRepairDetailViewController::missionOSSHandel() {
  if (!missionOSSHandel_) missionOSSHandel_ = std::make_shared<PLMissionOSSHandle>();
  return missionOSSHandel_;
}

const std::shared_ptr<PLOnlineTaskModel>& PLProblemRepairDetailViewController::detailModel() {
  // Stands in with an empty model until showRecord stores a loaded one, so callers never get null.
  if (!detailModel_) detailModel_ = PLOnlineTaskModel::model();
  return detailModel_;
}

// The first call also adds the view to the screen, which is why showRecord checks the member
// before hiding it. Tapping the view repeats the detail request.
const std::shared_ptr<PLNoContentInfromationView>&
PLProblemRepairDetailViewController::errorView() {
  OS_ASSERT_MAIN_THREAD();
  if (errorView_) return errorView_;
  auto frame = scrollView().frame();
  // The added height is that of the bottom bar, so a frame of 600 becomes 656.
  frame.size.height += kRepairBarHeight;
  errorView_ = std::make_shared<PLNoContentInfromationView>(frame);
  errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(errorView_);
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  errorView_->setClicked([weak] {
    if (auto self = weak.lock()) self->fetchOrderDetailRequest();
  });
  return errorView_;
}

// Counts a missing id and an id of 0 alike as no person. A true result also means that
// rightNowMan_ and its id are both set, which applyTransferClick relies on when it dereferences
// them.
bool PLProblemRepairDetailViewController::hasRecheckPerson() const {
  return rightNowMan_ && rightNowMan_->recheckPersonId.value_or(0) != 0;
}

// ---- building the view ----

void PLProblemRepairDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  // Everything below works on views that must already be built, so the base call stays first.
  PLProblemInfoViewController::viewDidLoad();
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  rightButton()->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->gotoRepairHistory();
      },
      ui::TouchUpInside);
  initBarButtonWithTitle("整改问题详情");
  // Starts the grid for new photos empty; finishedRepair later collects its contents. It is
  // configured here and not in updateUIData, so reloading the record does not reset it through
  // this call.
  afterImagesView().canfigSelfViewController(
      self<ui::ViewController>(), true, true, std::string("整改后图片"), 15, true,
      std::vector<std::string>(), [weak](double height) {
        auto self = weak.lock();
        // In read-only mode applyRoleRules sets this height to zero; the check keeps a later
        // report from the grid from opening the row again.
        if (self && !self->readOnly_) self->afterImagesHeightConst()->setConstant(height);
      });
  remarkView_->configLeftTitle(std::string("整改备注"), std::nullopt, std::nullopt,
                               std::string("请填写整改备注..."), 300, 0);
  remarkDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The remark box reports its wanted height here, and remarkHeightChanged resizes the row to it.
  remarkDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto self = weak.lock()) self->remarkHeightChanged(height);
  };
  // The remarkDelegate_ member keeps the delegate alive as long as the screen, whatever kind of
  // reference the text view holds.
  remarkView_->setPlTXDelegate(remarkDelegate_);

  fetchOrderDetailRequest();
  // Runs after the grid and the remark box are configured, so that the zero heights it sets for a
  // read-only user come last.
  applyRoleRules();
  scrollView().setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
}

void PLProblemRepairDetailViewController::viewWillAppear(bool animated) {
  PLProblemInfoViewController::viewWillAppear(animated);
  // Shows the navigation bar again each time the screen appears, including on return from a pushed
  // screen.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLProblemRepairDetailViewController::buildInterface() {
  // The parts that placeParts stacks are made before the base builder is called. The bottom bar
  // follows it, since it is placed relative to plView() and changes scrollView().
  workerLabel_ = valueLabel();
  makeActivationViews(activation_);
  buildTransferBlock();

  remarkView_ = std::make_shared<PLTextView>();
  remarkView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // 80 is the starting height; remarkHeightChanged adjusts it as the text grows and applyRoleRules
  // sets it to zero.
  remarkViewHeightConst_ = remarkView_->heightAnchor().equalToConstant(kRepairRemarkHeight);
  remarkViewHeightConst_->setActive(true);

  recheckView_ = std::make_shared<ui::View>();
  recheckView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  recheckView_->setClipsToBounds(true);
  auto caption = captionLabel("复验人员");
  recheckMan_ = valueLabel();
  // Shown until a record names a recheck person.
  recheckMan_->setText("未填写");
  recheckView_->addSubview(caption);
  recheckView_->addSubview(recheckMan_);
  caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(recheckView_).offset(PLCommonMargin);
    make.centerY().equalTo(recheckView_);
  });
  recheckMan_->makeConstraints([&](ui::ConstraintMaker& make) {
    // 118 less 30 puts the value at 88 from the left edge of the row.
    make.left().equalTo(recheckView_).offset(kRepairActiveValueLeft - 30);
    make.right().equalTo(recheckView_).offset(-PLCommonMargin);
    make.centerY().equalTo(recheckView_);
  });
  recheckViewHeight_ = recheckView_->heightAnchor().equalToConstant(kRepairRecheckRowHeight);
  recheckViewHeight_->setActive(true);
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  // The whole row reacts to a tap, not just the name. The screen owns the row, so the handler
  // holds it weakly.
  recheckView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->chooseEngineer();
      }));

  PLProblemInfoViewController::buildInterface();
  buildBottomBar();
}

// Builds the block for a transfer under approval, closed at first: hidden, clipped and zero high.
// applyRoleRules opens it, and updateUIData fills the three labels whether or not it is open.
void PLProblemRepairDetailViewController::buildTransferBlock() {
  transferInfoView_ = std::make_shared<ui::View>();
  transferInfoView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  transferInfoView_->setClipsToBounds(true);
  transferInfoView_->setHidden(true);
  transferInfoViewHeight_ = transferInfoView_->heightAnchor().equalToConstant(0);
  transferInfoViewHeight_->setActive(true);
  applicatLabel_ = valueLabel();
  approverLabel_ = valueLabel();
  transferLabel_ = valueLabel();
  auto heading = captionLabel("转交审批中");
  heading->setTextColor(PLColorFromHex(PLMainGreenHex));
  transferInfoView_->addSubview(heading);
  heading->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(transferInfoView_).offset(12);
    make.left().equalTo(transferInfoView_).offset(PLCommonMargin);
  });
  // Points to the view the next row hangs from: first the heading, then the value label of the
  // previous row. The pointer stays valid because the block already owns each of these views.
  const ui::View* above = heading.get();
  const std::pair<const char*, std::shared_ptr<ui::Label>> rows[] = {
      {"申请人", applicatLabel_},
      {"审批人", approverLabel_},
      {"转交单位", transferLabel_},
  };
  for (const auto& row : rows) {
    auto caption = captionLabel(row.first);
    auto value = row.second;
    transferInfoView_->addSubview(caption);
    transferInfoView_->addSubview(value);
    auto top = above->bottomAnchor();
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      // The value carries the vertical position and the caption follows its top, so a value that
      // wraps pushes the next row down along with its caption.
      make.top().equalTo(top).offset(16);
      make.left().equalTo(transferInfoView_).offset(kRepairActiveValueLeft);
      make.right().equalTo(transferInfoView_).offset(-PLCommonMargin);
    });
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(value);
      make.left().equalTo(transferInfoView_).offset(PLCommonMargin);
    });
    above = value.get();
  }
}

void PLProblemRepairDetailViewController::buildBottomBar() {
  auto root = view();
  bottomBar_ = std::make_shared<ui::View>();
  bottomBar_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  bottomBar_->setClipsToBounds(true);
  // Beneath plView(), so the empty-result layer is stacked over the bar.
  root->insertSubviewBelow(bottomBar_, plView().get());
  bottomBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root->safeAreaLayoutGuide());
  });
  bottomBtnHeight_ = bottomBar_->heightAnchor().equalToConstant(kRepairBarHeight);
  bottomBtnHeight_->setActive(true);
  scrollView().setContentInset(ui::EdgeInsets{0, 0, kRepairBarHeight, 0});

  completeRepairBtn_ = repairBarButton("完成整改", PLMainGreenHex);
  applyTransferBtn_ = repairBarButton("申请转交", "#FF9F2E");
  bottomBar_->addSubview(completeRepairBtn_);
  bottomBar_->addSubview(applyTransferBtn_);
  completeRepairBtn_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().bottom().equalTo(bottomBar_); });
  // Kept so that applyRoleRules can switch it off. The second button starts at this one's right
  // edge and runs to the end of the bar: at 390 wide each has 195, and if the first shrinks to 0
  // the second has all 390.
  completeWidth_ = completeRepairBtn_->widthAnchor().equalTo(bottomBar_->widthAnchor(), 0.5, 0);
  completeWidth_->setActive(true);
  applyTransferBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(completeRepairBtn_->rightAnchor());
    make.right().top().bottom().equalTo(bottomBar_);
  });
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  completeRepairBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->finishedRepair();
      },
      ui::TouchUpInside);
  applyTransferBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->applyTransferClick();
      },
      ui::TouchUpInside);
}

// Sets the row order. The transfer block sits after the activation views, and the entries at
// indexes 0 and 1 must keep their places for the lookup below.
void PLProblemRepairDetailViewController::placeParts() {
  std::vector<std::shared_ptr<ui::View>> views = {activation_.tipView, activation_.infoView,
                                                  transferInfoView_, gap(10)};
  const auto registration = registrationPart();
  views.insert(views.end(), registration.begin(), registration.end());
  views.push_back(gap(10));
  views.push_back(captionRow(captionLabel("整改工人"), workerLabel_));
  views.push_back(remarkView_);
  views.push_back(recheckView_);
  views.push_back(afterImagesView().self<ui::View>());
  auto tops = stack(views);
  // The constraint at index 1 belongs to the activation info view; updateUIData sets it to zero
  // for a problem that was not re-opened.
  activeInfoViewTop_ = tops.at(1);
  activeInfoViewTop_->setConstant(kRepairActiveTop);
}

// ---- reactions ----

void PLProblemRepairDetailViewController::applyRoleRules() {
  // Role "AP02" or "AP07" allows editing; without either the screen is read-only. The rules run
  // once from viewDidLoad and rest on approveStatus and assignStatus, so the opener has to set
  // those before the view loads.
  const bool builder = PLOnlineRole::has("AP02");
  const bool reverter = PLOnlineRole::has("AP07");
  readOnly_ = !builder && !reverter;
  // The same button serves two actions; this title matches the "AP07" branch of
  // applyTransferClick.
  if (reverter) applyTransferBtn_->setTitle(std::string("回退"));
  // This status overrides the roles: even an "AP02" user gets a read-only screen, now with the
  // transfer block open at its full height.
  if (approveStatus == "2") {
    readOnly_ = true;
    transferInfoView_->setHidden(false);
    transferInfoViewHeight_->setConstant(kRepairTransferHeight);
  }
  if (builder && assignStatus == "1") {
    completeRepairBtn_->setHidden(true);
    // The half-width constraint is switched off before the zero width is switched on, as the two
    // would contradict each other. The transfer button then fills the bar.
    completeWidth_->setActive(false);
    completeRepairBtn_->widthAnchor().equalToConstant(0)->setActive(true);
  }
  if (!readOnly_) return;
  // Hiding a view does not free its place in a layout made of constraints, so the heights below
  // are set to zero too.
  for (ui::View* part : {static_cast<ui::View*>(remarkView_.get()), recheckView_.get(),
                         static_cast<ui::View*>(&afterImagesView()),
                         static_cast<ui::View*>(completeRepairBtn_.get()),
                         static_cast<ui::View*>(applyTransferBtn_.get())})
    part->setHidden(true);
  bottomBtnHeight_->setConstant(0);
  remarkViewHeightConst_->setConstant(0);
  recheckViewHeight_->setConstant(0);
  afterImagesHeightConst()->setConstant(0);
  // With the bar gone, its space at the bottom of the scroll area is given back.
  scrollView().setContentInset(ui::EdgeInsets{});
  view()->setBackgroundColor(PLColorFromHex("#f5f5f5"));
}

// Runs after showRecord has set both the model and rightNowMan_, as it reads the two.
void PLProblemRepairDetailViewController::updateUIData() {
  const auto& model = detailModel();
  // An unset value is not equal to "1" and takes the other branch, which closes the info view and
  // the gap above it.
  if (isActivateOrder == "1") {
    fillActivationViews(activation_,
                        *PLProblemActivateModel::fromDictionary(model->activateOrderInfo));
  } else {
    activeInfoViewTop_->setConstant(0);
    activation_.infoHeight->setConstant(0);
  }

  descriptLabel().setText(repairOrNone(model->problemTitel));
  roomInfo().setText(repairOrNone(model->roomInfo));
  registerInfoLabel().setText(PLStringOrDefault(model->creatorName, "未填写"));
  workerLabel_->setText(repairOrNone(model->repairEngineerName));
  registerTimeLabel().setText(
      PLString::timeWithTimeIntervalString(repairStamp(model->reportedTime), "yyyy-MM-dd"));
  // The transfer labels come from the first entry of the list; with no entries they are left
  // untouched.
  if (model->deliverList.is_array() && !model->deliverList.empty()) {
    auto transfer = PLOnlineTaskModel::fromDictionary(model->deliverList[0]);
    applicatLabel_->setText(repairOrNone(transfer->applicantName));
    approverLabel_->setText(repairOrNone(transfer->approverName));
    transferLabel_->setText(repairOrNone(transfer->handoverUnitName));
  }
  remarkLabel().setText(PLStringOrDefault(model->beforeRemarks, "未填写"));
  // With no person chosen the conditional yields an empty optional, so the placeholder text is
  // used.
  recheckMan_->setText(
      PLStringOrDefault(rightNowMan_ ? rightNowMan_->recheckPersonName : std::nullopt, "未填写"));
  afterImagesView().setHouseInformationStr(model->roomInfo);

  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  // Set up again on each load because its photos come from the record, unlike the grid for new
  // photos. Its height callback has no read-only check, since this grid is shown to all roles.
  showPreImagesView().canfigSelfViewController(
      self<ui::ViewController>(), true, false, std::string("整改前图片"), 15, false,
      PLOnlineTaskModel::photoKeys(model->beforeImg), [weak](double height) {
        if (auto self = weak.lock()) self->preImagesHeightConst()->setConstant(height);
      });
}

// Lets the user pick among the persons that came with the record. An empty list ends in a toast,
// because there would be nothing to choose from.
void PLProblemRepairDetailViewController::chooseEngineer() {
  OS_ASSERT_MAIN_THREAD();
  if (recheckPersons_.empty()) {
    PLToast::shareInstance().showMessage(kNoRecheckPerson);
    return;
  }
  auto chooser = std::make_shared<PLProblemChooseEngineerViewController>();
  chooser->rightNowEngineer = rightNowMan_;
  chooser->dataArray = recheckPersons_;
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  chooser->resultBlock = [weak](const std::shared_ptr<PLCompanyModel>& engineer) {
    auto self = weak.lock();
    // A null result leaves the earlier choice in place.
    if (!self || !engineer) return;
    const auto& name = engineer->recheckPersonName;
    // An empty name shows the prompt text, yet the person is still stored; hasRecheckPerson judges
    // by the id, not by the name.
    self->recheckMan_->setText(
        name.value_or("").empty() ? PLLocalizedText("pl_common_toChooseAItem") : *name);
    self->rightNowMan_ = engineer;
  };
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLProblemRepairDetailViewController::finishedRepair() {
  OS_ASSERT_MAIN_THREAD();
  // Checked before the HUD goes up, so this early return has nothing to dismiss; commitFinish
  // depends on it, as it dereferences rightNowMan_ without a test.
  if (!hasRecheckPerson()) {
    PLToast::shareInstance().showMessage(kNoRecheckPerson);
    return;
  }
  PLLoading::showLoadingHUD(std::string("上传中..."), 0);
  const auto photos = afterImagesView().photosArray();
  if (photos.empty()) {
    // Without photos the upload is skipped and the request gets no image value.
    commitFinish(std::nullopt);
    return;
  }
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  auto oss = missionOSSHandel();
  // The upload handle is captured strongly because its key list is read in the handler; the screen
  // is captured weakly and may close during the upload.
  oss->uploadMissionImageToOSS(photos, kPhotoDirectory, false, [weak, oss](bool succeeded) {
    auto self = weak.lock();
    // On failure, or when the screen has gone, the chain stops here, so the HUD is dismissed here
    // and nothing is committed.
    if (!succeeded || !self) {
      PLLoading::dismissLoadingHUD();
      return;
    }
    // Only this upload's keys: the handle's list is refilled by every upload.
    std::optional<std::string> joined;
    if (const auto& keys = oss->ossHousePathsArray(); keys && !keys->empty()) {
      joined = std::string();
      // A comma goes before each key but the first, so "a" and "b" give "a,b".
      for (const auto& key : *keys) *joined += (joined->empty() ? "" : ",") + key;
    }
    self->commitFinish(joined);
  });
}

void PLProblemRepairDetailViewController::applyTransferClick() {
  OS_ASSERT_MAIN_THREAD();
  // Tested first, so a user who has both "AP07" and "AP02" sends the problem back rather than
  // transferring it. This branch asks for confirmation and needs no recheck person.
  if (PLOnlineRole::has("AP07")) {
    auto alert = ui::AlertController::make(
        std::nullopt, std::string("是否将问题退回承建商楼号长？"), ui::AlertControllerStyle::Alert);
    alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
    auto weak = weakSelf<PLProblemRepairDetailViewController>();
    alert->addAction(
        ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive, [weak](auto&&...) {
          if (auto self = weak.lock()) self->revert();
        }));
    present(alert, true);
    return;
  }
  if (!hasRecheckPerson()) {
    PLToast::shareInstance().showMessage(kNoRecheckPerson);
    return;
  }
  auto& session = PLSingleton::shareInstance();
  // Uses the session's chooser if there is one, else a fresh one that is not stored in the session
  // here. The setters run in both cases, so a reused chooser gets this problem's values.
  auto chooser = session.companyVC();
  if (!chooser) chooser = std::make_shared<PLSelectionWithNetViewController>();
  chooser->setIsTransfer(true);
  // The check above guarantees that the person and the id are set. The chosen recheck person is
  // passed as the approver.
  chooser->setApproverId(*rightNowMan_->recheckPersonId);
  chooser->setOrderId(problemId);
  chooser->setPlaceHolder("请输入转交单位名称");
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLProblemRepairDetailViewController::gotoRepairHistory() {
  OS_ASSERT_MAIN_THREAD();
  // prepareForSegue then hands the problem's id to the history screen.
  performSegueWithIdentifier("repairHistoryVC", this);
}

void PLProblemRepairDetailViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                          os::Object* sender) {
  PLProblemInfoViewController::prepareForSegue(segue, sender);
  if (auto history =
          std::dynamic_pointer_cast<PLProblemRepairHistoryViewController>(segue.destination()))
    history->problemId = problemId;
}

// Moves the content by the change in height, so that what lies below the remark box stays where it
// was on screen. Going from 80 to 104 adds 24, taking an offset of 200 to 224; a shrinking box
// moves it back.
void PLProblemRepairDetailViewController::remarkHeightChanged(double height) {
  auto offset = scrollView().contentOffset();
  // The difference needs the old height, so the constraint is updated last.
  offset.y += height - remarkViewHeightConst_->constant();
  scrollView().setContentOffset(offset, false);
  remarkViewHeightConst_->setConstant(height);
}

// ---- requests ----

void PLProblemRepairDetailViewController::fetchOrderDetailRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->problemId = problemId;
  PLLoading::showLoadingHUD(std::string(), 1);
  // Both outcome handlers enable the button again, so history stays closed just while the request
  // runs.
  rightButton()->setUserInteractionEnabled(false);
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  handle()->fetchProblemOnlineOrderDetailInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        // Late answers are dropped once the screen has been popped.
        if (self && !self->hasPopViewController()) self->showRecord(result);
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (self && !self->hasPopViewController()) self->showFailure(message);
      });
}

void PLProblemRepairDetailViewController::showRecord(const os::Value& result) {
  if (errorView_) errorView_->setHidden(true);
  rightButton()->setUserInteractionEnabled(true);
  PLLoading::dismissLoadingHUD();
  auto content = plView();
  // Anything but a filled object counts as no data: the covering layer is shown and the earlier
  // model and recheck persons are kept.
  if (!result.is_object() || result.empty()) {
    content->setHidden(false);
    noDataView()->setHidden(false);
    return;
  }
  content->setHidden(true);
  detailModel_ = PLOnlineTaskModel::fromDictionary(result);
  // A record whose field is not an array gives an empty list, which in turn makes chooseEngineer,
  // finishing and transferring answer with a toast.
  recheckPersons_ = detailModel_->recheckPerson.is_array()
                        ? PLCompanyModel::fromArray(detailModel_->recheckPerson)
                        : std::vector<std::shared_ptr<PLCompanyModel>>();
  // The first person is the default, so a reload replaces an earlier choice by the user. It is set
  // before updateUIData, which displays the name.
  rightNowMan_ = recheckPersons_.empty() ? nullptr : recheckPersons_.front();
  detailModel_->keepPhotoKeys();
  updateUIData();
}

void PLProblemRepairDetailViewController::showFailure(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  rightButton()->setUserInteractionEnabled(true);
  // Created on the first failure and reused after that, hence the step that brings it to the
  // front.
  const auto& error = errorView();
  error->setHidden(false);
  view()->bringSubviewToFront(error.get());
  PLToast::shareInstance().showMessage(message.value_or(""));
}

// The last step of finishing, with or without photos. It expects the HUD to be up and rightNowMan_
// to be set; both handlers take the HUD down.
void PLProblemRepairDetailViewController::commitFinish(
    const std::optional<std::string>& imageUrls) {
  auto body = PLOnlineCommonRequestModel::model();
  body->problemIds = std::to_string(problemId);
  body->recheckEngineerIds = std::to_string(rightNowMan_->recheckPersonId.value_or(0));
  const auto& remark = remarkView_->remarks();
  // An empty remark is sent as "无".
  body->remarks = remark.value_or("").empty() ? std::string("无") : *remark;
  body->imageUrls = imageUrls;
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  handle()->fetchProblemOnlineRectificationBatchInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("整改完成");
        // Posted before the weak pointer is locked, so the home is told to refresh even if this
        // screen is already gone.
        os::NotificationCenter::defaultCenter().post(
            PLProblemRepairHomeViewController::kNeedRefreshNotification);
        auto self = weak.lock();
        if (!self) return;
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Reached from the confirmed alert. Unlike finishing, it posts no refresh notification; the opener
// learns of the result through successBlock.
void PLProblemRepairDetailViewController::revert() {
  PLLoading::showLoadingHUD(std::string("回退中..."), 0);
  auto body = PLOnlineCommonRequestModel::model();
  body->problemIds = std::to_string(problemId);
  auto weak = weakSelf<PLProblemRepairDetailViewController>();
  handle()->fetchProblemOnlineOrderRevertByModel(
      body,
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        // Only a result says the problem went back; without one the screen stays, usable again.
        if (result.is_null() || (result.is_structured() && result.empty()) ||
            (result.is_string() && result.get_ref<const std::string&>().empty()))
          return;
        auto self = weak.lock();
        if (!self) return;
        // The local shared pointer keeps the screen alive after the pop, so successBlock can still
        // be read and called.
        if (auto* nav = self->navigationController()) nav->popViewController(true);
        if (self->successBlock) self->successBlock();
      },
      [](const std::optional<std::string>& message) {
        // The screen stays open after an error, so the user can try again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
