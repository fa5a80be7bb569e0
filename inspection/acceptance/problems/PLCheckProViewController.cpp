/*
 * Lets the user record the on-site review of one problem and stores it in the local database. On
 * load, loadData looks for an earlier review that still carries a nonzero upFlag, and setupUI then
 * fills the result buttons, photo grid and remark from it. From there logModel_ is the record
 * being edited, while selectedButton_ holds the chosen result. checkStart copies the form into
 * that record, checks it, writes everything together, and only then updates the shared model_,
 * closes the screen and posts the reload notifications.
 */
#include "inspection/acceptance/problems/PLCheckProViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/PLUIPhotosControl.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLCheckProViewController> PLCheckProViewControllerRegistration(
    "PLCheckProViewController");

// kResults and kStatusOf run in parallel and are indexed by button tag: tag 0 shows "已完成" and
// stores 2, tag 1 shows "未完成" and stores 1. Reordering one array alone would save the opposite
// result.
constexpr const char* kResults[] = {"已完成", "未完成"};
constexpr std::int64_t kStatusOf[] = {2, 1};
constexpr double kHeaderHeight = 50;
constexpr double kBarHeight = 56;

// Scales the clock value by 1000 and drops the fraction, so 12.3456 becomes 12345.
std::uint64_t nowMilliseconds() {
  return static_cast<std::uint64_t>(os::Clock::now() * 1000);
}

}  // namespace

PLCheckProViewController::PLCheckProViewController() = default;
PLCheckProViewController::~PLCheckProViewController() = default;

// ---- building the view ----

void PLCheckProViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("实地复核");
  // Has to run before setupUI, which reads logModel_ and activePaths_ once while creating the
  // controls and does not refresh them afterwards.
  loadData();
  setupUI();
}

void PLCheckProViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const double width = ui::Screen::main().bounds().width();
  auto content = plView();
  // The button actions hold this weak pointer because the screen owns the buttons; a strong one
  // would form a cycle and the screen would never be released.
  std::weak_ptr<PLCheckProViewController> weak = weakSelf<PLCheckProViewController>();

  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, kHeaderHeight));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto heading = std::make_shared<ui::Label>();
  heading->setText("本次复核结果");
  heading->setTextColor(PLColorFromHex(std::string("#333333")));
  heading->setFont(PLFontNamed("PingFangSC-Semibold", 15));
  heading->setFrame(ui::Rect(20, 17, heading->sizeThatFits(ui::Size{width, 50}).width, 16));
  header->addSubview(heading);
  resultButtons_.clear();
  for (int index = 0; index < 2; ++index) {
    // The buttons fill the right half of the header, shifted 15 to the left: with a width of 400
    // they start at 185 and 285, each 100 wide.
    auto b = std::make_shared<ui::Button>(
        ui::ButtonType::Custom, ui::Rect(width * 0.25 * (index + 2) - 15, 0, width / 4, 50));
    b->setTitle(std::string(kResults[index]));
    b->setTitleColor(PLColorFromHex(std::string("#333333")));
    b->titleLabel().setFont(ui::Font::boldSystemFont(14));
    b->setImage(ui::Image::named("house_notselect"), ui::StateNormal);
    // The chosen look is tied to the disabled state, so disabling a button both marks it as
    // selected and stops it from being pressed again.
    b->setImage(ui::Image::named("house_select"), ui::StateDisabled);
    b->setTag(index);
    b->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    header->addSubview(b);
    resultButtons_.push_back(b);
  }
  auto line = std::make_shared<ui::View>(ui::Rect(15, kHeaderHeight - 0.5, width - 30, 0.5));
  line->setBackgroundColor(PLColorFromHex(std::string("#F0F0F0")));
  header->addSubview(line);
  content->addSubview(header);

  const std::int64_t status = logModel_ ? logModel_->check_status : 0;
  // selectedButton_ is a raw pointer into resultButtons_, which was just rebuilt, so it must be
  // set anew here. Without a stored review the status counts as 0 and "已完成" is preselected, as it
  // is for 2; 1 selects "未完成". Any other value selects nothing, and checkStart then asks for a
  // result.
  selectedButton_ = nullptr;
  if (status == 0 || status == 2)
    selectedButton_ = resultButtons_[0].get();
  else if (status == 1)
    selectedButton_ = resultButtons_[1].get();
  if (selectedButton_) selectedButton_->setEnabled(false);

  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, kHeaderHeight, width, 150));
  probelmImageView_->setImgCount(4);
  probelmImageView_->setCameraType(true);
  probelmImageView_->setNeedCutImg(true);
  probelmImageView_->setHouseInformationStr(model_ ? model_->cha_project_name : std::nullopt);
  probelmImageView_->canfigSelfViewController(self<ui::ViewController>(), true, true,
                                              std::string("实地复核图片"), 15, true, activePaths_,
                                              [](double) {});
  content->addSubview(probelmImageView_);

  titleTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 210, width, height_));
  titleTextView_->configLeftTitle(std::string("补充说明（选填）"), std::nullopt, std::string(),
                                  std::string("请填写说明"), 200, height_);
  titleTextView_->setRemarks(logModel_ ? logModel_->remark.value_or("") : std::string());
  content->addSubview(titleTextView_);

  // The bar is placed from the content height at this moment; the flexible top margin keeps it at
  // the bottom when that height changes later.
  const double barTop = content->bounds().height() - kBarHeight;
  auto bar = std::make_shared<ui::View>(ui::Rect(0, barTop, width, kBarHeight));
  bar->setBackgroundColor(ui::Color::whiteColor());
  bar->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
  bar->layer().setShadowColor(PLColorFromHex(std::string("#000000")));
  bar->layer().setShadowOpacity(0.04);
  bar->layer().setShadowRadius(2);
  bar->layer().setShadowOffset(ui::Size{1, -2});
  checkButton_ =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, width, kBarHeight));
  checkButton_->setTitle(std::string("保存到本地"));
  checkButton_->setTitleColor(PLColorFromHex(std::string(PLMainGreenHex)));
  checkButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  checkButton_->setImage(ui::Image::named("保存"));
  checkButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->checkStart();
      },
      ui::TouchUpInside);
  bar->addSubview(checkButton_);
  content->addSubview(bar);
}

