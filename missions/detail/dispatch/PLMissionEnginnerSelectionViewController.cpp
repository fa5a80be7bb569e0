/*
 * Keeps two lists: `sendDataArray_` with the candidates the caller gave and `selectArray_` with
 * the rows now shown; row indexes of the table refer to the second one. Typing rebuilds
 * `selectArray_` from `sendDataArray_` and reloads the table, and a reload also refreshes the two
 * placeholders for empty lists. A tap ends in `resultBack` and a pop, directly or, for type 5,
 * after a confirmation and a successful dispatch request. `type` steers the text, search, mark and
 * tap of a row, so it has to be set before the views are built. Callbacks that need the screen
 * hold it weakly, so a late answer finds it gone rather than keeping it alive.
 */
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/IcuText.h"
#include "foundation/text/PLString.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr double kSearchBarHeight = 80;
// Serves both as the reuse identifier and as the nib name, so the two uses have to change
// together.
constexpr const char* kCellName = "PLBatchListTableViewCell";

// "name(phone)" with "无" for each missing part.
std::string nameAndPhone(const std::optional<std::string>& name,
                         const std::optional<std::string>& phone) {
  return os::format("%@(%@)", PLStringOrDefault(name, "无"), PLStringOrDefault(phone, "无"));
}

// Two missing values do not count as equal. Without this rule a row that has no id would look like
// the current choice whenever `engineerId` is unset.
bool sameText(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  return a && b && *a == *b;
}

// Goes through ICU because the texts are UTF-8 and may hold letters outside ASCII, which a
// bytewise lowering would miss. Key and row text both pass through here, which makes the search
// ignore case.
std::string lowercased(const std::string& text) {
  return icu_text::fromIcu(icu_text::toIcu(text).toLower());
}

}  // namespace

PLMissionEnginnerSelectionViewController::PLMissionEnginnerSelectionViewController() = default;
PLMissionEnginnerSelectionViewController::~PLMissionEnginnerSelectionViewController() {
  // `initUI` never adds the history view to this screen's content, so it is detached from whatever
  // view holds it; otherwise that view could go on showing it after the screen is gone.
  if (historyView_) historyView_->removeFromSuperview();
}

// ---- state ----

void PLMissionEnginnerSelectionViewController::setSendDataArray(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  sendDataArray_ = std::move(rows);
  // Drops the current filter, so the new candidates show in full until the next change of the
  // search text. Before the table exists the rows are only stored; afterwards the reload also
  // brings the placeholders up to date through `numberOfRowsInSection`.
  selectArray_ = sendDataArray_;
  if (tableView_) tableView_->reloadData();
}

// Types 4 and 5 show the phone as well, with a filler for a missing part; the other types show the
// bare name, which is empty when missing. Types 3 and 6 take the default branch.
std::string PLMissionEnginnerSelectionViewController::rowText(
    const PLMissionPropertyInfoModel& row) const {
  switch (type) {
    case 1:
      return row.pelorEngineerName.value_or("");
    case 2:
      return row.engineerName.value_or("");
    case 4:
      return nameAndPhone(row.pelorEngineerName, row.engineerPhone);
    case 5:
      return nameAndPhone(row.name, row.mobile);
    default:
      return row.name.value_or("");
  }
}

// Can hold more than the row shows: type 1 displays only the name, yet typing part of the phone
// number finds the row too. The filler "无" is part of the text, so that key matches rows with a
// missing name or phone.
std::string PLMissionEnginnerSelectionViewController::searchText(
    const PLMissionPropertyInfoModel& row) const {
  if (type == 5) return nameAndPhone(row.name, row.mobile);
  if (type == 6) return PLStringOrDefault(row.name, "无");
  return nameAndPhone(row.pelorEngineerName, row.engineerPhone);
}

// Type 6 never shows a mark, even with `engineerId` set. The comparison is exact, with regard to
// case, unlike the search.
bool PLMissionEnginnerSelectionViewController::isMarked(
    const PLMissionPropertyInfoModel& row) const {
  if (type == 6) return false;
  if (type == 3) return sameText(row.email, engineerId);
  return sameText(row.pelorEngineerId, engineerId);
}

// ---- views ----

