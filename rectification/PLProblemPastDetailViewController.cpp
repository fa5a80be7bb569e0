/*
 * Shows a finished problem read-only by chaining one request to a fill of the scene. Loading the
 * view builds the rows, wires the history button and sends the request. The reply either replaces
 * the model and refills all labels and photo grids, or brings up the empty or the error view in
 * the content view, which otherwise stays hidden. A tap on the error view sends the request again.
 * The problem id and the activation flag must be set before the view loads, because the request
 * and the fill read them.
 */
#include "rectification/PLProblemPastDetailViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLProblemActivateModel.h"
#include "rectification/PLProblemRepairHistoryViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kIdentifier = "PLProblemPastDetailViewController";
constexpr const char* kHistory = "PLProblemRepairHistoryViewController";

// The same scene and its history segue are registered for both storyboards, so the history button
// works whichever of them made the screen.
ui::RegisterScene<PLProblemPastDetailViewController> houseOnlineScene("HouseOnline", kIdentifier);
ui::RegisterScene<PLProblemPastDetailViewController> mainScene("Main", kIdentifier);
ui::RegisterSegue houseOnlineHistory("HouseOnline", kIdentifier, "passHistoryVC", kHistory);
ui::RegisterSegue mainHistory("Main", kIdentifier, "passHistoryVC", kHistory);
ui::RegisterSegue homeDetail("Main", "PLProblemRepairHomeViewController", "passDetailVC",
                             kIdentifier);

// By name the screen comes from its storyboard, so that its segues are found.
struct ByName {
  // The constructor runs during static initialization and only hands over a factory; the
  // storyboard lookup sits inside the factory's body.
  ByName() {
    os::registerPermanentClass(kIdentifier, [] {
      return std::static_pointer_cast<os::Object>(
          ui::Storyboard::storyboardWithName("HouseOnline")
              ->instantiateViewControllerWithIdentifier(kIdentifier));
    });
  }
} byName;

// Space above the activation record's rows; updateUIData takes it back to 0 when there is no
// activation order.
constexpr double kActiveTop = 10;

// Turns the number into its decimal digits without converting the unit, so 1700000000000 becomes
// "1700000000000"; an absent time stays null instead of turning into "0".
PLString::Nullable stamp(const std::optional<std::int64_t>& ms) {
  if (!ms) return nullptr;
  return std::to_string(*ms);
}

std::string orNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}
std::string orUnfilled(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "未填写");
}

}  // namespace

PLProblemPastDetailViewController::PLProblemPastDetailViewController() = default;
PLProblemPastDetailViewController::~PLProblemPastDetailViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineTaskModel>& PLProblemPastDetailViewController::detailModel() {
  if (!detailModel_) detailModel_ = PLOnlineTaskModel::model();
  return detailModel_;
}

const std::shared_ptr<PLOnlineHandle>& PLProblemPastDetailViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

// Built on the first failure and kept. The controller owns the view and the view owns the click
// closure, so the closure holds the controller weakly; a strong capture would form a cycle and
// neither would be freed.
const std::shared_ptr<PLNoContentInfromationView>& PLProblemPastDetailViewController::errorView() {
  OS_ASSERT_MAIN_THREAD();
  if (errorView_) return errorView_;
  auto content = plView();
  errorView_ = std::make_shared<PLNoContentInfromationView>();
  errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  content->addSubview(errorView_);
  errorView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
  auto weak = weakSelf<PLProblemPastDetailViewController>();
  errorView_->setClicked([weak] {
    if (auto self = weak.lock()) self->fetchOrderDetailRequest();
  });
  return errorView_;
}

// ---- building the view ----

void PLProblemPastDetailViewController::viewDidLoad() {
  // The base goes first because it builds the labels and the navigation button that the next two
  // calls use.
  OS_ASSERT_MAIN_THREAD();
  PLProblemInfoViewController::viewDidLoad();
  giveSelfNames();
  fetchOrderDetailRequest();
}

// The views have to exist before the base call at the end, since that call runs placeParts, which
// puts them in the column.
void PLProblemPastDetailViewController::buildInterface() {
  workerLabel_ = valueLabel();
  repairTime_ = valueLabel();
  repairMan_ = valueLabel();
  repairRemark_ = valueLabel();
  recheckImagesView_ = photoGrid(recheckImageHeightConst_);
  recheckMan_ = valueLabel();
  reckeckMark_ = valueLabel();
  makeActivationViews(activation_);
  PLProblemInfoViewController::buildInterface();
}

void PLProblemPastDetailViewController::placeParts() {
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
  views.push_back(gap(10));
  views.push_back(captionRow(captionLabel("复验人"), recheckMan_));
  views.push_back(captionRow(captionLabel("复验备注"), reckeckMark_));
  views.push_back(recheckImagesView_);
  auto tops = stack(views);
  // stack returns the top constraints in the order of the views, so index 1 is
  // activation_.infoView. A view inserted ahead of it in the list would shift this index.
  activeInfoViewTop_ = tops.at(1);
  activeInfoViewTop_->setConstant(kActiveTop);
}

// ---- reactions ----

void PLProblemPastDetailViewController::giveSelfNames() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLProblemPastDetailViewController>();
  rightButton()->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->gotoRepairHistory();
      },
      ui::TouchUpInside);
  initBarButtonWithTitle("整改详情");
}

