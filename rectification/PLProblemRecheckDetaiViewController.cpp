/*
 * Loads one rectified problem, shows it read-only and sends the user's verdict on it. Loading ends
 * in showRecord, which replaces the shared detailModel_ and has updateUIData copy it into the
 * views, or in showFailure, which lays a tappable retry view on top. The two bottom buttons open
 * an entry screen; its answer returns through the delegate method, goes through a photo upload if
 * there are photos, and ends in the commit request. The loading HUD raised when the answer arrives
 * stays up across upload and commit, so each way out of that chain has to dismiss it.
 */
#include "rectification/PLProblemRecheckDetaiViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemActivateModel.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "rectification/PLRecheckNotPassViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRecheckDetailId = "PLProblemRecheckDetaiViewController";
constexpr const char* kRecheckDetailHistory = "PLProblemRepairHistoryViewController";

// The same identifier is registered in two storyboards, so both the home and history segues below
// must keep using this one constant.
ui::RegisterScene<PLProblemRecheckDetaiViewController> PLProblemRecheckDetaiViewControllerScene(
    "HouseOnline", kRecheckDetailId);
// The rectification home opens it by the segue "recheckDetailVC" of the storyboard "Main".
ui::RegisterScene<PLProblemRecheckDetaiViewController> PLProblemRecheckDetaiViewControllerMainScene(
    "Main", kRecheckDetailId);
ui::RegisterSegue PLProblemRecheckDetaiViewControllerFromHome("Main",
                                                              "PLProblemRepairHomeViewController",
                                                              "recheckDetailVC", kRecheckDetailId);
// The history segue is registered once per storyboard under one name, so gotoRepairHistory needs
// no knowledge of which storyboard made the screen.
ui::RegisterSegue PLProblemRecheckDetaiHouseOnlineHistory("HouseOnline", kRecheckDetailId,
                                                          "recheckHistoryVC",
                                                          kRecheckDetailHistory);
ui::RegisterSegue PLProblemRecheckDetaiMainHistory("Main", kRecheckDetailId, "recheckHistoryVC",
                                                   kRecheckDetailHistory);

constexpr double kRecheckActiveTop = 10;
// Shared by the button row's height, the scroll view's bottom inset and the extra height of the
// error view; the three have to change together.
constexpr double kRecheckBarHeight = 56;

// Keeps a missing time distinct from time zero: no value gives a null string, while 1500 gives
// "1500" for the date formatter.
PLString::Nullable recheckStamp(const std::optional<std::int64_t>& ms) {
  if (!ms) return nullptr;
  return std::to_string(*ms);
}

std::string recheckOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

// Returns a styled button that has no parent, constraints or action yet; buildInterface adds all
// three.
std::shared_ptr<PLShadowButton> recheckBarButton(const char* title, const char* colour) {
  auto button = std::make_shared<PLShadowButton>();
  button->setTitle(std::string(title));
  button->setTitleColor(PLColorFromHex(PLWhiteHex));
  button->setBackgroundColor(PLColorFromHex(colour));
  button->titleLabel().setFont(PLRegularFont(16));
  return button;
}

}  // namespace

PLProblemRecheckDetaiViewController::PLProblemRecheckDetaiViewController() = default;
PLProblemRecheckDetaiViewController::~PLProblemRecheckDetaiViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineTaskModel>& PLProblemRecheckDetaiViewController::detailModel() {
  // Before the first answer this yields an empty model rather than null, so openEntry and
  // updateUIData can read fields at once. The returned reference is to the member itself, which
  // showRecord later replaces.
  if (!detailModel_) detailModel_ = PLOnlineTaskModel::model();
  return detailModel_;
}

// One handle serves both the detail request and the commit.
const std::shared_ptr<PLOnlineHandle>& PLProblemRecheckDetaiViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

const std::shared_ptr<PLMissionOSSHandle>& PLProblemRecheckDetaiViewController::missionOSSHandle() {
  if (!missionOSSHandle_) missionOSSHandle_ = std::make_shared<PLMissionOSSHandle>();
  return missionOSSHandle_;
}