std::shared_ptr<PLNavSearchFiledView> PLMissionEnginnerSelectionViewController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (!navSearchView_) {
    navSearchView_ = std::make_shared<PLNavSearchFiledView>();
    barDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
    // The screen owns the delegate and the delegate owns these closures, so a strong pointer to
    // the screen in them would form a cycle and neither would be released.
    std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
        self<PLMissionEnginnerSelectionViewController>();
    barDelegate_->searchStringChanged = [weak](const std::string& text) {
      if (auto screen = weak.lock()) screen->searchStringChanged(text);
    };
    barDelegate_->showSearchKeyHistoryView = [weak] {
      if (auto screen = weak.lock()) screen->showSearchKeyHistoryView();
    };
    barDelegate_->popClicked = [weak] {
      if (auto screen = weak.lock()) screen->popClicked();
    };
    navSearchView_->setPlDelegate(barDelegate_);
    // `type` is read once here, when the bar is first made; a later change of it leaves this hint
    // as it was.
    navSearchView_->setPlaceHolder(type == 4 ? "请输入维修工人姓名" : "请输入工程师名称...");
  }
  return navSearchView_;
}

std::shared_ptr<ui::TableView> PLMissionEnginnerSelectionViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>();
    tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setRowHeight(48);
    tableView_->setDataSource(self<PLMissionEnginnerSelectionViewController>());
    tableView_->setDelegate(self<PLMissionEnginnerSelectionViewController>());
  }
  return tableView_;
}

std::shared_ptr<PLNoContentInfromationView>
PLMissionEnginnerSelectionViewController::makePlaceholder(const char* image,
                                                          const std::string& text) {
  // Starts with an empty frame and hidden; `initUI` gives it size and place by constraints, and
  // later steps only switch its visibility.
  auto view = std::make_shared<PLNoContentInfromationView>(ui::Rect());
  view->setHidden(true);
  view->noContentImgView()->setImage(ui::Image::named(image));
  view->noContentRemark()->setText(text);
  return view;
}

std::shared_ptr<PLNoContentInfromationView> PLMissionEnginnerSelectionViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  // Because `initUI` reads this getter, `noDateText` has to be set before the view loads; a later
  // value does not reach the placeholder.
  if (!noDataView_) noDataView_ = makePlaceholder("no_engineer", noDateText.value_or(""));
  return noDataView_;
}

std::shared_ptr<PLNoContentInfromationView> PLMissionEnginnerSelectionViewController::noView() {
  OS_ASSERT_MAIN_THREAD();
  if (!noView_) {
    noView_ = makePlaceholder("no_siftResult",
                              PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  }
  return noView_;
}

std::shared_ptr<PLNoContentInfromationView> PLMissionEnginnerSelectionViewController::wrongView() {
  OS_ASSERT_MAIN_THREAD();
  if (!wrongView_) {
    wrongView_ = makePlaceholder("no_requestFailure", "");
    std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
        self<PLMissionEnginnerSelectionViewController>();
    // A tap on the failure picture sends the approver request again, with the `orderId` held at
    // that moment.
    wrongView_->setClicked([weak] {
      if (auto screen = weak.lock()) screen->appovalMenRequest();
    });
    // The retry block brings the general failure text; this one says what failed.
    wrongView_->noContentRemark()->setText("审批人获取失败，点击重新获取");
  }
  return wrongView_;
}

std::shared_ptr<PLPropertyHistorySearchView>
PLMissionEnginnerSelectionViewController::historyView() {
  OS_ASSERT_MAIN_THREAD();
  if (!historyView_) {
    historyView_ = PLPropertyHistorySearchView::historyPullView();
    // Sources that are already there are kept; they are configured only when the view comes
    // without them.
    if (!historyView_->dataSources()) historyView_->configDataSourceValueWithTyppe(kHistoryType);
  }
  return historyView_;
}

// ---- building the view ----

void PLMissionEnginnerSelectionViewController::hideNavigationBar() {
  // Runs on load and again before each appearance, because a screen pushed on top may have shown
  // the shared navigation bar in the meantime. The check avoids asking for a change when the bar
  // is hidden already.
  if (auto* nav = navigationController(); nav && !nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(true, true);
}

void PLMissionEnginnerSelectionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  hideNavigationBar();
  initUI();
}

void PLMissionEnginnerSelectionViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  hideNavigationBar();
}

void PLMissionEnginnerSelectionViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Uses the member and not the getter, so that leaving the screen does not create a history view
  // just to remove it.
  if (historyView_) historyView_->removeFromSuperview();
}

