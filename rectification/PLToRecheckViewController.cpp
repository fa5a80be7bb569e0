/*
 * Loads the problems of one menuId, lets the user tick them and sends the ticked ids in one
 * request. The ticks live in the row models (selectState); the cells and the select-all button
 * only mirror them. Pressing the recheck button copies the ticked ids into problemIdArray_, asks
 * for confirmation and then sends that copy. Replies hold the controller weakly, so one that
 * arrives after the screen is gone only closes the loading display and, on failure, shows its
 * message.
 */
#include "rectification/PLToRecheckViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLCheckRelistViewController.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLProblemRepairSendOrderCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

ui::RegisterScene<PLToRecheckViewController> PLToRecheckViewControllerScene(
    "Main", "PLToRecheckViewController");

// This text serves as both the nib's name and the reuse identifier, so the two can't be changed
// apart.
constexpr const char* kToRecheckCell = "PLProblemRepairSendOrderCell";
constexpr const char* kToRecheckSeparator = "seperateCell";
constexpr double kToRecheckBottomHeight = 56;

// The title passes through here both when it is shown and when it is measured, so the row height
// also fits the placeholder.
std::string toRecheckOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

}  // namespace

PLToRecheckViewController::PLToRecheckViewController() = default;
PLToRecheckViewController::~PLToRecheckViewController() = default;

const std::shared_ptr<PLOnlineHandle>& PLToRecheckViewController::handle() {
  // Created on first use and then shared by both requests. There is no lock, which relies on
  // main-thread use.
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

void PLToRecheckViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  // The views come first because the reply to fetchData writes to the select-all button and the
  // table.
  setupUI();
  fetchData();
}

void PLToRecheckViewController::setupUI() {
  initBarButtonWithTitle("复验");
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  // One handler serves both buttons, and btnClick tells them apart by tag. It holds the controller
  // weakly, as the controller owns the buttons that own the handler.
  auto weak = weakSelf<PLToRecheckViewController>();
  auto onTap = [weak](ui::Control& control) {
    auto self = weak.lock();
    if (auto* button = dynamic_cast<ui::Button*>(&control); self && button) self->btnClick(*button);
  };
  rightBtn_ = setRightAllSelectBarButtonItem();
  rightBtn_->setTag(kSelectAllTag);
  rightBtn_->addAction(onTap, ui::TouchUpInside);

  // The recheck button is made before the table because the table's bottom edge is tied to the
  // button's top.
  recheckButton_ = ui::Button::make(ui::ButtonType::Custom);
  recheckButton_->setTitle("一键复验", ui::StateNormal);
  recheckButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
  recheckButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  recheckButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  recheckButton_->setTag(kRecheckTag);
  recheckButton_->addAction(onTap, ui::TouchUpInside);
  view()->addSubview(recheckButton_);
  recheckButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kToRecheckBottomHeight);
  });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_->registerNib(ui::Nib::nibWithName(kToRecheckCell), kToRecheckCell);
  tableView_->setDataSource(self<PLToRecheckViewController>());
  tableView_->setDelegate(self<PLToRecheckViewController>());
  view()->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(view()->safeAreaLayoutGuide());
    make.bottom().equalTo(recheckButton_->topAnchor());
  });
}

void PLToRecheckViewController::updateEmptyState() {
  if (dataArray_.empty()) {
    setHiddenNoContentView(false);
    auto empty = noContentView();
    empty->noContentRemark()->setText("呀,暂无复验问题哦~");
    empty->noContentImgView()->setImage(ui::Image::named("no_taskList"));
    // The table fills the same area, so the empty notice is raised above it.
    view()->bringSubviewToFront(empty.get());
  } else {
    setHiddenNoContentView(true);
  }
}

// ---- the list ----

int64_t PLToRecheckViewController::numberOfSectionsInTableView(ui::TableView&) {
  // Each problem is a section of two rows: row 0 shows the problem and row 1 is the grey gap below
  // it. The section number is therefore the index into dataArray_.
  return static_cast<int64_t>(dataArray_.size());
}

int64_t PLToRecheckViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 2;
}

std::shared_ptr<ui::TableViewCell> PLToRecheckViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kToRecheckSeparator);
    // This identifier isn't registered with the table, so the first gaps find nothing to reuse and
    // are made here. The problem cell below is registered in setupUI and needs no such check.
    if (!cell)
      cell =
          std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kToRecheckSeparator);
    cell->contentView().setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    cell->setUserInteractionEnabled(false);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLProblemRepairSendOrderCell>(
      tableView.dequeueReusableCellWithIdentifier(kToRecheckCell, indexPath));
  const auto& problem = *dataArray_.at(static_cast<size_t>(indexPath.section));
  cell->titleLabel().setText(toRecheckOrNone(problem.problemTitel));
  cell->propertyLabel().setText(toRecheckOrNone(problem.roomInfo));
  cell->nameLabel().setText(toRecheckOrNone(problem.engineerName));
  cell->timeLabel().setText(PLString::timeWithTimeIntervalString(
      os::format("%ld", static_cast<long>(problem.reportedTime)), "yyyy-MM-dd HH:mm:ss"));
  cell->assignLabel().setHidden(true);
  cell->approveLabel().setHidden(true);
  cell->checkMarkButton().setSelected(problem.selectState);
  return cell;
}