// Calling this has a visible effect: the first call builds the view and adds it to the screen.
// Code that merely wants to hide it tests errorView_ instead, as showRecord does.
const std::shared_ptr<PLNoContentInfromationView>&
PLProblemRecheckDetaiViewController::errorView() {
  OS_ASSERT_MAIN_THREAD();
  if (errorView_) return errorView_;
  auto frame = scrollView().frame();
  // Extends the scroll view's frame by the button row's height: a frame 600 high gives an error
  // view 656 high. The frame is read once, at first use.
  frame.size.height += kRecheckBarHeight;
  errorView_ = std::make_shared<PLNoContentInfromationView>(frame);
  errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(errorView_);
  // The screen owns the error view, which keeps this handler; a strong capture would make the two
  // hold each other.
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  errorView_->setClicked([weak] {
    if (auto self = weak.lock()) self->fetchOrderDetailRequest();
  });
  return errorView_;
}

// ---- building the view ----

void PLProblemRecheckDetaiViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  // The base class goes first because the steps after it use the right button, the scroll view and
  // the verdict buttons, which have to exist by then.
  PLProblemInfoViewController::viewDidLoad();
  giveSelfNames();
  fetchOrderDetailRequest();
  controlShowContentByAuthority();
}

void PLProblemRecheckDetaiViewController::buildInterface() {
  // placeParts puts these labels and the activation views into the stack, so they are made before
  // the base builder is called; the button row comes after it because it refers to plView() and
  // scrollView().
  workerLabel_ = valueLabel();
  repairTime_ = valueLabel();
  repairMan_ = valueLabel();
  repairRemark_ = valueLabel();
  makeActivationViews(activation_);
  PLProblemInfoViewController::buildInterface();

  auto root = view();
  buttonRow_ = std::make_shared<ui::View>();
  buttonRow_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  buttonRow_->setClipsToBounds(true);
  // The row lies beneath plView(), so that view is stacked over the buttons when showRecord
  // reveals it for an empty result.
  root->insertSubviewBelow(buttonRow_, plView().get());
  buttonRow_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(root->safeAreaLayoutGuide());
  });
  // Kept as a member so that controlShowContentByAuthority can collapse the row to zero. The row
  // clips its children, so nothing sticks out then.
  notPassBtnHeight_ = buttonRow_->heightAnchor().equalToConstant(kRecheckBarHeight);
  notPassBtnHeight_->setActive(true);
  // The inset lets the last photos scroll clear of the button row.
  scrollView().setContentInset(ui::EdgeInsets{0, 0, kRecheckBarHeight, 0});
  notPassBtn_ = recheckBarButton("不通过", "#FF6B5B");
  passBtn_ = recheckBarButton("通过", PLMainGreenHex);
  buttonRow_->addSubview(notPassBtn_);
  buttonRow_->addSubview(passBtn_);
  notPassBtn_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.left().top().bottom().equalTo(buttonRow_); });
  // Half the row's width, with the other button filling what is left: in a row 390 wide each gets
  // 195.
  notPassBtn_->widthAnchor().equalTo(buttonRow_->widthAnchor(), 0.5, 0)->setActive(true);
  passBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(notPassBtn_->rightAnchor());
    make.right().top().bottom().equalTo(buttonRow_);
  });
  // The row's buttons are owned by this screen, so their actions refer back to it weakly.
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  notPassBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->recheckUnpass();
      },
      ui::TouchUpInside);
  passBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->recheckPass();
      },
      ui::TouchUpInside);
}

