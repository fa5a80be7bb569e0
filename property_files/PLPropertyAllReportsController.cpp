/*
 * Shows two paged lists of reports, one for a room and one for its owner, under a title menu with
 * a filter button. Each page has its own request body and its own last filter choice, and menu
 * item 0 stands for the room throughout. Loading the first page or a further one adjusts the
 * page's stored body and sends it, so a filter put into the body lasts through refreshes and
 * further pages. Confirming a filter builds a new body and starts again at page 1. Answers come
 * back with the ticket of their request and are handed to the pages view.
 */
#include "property_files/PLPropertyAllReportsController.h"

#include "foundation/media/PLButton.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "property_files/PLPropertyOrderOpener.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLPropertyAllReportsController> PLPropertyAllReportsControllerRegistration(
    "PLPropertyAllReportsController");

size_t pageOf(bool room) {
  return room ? PLPropertyAllReportsController::kRoomPage
              : PLPropertyAllReportsController::kOwnerPage;
}

// The first "status" flag of a choice says "no restriction" when it is "1".
bool restricts(const os::Value& choice) {
  const os::Value& status = os::member(choice, "status");
  // A choice without a filled status list counts as unrestricted. With "1" in front the result is
  // false; with "0" in front, or a first element without text, it is true.
  if (!status.is_array() || status.empty()) return false;
  return os::stringValue(status.at(0)).value_or("") != "1";
}

}  // namespace

PLPropertyAllReportsController::PLPropertyAllReportsController() = default;
PLPropertyAllReportsController::~PLPropertyAllReportsController() = default;

// ---- state ----

std::vector<std::string> PLPropertyAllReportsController::statusTitles() {
  // A title's position is its meaning: the same index picks its codes in statusCodes and its flag
  // in a choice's "status" list. Adding or moving a title needs the same change in the codes
  // table.
  return {PLLocalizedText("pl_common_Unlimited"),
          "待回复",
          PLLocalizedText("pl_home_house_information_pend_order"),
          PLLocalizedText("pl_home_house_information_implementation"),
          "维修完成",
          PLLocalizedText("pl_home_house_information_not_processed_yet"),
          "已完成",
          PLLocalizedText("pl_home_house_information_abnormal_shutdown"),
          PLLocalizedText("pl_home_house_information_reviewed")};
}

std::vector<std::string> PLPropertyAllReportsController::statusCodes(size_t button) {
  // Every code the order lists know, each used once, in button order.
  static const std::vector<std::vector<std::string>> codes = {
      {},
      {"RZ10"},
      {"RZ20", "RZ21", "RZ22", "RZ23"},
      {"RZ30", "RZ32"},
      {"RZ90"},
      {"RZ09"},
      {"RZ40"},
      {"RZ60"},
      {"RZ50"},
  };
  // Index 0, the unrestricted entry, has no codes, and neither has an index past the end of the
  // table.
  return button < codes.size() ? codes[button] : std::vector<std::string>{};
}

os::Value PLPropertyAllReportsController::defaultChoice() {
  os::Value status = os::Value::array();
  // Gives "1" followed by eight "0", one flag for each title. The flags are text because the
  // readers of a choice compare or parse them as text.
  for (size_t i = 0; i < statusTitles().size(); ++i) status.push_back(i == 0 ? "1" : "0");
  os::Value choice = os::Value::object();
  choice["status"] = status;
  choice["isme"] = "0";
  return choice;
}

std::int64_t PLPropertyAllReportsController::selectedMenu() const {
  // Before the view is built there is no pages view, so the room page and page number 1 are
  // reported.
  return scrollView_ ? scrollView_->selectedMenu() : 0;
}

std::int64_t PLPropertyAllReportsController::pageNumber(size_t page) const {
  return scrollView_ ? scrollView_->pageNumber(page) : 1;
}

std::shared_ptr<PLPropertyFileReportRequestModel>& PLPropertyAllReportsController::bodyOf(
    bool room) {
  // Returns a reference to the stored pointer, not a copy, so that fetchRoomOrOwnerReportNetwork
  // can replace the whole body through it. The body is created on first use.
  auto& body = room ? roomRequestModel_ : ownerRequestModel_;
  if (!body) body = PLPropertyFileReportRequestModel::model();
  return body;
}

std::shared_ptr<PLPropertyFileReportRequestModel>
PLPropertyAllReportsController::roomRequestModel() {
  return bodyOf(true);
}

std::shared_ptr<PLPropertyFileReportRequestModel>
PLPropertyAllReportsController::ownerRequestModel() {
  return bodyOf(false);
}

std::shared_ptr<PLMissionListTableView> PLPropertyAllReportsController::roomTableView() const {
  return scrollView_ ? scrollView_->table(kRoomPage) : nullptr;
}

std::shared_ptr<PLMissionListTableView> PLPropertyAllReportsController::proprietorTableView()
    const {
  return scrollView_ ? scrollView_->table(kOwnerPage) : nullptr;
}

// ---- building the view ----

void PLPropertyAllReportsController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The order matters: configUI hands the menu to the pages view, and configData uses scrollView_
  // without a null check.
  buildMenu();
  configUI();
  configData();
}

