/*
 * Shows companies read from stored history first and then refreshed from the network, and lets the
 * user search, page and pick among them. The rows come from the handle's dataArray: after a query
 * or refresh, showRows passes them to the list and shows or hides the empty view. A pick is turned
 * from ids into records by the handle and then goes back to the opener through resultBlock_, on to
 * the proportion editor, or, in transfer mode, into a confirmed request. listSerial_ keeps late
 * search answers from redrawing the list. isTransfer_ must be set before the first call of
 * tableView(), which setMarkInfo already makes.
 */
#include "missions/process/PLSelectionWithNetViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/detail/dispatch/PLSelectionEidtBuilderProportionViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

os::RegisterClass<PLSelectionWithNetViewController> PLSelectionWithNetViewControllerRegistration(
    "PLSelectionWithNetViewController");

constexpr double kEmptyWidth = 200;
constexpr double kEmptyHeight = 150;

// The party kinds that have an empty-list look of their own.
constexpr std::int64_t kResponsibleParty = 3;
constexpr std::int64_t kMaintenanceParty = 4;

// Changes ASCII letters only: "ABC公司" becomes "abc公司". In UTF-8 the bytes of a Chinese character
// all lie outside the ASCII range, so none is taken for a capital letter and the text stays whole.
std::string lowercased(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

PLSelectionWithNetViewController::PLSelectionWithNetViewController() = default;
PLSelectionWithNetViewController::~PLSelectionWithNetViewController() = default;

// ---- set-up ----

void PLSelectionWithNetViewController::setMarkInfo(std::vector<std::string> markInfo,
                                                   bool isSupportMuiltple,
                                                   ResultBlock lastBlockBack) {
  OS_ASSERT_MAIN_THREAD();
  // This creates the list if it does not exist yet, even before the view loads, and so settles
  // whether it has a next button.
  tableView()->setMuiltpleSelectAble(isSupportMuiltple);
  tableView()->setSelectedArray(std::move(markInfo));
  resultBlock_ = std::move(lastBlockBack);
}

void PLSelectionWithNetViewController::setPlaceHolder(std::string value) {
  OS_ASSERT_MAIN_THREAD();
  placeHolder_ = std::move(value);
  // A text set before the bar exists waits in placeHolder_ until initUI applies it; navSearchView
  // itself does not.
  if (navSearchView_) navSearchView_->setPlaceHolder(placeHolder_);
}

std::shared_ptr<PLNavSearchFiledView> PLSelectionWithNetViewController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (navSearchView_) return navSearchView_;
  navSearchView_ = std::make_shared<PLNavSearchFiledView>();
  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  // The screen owns the delegate, so its callbacks hold the screen weakly to avoid a cycle.
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchStringChanged(text);
  };
  searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchButtonDidClickedWithInfo(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto screen = weak.lock()) screen->popClicked();
  };
  navSearchView_->setPlDelegate(searchDelegate_);
  return navSearchView_;
}

std::shared_ptr<PLMissionBuilderSelectionHandle> PLSelectionWithNetViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLMissionBuilderSelectionHandle>();
  return handle_;
}

std::shared_ptr<PLNoContentInfromationView> PLSelectionWithNetViewController::noView() {
  OS_ASSERT_MAIN_THREAD();
  if (!noView_) {
    noView_ = std::make_shared<PLNoContentInfromationView>();
    // Hidden at first, so that the screen does not claim an empty list before any rows or failure
    // have arrived.
    noView_->setHidden(true);
  }
  return noView_;
}

std::shared_ptr<PLMissionEditSelectCopmpanyView> PLSelectionWithNetViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  // Transfer mode has no next button, since a pick there leads straight to the confirmation. The
  // flag is read once here, whereas rowChosen reads it on each pick, so a later change would reach
  // only rowChosen.
  tableView_ = PLMissionEditSelectCopmpanyView::initWithNextButton(!isTransfer_);
  tableView_->setMjfooterNum(kPageSize);
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  tableView_->setDownBlock([weak] {
    // A pull-down refresh passes false: the rows on screen stay usable, with no loading animation
    // and no locked search field.
    if (auto screen = weak.lock()) screen->fetchDataFromNet(false);
  });
  tableView_->setMoreBlock([weak] {
    // After the footer's own call has returned: a short page removes the footer.
    os::MainQueue::async([weak] {
      if (auto screen = weak.lock()) screen->loadMore();
    });
  });
  tableView_->setUnmSelectedBlock([weak] {
    if (auto screen = weak.lock()) screen->rowChosen();
  });
  tableView_->setClickBlock([weak] {
    if (auto screen = weak.lock()) screen->nextClicked();
  });
  return tableView_;
}