// Fixes the order of the rows from top to bottom. The activation views come first and must stay at
// indexes 0 and 1, because the constraint picked out below is found by position.
void PLProblemRecheckDetaiViewController::placeParts() {
  std::vector<std::shared_ptr<ui::View>> views = {activation_.tipView, activation_.infoView,
                                                  gap(10)};
  const auto registration = registrationPart();
  views.insert(views.end(), registration.begin(), registration.end());
  views.push_back(gap(10));
  views.push_back(captionRow(captionLabel("整改工人"), workerLabel_));
  views.push_back(captionRow(captionLabel("整改时间"), repairTime_));
  views.push_back(captionRow(captionLabel("整改人"), repairMan_));
  views.push_back(captionRow(captionLabel("整改备注"), repairRemark_));
  views.push_back(afterImagesView().self<ui::View>());
  auto tops = stack(views);
  // Index 1 is the activation info view's top constraint; a view inserted ahead of it would make
  // updateUIData move the wrong row.
  activeInfoViewTop_ = tops.at(1);
  activeInfoViewTop_->setConstant(kRecheckActiveTop);
}

// ---- reactions ----

void PLProblemRecheckDetaiViewController::giveSelfNames() {
  OS_ASSERT_MAIN_THREAD();
  initBarButtonWithTitle("复验问题详情");
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  rightButton()->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->gotoRepairHistory();
      },
      ui::TouchUpInside);
}

// Works in one direction: it removes the verdict buttons and never brings them back. It needs
// buildInterface to have run, since it changes the buttons and the stored height constraint.
void PLProblemRecheckDetaiViewController::controlShowContentByAuthority() {
  OS_ASSERT_MAIN_THREAD();
  // One matching role is enough. With just "AP05" the second pass returns and the buttons stay;
  // with just "AP02" the loop runs out and the row is collapsed.
  for (const char* role : {"AP01", "AP05", "AP06"})
    if (PLOnlineRole::has(role)) return;
  passBtn_->setHidden(true);
  notPassBtn_->setHidden(true);
  // Hiding the buttons would still leave the white row and its inset, so both are set to zero as
  // well.
  notPassBtnHeight_->setConstant(0);
  scrollView().setContentInset(ui::EdgeInsets{});
}

// Expects showRecord to have stored the new model first; it reads everything from detailModel()
// and asks for nothing itself.
void PLProblemRecheckDetaiViewController::updateUIData() {
  OS_ASSERT_MAIN_THREAD();
  const auto& model = detailModel();
  // An unset isActivateOrder compares unequal to "1", so it takes the second branch.
  if (isActivateOrder == "1") {
    fillActivationViews(activation_,
                        *PLProblemActivateModel::fromDictionary(model->activateOrderInfo));
  } else {
    // Both the gap of 10 and the info view's height go to zero, so a problem that was not
    // re-opened shows no blank band there.
    activeInfoViewTop_->setConstant(0);
    activation_.infoHeight->setConstant(0);
  }

  descriptLabel().setText(recheckOrNone(model->problemTitel));
  roomInfo().setText(recheckOrNone(model->roomInfo));
  registerInfoLabel().setText(recheckOrNone(model->creatorName));
  workerLabel_->setText(recheckOrNone(model->repairEngineerName));
  // Registration is shown to the day, the rectification below to the second. A missing time
  // reaches the formatter as null.
  registerTimeLabel().setText(
      PLString::timeWithTimeIntervalString(recheckStamp(model->reportedTime), "yyyy-MM-dd"));
  remarkLabel().setText(PLStringOrDefault(model->beforeRemarks, "未填写"));
  repairTime_->setText(
      PLString::timeWithTimeIntervalString(recheckStamp(model->fixedTime), "yyyy-MM-dd HH:mm:ss"));
  repairMan_->setText(recheckOrNone(model->fixedPerson));
  repairRemark_->setText(recheckOrNone(model->afterRemarks));
  refreshPhotosContentWithType(0);
  refreshPhotosContentWithType(1);
}