// ---- reactions ----

void PLCheckProViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  if (!batchinfoControl_ || !model_) return;
  // The block fills members that setupUI reads straight after loadData, so this relies on the
  // query running it before returning. Rows with upFlag 0 are skipped; if several others exist,
  // the last one wins and its photo paths replace those of the earlier rows.
  batchinfoControl_->queryCkaOrderCheckLog(model_->unid.value_or(""), [&](const auto& rows) {
    for (const auto& r : rows) {
      if (r->upFlag() == 0) continue;
      logModel_ = r;
      activePaths_ = PLUIPhotosControl::modelControl()->queryImagePathsWithProblemCheckLogUnid(
          r->unid.value_or(""));
    }
  });
}

// Moves the selection by enabling the old button before disabling the new one, so at most one of
// the two is disabled.
void PLCheckProViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (selectedButton_) selectedButton_->setEnabled(true);
  sender.setEnabled(false);
  selectedButton_ = &sender;
}

bool PLCheckProViewController::checkStart() {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return false;
  if (!logModel_) {
    // The new record stays in logModel_ even if a check below or the write fails, so another press
    // reuses the same unid instead of starting a second review.
    logModel_ = PLCkaOrderCheckLogModel::model();
    logModel_->unid = PLString::generateUuidStringNeedRemovePartition(true);
  }
  auto& log = *logModel_;
  log.order_unid = model_->unid;
  log.batch_info_id = model_->batch_info_id;
  if (selectedButton_) log.check_status = kStatusOf[selectedButton_->tag() == 0 ? 0 : 1];
  log.created_time = nowMilliseconds();
  // A nonzero flag is what loadData looks for, so reopening the problem brings this review back
  // for editing.
  log.setUpFlag(2);
  log.remark = titleTextView_ ? titleTextView_->remarks().value_or("") : std::string();
  if (const auto user = PLSingleton::shareInstance().user()) {
    log.enginner_name = user->name;
    log.enginner_account_id = user->accountId;
    log.company_id = user->companyCode();
  }
  auto& toast = PLToast::shareInstance();
  if (!selectedButton_) {
    toast.showMessage("请选择复核结果");
    return false;
  }
  if (!probelmImageView_ || probelmImageView_->photosArray().empty()) {
    toast.showMessage("请上传图片");
    return false;
  }
  // Stored photos the grid still shows keep their rows and files, loaded or not. The new photo
  // files come first, then the photo rows, the review and the problem's status (which follows
  // the review) in one transaction: the screen says it saved only once all of it is written.
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  // Work on a copy: model_ is shared with the opener, and a failed write must not leave it showing
  // a status that was never stored. The status is text here, so a check_status of 2 becomes "2".
  PLCkaOrderModel problem = *model_;
  problem.status = std::to_string(log.check_status);
  problem.setUpFlag(2);
  auto photos = PLUIPhotosControl::modelControl();
  auto records = batchinfoControl_;
  if (!records ||
      !photos->unid(log.unid.value_or(""), kReviewPhotoTable, probelmImageView_->photosArray(),
                    probelmImageView_->paths(), [&](PLDBManager& db) {
                      // Both writes use the db handle passed in, which ties them to the photo
                      // rows; if the review fails to save, && skips the problem update and the
                      // whole call reports failure.
                      return records->saveObjByOrderCheckLogDBModel(log, kReviewTable, db) &&
                             records->updateCkaOrder(problem, db);
                    })) {
    toast.showMessage("保存失败");
    return false;
  }
  *model_ = problem;
  toast.showMessage("保存成功");
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
  os::NotificationCenter::defaultCenter().post(kProblemListNotification);
  os::NotificationCenter::defaultCenter().post(kChangeProblemListNotification);
  return true;
}