// ---- building the view ----

void PLSelectionWithNetViewController::setNavigationBarHidden(bool hidden) {
  // viewDidLoad and viewWillAppear both ask for a hidden bar; the comparison makes the second
  // request do nothing.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden() != hidden)
    nav->setNavigationBarHidden(hidden, false);
}

void PLSelectionWithNetViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  PLSingleton::shareInstance().setCompanyVC(self<PLSelectionWithNetViewController>());
  setNavigationBarHidden(true);
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // The views are in place before the history read starts, so an answer that comes at once already
  // has somewhere to show.
  initUI();

  auto weak = weakSelf<PLSelectionWithNetViewController>();
  handle()->readHistorysuccess([weak] {
    auto screen = weak.lock();
    if (!screen) return;
    // With no history there is nothing to look at, so the load runs with the animation and a
    // locked search field. Otherwise the stored rows show at once and the refresh runs quietly
    // behind them.
    if (screen->handle()->dataArray().empty()) {
      screen->fetchDataFromNet(true);
      return;
    }
    screen->showRows();
    screen->fetchDataFromNet(false);
  });
}

void PLSelectionWithNetViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  setNavigationBarHidden(true);
}

void PLSelectionWithNetViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // The navigation controller is shared with the neighbouring screens, so the bar is given back on
  // leaving; viewWillAppear hides it again on return.
  setNavigationBarHidden(false);
}

void PLSelectionWithNetViewController::initUI() {
  // A second call would add the views and their constraints again.
  if (built_) return;
  built_ = true;
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto search = navSearchView();
  auto list = tableView();
  auto empty = noView();
  search->setPlaceHolder(placeHolder_);
  content->addSubview(list);
  content->addSubview(empty);
  content->addSubview(search);  // in front of the list
  search->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchHeight);
  });
  list->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(search->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  empty->makeConstraints([&](ui::ConstraintMaker& make) {
    // Centred on the list, not on the content view, so that it sits in the middle of the area
    // below the search bar.
    make.center().equalTo(*list);
    make.size().equalTo(ui::Size{kEmptyWidth, kEmptyHeight});
  });
}

void PLSelectionWithNetViewController::setSearchEnabled(bool enabled) {
  navSearchView()->searchBar().textFeild().setEnabled(enabled);
}

// The service's rows; the empty-list view shows exactly when there are none.
void PLSelectionWithNetViewController::showRows() {
  tableView()->setRightArray(handle()->dataArray());
  noView()->setHidden(!handle()->dataArray().empty());
}

void PLSelectionWithNetViewController::showEmptyLook() {
  auto empty = noView();
  // Removes the retry tap that refreshFailed may have set: after a refresh that succeeded, an
  // empty list is a real result and a tap on it does nothing.
  empty->setClicked(nullptr);
  switch (type_) {
    case kResponsibleParty:
      empty->noContentImgView()->setImage(ui::Image::named("no_responsibleParty"));
      empty->noContentRemark()->setText("呀，暂无责任方");
      break;
    case kMaintenanceParty:
      empty->noContentImgView()->setImage(ui::Image::named("no_maintenanceParty"));
      empty->noContentRemark()->setText("呀，暂无维修方");
      break;
    default:
      empty->noContentImgView()->setImage(ui::Image::named("no_siftResult"));
      empty->noContentRemark()->setText(
          PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
      break;
  }
}

// ---- reactions ----

void PLSelectionWithNetViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  popWhereFrom();
}

void PLSelectionWithNetViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  search(text, false);
}

void PLSelectionWithNetViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  search(text, true);
}