void PLMissionEnginnerSelectionViewController::initUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto content = plView();
  auto bar = navSearchView();
  auto table = tableView();
  content->addSubview(bar);
  content->addSubview(table);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchBarHeight);
  });
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  // Reading the getters here creates the three placeholders. They are added after the table and so
  // lie above it, centred 50 points above the middle of the content.
  for (const auto& placeholder : {noDataView(), noView(), wrongView()}) {
    content->addSubview(placeholder);
    placeholder->makeConstraints([&](ui::ConstraintMaker& make) {
      make.centerX().equalTo(*content);
      make.centerY().equalTo(*content).offset(-50);
      make.size().equalTo(ui::Size{200, 150});
    });
  }
  // The placeholders were added after the bar, so it is raised again to stay above them.
  content->bringSubviewToFront(bar.get());
}

// ---- reactions ----

void PLMissionEnginnerSelectionViewController::judgeNoDataViewShowState() {
  OS_ASSERT_MAIN_THREAD();
  // At most one of these two views is visible: no candidates shows the first, candidates without a
  // match the second, and with rows to show both are hidden. `wrongView` is not touched here; the
  // approver request switches it.
  noDataView()->setHidden(!sendDataArray_.empty());
  noView()->setHidden(!(selectArray_.empty() && !sendDataArray_.empty()));
}

void PLMissionEnginnerSelectionViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  const bool empty = PLString::isNilOrEmpty(text);
  if (empty) {
    // An empty key restores the whole candidate list without the limit: of 120 candidates all 120
    // come back, while a key that 70 of them match shows the first 50 in their given order.
    selectArray_ = sendDataArray_;
  } else {
    const std::string key = lowercased(text);
    selectArray_.clear();
    for (const auto& row : sendDataArray_) {
      // Checked before a row is added, so the list stops at exactly `kSearchLimit` entries and the
      // remaining candidates are not converted or compared.
      if (selectArray_.size() >= kSearchLimit) break;
      // Empty pointers are skipped by a search, though they remain in the unfiltered list, where
      // the cell shows a blank row for them.
      if (row && lowercased(searchText(*row)).find(key) != std::string::npos)
        selectArray_.push_back(row);
    }
  }
  judgeNoDataViewShowState();
  tableView()->reloadData();
  // Only type 4 swaps the history in and out with the text: clearing the field brings it up, and a
  // key takes it away so that the matches can be seen.
  if (type != 4) return;
  if (empty)
    showHistoryView();
  else if (historyView_)
    historyView_->removeFromSuperview();
}

void PLMissionEnginnerSelectionViewController::showSearchKeyHistoryView() {
  OS_ASSERT_MAIN_THREAD();
  showHistoryView();
}

void PLMissionEnginnerSelectionViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  setHasPopViewController(true);
  // `resultBack` is not called on this path, so leaving by the back button reports no choice to
  // the caller.
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLMissionEnginnerSelectionViewController::showHistoryView() {
  std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
      self<PLMissionEnginnerSelectionViewController>();
  // A picked history entry is run as a search first, which for type 4 also removes the history
  // view, and is then written into the bar so that the field agrees with the filtered rows.
  historyView()->showUnderBar(*navSearchView(), kHistoryType, [weak](const std::string& text) {
    auto screen = weak.lock();
    if (!screen) return;
    screen->searchStringChanged(text);
    screen->navSearchView()->setRemarks(text);
  });
}

int64_t PLMissionEnginnerSelectionViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Every reload asks for the row count, which makes this the place where the placeholders follow
  // the list, also after `setSendDataArray`.
  judgeNoDataViewShowState();
  return static_cast<int64_t>(selectArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionEnginnerSelectionViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLBatchListTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellName));
  if (!cell) cell = ui::Nib::loadFirst<PLBatchListTableViewCell>(kCellName);
  // A negative row turns into a huge unsigned number and fails the bounds check below, as an index
  // past the end does.
  const auto index = static_cast<std::size_t>(indexPath.row);
  const Row row = index < selectArray_.size() ? selectArray_[index] : nullptr;
  // Text and mark are set for an empty row too, since a reused cell would otherwise keep those of
  // the row it showed before.
  cell->batchLabel().setText(row ? rowText(*row) : "");
  cell->imgView().setHidden(!(row && isMarked(*row)));
  return cell;
}

