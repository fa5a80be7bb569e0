/*
 * Shows a repair plan in one of three modes on a single layout: a customised preview, the details
 * of a submitted plan, or a standard preview. No mode is stored; rowAt and numberOfRowsInSection
 * test customised() first, then planModel_, then fall back to dataArray_. The opener's setters
 * fill the labels and, for a standard plan, the request body, and they work before the view is
 * loaded. Save runs submitPlan, which completes that same body and sends it through the handle,
 * and submitted then leaves the screen.
 */
#include "missions/process/PLMissionProcessPlanSubmitViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/process/PLMissionProcessPlanCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

// The storyboard name is a lookup key: the segue below repeats this exact spelling, and an opener
// has to use it too.
ui::RegisterScene<PLMissionProcessPlanSubmitViewController>
    PLMissionProcessPlanSubmitViewControllerScene("MissonProcess",
                                                  "PLMissionProcessPlanSubmitViewController");
ui::RegisterSegue fromProcess("MissonProcess", "PLMissionProcessViewController",
                              "PLMissionProcessPlanSubmitViewController",
                              "PLMissionProcessPlanSubmitViewController");

constexpr double kTitleHeight = 50;
constexpr double kTotalHeight = 50;
constexpr double kButtonHeight = 50;
constexpr double kRowPadding = 30;
constexpr double kMinRowHeight = 50;
// In seconds, as MainQueue::after takes it.
constexpr double kDelay = 0.01;

std::string noneText() {
  return PLLocalizedText("pl_common_None");
}

std::shared_ptr<ui::Label> label(const ui::Font& font, const char* hex) {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Left, font,
                                                    PLColorFromHex(hex), "");
}

}  // namespace

// The elements are made here and not in viewDidLoad because the opener's setters write to the
// labels and reload the table, possibly before the view is loaded.
PLMissionProcessPlanSubmitViewController::PLMissionProcessPlanSubmitViewController() {
  titleLabel_ = label(PLSemiboldFont(16), "#333333");
  showOldPlansLable_ = std::make_shared<ui::View>();
  showOldPlansLable_->setHidden(true);
  planContent_ = label(PLRegularFont(14), PLGray666Hex);
  planContent_->setNumberOfLines(0);
  showOldPlansLable_->addSubview(planContent_);
  totalLabel_ = label(PLRegularFont(14), "#333333");
  totalLabel_->setText("合计");
  totalTimeButton_ = ui::Button::make(ui::ButtonType::Custom);
  totalTimeLable_ = label(PLRegularFont(14), PLGray666Hex);
  totalTimeLable_->setTextAlignment(ui::TextAlignment::Right);
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ui::Color::whiteColor());
  saveButton_ = std::make_shared<PLShadowButton>();
  saveButton_->setTitle("保存", ui::StateNormal);
  saveButton_->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
  saveButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
}

PLMissionProcessPlanSubmitViewController::~PLMissionProcessPlanSubmitViewController() = default;

// ---- state ----

const std::shared_ptr<PLMissionProcessHandle>&
PLMissionProcessPlanSubmitViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return missionProcessHandle_;
}

const std::shared_ptr<PLMissionProcessRequestModel>&
PLMissionProcessPlanSubmitViewController::requestModel() {
  if (!requestModel_) {
    requestModel_ = PLMissionProcessRequestModel::model();
    // The orderId is copied once, and setDataArray already gets here. A setOrderId call after that
    // would not reach the body, hence the rule that orderId comes first.
    requestModel_->orderId = orderId_;
  }
  return requestModel_;
}

// ---- building the view ----

void PLMissionProcessPlanSubmitViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
  // The title is chosen once, at load time, so a record has to be set before the view loads for
  // the details title to appear.
  initBarButtonWithTitle(planModel_ ? "维修方案详情" : "维修方案预览");
  tableView_->registerNib(ui::Nib::nibWithName(PLMissionProcessPlanCell::kIdentifier),
                          PLMissionProcessPlanCell::kIdentifier);
  auto me = self<PLMissionProcessPlanSubmitViewController>();
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  for (const auto& view : std::vector<std::shared_ptr<ui::View>>{
           titleLabel_, tableView_, showOldPlansLable_, totalLabel_, totalTimeButton_,
           totalTimeLable_, saveButton_})
    content->addSubview(view);
  auto weak = weakSelf<PLMissionProcessPlanSubmitViewController>();
  // The controller owns the button, so a strong capture in its action would form a cycle and keep
  // both alive.
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitPlan();
      },
      ui::TouchUpInside);
  // With a record present the heading is left alone, since showDetails fills it from the plan.
  if (!planModel_) titleLabel_->setText(showTitle_);
}

void PLMissionProcessPlanSubmitViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  const ui::Rect area = plView()->bounds();
  const double width = area.width();
  titleLabel_->setFrame({15, 0, width - 30, kTitleHeight});
  // The lower elements are placed from the bottom edge up and the middle takes what is left. At a
  // height of 600, save starts at 540, the total row at 490, and the table gets 490 - 50 = 440.
  const double bottom = area.height() - kButtonHeight - 10;
  const double totalTop = bottom - kTotalHeight;
  const double middle = std::max(0.0, totalTop - kTitleHeight);
  tableView_->setFrame({0, kTitleHeight, width, middle});
  // The description shares the table's frame; showDetails decides which of the two is visible.
  showOldPlansLable_->setFrame({0, kTitleHeight, width, middle});
  planContent_->setFrame(
      {15, 10, width - 30,
       std::min(middle - 20, PLLabelFactory::getHeightByWidth(width - 30, planContent_->text(),
                                                              planContent_->font()))});
  totalLabel_->setFrame({15, totalTop, 100, kTotalHeight});
  totalTimeButton_->setFrame({width - 150, totalTop, 135, kTotalHeight});
  totalTimeLable_->setFrame({width - 150, totalTop, 135, kTotalHeight});
  // saveBtnWidth_ starts at 0, so the button has no width until setDataArray or previewCustomised
  // sets it to half the screen and asks for a new layout.
  saveButton_->setFrame({(width - saveBtnWidth_) / 2, bottom, saveBtnWidth_, kButtonHeight});
}

// ---- the opener's inputs ----

void PLMissionProcessPlanSubmitViewController::setDataArray(Lines lines) {
  OS_ASSERT_MAIN_THREAD();
  if (lines.empty()) return;
  dataArray_ = std::move(lines);
  saveBtnWidth_ = ui::Screen::main().bounds().width() / 2;
  std::string joined;
  float sum = 0;
  os::Value json = os::Value::array();
  for (const auto& line : dataArray_) {
    // A null line is left out of the text, the sum and the JSON, but it stays in dataArray_ and
    // still takes up a blank row in the table.
    if (!line) continue;
    // The separator goes in front of every line but the first: "A" with 1.5 hours and "B" with 2
    // give "A(1.5小时);B(2小时)".
    if (!joined.empty()) joined = os::format("%@;", joined);
    joined = os::format("%@%@(%@小时)", joined, line->title, line->repairStagesTime);
    // strtof reads the leading number, so absent hours or text that doesn't start with a number
    // add 0 to the total.
    sum += std::strtof(line->repairStagesTime.value_or("").c_str(), nullptr);
    // The four keys are present for each line, with "" standing in for an absent value.
    json.push_back(os::Value{{"repairFirstsType", line->repairFirstsType.value_or("")},
                             {"repairSecondsType", line->repairSecondsType.value_or("")},
                             {"repairStages", line->repairStages.value_or("")},
                             {"repairStagesTime", line->repairStagesTime.value_or("")}});
  }
  // Hours of 1.5 and 2 show as "3.5". The body takes its days from this label, so the total
  // submitted is the rounded one on screen.
  totalTimeLable_->setText(os::format("%0.1f", static_cast<double>(sum)));
  auto& body = *requestModel();
  body.days = totalTimeLable_->text();
  body.content = joined;
  // The stages travel as JSON text inside a single string field of the body.
  body.confirmStagesStr = os::toJSON(json);
  if (isViewLoaded()) view()->setNeedsLayout();
  tableView_->reloadData();
}

