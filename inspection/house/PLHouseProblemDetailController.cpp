/*
 * Builds and fills the screen once, when the view loads: the views are made first, then setupUI
 * hides what the detail type and the user's role rule out, then configData writes the texts. The
 * photo views report their heights through callbacks, which store the height and run layoutContent
 * again. A button tap either passes the problem or opens the screen that takes a closing reason.
 * Passing edits the problem object shared with the lists, saves it, tells the screens below and
 * then pops. The opener has to set the public fields before the view loads, because they are read
 * at that point.
 */
#include "inspection/house/PLHouseProblemDetailController.h"

#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLDeliveryNotReceiveViewController.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// The storyboard name and identifier have to match the pair that openProblem of the problem list
// asks for, or this screen can't be made there.
ui::RegisterScene<PLHouseProblemDetailController> PLHouseProblemDetailScene(
    "NewProblem", "PLHouseProblemDetailController");

// The problem list observes the same text under its own constant. The two must stay equal, or a
// pass made here no longer reloads the list.
constexpr const char* kProblemDetailRoomStatus =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr double kProblemDetailRow = 44;
constexpr const char* kProblemDetailCaptions[] = {"问题描述", "问题状态", "登记时间",
                                                  "责任单位", "整改单位", "备注"};

// The literal text "(null)" counts as empty too, so a stored "(null)" shows the fallback word
// instead of itself.
bool problemDetailEmpty(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) || *text == "(null)";
}

// The builder roles see a problem but decide nothing on it.
bool problemDetailIsBuilder() {
  // The codes are searched as substrings, so a permission text holding several codes still
  // matches. Without a user the text is empty and the answer is false, which gives the non-builder
  // view.
  auto user = PLSingleton::shareInstance().user();
  const std::string permission = user ? user->permission() : std::string();
  return permission.find("AP02") != std::string::npos ||
         permission.find("AP07") != std::string::npos;
}

// Milliseconds, the unit of the problem's time fields; isToday divides accepted_time by 1000 for
// the same reason.
std::uint64_t problemDetailNowMs() {
  return static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
}

}  // namespace

void PLHouseProblemDetailController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  // The order matters: setupUI and layoutContent use the views made here, and configData walks the
  // labels collected here.
  buildViews();
  setupUI();
  configData();
}

void PLHouseProblemDetailController::buildViews() {
  scrollView_ = std::make_shared<ui::ScrollView>();
  view()->addSubview(scrollView_);
  infoView_ = std::make_shared<ui::View>();
  infoView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  scrollView_->addSubview(infoView_);
  // The tag ties the parts together: it picks the caption, the row's height on screen and the case
  // in configData. A seventh row needs a change in all of these and in the height of infoView_.
  // The value labels get their frames in layoutContent.
  for (long tag = 0; tag < 6; ++tag) {
    auto caption = std::make_shared<ui::Label>(
        ui::Rect(15, static_cast<double>(tag) * kProblemDetailRow + 12, 80, 20));
    caption->setFont(PLRegularFont(14));
    caption->setTextColor(PLColorFromHex("#999999"));
    caption->setText(kProblemDetailCaptions[tag]);
    infoView_->addSubview(caption);
    auto value = std::make_shared<ui::Label>();
    value->setTag(tag);
    value->setFont(PLRegularFont(14));
    value->setTextColor(PLColorFromHex("#333333"));
    infoView_->addSubview(value);
    labelArray_.push_back(value);
  }
  const double width = PLScreenWidth();
  problemImgView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, 120));
  scrollView_->addSubview(problemImgView_);
  recheckImgView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, 120));
  scrollView_->addSubview(recheckImgView_);

  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  view()->addSubview(bottomView_);
  // Makes a button of the bottom bar. The tag decides what a tap does, since all the buttons end
  // in btnClick.
  const auto makeButton = [this](const std::string& title, long tag, const char* background,
                                 const char* titleColor) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    button->setTag(tag);
    button->setTitle(title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex(titleColor), ui::StateNormal);
    button->setBackgroundColor(PLColorFromHex(background));
    button->titleLabel().setFont(PLRegularFont(16));
    button->layer().setCornerRadius(4);
    // The controller owns the button and the button owns this action, so a strong pointer here
    // would keep both alive for good.
    std::weak_ptr<PLHouseProblemDetailController> weak = weakSelf<PLHouseProblemDetailController>();
    button->addAction(
        [weak](ui::Control& c) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(c));
        },
        ui::TouchUpInside);
    bottomView_->addSubview(button);
    return button;
  };
  // The wide button stands alone, while the small one shares the bar with the close button. Both
  // carry the pass tag, and setupUI hides the ones that don't fit the type.
  bigPassBtn_ = makeButton("通过", kPassTag, "#00BA91", "#FFFFFF");
  closeBtn_ = makeButton("非正常关闭", kCloseTag, "#FFFFFF", "#00BA91");
  closeBtn_->layer().setBorderWidth(0.5);
  closeBtn_->layer().setBorderColor(PLColorFromHex("#00BA91"));
  smallPassBtn_ = makeButton("通过", kPassTag, "#00BA91", "#FFFFFF");
}