void PLPropertyAllReportsController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  filterViewDismiss();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLPropertyAllReportsController::buildMenu() {
  topMeniuView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 215, 44));
  // The menu, the button and the pages view belong to this screen and keep these callbacks. A
  // strong reference in one of them would form a cycle and the screen would never be freed.
  std::weak_ptr<PLPropertyAllReportsController> weak = self<PLPropertyAllReportsController>();
  topMeniuView_->setItemLeftMargin(7.5, 0, {100, 100}, {"房间全部报事", "业主全部报事"}, "#B4B4B4",
                                   "000000", PLSemiboldFont(16), 0, [weak](std::int64_t item) {
                                     if (auto screen = weak.lock()) screen->menuTapped(item);
                                   });
  topMeniuView_->setLineBottomMargin(6.5, 16, 3, "#00BA91");
  navigationItem().setTitleView(topMeniuView_);
}

void PLPropertyAllReportsController::configUI() {
  std::weak_ptr<PLPropertyAllReportsController> weak = self<PLPropertyAllReportsController>();
  siftButton_ = PLButton::createButtonByFrame(
      {0, 0, 32, 32}, std::nullopt, std::nullopt, std::nullopt, 1, ui::TextAlignment::Center, 0,
      std::string("mission_filter"), std::string("mission_filter_valued"), std::nullopt);
  siftButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->filterClick();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(siftButton_));

  PLPropertyOrderPagesView::Hooks hooks;
  hooks.refresh = [weak](size_t page) {
    if (auto screen = weak.lock()) screen->loadData(page == kRoomPage);
  };
  hooks.loadMore = [weak](size_t page) {
    if (auto screen = weak.lock()) screen->loadMoreData(page == kRoomPage);
  };
  hooks.rowTapped = [weak](const std::shared_ptr<PLMissionListModel>& row) {
    if (auto screen = weak.lock()) screen->didSelectTableViewCellWithTaskId(row);
  };
  hooks.offsetChanged = [weak] {
    if (auto screen = weak.lock()) screen->offsetChanged();
  };
  scrollView_ = PLPropertyOrderPagesView::create(false, std::move(hooks));
  scrollView_->setMenu(topMeniuView_);
  auto content = plView();
  content->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
}

// ---- reactions ----

void PLPropertyAllReportsController::menuTapped(std::int64_t item) {
  scrollView_->menuTapped(item);
  // An open filter was filled with the choice of the page being left. As confirm() stores a choice
  // under the menu item selected at that moment, it would end up on the wrong page.
  if (filterView_) {
    filterView_->removeFromSuperview();
    filterView_.reset();
  }
}

void PLPropertyAllReportsController::offsetChanged() {
  if (!siftButton_ || !scrollView_) return;
  siftButton_->setSelected(false);
  // Any horizontal offset other than 0 counts as the owner page, so the button already changes at
  // the start of a drag. A page without a stored choice leaves it unselected.
  const auto& choice = scrollView_->contentOffset().x != 0 ? lastOwnerDic_ : lastRoomDic_;
  if (choice) siftButton_->setSelected(restricts(*choice));
}

void PLPropertyAllReportsController::filterClick() {
  OS_ASSERT_MAIN_THREAD();
  // The button works as a toggle: a second tap closes the open filter and changes no choice.
  if (filterView_) {
    filterViewDismiss();
    return;
  }
  auto window = ui::Application::shared().keyWindowPtr();
  auto content = plView();
  // The top of the content in window coordinates, where the filter is placed. If the content
  // starts 90 points below the window's top, y is 90; without a key window it is 0.
  const double y = window && content ? content->convertPointTo({0, 0}, window.get()).y : 0;
  const auto& last = selectedMenu() != 0 ? lastOwnerDic_ : lastRoomDic_;
  std::weak_ptr<PLPropertyAllReportsController> weak = self<PLPropertyAllReportsController>();
  filterView_ =
      PLPropertyFileFilterView::make({0, y}, statusTitles(), last.value_or(defaultChoice()),
                                     [weak](const std::optional<os::Value>& choice) {
                                       if (auto screen = weak.lock()) screen->confirm(choice);
                                     });
}

void PLPropertyAllReportsController::filterViewDismiss() {
  if (!filterView_) return;
  filterView_->removeFromSuperview();
  filterView_.reset();
}

void PLPropertyAllReportsController::confirm(const std::optional<os::Value>& choice) {
  // No choice means the filter was closed without confirming: the stored choice and the list stay
  // as they are. Otherwise the choice is stored before the fetch, which reads it back from there.
  if (choice) {
    siftButton_->setSelected(restricts(*choice));
    (selectedMenu() != 0 ? lastOwnerDic_ : lastRoomDic_) = *choice;
    fetchRoomOrOwnerReportNetwork(selectedMenu());
  }
  // Comes last, since resetting filterView_ may free the view whose callback is still running,
  // along with the choice it passed in.
  filterViewDismiss();
}