void PLMissionProcessPlanSubmitViewController::setShowTitle(std::string title) {
  OS_ASSERT_MAIN_THREAD();
  showTitle_ = std::move(title);
  titleLabel_->setText(showTitle_);
}

void PLMissionProcessPlanSubmitViewController::setTotalTime(std::string hours) {
  OS_ASSERT_MAIN_THREAD();
  if (hours.empty()) return;
  totalTime_ = std::move(hours);
  previewCustomised();
}

void PLMissionProcessPlanSubmitViewController::setContent(std::string content) {
  OS_ASSERT_MAIN_THREAD();
  if (content.empty()) return;
  content_ = std::move(content);
  previewCustomised();
}

void PLMissionProcessPlanSubmitViewController::previewCustomised() {
  // The hours and the description may arrive in either order: the first setter stops here and the
  // second completes the preview. Since both setters ignore empty input, the customised mode can't
  // be left once entered.
  if (!customised()) return;
  totalTimeLable_->setText(totalTime_);
  saveBtnWidth_ = ui::Screen::main().bounds().width() / 2;
  if (isViewLoaded()) view()->setNeedsLayout();
  tableView_->reloadData();
}

void PLMissionProcessPlanSubmitViewController::setPlanModel(
    std::shared_ptr<PLMissionActionPlanModel> plan) {
  OS_ASSERT_MAIN_THREAD();
  // The record is stored at once so that viewDidLoad can already see it; just the filling of the
  // elements waits. A null record makes the delayed showDetails return without changing anything.
  planModel_ = std::move(plan);
  auto weak = weakSelf<PLMissionProcessPlanSubmitViewController>();
  os::MainQueue::after(kDelay, [weak] {
    if (auto self = weak.lock()) self->showDetails();
  });
}

void PLMissionProcessPlanSubmitViewController::showDescription() {
  // Reads planModel_ without a check, so it may be called only once the record is known to exist,
  // as showDetails does.
  titleLabel_->setText("方案内容");
  planContent_->setText(
      PLString::exchangeNilString(planModel_->schemeDescription, noneText()).value_or(""));
  tableView_->setHidden(true);
  showOldPlansLable_->setHidden(false);
}

void PLMissionProcessPlanSubmitViewController::showDetails() {
  if (!planModel_) return;
  saveButton_->setHidden(true);
  // Three cases follow. Filled stages show the table and the total; an empty list shows the
  // description but leaves the total row with the repair limit; no list at all shows the
  // description and hides the total row too.
  if (const auto& stages = planModel_->maintainDescrible) {
    // The first stage names the types for the whole plan. If that entry is null the heading is a
    // bare "/", and for an empty list showDescription replaces it.
    const auto first = stages->empty() ? nullptr : stages->front();
    titleLabel_->setText(os::format("%@/%@", first ? first->repairFirstsTypeStr.value_or("") : "",
                                    first ? first->repairSecondsTypeStr.value_or("") : ""));
    if (!stages->empty()) {
      for (auto* view : std::initializer_list<ui::View*>{totalLabel_.get(), totalTimeButton_.get(),
                                                         tableView_.get()})
        view->setHidden(false);
      showOldPlansLable_->setHidden(true);
    } else {
      showDescription();
    }
    totalTimeLable_->setText(planModel_->repairLimit.value_or(""));
  } else {
    showDescription();
    for (auto* view : std::initializer_list<ui::View*>{totalLabel_.get(), totalTimeButton_.get(),
                                                       tableView_.get()})
      view->setHidden(true);
  }
  saveBtnWidth_ = 0;
  if (isViewLoaded()) view()->setNeedsLayout();
  tableView_->reloadData();
}

// ---- the table ----