void PLHouseProblemDetailController::viewDidLayoutSubviews() {
  layoutContent();
}

void PLHouseProblemDetailController::layoutContent() {
  // buildViews makes all the views in one go, so this one pointer tells whether there is anything
  // to lay out.
  if (!scrollView_) return;
  const auto bounds = view()->bounds();
  const double width = bounds.size.width;
  // A hidden bar takes no height and the scroll view reaches the bottom. With a height of 600 and
  // a bar of 56 the scroll view gets 544.
  const double bar = bottomView_->isHidden() ? 0 : bottomViewHeight_;
  bottomView_->setFrame(ui::Rect(0, bounds.size.height - bar, width, bar));
  bigPassBtn_->setFrame(ui::Rect(15, 8, width - 30, 40));
  // Two equal buttons with 15 points at the sides and between them. At a width of 375 each is 165
  // wide; the second starts at 195 and ends at 360.
  closeBtn_->setFrame(ui::Rect(15, 8, (width - 45) / 2, 40));
  smallPassBtn_->setFrame(ui::Rect(30 + (width - 45) / 2, 8, (width - 45) / 2, 40));
  scrollView_->setFrame(ui::Rect(0, 0, width, bounds.size.height - bar));
  infoView_->setFrame(ui::Rect(0, 10, width, 6 * kProblemDetailRow));
  for (std::size_t i = 0; i < labelArray_.size(); ++i)
    labelArray_[i]->setFrame(
        ui::Rect(100, static_cast<double>(i) * kProblemDetailRow + 12, width - 115, 20));
  // The photo views are stacked by a running y. The info block ends at 10 + 264 = 274, so the
  // problem photos start at 284; if they are 120 high and the recheck view is hidden, y is 404 and
  // the content height 424.
  double y = infoView_->frame().maxY() + 10;
  problemImgView_->setFrame(ui::Rect(0, y, width, problemImgViewHeight_));
  y += problemImgViewHeight_;
  const double recheck = recheckImgView_->isHidden() ? 0 : recheckImgViewHeight_;
  recheckImgView_->setFrame(ui::Rect(0, y, width, recheck));
  y += recheck;
  scrollView_->setContentSize(ui::Size{width, y + 20});
}

void PLHouseProblemDetailController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  initBarButtonWithTitle("问题详情");
  // Without a problem only the title bar is set up, and configData and pass return as well.
  if (!problemlog) return;
  auto control = PLSingleton::shareInstance().theBuildingControl();
  const std::string unid = problemlog->unid.value_or("");
  std::weak_ptr<PLHouseProblemDetailController> weak = weakSelf<PLHouseProblemDetailController>();
  // A new height moves what lies below it, so the whole content is laid out again. The pointer is
  // weak so that a callback kept by the photo view doesn't hold the controller.
  const auto problemHeight = [weak](double height) {
    auto self = weak.lock();
    if (!self) return;
    self->problemImgViewHeight_ = height;
    self->layoutContent();
  };
  const auto recheckHeight = [weak](double height) {
    auto self = weak.lock();
    if (!self) return;
    self->recheckImgViewHeight_ = height;
    self->layoutContent();
  };
  problemImgView_->canfigSelfViewController(
      self<PLHouseProblemDetailController>(), true, false,
      PLLocalizedText("pl_imageViewTitle_imagesShowProblemsOfNewMission"), 15, false,
      control ? control->queryImagePathsWithProblemUnid(unid, 10) : std::vector<std::string>{},
      problemHeight);
  const bool builder = problemDetailIsBuilder();
  const auto shadow = [this] {
    bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
    bottomView_->layer().setShadowOffset(ui::Size{0, -10});
    bottomView_->layer().setShadowOpacity(0.04);
  };
  // Type 0 shows stored recheck photos and no bar. Type 1 starts with an empty recheck photo list
  // and leaves the wide pass button. Type 2 has no recheck photos and leaves close and pass side
  // by side. Builders get no buttons in types 1 and 2.
  switch (detailType) {
    case 0:
      recheckImgView_->canfigSelfViewController(
          self<PLHouseProblemDetailController>(), true, false, std::string("复验图片"), 15, false,
          control ? control->queryImagePathsWithProblemUnid(unid, 30) : std::vector<std::string>{},
          recheckHeight);
      // The flag and the height are both cleared, so bottomViewHeight() also reports 0 for a bar
      // that isn't there.
      bottomView_->setHidden(true);
      bottomViewHeight_ = 0;
      break;
    case 1:
      recheckImgView_->setHouseInformationStr(relRoom ? relRoom->room_name : std::nullopt);
      recheckImgView_->canfigSelfViewController(self<PLHouseProblemDetailController>(), true, true,
                                                std::string("复验图片"), 15, false,
                                                std::vector<std::string>{}, recheckHeight);
      closeBtn_->setHidden(true);
      smallPassBtn_->setHidden(true);
      if (builder) {
        bigPassBtn_->setHidden(true);
        recheckImgView_->setHidden(true);
      } else {
        shadow();
      }
      break;
    case 2:
      recheckImgView_->setHidden(true);
      recheckImgViewHeight_ = 0;
      bigPassBtn_->setHidden(true);
      if (builder) {
        closeBtn_->setHidden(true);
        smallPassBtn_->setHidden(true);
      } else {
        shadow();
      }
      break;
    default:
      break;
  }
  // Runs after the switch so that it overrides the choice made there: an abnormally closed problem
  // shows no recheck photos, whatever the type.
  if (problemlog->status.value_or("") == "ZT60") {
    recheckImgView_->setHidden(true);
    recheckImgViewHeight_ = 0;
  }
  // layoutContent reads the hidden flags, so it has to follow the last change to them.
  layoutContent();
}

