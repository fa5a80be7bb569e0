/*
 * Shows one problem as a table of label and value rows, with its description above, the standard
 * it rests on below and its photos in the section header. loadData is the centre: it runs on load
 * and again on kProblemListNotification, reads the batch, system and review records, decides
 * whether the review button is offered, and ends in setupUI. setupUI rebuilds everything that
 * depends on the model and reloads the table, so it has to cope with being run repeatedly. From
 * here the user can open the review form, the history or the edit form, or delete the problem; all
 * of these work on the same model_.
 */
#include "inspection/acceptance/problems/PLProDetailViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/acceptance/batches/PLUIHistoricalViewController.h"
#include "inspection/acceptance/problems/PLAddProblemViewController.h"
#include "inspection/acceptance/problems/PLCheckProViewController.h"
#include "inspection/rx/PLProDetailViewTableCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "storage/db/PLUIPhotosControl.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

os::RegisterClass<PLProDetailViewController> PLProDetailViewControllerRegistration(
    "PLProDetailViewController");

// Must equal one entry of problemList_ exactly, since the table finds this row by its text. If the
// two differ, the row loses its highlight and no longer opens the history.
constexpr const char* kReviewRow = "复核结果";
constexpr double kBarHeight = 80;

// Runs the block at once when already on the main thread and queues it otherwise. Callers can't
// assume that it has finished on return, so whatever it captures must outlive the call.
void onMain(std::function<void()> block) {
  if (os::MainQueue::isMainThread())
    block();
  else
    os::MainQueue::async(std::move(block));
}

// Values other than 1 and 2, including 0, fall through to "备忘确认".
std::string stageText(std::int64_t step) {
  if (step == 1) return "初验";
  if (step == 2) return "复验";
  return "备忘确认";
}

// Joins description and remark with a dash that depends on the remark alone: "裂缝" with "东墙" gives
// "裂缝-东墙", and "裂缝" without a remark stays "裂缝".
std::string problemText(const PLCkaOrderModel& m) {
  const std::string remark = m.remark.value_or("");
  return os::format("%@%@%@", m.problem_desc.value_or("").c_str(), remark.empty() ? "" : "-",
                    remark.c_str());
}

}  // namespace

PLProDetailViewController::PLProDetailViewController() = default;
PLProDetailViewController::~PLProDetailViewController() = default;

// ---- state ----

std::shared_ptr<ui::TableView> PLProDetailViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Created on first use and then kept, so repeated setupUI calls share one table. Layout code
  // reads tableView_ directly instead, so that a layout pass doesn't create it.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  // cellForRowAtIndexPath casts the dequeued cell to this class without a check, so identifier and
  // class have to be registered as a pair.
  tableView_->registerClass(PLProDetailViewTableCell::kIdentifier,
                            [] { return std::make_shared<PLProDetailViewTableCell>(); });
  tableView_->setDataSource(weakSelf<PLProDetailViewController>());
  tableView_->setDelegate(weakSelf<PLProDetailViewController>());
  return tableView_;
}

// ---- building the view ----

void PLProDetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("问题详情");
  std::weak_ptr<PLProDetailViewController> weak = weakSelf<PLProDetailViewController>();
  observers_.observe(kProblemListNotification, [weak](const os::Notification&) {
    // The notification may arrive off the main thread while loadData asserts it. The weak pointer
    // is locked inside the block, so a queued reload does nothing once the screen is gone.
    onMain([weak] {
      if (auto self = weak.lock()) self->loadData();
    });
  });
  menuButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  // Template rendering makes the image take the white tint set below instead of its own colours.
  if (auto image = ui::Image::named("path"))
    menuButton_->setImage(image->withRenderingMode(ui::ImageRenderingMode::AlwaysTemplate));
  menuButton_->setTintColor(ui::Color::whiteColor());
  menuButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->mueViewShow();
      },
      ui::TouchUpInside);
  // Hidden until setupUI has checked the user and the stage. The button must exist before loadData
  // runs, because that call decides its visibility.
  menuButton_->setHidden(true);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(menuButton_));
  loadData();
}

void PLProDetailViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  if (!model_) return;
  const auto& m = *model_;
  auto table = tableView();
  // Each reload comes through here again, so the old bar is taken out first; otherwise bars would
  // pile up, and one would remain after isRetest_ turned false.
  if (bar_) bar_->removeFromSuperview();
  bar_.reset();
  retestButton_.reset();
  if (isRetest_) {
    bar_ = std::make_shared<ui::View>();
    bar_->setBackgroundColor(ui::Color::whiteColor());
    retestButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    retestButton_->setTitle(std::string(isChangeRetest_ ? "修改复核结果" : "复核"));
    retestButton_->setTitleColor(ui::Color::whiteColor());
    retestButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    retestButton_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
    retestButton_->layer().setCornerRadius(8);
    std::weak_ptr<PLProDetailViewController> weak = weakSelf<PLProDetailViewController>();
    retestButton_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->retestClick();
        },
        ui::TouchUpInside);
    bar_->addSubview(retestButton_);
    plView()->addSubview(bar_);
  }
  // Added only once, at index 0, so that the table lies beneath the bar, which is already in the
  // view at this point.
  if (!table->superview()) plView()->insertSubview(table, 0);
  // The bar and table were created without a frame, and a reload need not trigger a layout pass,
  // so the frames are set directly.
  layoutContent();

  const auto user = PLSingleton::shareInstance().user();
  const bool recorder = user && m.engineer_account_id.value_or("") == user->accountId.value_or("");
  // The menu with delete and edit appears only if changes are permitted, the signed-in user
  // recorded the problem, and it is still at the stage where it was entered. A problem entered at
  // step 1 that has moved to step 2 keeps the menu hidden.
  if (menuButton_) menuButton_->setHidden(!(canChangePro_ && recorder && m.step == m.input_step));

  buildHeaderAndFooter();
  buildInfo();

  auto photos = PLUIPhotosControl::modelControl();
  activePaths_ = photos->queryImagePathsWithProblemUnid(m.unid.value_or(""));
  const double width = ui::Screen::main().bounds().width();
  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, -20, width, 101));
  probelmImageView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                              std::nullopt, 15, false, activePaths_, [](double) {});
  // The cached section header still holds the previous photo view and time, so it must be dropped
  // before reloadData asks for a header again.
  sectionHeader_.reset();
  table->reloadData();
}

void PLProDetailViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutContent();
}

// Splits the view between table and bar; without a bar the table takes it all. At a content height
// of 600 the table gets 520 and the bar sits at y 520, holding a button 50 high. The max calls
// stop sizes from going negative while the view has no size yet. Called both from setupUI, when
// the bar may have changed, and after each layout pass.
void PLProDetailViewController::layoutContent() {
  const ui::Rect content = plView()->bounds();
  if (!bar_) {
    if (tableView_) tableView_->setFrame(content);
    return;
  }
  if (tableView_)
    tableView_->setFrame(
        ui::Rect(0, 0, content.width(), std::max(0.0, content.height() - kBarHeight)));
  bar_->setFrame(ui::Rect(0, content.height() - kBarHeight, content.width(), kBarHeight));
  if (retestButton_)
    retestButton_->setFrame(ui::Rect(25, 15, std::max(0.0, content.width() - 50), kBarHeight - 30));
}

// Expects model_ to be set, which setupUI has checked. Header and footer are sized by measuring
// their text first, so each measuring width must match the label's width of width - 40; if they
// differ, lines are cut off or leave a gap. A text height of 44 gives a header of 64, with 10
// above and below.
void PLProDetailViewController::buildHeaderAndFooter() {
  const auto& m = *model_;
  const double width = ui::Screen::main().bounds().width();
  const ui::Font font = PLFontNamed("PingFangSC-Regular", 16);
  const std::string text = problemText(m);
  const double textHeight = PLString::calculateHeightWithText(text, font, width - 40);
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, textHeight + 20));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto title = std::make_shared<ui::Label>();
  title->setFont(font);
  title->setTextColor(PLColorFromHex(std::string("#333333")));
  title->setNumberOfLines(0);
  title->setLineBreakMode(ui::LineBreakMode::CharWrap);
  title->setText(text);
  title->setFrame(ui::Rect(20, 10, width - 40, textHeight));
  header->addSubview(title);
  tableView()->setTableHeaderView(header);

  const ui::Font small = PLFontNamed("PingFangSC-Regular", 12);
  const std::string standard = m.standard_des.value_or("");
  const double standardHeight = PLLabelFactory::getHeightByWidth(width - 40, standard, small);
  // The extra 60 covers the heading's 40, a gap of 10 before the body at y 50, and 10 below it.
  auto footer = std::make_shared<ui::View>(ui::Rect(0, 0, width, standardHeight + 60));
  footer->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  auto heading = std::make_shared<ui::Label>();
  heading->setFont(PLFontNamed("Helvetica-Bold", 16));
  heading->setTextColor(PLColorFromHex(std::string("#333333")));
  heading->setText("标准依据");
  heading->setFrame(ui::Rect(20, 0, width - 40, 40));
  footer->addSubview(heading);
  auto body = std::make_shared<ui::Label>();
  body->setFont(small);
  body->setTextColor(PLColorFromHex(std::string("#333333")));
  body->setNumberOfLines(0);
  body->setText(standard);
  body->setFrame(ui::Rect(20, 50, width - 40, standardHeight));
  footer->addSubview(body);
  tableView()->setTableFooterView(footer);
}