std::optional<PLMissionProcessPlanSubmitViewController::Row>
PLMissionProcessPlanSubmitViewController::rowAt(size_t index) const {
  // The order of these tests must match numberOfRowsInSection, or the table would ask for rows of
  // one mode and get those of another. An index out of range or a null entry gives nullopt, which
  // both callers turn into a blank row.
  if (customised()) {
    if (index == 0) return Row{content_, totalTime_};
    return std::nullopt;
  }
  if (planModel_) {
    const auto& stages = planModel_->maintainDescrible;
    if (!stages || index >= stages->size() || !(*stages)[index]) return std::nullopt;
    const auto& stage = *(*stages)[index];
    return Row{stage.repairStagesStr.value_or(""), stage.repairStagesTime.value_or("")};
  }
  if (index >= dataArray_.size() || !dataArray_[index]) return std::nullopt;
  return Row{dataArray_[index]->title.value_or(""),
             dataArray_[index]->repairStagesTime.value_or("")};
}

int64_t PLMissionProcessPlanSubmitViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  if (customised()) return 1;
  if (planModel_) {
    const auto& stages = planModel_->maintainDescrible;
    return stages ? static_cast<int64_t>(stages->size()) : 0;
  }
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionProcessPlanSubmitViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionProcessPlanCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionProcessPlanCell::kIdentifier,
                                                  indexPath));
  if (!cell) return cell;
  const auto row = rowAt(static_cast<size_t>(indexPath.row)).value_or(Row{});
  cell->technologyName().setText(row.text);
  cell->number().setText(row.hours);
  return cell;
}

std::optional<double> PLMissionProcessPlanSubmitViewController::heightForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = rowAt(static_cast<size_t>(indexPath.row)).value_or(Row{});
  // Measures with the cell's own font and text width, so changes to the cell must be repeated
  // here. In a table 375 wide the text wraps at 245; a text 40 high gives a row of 70, and one 17
  // high gives 47, raised to 50.
  const double text = PLLabelFactory::getHeightByWidth(
      tableView.bounds().width() - PLMissionProcessPlanCell::kTextInset, row.text,
      PLRegularFont(14));
  return std::max(kMinRowHeight, text + kRowPadding);
}

// ---- requests ----

void PLMissionProcessPlanSubmitViewController::submitPlan() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD("提交中...", 0);
  auto body = requestModel();
  // The body is kept between attempts, so the type is set afresh on each one; a customised plan
  // changes it to "1" below.
  body->checkType = "0";
  if (customised()) {
    body->days = totalTime_;
    body->content = content_;
    // Clears any stages that setDataArray stored earlier, so a customised plan goes out with its
    // description and hours alone.
    body->confirmStagesStr = "";
    body->checkType = "1";
  }
  auto weak = weakSelf<PLMissionProcessPlanSubmitViewController>();
  missionProcessHandle()->submitByType(
      2, body,
      [weak] {
        // The request doesn't hold the screen. If the screen is gone when the answer comes, the
        // loading display still has to be taken down, because nothing else would do it.
        if (auto self = weak.lock()) {
          self->submitted();
        } else {
          PLLoading::dismissLoadingHUD();
        }
      },
      [](const std::optional<std::string>& message) {
        // Failure leaves the screen and the body as they are, so the user can press save again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionProcessPlanSubmitViewController::submitted() {
  PLToast::shareInstance().showMessage("提交成功");
  auto* nav = navigationController();
  // Each way out of this method dismisses the loading display itself; a new branch has to do so
  // too.
  if (!nav) {
    PLLoading::dismissLoadingHUD();
    return;
  }
  for (const auto& screen : nav->viewControllers()) {
    // The stack is searched from its first entry and the first mission detail screen found is the
    // target, whatever lies between it and this one.
    if (!dynamic_cast<PLMissionDetailViewController*>(screen.get())) continue;
    auto& center = os::NotificationCenter::defaultCenter();
    // Both notifications go out before the pop, so observers are told of the change before the
    // transition starts. The second names the list concerned, "plan".
    center.post(PLMissionDetailViewController::kSomethingChanged);
    center.post(PLMissionDetailViewController::kListRequestChanged, os::Value{{"type", "plan"}});
    nav->popToViewController(screen.get(), true);
    PLLoading::dismissLoadingHUD();
    return;
  }
  nav->popViewController(true);
  PLLoading::dismissLoadingHUD();
}