// Configures one of the two photo grids from the current model; updateUIData calls it for both
// after each successful load.
void PLProblemRecheckDetaiViewController::refreshPhotosContentWithType(std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (type != 0 && type != 1) return;
  const auto& model = detailModel();
  auto& grid = type == 0 ? showPreImagesView() : afterImagesView();
  const auto& photos = type == 0 ? model->beforeImg : model->afterImg;
  // The callback needs the constraint as well as the screen, and holds both weakly, so a height
  // reported after either is gone is ignored.
  std::weak_ptr<ui::LayoutConstraint> weakHeight =
      type == 0 ? preImagesHeightConst() : afterImagesHeightConst();
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  grid.canfigSelfViewController(self<ui::ViewController>(), true, false,
                                std::string(type == 0 ? "整改前图片" : "整改后图片"), 15, false,
                                PLOnlineTaskModel::photoKeys(photos), [weak, weakHeight](double h) {
                                  auto self = weak.lock();
                                  auto constraint = weakHeight.lock();
                                  if (self && constraint) constraint->setConstant(h);
                                });
}

void PLProblemRecheckDetaiViewController::gotoRepairHistory() {
  OS_ASSERT_MAIN_THREAD();
  // Leads to prepareForSegue, where the history screen receives the problem's id.
  performSegueWithIdentifier("recheckHistoryVC", this);
}

void PLProblemRecheckDetaiViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                          os::Object* sender) {
  PLProblemInfoViewController::prepareForSegue(segue, sender);
  // A destination of another class fails the cast and is left as it is.
  if (auto history =
          std::dynamic_pointer_cast<PLProblemRepairHistoryViewController>(segue.destination()))
    history->problemId = problemId;
}

// The numbers 0 and 1 are the verdict codes of this screen; the commit turns 1 into the pass
// result and anything else into the fail result.
void PLProblemRecheckDetaiViewController::recheckUnpass() {
  openEntry(0);
}
void PLProblemRecheckDetaiViewController::recheckPass() {
  openEntry(1);
}

void PLProblemRecheckDetaiViewController::openEntry(std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  auto entry = std::make_shared<PLRecheckNotPassViewController>();
  // Uses whatever model is present, so before a successful load the entry gets no room text.
  entry->houseInformationStr = detailModel()->roomInfo;
  entry->type = type;
  entry->delegate = std::dynamic_pointer_cast<PLRecheckOpinionDelegate>(
      self<PLProblemRecheckDetaiViewController>());
  // Without a navigation controller nothing is shown and this function gives up its hold on the
  // entry.
  if (auto* nav = navigationController()) nav->pushViewController(entry, true);
}

void PLProblemRecheckDetaiViewController::recheckOpinionHaveClickWithImagesArray(
    const std::vector<ui::ImagePtr>& images, const std::optional<std::string>& remark,
    std::uint64_t type) {
  OS_ASSERT_MAIN_THREAD();
  // Raised before the split because both branches end in the commit, whose handlers dismiss it;
  // the upload dismisses it itself when it stops early.
  PLLoading::showLoadingHUD(std::string("上传中..."), 0);
  if (images.empty()) {
    // No photos is passed on as no value at all, not as an empty string.
    commitFinishRepairRequestWithRecheckRemark(remark, type, std::nullopt);
    return;
  }
  uploadImageToOSS(images, remark, type);
}

// ---- requests ----

void PLProblemRecheckDetaiViewController::fetchOrderDetailRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->problemId = problemId;
  PLLoading::showLoadingHUD(std::string(), 1);
  // History cannot be opened while loading; showRecord and showFailure both enable the button
  // again. A retry from the error view comes through here too.
  rightButton()->setUserInteractionEnabled(false);
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  handle()->fetchProblemOnlineOrderDetailInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        // An answer that arrives after the screen was popped must not touch its views, even if
        // something still keeps the object alive.
        if (self && !self->hasPopViewController()) self->showRecord(result);
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (self && !self->hasPopViewController()) self->showFailure(message);
      });
}