// The values follow the order of problemList_ in loadData, since the table pairs the two by row
// index. Adding or moving an entry in one list requires the same change in the other. An ID of 0
// means that the server has not numbered the problem yet, so "暂无" is shown.
void PLProDetailViewController::buildInfo() {
  const auto& m = *model_;
  infoArray_ = {m.ID == 0 ? std::string("暂无") : os::format("%ld", static_cast<long>(m.ID)),
                PLCkaOrderModel::problemStatus(m.status),
                m.engineer_name.value_or(""),
                os::format("%@类问题", m.standard_type.value_or("").c_str()),
                m.building_name.value_or(""),
                PLStringOrDefault(m.address_detail, std::string("无")),
                m.sys_name.value_or(""),
                m.cha_project_name.value_or(""),
                stageText(m.input_step)};
}

// ---- reactions ----

void PLProDetailViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  problemList_ = {"问题编号",     "复核结果", "录入工程师", "风险等级", "问题所在楼栋",
                  "具体位置描述", "所属工程", "验收部位",   "录入阶段"};
  // Fetched anew on each load instead of being kept from the last one; if there is none, the
  // queries are skipped and the status values keep their defaults.
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  if (!model_) return;
  const auto& m = *model_;
  std::string batchStatus;
  std::int64_t checkStatus = 0;
  if (batchinfoControl_) {
    // The blocks write to local variables by reference, and these are read right after the calls,
    // so the queries must run them before returning.
    batchinfoControl_->queryCkaBatchInfo(m.batch_info_id, [&](const auto& rows) {
      if (!rows.empty()) batchStatus = rows.front()->status.value_or("");
    });
    // With no matching row sysModel_ becomes null and checkStatus stays 0, which fails both stage
    // conditions. The record is kept as a member because the edit form needs it too.
    batchinfoControl_->queryCkaBatchSysBySysID(
        m.sys_id, [&](const auto& rows) { sysModel_ = rows.empty() ? nullptr : rows.front(); });
  }
  if (sysModel_) checkStatus = sysModel_->check_status;
  // A checkStatus of 9 is enough by itself, while 3 counts only together with the batch status
  // "CBZT02".
  const bool stageAllows = (batchStatus == "CBZT02" && checkStatus == 3) || checkStatus == 9;
  // With upFlag 0 the problem can be reviewed unless its status is "2", the value the review form
  // stores for "已完成". With upFlag 2 the status doesn't matter, so a finished review saved locally
  // can still be changed.
  const bool problemAllows = (m.upFlag() == 0 && m.status != "2") || m.upFlag() == 2;
  if (isThisEngineer_ && stageAllows && problemAllows) isRetest_ = true;
  if (batchinfoControl_) {
    batchinfoControl_->queryCkaOrderCheckLog(m.unid.value_or(""), [&](const auto& rows) {
      for (const auto& r : rows) {
        // A review with a nonzero upFlag is the one the review form will load for editing, so the
        // button is offered whatever the conditions above gave, and its title becomes "修改复核结果".
        if (r->upFlag() != 0) {
          isRetest_ = true;
          isChangeRetest_ = true;
        }
      }
    });
  }
  // Comes last because the bar and its title depend on the flags settled above.
  setupUI();
}

void PLProDetailViewController::retestClick() {
  OS_ASSERT_MAIN_THREAD();
  auto review = std::make_shared<PLCheckProViewController>();
  // Hands over the same object, not a copy: when the review is saved, the form writes the new
  // status into it and this screen sees the change.
  review->setModel(model_);
  if (auto* nav = navigationController()) nav->pushViewController(review, true);
}

// Offers delete and edit. Deleting takes a second confirmation before deleteProblem runs. Each
// handler locks the weak pointer for itself, because the screen may have gone away between one
// dialog and the next, and the dialogs should not keep it alive.
void PLProDetailViewController::mueViewShow() {
  OS_ASSERT_MAIN_THREAD();
  auto sheet =
      ui::AlertController::make(std::string("请选择操作"), std::string("删除数据将不可恢复"),
                                ui::AlertControllerStyle::ActionSheet);
  std::weak_ptr<PLProDetailViewController> weak = weakSelf<PLProDetailViewController>();
  sheet->addAction(
      ui::AlertAction::make("删除", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self) return;
        auto confirm =
            ui::AlertController::make(std::string("提示"), std::string("是否确认删除该问题"),
                                      ui::AlertControllerStyle::Alert);
        confirm->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
        confirm->addAction(ui::AlertAction::make("确定", ui::AlertActionStyle::Destructive,
                                                 [weak](ui::AlertAction&) {
                                                   if (auto screen = weak.lock())
                                                     screen->deleteProblem();
                                                 }));
        self->present(confirm, true);
      }));
  sheet->addAction(
      ui::AlertAction::make("编辑", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        auto self = weak.lock();
        if (!self) return;
        auto form = std::make_shared<PLAddProblemViewController>();
        form->setSysModel(self->sysModel_);
        form->setModel(self->model_);
        if (auto* nav = self->navigationController()) nav->pushViewController(form, true);
      }));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  present(sheet, true);
}