void PLHouseProblemDetailController::configData() {
  OS_ASSERT_MAIN_THREAD();
  if (!problemlog) return;
  const auto& problem = *problemlog;
  // The name is returned right after the lookup, so only a callback that runs during the call can
  // replace "无". A missing control, builder or name keeps that fallback.
  const auto builderName = [this](std::int64_t id) {
    std::string name = "无";
    if (queryInfoControl)
      queryInfoControl->findBuilderWithID(id, [&name](const std::shared_ptr<PLBuilderModel>& b) {
        if (b && !problemDetailEmpty(b->name)) name = *b->name;
      });
    return name;
  };
  for (auto& label : labelArray_) {
    switch (label->tag()) {
      case 0:
        label->setText(problemDetailEmpty(problem.order_title) ? std::string("无")
                                                               : *problem.order_title);
        break;
      case 1:
        label->setText(PLProblemlogModel::problemStatus(problem.status));
        break;
      case 2:
        label->setText(PLString::timeWithTimeIntervalString(std::to_string(problem.accepted_time),
                                                            "yyyy-MM-dd HH:mm"));
        break;
      case 3:
        label->setText(builderName(problem.responsibility_party_id));
        break;
      case 4:
        label->setText(builderName(problem.maintenance_party_id));
        break;
      case 5:
        label->setText(problemDetailEmpty(problem.remark) ? std::string("未填写")
                                                          : *problem.remark);
        break;
      default:
        break;
    }
  }
}

void PLHouseProblemDetailController::btnClick(const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // Only the close tag is tested, so a new button with another tag would pass the problem.
  if (button.tag() != kCloseTag) {
    pass();
    return;
  }
  auto* nav = navigationController();
  if (!nav) return;
  auto reasons = std::make_shared<PLDeliveryNotReceiveViewController>();
  reasons->type = 2;
  reasons->relRoomModel = relRoom;
  // The reasons screen receives the same problem object, not a copy, so a change made to it there
  // is visible here and in the lists.
  reasons->problemlogModel = problemlog;
  nav->pushViewController(reasons, true);
}

bool PLHouseProblemDetailController::isToday() const {
  if (!problemlog) return false;
  // Both times are formatted as dates and compared as text, so the calendar day counts and not the
  // hours between: 23:59 and 00:01 are different days. accepted_time is in milliseconds, hence the
  // division.
  const std::string pattern = "yyyy-MM-dd";
  return PLString::formatSeconds(PLCurrentTimeInterval(), pattern) ==
         PLString::formatSeconds(static_cast<double>(problemlog->accepted_time / 1000), pattern);
}

void PLHouseProblemDetailController::pass() {
  // The room is needed too, because updateProblemlog takes it by reference.
  if (!problemlog || !relRoom) return;
  auto& problem = *problemlog;
  // The lists show this object: a save that fails leaves it as it was.
  const PLProblemlogModel before = problem;
  const std::uint64_t now = problemDetailNowMs();
  problem.status = "ZT40";
  // The two finish times are filled only when still 0, so an earlier finish keeps its time. The
  // recheck time is overwritten on each pass.
  if (problem.finished_time == 0) problem.finished_time = now;
  // 1 when the problem is passed on the day it was recorded, 0 from the next day on.
  problem.is_onsite_finished = isToday() ? 1 : 0;
  if (problem.fixed_finished_time == 0) problem.fixed_finished_time = now;
  problem.recheck_time = now;
  auto user = PLSingleton::shareInstance().user();
  problem.recheck_engineer_id =
      os::integerValue(os::Value(user ? user->accountId.value_or("") : std::string()));
  auto control = PLSingleton::shareInstance().theBuildingControl();
  if (!control) {
    problem = before;
    return;
  }
  // The save gets the photos now held by the recheck view together with the changed problem. On
  // failure the object is put back and the screen stays open for another try.
  const PLBuildingControl::Images photos = recheckImgView_->photosArray();
  if (!control->updateProblemlog(problem, photos, *relRoom)) {
    problem = before;
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  // The screens below are told only after the save has succeeded. The pop comes last, so they are
  // already up to date when they appear.
  auto* nav = navigationController();
  if (nav)
    for (const auto& controller : nav->viewControllers())
      if (auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(controller))
        detail->haveChangeProblemStatus();
  os::NotificationCenter::defaultCenter().post(kProblemDetailRoomStatus);
  if (nav) nav->popViewController(true);
}