void PLProblemRecheckDetaiViewController::showRecord(const os::Value& result) {
  PLLoading::dismissLoadingHUD();
  // Tests the member, because errorView() would create the view just to hide it.
  if (errorView_) errorView_->setHidden(true);
  rightButton()->setUserInteractionEnabled(true);
  auto content = plView();
  if (!result.is_object() || result.empty()) {
    // plView() is the covering layer for the empty case, not the record's content: it is shown
    // when there is nothing to display and hidden once a record arrives.
    content->setHidden(false);
    noDataView()->setHidden(false);
    return;
  }
  content->setHidden(true);
  // The model is replaced and keepPhotoKeys run before updateUIData, which takes the photo lists
  // from that model.
  detailModel_ = PLOnlineTaskModel::fromDictionary(result);
  detailModel_->keepPhotoKeys();
  updateUIData();
}

void PLProblemRecheckDetaiViewController::showFailure(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  const auto& error = errorView();
  error->setHidden(false);
  // The view is reused after the first failure, so it is brought forward each time.
  view()->bringSubviewToFront(error.get());
  rightButton()->setUserInteractionEnabled(true);
  PLToast::shareInstance().showMessage(message.value_or(""));
}

void PLProblemRecheckDetaiViewController::uploadImageToOSS(const std::vector<ui::ImagePtr>& images,
                                                           const std::optional<std::string>& remark,
                                                           std::uint64_t type) {
  auto oss = missionOSSHandle();
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  // The handler holds the upload handle strongly, since it reads the key list from it afterwards,
  // but the screen weakly.
  oss->uploadMissionImageToOSS(
      images, kPhotoDirectory, false, [weak, oss, remark, type](bool succeeded) {
        auto self = weak.lock();
        // The HUD is dismissed even when the screen is gone, because the commit that would
        // otherwise do it is not reached.
        if (!succeeded || !self) {
          PLLoading::dismissLoadingHUD();
          return;
        }
        // The handle's list now holds exactly this upload's keys.
        std::optional<std::string> joined;
        // Joins the keys with commas: for "a" and "b" the text goes from empty to "a" to "a,b".
        // With no keys it stays unset.
        if (const auto& keys = oss->ossHousePathsArray(); keys && !keys->empty()) {
          joined = std::string();
          for (const auto& key : *keys) *joined += (joined->empty() ? "" : ",") + key;
        }
        self->commitFinishRepairRequestWithRecheckRemark(remark, type, joined);
      });
}

void PLProblemRecheckDetaiViewController::commitFinishRepairRequestWithRecheckRemark(
    const std::optional<std::string>& remark, std::uint64_t type,
    const std::optional<std::string>& imageUrls) {
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  body->problemIds = std::to_string(problemId);
  // A missing or empty remark is sent as "无", so the request carries some text in either case.
  body->reinspectionRemark = remark.value_or("").empty() ? std::string("无") : *remark;
  // Type 1 becomes 11; 0, like any other number, becomes 12.
  body->recheckResult = type == 1 ? 11 : 12;
  body->imageUrls = imageUrls;
  auto weak = weakSelf<PLProblemRecheckDetaiViewController>();
  // The HUD, the toast and the refresh notification come before the weak pointer is locked, so the
  // lists hear of the result even if this screen has closed meanwhile.
  handle()->fetchProblemOnlineRecheckMoreInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("复验完成");
        os::NotificationCenter::defaultCenter().post(
            PLProblemRepairHomeViewController::kNeedRefreshNotification);
        auto self = weak.lock();
        auto* nav = self ? self->navigationController() : nullptr;
        if (!nav) return;
        // Back to the lowest rectification home; popping to it removes any higher one.
        const auto stack = nav->viewControllers();
        // The stack was copied, so popping does not disturb the loop. With home, home, detail the
        // first entry matches and the break ends the search; with no home in the stack the current
        // screen stays.
        for (const auto& screen : stack) {
          if (dynamic_cast<PLProblemRepairHomeViewController*>(screen.get())) {
            nav->popToViewController(screen.get(), true);
            break;
          }
        }
      },
      [](const std::optional<std::string>& message) {
        // Captures nothing and closes nothing, so a failed submission leaves the navigation stack
        // as it was.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