void PLMissionEnginnerSelectionViewController::didSelectRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<std::size_t>(indexPath.row);
  if (index >= selectArray_.size()) return;
  Row choice = selectArray_[index];
  // Tapping the current choice clears it in types 2 and 4: with `engineerId` "7", a tap on the row
  // with id "7" hands back an empty pointer, and the caller has to accept that.
  if ((type == 2 || type == 4) && choice && sameText(choice->pelorEngineerId, engineerId))
    choice = nullptr;
  // Type 5 leaves before `resultBack`, since nothing is chosen until the user has confirmed and
  // the dispatch has succeeded.
  if (type == 5) {
    confirmDispatch(choice);
    return;
  }
  if (resultBack) resultBack(choice);
  // Stored in the same "name(phone)" form that `searchText` builds for type 4, so the entry used
  // later as a key matches this person's row in full. A cleared choice is not recorded.
  if (type == 4 && choice) {
    historyView()->historyArrayWillAddNewMark(
        nameAndPhone(choice->pelorEngineerName, choice->engineerPhone), kHistoryType);
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLMissionEnginnerSelectionViewController::finishWith(const Row& choice) {
  // Reached only after a successful dispatch. The caller is told before the pop, so it can update
  // itself before it is shown again.
  if (resultBack) resultBack(choice);
  PLLoading::dismissLoadingHUD();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLMissionEnginnerSelectionViewController::confirmDispatch(const Row& row) {
  // An empty row has nobody to dispatch to, so the tap is ignored and the screen stays.
  if (!row) return;
  auto alert = ui::AlertController::make(
      std::nullopt, os::format("确定要指派%ld个问题给%@吗？", problemSum, row->name));
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
      self<PLMissionEnginnerSelectionViewController>();
  // The action keeps its own pointer to the row, so the person named in the question is the one
  // dispatched to, even if the list is filtered or replaced while the alert is open.
  alert->addAction(ui::AlertAction::make("继续", ui::AlertActionStyle::Destructive,
                                         [weak, row](ui::AlertAction&) {
                                           if (auto screen = weak.lock()) screen->dispatchTo(row);
                                         }));
  present(alert, true);
}

// ---- requests ----

void PLMissionEnginnerSelectionViewController::dispatchTo(const Row& row) {
  PLLoading::showLoadingHUD("指派中...", 0);
  std::shared_ptr<PLOnlineCommonRequestModel> body;
  // `orderIds` takes precedence: when it is set, a new body is built and `requestModel` is
  // ignored.
  if (orderIds) {
    body = PLOnlineCommonRequestModel::model();
    body->idStrs = orderIds;
    body->batchId = batchId;
  } else {
    body = requestModel ? requestModel : PLOnlineCommonRequestModel::model();
  }
  // When the body is the caller's `requestModel`, this writes into that shared object; another
  // attempt with a different person overwrites the id.
  body->repairEngineerId = row->accountId;
  std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
      self<PLMissionEnginnerSelectionViewController>();
  std::make_shared<PLOnlineHandle>()->fetchProblemOnlineDispatchOrderByModel(
      body,
      [weak, row](const os::Value&) {
        // The loading display does not belong to the screen, so it has to be dismissed even if the
        // screen is gone; `finishWith` does that in the other case.
        if (auto screen = weak.lock())
          screen->finishWith(row);
        else
          PLLoading::dismissLoadingHUD();
      },
      [](const std::optional<std::string>& message) {
        // The screen stays open and `resultBack` is not called, so the user can pick again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLMissionEnginnerSelectionViewController::appovalMenRequest() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD("审批人加载中...", 1);
  auto body = PLUnhandleApprovalRequestModel::model();
  body->orderId = orderId;
  body->type = "1";
  std::weak_ptr<PLMissionEnginnerSelectionViewController> weak =
      self<PLMissionEnginnerSelectionViewController>();
  PLMissionAppovalHandle::fetchApprovalMenbyModel(
      body, 2,
      [weak](const PLMissionAppovalHandle::People& people) {
        // Dismissed before the screen is looked up, so that the loading display also goes away
        // when the user has already left.
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        screen->wrongView()->setHidden(true);
        // Replaces the candidates and reloads; an empty answer is a success and shows
        // `noDataView`, not the failure view.
        screen->setSendDataArray(people);
      },
      [weak](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
        PLLoading::dismissLoadingHUD();
        // Candidates loaded earlier stay in the list; only the failure view is laid over it.
        if (auto screen = weak.lock()) screen->wrongView()->setHidden(false);
      });
}
