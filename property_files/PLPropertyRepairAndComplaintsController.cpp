/*
 * Shows repair and complaint orders in two lists and, when showState is 0, lets the user choose
 * orders from both. Pulls, load-mores and retries set up the list's request body, and
 * loadDataWithReprotType sends it under a ticket from the pages view, which also receives the
 * answer. The page number is kept twice, in the pages view and in the body, and is set in both
 * before each request. Choices travel separately: a notification makes the screen count the ticks
 * of both lists, enforce the limit and redraw the confirm button, whose tap gives the joined ids
 * to the owner's block.
 */
#include "property_files/PLPropertyRepairAndComplaintsController.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "missions/list/views/PLMissionListCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "property_files/PLPropertyOrderOpener.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Runs during static initialisation and enters the screen in the registry under this string, which
// has to stay the same for lookups by name.
os::RegisterClass<PLPropertyRepairAndComplaintsController>
    PLPropertyRepairAndComplaintsControllerRegistration("PLPropertyRepairAndComplaintsController");

constexpr double kConfirmHeight = 56;

// Any page other than the repair page counts as complaints.
const char* orderTypeOf(size_t page) {
  return page == PLPropertyRepairAndComplaintsController::kRepairPage ? "RL13" : "RL12";
}

}  // namespace

PLPropertyRepairAndComplaintsController::PLPropertyRepairAndComplaintsController() = default;
PLPropertyRepairAndComplaintsController::~PLPropertyRepairAndComplaintsController() = default;

// ---- state ----

std::int64_t PLPropertyRepairAndComplaintsController::selectedMenu() const {
  // Before the view is built there is no pages view; 0 here and 1 for the page number are the
  // values it starts with.
  return scrollView_ ? scrollView_->selectedMenu() : 0;
}

std::int64_t PLPropertyRepairAndComplaintsController::pageNumber(size_t page) const {
  return scrollView_ ? scrollView_->pageNumber(page) : 1;
}

// Each list keeps one body for the life of the screen, so what was set on it carries over to
// refreshes and load-mores. The user's permission is read only when the body is made. Callers get
// the shared body itself, so a change to it goes out with that list's next request.
std::shared_ptr<PLPropertyFileReportRequestModel>
PLPropertyRepairAndComplaintsController::requestModel(size_t page) {
  auto& body = page == kRepairPage ? repairRequestModel_ : complaintsRequestModel_;
  if (!body) {
    body = PLPropertyFileReportRequestModel::model();
    auto user = PLSingleton::shareInstance().user();
    if (user) body->permission = user->permission();
  }
  return body;
}

std::shared_ptr<PLMissionListTableView>
PLPropertyRepairAndComplaintsController::repairListTableView() const {
  // Null until configUI has run.
  return scrollView_ ? scrollView_->table(kRepairPage) : nullptr;
}

std::shared_ptr<PLMissionListTableView>
PLPropertyRepairAndComplaintsController::complaintsListTableView() const {
  return scrollView_ ? scrollView_->table(kComplaintPage) : nullptr;
}

std::shared_ptr<ui::Button> PLPropertyRepairAndComplaintsController::confirmChoiceBtn() {
  OS_ASSERT_MAIN_THREAD();
  if (!confirmChoiceBtn_) {
    confirmChoiceBtn_ = PLButton::createButtonByBackgroundColor(
        PLColorFromHex("#F0F0F0"), PLColorFromHex("#C8C8C8"), PLRegularFont(16), 1,
        ui::TextAlignment::Center, 0, std::nullopt, std::nullopt, std::string("确认已选（0）"));
    confirmChoiceBtn_->setEnabled(false);
    // The screen keeps the button and the button keeps this action, so a strong pointer here would
    // keep both alive for ever.
    std::weak_ptr<PLPropertyRepairAndComplaintsController> weak =
        self<PLPropertyRepairAndComplaintsController>();
    confirmChoiceBtn_->addAction(
        [weak](ui::Control&) {
          if (auto screen = weak.lock()) screen->confirmChoiceBtnClicked();
        },
        ui::TouchUpInside);
  }
  return confirmChoiceBtn_;
}

// ---- building the view ----

void PLPropertyRepairAndComplaintsController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The order matters: configUI hands the finished menu to the pages view, and configData uses the
  // pages view without testing it.
  buildMenu();
  configUI();
  configData();
  std::weak_ptr<PLPropertyRepairAndComplaintsController> weak =
      self<PLPropertyRepairAndComplaintsController>();
  // Registered last, when both lists exist. The handler takes nothing from the notification and
  // counts the choices itself.
  choiceObserver_.observe(kPLMissionChoiceChangedNotification, [weak](const os::Notification&) {
    if (auto screen = weak.lock()) screen->processMissionChoiceChange();
  });
}