void PLSelectionWithNetViewController::search(const std::string& text, bool onMainQueue) {
  // Each search takes the next number. If "a" takes 5 and "ab" takes 6, a late answer to "a" finds
  // 5 against 6 and leaves the list alone; refreshArrived raises the number too.
  const std::uint64_t serial = ++listSerial_;
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  handle()->queryResponsiblesInfoByStart(
      0, lowercased(text), kPageSize,
      [weak, serial, onMainQueue](const PLMissionBuilderSelectionHandle::Records&) {
        auto show = [weak, serial] {
          auto screen = weak.lock();
          // A newer search or refresh has shown its own rows.
          if (!screen || serial != screen->listSerial_) return;
          screen->showRows();
        };
        // Typing shows the rows within the answer itself, while the search button queues them. The
        // serial is compared when show runs, not when it is queued, so a search started in between
        // still wins.
        if (onMainQueue)
          os::MainQueue::async(show);
        else
          show();
      });
}

void PLSelectionWithNetViewController::loadMore() {
  OS_ASSERT_MAIN_THREAD();
  auto service = handle();
  // With 40 rows held, the next page starts at offset 40. The handle's own search text goes along,
  // so paging stays within the current filter.
  const auto start = static_cast<std::int64_t>(service->dataArray().size());
  // The callback writes to this local by reference, so it has to run before the query call
  // returns. If it delivers no rows the count stays 0, which resetMJFooter then gets as the page's
  // size.
  std::int64_t loaded = 0;
  service->queryResponsiblesInfoByStart(
      start, service->serchKey().value_or(""), kPageSize,
      [&loaded](const PLMissionBuilderSelectionHandle::Records& page) {
        loaded = static_cast<std::int64_t>(page.size());
      });
  showRows();
  tableView()->stopRefreshMJ();
  tableView()->resetMJFooter(loaded, kPageSize);
}

void PLSelectionWithNetViewController::rowChosen() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  // The list knows only the ids of the ticked rows; the handle finds their records. In plain
  // selection the result is handed back even when empty, and a missing answer counts as empty. A
  // transfer names one receiver, so it takes the first record and does nothing without one.
  handle()->queryResponsibleBySFIDS(tableView()->selectedArray(),
                                    [weak](const std::optional<Records>& rows) {
                                      auto screen = weak.lock();
                                      if (!screen) return;
                                      const Records chosen = rows.value_or(Records{});
                                      if (!screen->isTransfer_) {
                                        screen->handBack(chosen);
                                        return;
                                      }
                                      if (!chosen.empty() && chosen.front())
                                        screen->confirmTransfer(chosen.front());
                                    });
}

void PLSelectionWithNetViewController::nextClicked() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  handle()->queryResponsibleBySFIDS(
      tableView()->selectedArray(), [weak](const std::optional<Records>& rows) {
        auto screen = weak.lock();
        if (!screen) return;
        auto editor = std::make_shared<PLSelectionEidtBuilderProportionViewController>();
        // The editor receives the opener's result block together with the records. This screen
        // hands nothing back itself here and stays on the stack beneath the editor.
        editor->setData(rows.value_or(Records{}), screen->resultBlock_);
        if (auto* nav = screen->navigationController()) nav->pushViewController(editor, true);
      });
}

void PLSelectionWithNetViewController::handBack(const Records& chosen) {
  OS_ASSERT_MAIN_THREAD();
  // The choice is handed over once, however often the list reports during the closing.
  if (hasPopViewController()) return;
  // The block or the pop may drop the last other reference to this screen, so keep holds it until
  // the method ends. The block is copied for a similar reason: it stays alive while running even
  // if the opener replaces resultBlock_ from inside it.
  auto keep = self<PLSelectionWithNetViewController>();
  if (resultBlock_) {
    auto block = resultBlock_;
    block(chosen);
  }
  popWhereFrom();
}

void PLSelectionWithNetViewController::confirmTransfer(
    const std::shared_ptr<PLMissionCompanysDBModel>& company) {
  const std::string confirm = os::Bundle::main().localizedString("pl_task_edite_sure");
  // The box needs its callback before the popup that holds the box exists, so the callback gets an
  // empty slot that is filled once the popup is made. The slot is weak, because a strong one would
  // let popup, box and callback keep each other alive.
  auto presenter = std::make_shared<std::weak_ptr<ui::PopupPresenter>>();
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  auto box = std::make_shared<PLTipsLabelPopView>(
      ui::Rect(0, 0, 272, 140), os::format("确定将问题转交给“%@”?", company->builderName),
      [weak, presenter, confirm, company](const std::string& title) {
        // Any button closes the box, but the transfer goes out only when the button's title equals
        // the localized confirm text.
        if (auto shown = presenter->lock()) shown->dismiss();
        if (title != confirm) return;
        if (auto screen = weak.lock()) screen->sendTransfer(company);
      });
  auto popup = ui::PopupPresenter::make(box);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  // A touch beside the box does not close it, so the question is answered by a button.
  popup->dismissOnMaskTouched = false;
  *presenter = popup;
  popup->show(nullptr, 0.28, true);
}