// Returns true only after the deletion has been written; on false nothing is posted and the screen
// stays open.
bool PLProDetailViewController::deleteProblem() {
  OS_ASSERT_MAIN_THREAD();
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  if (!model_ || !batchinfoControl_) return false;
  bool written = false;
  // Only a problem the server has never seen may go outright; one with a server id must reach
  // the server as a deletion, whatever its newflag says.
  if (model_->ID == 0) {
    // deleteObj marks the record it is given; the opener's row stays as it was shown.
    written = batchinfoControl_->deleteObj(std::make_shared<PLCkaOrderModel>(*model_), "cka_order");
    if (auto db = batchinfoControl_->dbm()) db->close();
  } else {
    // The marks go on a copy that is taken over into model_ only after the write succeeds, so a
    // failure leaves the displayed problem unmarked. The flag of 2 marks the row for upload, which
    // is how the deletion gets to the server.
    auto marked = std::make_shared<PLCkaOrderModel>(*model_);
    marked->setUpFlag(2);
    marked->is_deleted = 1;
    written = batchinfoControl_->updateCkaOrder(*marked);
    if (written) *model_ = *marked;
  }
  if (!written) return false;
  os::NotificationCenter::defaultCenter().post(kChangeProblemListNotification);
  // This screen observes the same notification, so the post is also meant for its own loadData,
  // not just for other screens.
  os::NotificationCenter::defaultCenter().post(kProblemListNotification);
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
  return true;
}

// ---- the table ----

int64_t PLProDetailViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(problemList_.size());
}

std::shared_ptr<ui::TableViewCell> PLProDetailViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLProDetailViewTableCell>(
      tableView.dequeueReusableCellWithIdentifier(PLProDetailViewTableCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  cell->titleLab().setText(problemList_.at(row));
  // Rows are counted from problemList_, so a value missing from infoArray_ gives an empty cell
  // instead of a read past the end.
  cell->detailLab().setText(row < infoArray_.size() ? infoArray_[row] : "");
  const bool review = problemList_[row] == kReviewRow;
  // Cells are reused, so colour, arrow and detail text are set in both cases; otherwise an
  // ordinary row could keep the look of the review row it showed before.
  cell->detailLab().setTextColor(PLColorFromHex(std::string(review ? "#FF873D" : "#333333")));
  cell->setAccessoryType(review ? ui::TableViewCellAccessoryType::DisclosureIndicator
                                : ui::TableViewCellAccessoryType::None);
  cell->detailInfoLab().setText(review ? "查看详情" : "");
  cell->setNeedsLayout();
  return cell;
}

std::optional<double> PLProDetailViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  // Must give the same heights as viewForHeaderInSection: 110 with photos, 20 for the time line
  // alone.
  return activePaths_.empty() ? 20 : 110;
}

std::shared_ptr<ui::View> PLProDetailViewController::viewForHeaderInSection(ui::TableView&,
                                                                            int64_t) {
  // Returns the same view until setupUI clears it, so scrolling doesn't rebuild the header or move
  // the photo view to a new parent.
  if (sectionHeader_) return sectionHeader_;
  const double width = ui::Screen::main().bounds().width();
  const double height = activePaths_.empty() ? 20 : 110;
  sectionHeader_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  sectionHeader_->setBackgroundColor(ui::Color::whiteColor());
  if (!activePaths_.empty() && probelmImageView_) sectionHeader_->addSubview(probelmImageView_);
  auto time = std::make_shared<ui::Label>();
  time->setFont(PLFontNamed("PingFangSC-Regular", 12));
  time->setTextColor(PLColorFromHex(std::string("#333333")));
  time->setText(PLString::timeWithTimeIntervalString(
      os::format("%ld", static_cast<long>(model_ ? model_->created_time : 0)),
      "yyyy-MM-dd HH:mm:ss"));
  const ui::Size size = time->sizeThatFits(ui::Size{width - 40, 20});
  // Aligns the time with the bottom edge: in a header of 110 a label 17 high starts at y 93, below
  // the photo view, which ends at 81.
  time->setFrame(ui::Rect(20, height - size.height, width - 40, size.height));
  sectionHeader_->addSubview(time);
  return sectionHeader_;
}

void PLProDetailViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto row = static_cast<size_t>(indexPath.row);
  // Only the review row reacts to a tap; the bounds test comes first so that the list is not
  // indexed past its end.
  if (row >= problemList_.size() || problemList_[row] != kReviewRow) return;
  auto history = std::make_shared<PLUIHistoricalViewController>();
  history->setModel(model_);
  if (auto* nav = navigationController()) nav->pushViewController(history, true);
}