void PLPropertyRepairAndComplaintsController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Brings the navigation bar back for the next screen, in case it was hidden here.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLPropertyRepairAndComplaintsController::buildMenu() {
  topMeniuView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 215, 44));
  std::weak_ptr<PLPropertyRepairAndComplaintsController> weak =
      self<PLPropertyRepairAndComplaintsController>();
  topMeniuView_->setItemLeftMargin(6, 0, {60, 60}, {"维修", "投诉"}, "#B4B4B4", "000000",
                                   PLSemiboldFont(17), 0, [weak](std::int64_t item) {
                                     auto screen = weak.lock();
                                     // The menu is built before the pages view, so a tap needs
                                     // this test as well as a living screen.
                                     if (screen && screen->scrollView_)
                                       screen->scrollView_->menuTapped(item);
                                   });
  topMeniuView_->setLineBottomMargin(6.5, 16, 3, "#00BA91");
  topMeniuView_->setFrame({0, 0, 132, 44});
  navigationItem().setTitleView(topMeniuView_);
}

void PLPropertyRepairAndComplaintsController::configUI() {
  std::weak_ptr<PLPropertyRepairAndComplaintsController> weak =
      self<PLPropertyRepairAndComplaintsController>();
  PLPropertyOrderPagesView::Hooks hooks;
  hooks.refresh = [weak](size_t page) {
    if (auto screen = weak.lock()) screen->configDataWithReprotType(page);
  };
  hooks.loadMore = [weak](size_t page) {
    if (auto screen = weak.lock()) screen->loadMoreDataWithReportType(page);
  };
  hooks.rowTapped = [weak](const std::shared_ptr<PLMissionListModel>& row) {
    if (auto screen = weak.lock()) screen->didSelectTableViewCellWithTaskId(row);
  };
  // Checkboxes exist only in state 0, the choosing mode; in other states the screen just lists a
  // customer's orders.
  scrollView_ = PLPropertyOrderPagesView::create(showState == 0, std::move(hooks));
  scrollView_->setMenu(topMeniuView_);
  auto content = plView();
  content->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  // Without choosing there is no confirm button, so the lists need no extra room at the bottom.
  if (showState != 0) return;
  auto button = confirmChoiceBtn();
  content->addSubview(button);
  button->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kConfirmHeight);
  });
  // The button lies over the lists' lower end: their last rows scroll up clear of it.
  for (size_t page = 0; page < PLPropertyOrderPagesView::kPages; ++page) {
    const auto& table = scrollView_->table(page);
    ui::EdgeInsets inset = table->contentInset();
    // Added to the inset the table already has, so an existing bottom margin is kept.
    inset.bottom += kConfirmHeight;
    table->setContentInset(inset);
  }
}

// ---- reactions ----

void PLPropertyRepairAndComplaintsController::drawConfirmButton(size_t total) {
  auto button = confirmChoiceBtn();
  const bool any = total > 0;
  // size_t is not unsigned long on every platform, so the cast makes the argument fit %lu.
  button->setTitle(os::format("确认已选（%lu）", static_cast<unsigned long>(total)));
  button->setTitleColor(PLColorFromHex(any ? "#FFFFFF" : "#C8C8C8"));
  button->setBackgroundColor(PLColorFromHex(any ? "#00BA91" : "#F0F0F0"));
  button->setEnabled(any);
}

void PLPropertyRepairAndComplaintsController::processMissionChoiceChange() {
  OS_ASSERT_MAIN_THREAD();
  if (!scrollView_) return;
  auto& repairs = *repairListTableView();
  auto& complaints = *complaintsListTableView();
  // The limit covers both lists together, so three repairs and two complaints already fill the
  // five that the toast names.
  size_t total = repairs.selectedOrderArr().size() + complaints.selectedOrderArr().size();
  if (total > kMostChosen) {
    PLToast::shareInstance().showMessage("最多选择5条工单");
    // The tick that went over the limit was made in the list on the screen, so that list gives one
    // up: with three repairs chosen, a third complaint makes 6, and dropping the last complaint
    // returns the total to 5. Taking the back of the array relies on new choices being appended.
    auto& shown = selectedMenu() != 0 ? complaints : repairs;
    if (!shown.selectedOrderArr().empty()) {
      shown.selectedOrderArr().pop_back();
      --total;
    }
    if (const auto& path = shown.lastSelIndexPath())
      if (auto* cell = dynamic_cast<PLMissionListCell*>(shown.cellForRowAtIndexPath(*path))) {
        // The row's own state too, so its next tap chooses it again.
        cell->setBSelected(false);
        cell->changeCheckboxViewWithSelected(false);
      }
  }
  // Reached with or without the correction, so the button shows the total after any choice was
  // taken back.
  drawConfirmButton(total);
}