// ---- requests ----

void PLSelectionWithNetViewController::fetchDataFromNet(bool loading) {
  OS_ASSERT_MAIN_THREAD();
  // The same flag travels to refreshArrived or refreshFailed, which unlock the field and remove
  // the animation only when it is true. A different value there would leave the search field
  // locked.
  if (loading) {
    setSearchEnabled(false);
    tableView()->addLoadingAnimationView();
  }
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  handle()->fetchDataSuccess(
      [weak, loading] {
        // The views are changed on the main queue, and the screen is looked up only once the block
        // runs there, so an answer for a screen already freed does nothing.
        os::MainQueue::async([weak, loading] {
          if (auto screen = weak.lock()) screen->refreshArrived(loading);
        });
      },
      [weak, loading](const std::optional<std::string>&) {
        os::MainQueue::async([weak, loading] {
          if (auto screen = weak.lock()) screen->refreshFailed(loading);
        });
      });
}

void PLSelectionWithNetViewController::refreshArrived(bool loading) {
  ++listSerial_;  // a search answer still on its way would show rows older than these
  if (loading) {
    setSearchEnabled(true);
    tableView()->removeLoadingAnimationView();
  }
  tableView()->stopRefreshMJ();
  // The picture and text are chosen before showRows can make the empty view visible.
  showEmptyLook();
  showRows();
}

void PLSelectionWithNetViewController::refreshFailed(bool loading) {
  if (loading) {
    setSearchEnabled(true);
    tableView()->removeLoadingAnimationView();
  }
  // Rows already on screen survive a failed refresh. Only an empty list turns into the retry view,
  // whose tap starts a load with the animation.
  if (tableView()->rightArray().empty()) {
    auto weak = weakSelf<PLSelectionWithNetViewController>();
    noView()->setClicked([weak] {
      if (auto screen = weak.lock()) screen->fetchDataFromNet(true);
    });
    noView()->setHidden(false);
  }
  tableView()->stopRefreshMJ();
}

void PLSelectionWithNetViewController::sendTransfer(
    const std::shared_ptr<PLMissionCompanysDBModel>& company) {
  PLLoading::showLoadingHUD("申请转交中...", 0);
  auto body = PLOnlineCommonRequestModel::model();
  body->orderId = orderId_;
  body->handoverId = os::textIntegerValue(company->builderId.value_or(""));
  body->approverId = approverId_;
  auto weak = weakSelf<PLSelectionWithNetViewController>();
  auto service = std::make_shared<PLOnlineHandle>();
  service->fetchProblemOnlineOrderDeliverAddByModel(
      body,
      [weak](const os::Value&) {
        // The loading display is closed before the screen is looked up, so it disappears even if
        // the screen was freed during the request.
        PLLoading::dismissLoadingHUD();
        if (auto screen = weak.lock()) screen->transferSent();
      },
      [](const std::optional<std::string>& message) {
        // A failure shows its message and leaves the screen open, so the user can pick again.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLSelectionWithNetViewController::transferSent() {
  PLToast::shareInstance().showMessage(kTransferDoneText);
  auto* nav = navigationController();
  if (!nav) return;
  // The search runs from the bottom of the stack, and the first home screen found is refreshed and
  // returned to, closing everything above it. The loop has to end there, because the pop changes
  // the stack being walked.
  for (const auto& controller : nav->viewControllers()) {
    auto* home = dynamic_cast<PLProblemRepairHomeViewController*>(controller.get());
    if (!home) continue;
    home->tableViewRefreshActionWithViewType(1, 0);
    // The pop takes this screen off the stack, which may hold its last reference; keep carries it
    // to the end of the method.
    auto keep = self<PLSelectionWithNetViewController>();
    prepareToLeave();
    nav->popToViewController(home, true);
    return;
  }
  // Reached when the stack holds no home screen: the screen then closes the same way as after a
  // back tap.
  popWhereFrom();
}