void PLPropertyAllReportsController::didSelectTableViewCellWithTaskId(
    const std::shared_ptr<PLMissionListModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (model) PLOpenPropertyOrder(*this, model->orderId);
}

// ---- requests ----

void PLPropertyAllReportsController::configData() {
  // Both pages load at once, so the owner list does not wait for the menu to be tapped.
  loadData(true);
  loadData(false);
}

void PLPropertyAllReportsController::loadData(bool room) {
  OS_ASSERT_MAIN_THREAD();
  const size_t page = pageOf(room);
  scrollView_->prepareFirstPage(page);
  // The stored body is reused and only its paging and its room or phone are set, so owner and
  // orderStatus from a confirmed filter still apply.
  auto body = bodyOf(room);
  body->isPage = true;
  body->pageNo = 1;
  if (room)
    body->roomId = std::to_string(roomID);
  else
    body->phoneNum = phoneNumber;
  // The pages view's number goes back to 1 together with the body's, because loadMoreData counts
  // on from the view's number.
  scrollView_->setPageNumber(page, 1);
  loadNetwork(room);
}

void PLPropertyAllReportsController::loadMoreData(bool room) {
  OS_ASSERT_MAIN_THREAD();
  const size_t page = pageOf(room);
  // The number is raised first and then copied into the body: after page 1, both say 2 when the
  // request goes out.
  scrollView_->setPageNumber(page, scrollView_->pageNumber(page) + 1);
  bodyOf(room)->pageNo = scrollView_->pageNumber(page);
  loadNetwork(room);
}

void PLPropertyAllReportsController::loadNetwork(bool room) {
  OS_ASSERT_MAIN_THREAD();
  // The flag is set by the first room load, so later ones show no HUD from here. The owner load
  // that configData starts next to it shows none either.
  if (room && !isFirstLoad_) {
    PLLoading::showLoadingHUD("", 1);
    isFirstLoad_ = true;
  }
  auto body = bodyOf(room);
  body->permission.reset();
  // A filter field that was never set is sent as empty text, not as an absent value; a value
  // already there is kept.
  body->owner = body->owner.value_or("");
  body->orderStatus = body->orderStatus.value_or("");
  // The second argument is true for a first page and false for a further one. Each closure below
  // holds its own copy of the ticket, so an answer reads its rows from the handel that made that
  // request, even if another has been started since.
  const auto ticket = scrollView_->startRequest(pageOf(room), body->pageNo <= 1);
  std::weak_ptr<PLPropertyAllReportsController> weak = self<PLPropertyAllReportsController>();
  auto success = [weak, ticket, room] {
    auto screen = weak.lock();
    if (!screen) return;
    screen->scrollView_->didLoad(
        ticket, room ? ticket.handel->searchDataArrary() : ticket.handel->ownerOrders());
  };
  auto failure = [weak, ticket, room](const std::optional<std::string>& message) {
    auto screen = weak.lock();
    if (!screen) return;
    // The retry goes through loadData and so starts again at page 1, even when it was a further
    // page that failed.
    screen->scrollView_->didFail(ticket, message, [weak, room] {
      if (auto again = weak.lock()) again->loadData(room);
    });
  };
  if (room)
    ticket.handel->propertyFileRoomAllReport(body, success, failure);
  else
    ticket.handel->propertyFileOwnerAllReport(body, success, failure);
}

void PLPropertyAllReportsController::fetchRoomOrOwnerReportNetwork(std::int64_t page) {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD("", 1);
  // Starts from a new body, so nothing of the previous filter is carried over.
  auto body = PLPropertyFileReportRequestModel::model();
  const auto& choice = page != 0 ? lastOwnerDic_ : lastRoomDic_;
  const os::Value chosen = choice.value_or(os::Value::object());
  if (os::textIntegerValue(os::stringValue(os::member(chosen, "isme")).value_or("")) != 0) {
    auto user = PLSingleton::shareInstance().user();
    // Without a user the owner stays unset here, and loadNetwork turns it into empty text.
    body->owner = user ? user->accountId : std::nullopt;
  }
  const os::Value& status = os::member(chosen, "status");
  // Codes are collected only when the first flag is not 1; with it set, orderStatus stays unset
  // and later becomes empty text.
  if (status.is_array() && !status.empty() &&
      os::textIntegerValue(os::stringValue(status.at(0)).value_or("")) != 1) {
    std::string codes;
    // Starts at 1, as flag 0 is the unrestricted entry. With flags 1 and 3 set, the result is
    // "RZ10,RZ30,RZ32": one code from the first and two from the second, joined by commas.
    for (size_t i = 1; i < status.size(); ++i) {
      if (os::textIntegerValue(os::stringValue(status.at(i)).value_or("")) != 1) continue;
      for (const auto& code : statusCodes(i)) codes += (codes.empty() ? "" : ",") + code;
    }
    body->orderStatus = codes;
  }
  const bool room = page == 0;
  if (room)
    body->roomId = std::to_string(roomID);
  else
    body->phoneNum = phoneNumber;
  // Must come before loadData, which takes its body from bodyOf and would otherwise send the old
  // filter again.
  bodyOf(room) = body;
  loadData(room);
}