void PLPropertyRepairAndComplaintsController::confirmChoiceBtnClicked() {
  OS_ASSERT_MAIN_THREAD();
  // A copy, so that adding the complaints does not change the repair list's own selection. Repairs
  // come first, then complaints.
  std::vector<std::string> ids = repairListTableView()->selectedOrderArr();
  const auto& more = complaintsListTableView()->selectedOrderArr();
  ids.insert(ids.end(), more.begin(), more.end());
  std::string joined;
  // The comma is put before every id but the first: "a" and "b" become "a,b". The count goes to
  // the block separately, so the owner need not split the text.
  for (const auto& id : ids) joined += (joined.empty() ? "" : ",") + id;
  if (confirmChoiceClickedBlock) confirmChoiceClickedBlock(joined, ids.size());
}

void PLPropertyRepairAndComplaintsController::didSelectTableViewCellWithTaskId(
    const std::shared_ptr<PLMissionListModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (model) PLOpenPropertyOrder(*this, model->orderId);
}

// ---- requests ----

void PLPropertyRepairAndComplaintsController::configData() {
  // Both lists are requested at once, so switching to complaints later needs no request of its
  // own.
  configDataWithReprotType(kRepairPage);
  configDataWithReprotType(kComplaintPage);
}

// The common start for the first load, a pull-to-refresh and a retry. It needs the pages view, so
// the view must have been built.
void PLPropertyRepairAndComplaintsController::configDataWithReprotType(size_t page) {
  OS_ASSERT_MAIN_THREAD();
  scrollView_->prepareFirstPage(page);
  auto body = requestModel(page);
  body->isPage = true;
  body->pageNo = 1;
  // State 0 asks by room and the other states by visited customer; only the id in use is written
  // to the body.
  if (showState == 0)
    body->roomId = roomId;
  else
    body->visitCustId = visitCustId;
  body->orderType = orderTypeOf(page);
  scrollView_->setPageNumber(page, 1);
  loadDataWithReprotType(page);
}

void PLPropertyRepairAndComplaintsController::loadMoreDataWithReportType(size_t page) {
  OS_ASSERT_MAIN_THREAD();
  // The pages view counts up first and the body copies the result. If page 2 fails, didFail
  // returns the number to 1, and the next load-more asks for 2 again.
  scrollView_->setPageNumber(page, scrollView_->pageNumber(page) + 1);
  requestModel(page)->pageNo = scrollView_->pageNumber(page);
  loadDataWithReprotType(page);
}

void PLPropertyRepairAndComplaintsController::loadDataWithReprotType(size_t page) {
  OS_ASSERT_MAIN_THREAD();
  // The loading sign appears once, for the first repair request; isFirstLoad_ turns true when that
  // has happened. Later loads go without it.
  if (page == kRepairPage && !isFirstLoad_) {
    PLLoading::showLoadingHUD("", 1);
    isFirstLoad_ = true;
  }
  auto body = requestModel(page);
  // Page 1 or lower counts as a first page and gets a fresh service, which also covers a load-more
  // after a failed first page.
  const auto ticket = scrollView_->startRequest(page, body->pageNo <= 1);
  std::weak_ptr<PLPropertyRepairAndComplaintsController> weak =
      self<PLPropertyRepairAndComplaintsController>();
  // Both callbacks carry the ticket, and with it the service, so the rows can still be read when
  // the answer comes. The screen is held weakly: once it is gone, the answer is dropped.
  ticket.handel->propertyFileRepairAndComplaintsReportWithRequestModel(
      body, showState,
      [weak, ticket] {
        if (auto screen = weak.lock())
          screen->scrollView_->didLoad(ticket, ticket.handel->searchDataArrary());
      },
      [weak, ticket, page](const std::optional<std::string>& message) {
        auto screen = weak.lock();
        if (!screen) return;
        // Tapping the placeholder starts again from page 1, whichever page failed.
        screen->scrollView_->didFail(ticket, message, [weak, page] {
          if (auto again = weak.lock()) again->configDataWithReprotType(page);
        });
      });
}