std::optional<double> PLToRecheckViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return 10;
  const auto& problem = *dataArray_.at(static_cast<size_t>(indexPath.section));
  // The title's height at the screen width less 67, plus a fixed 80.5 for the rest of the row. On
  // a screen 375 points wide the title is measured at 308, and a text 20 points high gives a row
  // of 100.5.
  return PLString::textHeightWithFont(toRecheckOrNone(problem.problemTitel),
                                      PLFontNamed("PingFangSC-Regular", 14),
                                      ui::Screen::main().bounds().width() - 67) +
         80.5;
}

void PLToRecheckViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  // Taps on a gap row, or on a section beyond the current list, change nothing.
  if (indexPath.row != 0 || indexPath.section >= static_cast<int64_t>(dataArray_.size())) return;
  auto& problem = *dataArray_[static_cast<size_t>(indexPath.section)];
  problem.selectState = !problem.selectState;
  // The model is already changed here, so a row without a visible cell is simply skipped and gets
  // its mark when it is next drawn. The animation runs only when ticking.
  if (auto* cell = dynamic_cast<PLProblemRepairSendOrderCell*>(
          tableView.cellForRowAtIndexPath(ui::IndexPath::forRow(0, indexPath.section)))) {
    cell->checkMarkButton().setSelected(problem.selectState);
    if (problem.selectState) cell->checkMarkButton().showAnimation();
  }
  // With three problems and two ticked, ticking the third turns select-all on; unticking any one
  // turns it off again.
  rightBtn_->setSelected(judgetAllSelectState());
}

// An empty list counts as all selected. The call after a row tap can't meet that case, since the
// tapped section was checked against the list.
bool PLToRecheckViewController::judgetAllSelectState() const {
  for (const auto& problem : dataArray_)
    if (!problem->selectState) return false;
  return true;
}

// ---- reactions ----

void PLToRecheckViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kSelectAllTag) {
    // The new state is the opposite of the button's, not of the rows'. With two of three ticked
    // the button is off, so the first press ticks all three and the next clears them.
    const bool all = !rightBtn_->isSelected();
    rightBtn_->setSelected(all);
    for (const auto& problem : dataArray_) problem->selectState = all;
    tableView_->reloadData();
    return;
  }
  if (sender.tag() != kRecheckTag) return;
  // Rebuilt at every press, so ids from a confirmation that was cancelled don't get into the next
  // request.
  problemIdArray_.clear();
  for (const auto& problem : dataArray_)
    if (problem->selectState) problemIdArray_.push_back(std::to_string(problem->problemId));
  if (problemIdArray_.empty()) return PLToast::shareInstance().showMessage("请选择复验问题~");
  askRecheck();
}

void PLToRecheckViewController::askRecheck() {
  const std::string confirm = os::Bundle::main().localizedString("pl_task_edite_sure");
  auto weak = weakSelf<PLToRecheckViewController>();
  auto box = std::make_shared<PLTipsLabelPopView>(
      ui::Rect(0, 0, 280, 142),
      os::format("已选择%ld个问题，确定批量复验？", static_cast<long>(problemIdArray_.size())),
      [weak, confirm](const std::string& title) {
        auto self = weak.lock();
        if (!self) return;
        // popup_ is emptied before the dismissal, while the local pointer keeps the presenter
        // alive through the call. Whatever the title, the box closes; only the confirm title sends
        // the request.
        if (auto popup = std::move(self->popup_)) popup->dismiss();
        if (title == confirm) self->completeRecheckRequest();
      });
  popup_ = ui::PopupPresenter::make(box);
  popup_->layout = ui::PopupLayout::Center;
  popup_->slideStyle = ui::PopupSlideStyle::Shrink;
  // A touch outside the box doesn't close it, so the user has to answer through the box.
  popup_->dismissOnMaskTouched = false;
  popup_->show(nullptr, 0.28, true);
}

// ---- requests ----

void PLToRecheckViewController::fetchData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  auto body = PLOnlineCommonRequestModel::model();
  body->menuId = menuId;
  auto weak = weakSelf<PLToRecheckViewController>();
  handle()->fetchProblemOnlineGetOrderListByMenuIdInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        // The loading display closes before the controller is checked, so it also goes away when
        // the screen no longer exists.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        // A reply without orderList leaves the current rows alone, while one whose orderList isn't
        // an array empties them.
        if (!self || !result.contains("orderList")) return;
        const os::Value& list = result["orderList"];
        self->dataArray_ = list.is_array() ? PLFetchCommonModel::fromArray(list) : Rows();
        // The fetched rows replace the old ones, so select-all starts off again. The empty notice
        // and the table both read dataArray_, which is why it is set first.
        self->rightBtn_->setSelected(false);
        self->updateEmptyState();
        self->tableView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLToRecheckViewController::completeRecheckRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  std::string ids;
  // Joins the ids with commas and no trailing one: 3 and 7 become "3,7". The ids are those
  // collected at the button press, not a fresh look at the ticks.
  for (const auto& id : problemIdArray_) ids += (ids.empty() ? "" : ",") + id;
  body->problemIds = ids;
  body->batchId = batchId;
  body->recheckResult = 11;
  PLLoading::showLoadingHUD(std::string("提交中..."), 0);
  auto weak = weakSelf<PLToRecheckViewController>();
  handle()->fetchProblemOnlineRecheckMoreInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        PLToast::shareInstance().showMessage("一键复验完成");
        // The finish is announced even when there is no navigation controller to go back with.
        os::NotificationCenter::defaultCenter().post(
            PLCheckRelistViewController::kFinishedNotification);
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      [](const std::optional<std::string>& message) {
        // On failure the screen stays open with its ticks unchanged, so the user can press the
        // button again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