void PLProblemPastDetailViewController::updateUIData() {
  OS_ASSERT_MAIN_THREAD();
  const auto& model = detailModel();
  // An unset flag compares unequal to "1" and takes the else branch, like any other value.
  if (isActivateOrder == "1") {
    fillActivationViews(activation_,
                        *PLProblemActivateModel::fromDictionary(model->activateOrderInfo));
  } else {
    // Without an activation order the 10 points above the record and its height both go to 0, so
    // the block leaves no blank strip above the registration part.
    activeInfoViewTop_->setConstant(0);
    activation_.infoHeight->setConstant(0);
  }

  descriptLabel().setText(orNone(model->problemTitel));
  roomInfo().setText(orNone(model->roomInfo));
  registerInfoLabel().setText(orNone(model->creatorName));
  registerTimeLabel().setText(
      PLString::timeWithTimeIntervalString(stamp(model->reportedTime), "yyyy-MM-dd"));
  remarkLabel().setText(orUnfilled(model->beforeRemarks));

  workerLabel_->setText(orNone(model->repairEngineerName));
  repairTime_->setText(
      PLString::timeWithTimeIntervalString(stamp(model->fixedTime), "yyyy-MM-dd HH:mm:ss"));
  repairMan_->setText(orNone(model->fixedPerson));
  repairRemark_->setText(orUnfilled(model->afterRemarks));

  recheckMan_->setText(orNone(model->firstRecheckPersonName()));
  reckeckMark_->setText(orUnfilled(model->recheckRemarks));

  for (std::int64_t type : {0, 1, 2}) refreshPhotosContentWithType(type);
}

// Picks the grid, the photo field, the title and the height constraint that belong together, then
// configures the grid once for all cases. An unknown type returns before the null pointers could
// be used.
void PLProblemPastDetailViewController::refreshPhotosContentWithType(std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  const auto& model = detailModel();
  PLhandleImageView* grid = nullptr;
  const os::Value* photos = nullptr;
  const char* title = nullptr;
  ui::ConstraintPtr height;
  switch (type) {
    case 0:
      grid = &showPreImagesView();
      photos = &model->beforeImg;
      title = "整改前图片";
      height = preImagesHeightConst();
      break;
    case 1:
      grid = &afterImagesView();
      photos = &model->afterImg;
      title = "整改后图片";
      height = afterImagesHeightConst();
      break;
    case 2:
      grid = recheckImagesView_.get();
      photos = &model->recheckImg;
      title = "复验图片";
      height = recheckImageHeightConst_;
      break;
    default:
      return;
  }
  // The grid keeps the height callback, so it holds the constraint and the controller weakly; a
  // height reported after the screen is gone changes nothing. A report of 120 sets the
  // constraint's constant to 120.
  std::weak_ptr<ui::LayoutConstraint> weakHeight = height;
  auto weak = weakSelf<PLProblemPastDetailViewController>();
  grid->canfigSelfViewController(self<ui::ViewController>(), true, false, std::string(title), 15,
                                 false, PLOnlineTaskModel::photoKeys(*photos),
                                 [weak, weakHeight](double h) {
                                   auto self = weak.lock();
                                   auto constraint = weakHeight.lock();
                                   if (self && constraint) constraint->setConstant(h);
                                 });
}

void PLProblemPastDetailViewController::gotoRepairHistory() {
  OS_ASSERT_MAIN_THREAD();
  performSegueWithIdentifier("passHistoryVC", this);
}

// Passes the problem id on to the history screen. For a destination of another type the cast gives
// null and nothing is set.
void PLProblemPastDetailViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                        os::Object* sender) {
  PLProblemInfoViewController::prepareForSegue(segue, sender);
  if (auto history =
          std::dynamic_pointer_cast<PLProblemRepairHistoryViewController>(segue.destination()))
    history->problemId = problemId;
}

// ---- requests ----

void PLProblemPastDetailViewController::fetchOrderDetailRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->problemId = problemId;
  PLLoading::showLoadingHUD(std::string(), 1);
  // The history button stays off while the request runs; showRecord and showFailure both turn it
  // on again.
  rightButton()->setUserInteractionEnabled(false);
  auto weak = weakSelf<PLProblemPastDetailViewController>();
  handle()->fetchProblemOnlineOrderDetailInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        // A reply is dropped if the controller has been freed or already popped, so it can't touch
        // a screen the user has left.
        auto self = weak.lock();
        if (self && !self->hasPopViewController()) self->showRecord(result);
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (self && !self->hasPopViewController()) self->showFailure(message);
      });
}

void PLProblemPastDetailViewController::showRecord(const os::Value& result) {
  PLLoading::dismissLoadingHUD();
  // Tests the field rather than calling errorView(), which would build the view just to hide it.
  if (errorView_) errorView_->setHidden(true);
  rightButton()->setUserInteractionEnabled(true);
  auto content = plView();
  // Null, a non-object and an empty object all count as no record and lead to the empty view.
  if (result.is_object() && !result.empty()) {
    content->setHidden(true);
    // The new model must be in place before updateUIData, which reads everything through
    // detailModel().
    detailModel_ = PLOnlineTaskModel::fromDictionary(result);
    detailModel_->keepPhotoKeys();
    updateUIData();
  } else {
    // The empty view lies inside the content view, so both have to be unhidden for it to show.
    content->setHidden(false);
    noDataView()->setHidden(false);
  }
}

void PLProblemPastDetailViewController::showFailure(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  auto content = plView();
  content->setHidden(false);
  const auto& error = errorView();
  error->setHidden(false);
  // The empty view shares this parent, so the error view is raised to keep it visible and able to
  // take the retry tap.
  content->bringSubviewToFront(error.get());
  rightButton()->setUserInteractionEnabled(true);
  PLToast::shareInstance().showMessage(message.value_or(""));
}
