/*
 * Shows the messages page by page and opens the detail screen that fits a message's type. A reload
 * resets currentPage_, the kept row heights and the footer, and supersedes older requests before
 * it asks for page 1; loadMore only raises the page number. Both end in listLoaded or listFailed,
 * which settle the loading display and the refresh controls. Tapping an unread message first
 * reports it as read and opens it only after that succeeded. The badge and unReadMessageCount_ are
 * lowered along that path, so they must be changed together.
 */
#include "workbench/PLMessageCenterListViewController.h"

#include <algorithm>

#include "foundation/device/PLPushServiceManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "order_centre/PLOrderCenterIncomeApproveResultViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"
#include "workbench/PLChangeNotificationViewController.h"
#include "workbench/home/PLMessageCenterListCell.h"

namespace {

os::RegisterClass<PLMessageCenterListViewController> PLMessageCenterListViewControllerRegistration(
    "PLMessageCenterListViewController");

constexpr const char* kCellIdentifier = "PLMessageCenterListCell";
constexpr const char* kTrailIdentifier = "trailCell";
constexpr int64_t kPageSize = 20;
constexpr double kTrailHeight = 94;

// A missing text counts as 0, which is neither the read status nor one of the message types
// handled specially.
int64_t codeOf(const std::optional<std::string>& text) {
  return text ? os::textIntegerValue(*text) : 0;
}

// The application badge and the push service's badge, always the same number, never below 0.
void setBadge(int64_t number) {
  PLPushServiceManager::sharedPushServiceManager().badgeChangeNumber(std::max<int64_t>(0, number));
}
void lowerBadgeBy(int64_t count) {
  // The floor in setBadge matters here: a badge of 3 lowered by 5 becomes 0, not -2.
  setBadge(ui::Application::shared().applicationIconBadgeNumber() - count);
}

// Gives nullptr when the storyboard is missing or its controller is of another type; openMessage
// then pushes nothing.
template <typename T>
std::shared_ptr<T> fromStoryboard(const std::string& name, const std::string& identifier) {
  auto board = ui::Storyboard::storyboardWithName(name);
  return board ? std::dynamic_pointer_cast<T>(
                     board->instantiateViewControllerWithIdentifier(identifier))
               : nullptr;
}

// The row under the last message: a mark between two lines over a note that only the last
// month's notices are listed. Built once, when the cell is made.
std::shared_ptr<ui::TableViewCell> makeTrailCell() {
  auto cell =
      std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kTrailIdentifier);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The positions are worked out once from the screen width and do not follow a later change of
  // it.
  const double w = PLScreenWidth();
  ui::View& content = cell->contentView();

  auto mark = std::make_shared<ui::ImageView>(ui::Image::named("mission_sendOrder_gy"));
  mark->setFrame(ui::Rect((w - 32) / 2, 10, 32, 32));
  content.addSubview(mark);
  for (double x : {15.0, w / 2 + 16}) {
    auto line = std::make_shared<ui::View>(ui::Rect(x, 26, w / 2 - 31, 0.5));
    line->setBackgroundColor(PLRGBColor(240, 240, 240));
    content.addSubview(line);
  }
  auto note = std::make_shared<ui::Label>();
  note->setFrame(ui::Rect((w - 132) / 2, mark->frame().maxY() + 5, 132, 16.5));
  note->setFont(PLRegularFont(12));
  note->setTextColor(PLRGBColor(153, 153, 153));
  note->setTextAlignment(ui::TextAlignment::Center);
  note->setText(PLLocalizedText("pl_home_message_bottom_tips"));
  content.addSubview(note);
  return cell;
}

}  // namespace

// Serves the list from the page's records. The reference to the page is not owning, so a Table
// must not be used after its page is gone.
class PLMessageCenterListViewController::Table : public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  explicit Table(PLMessageCenterListViewController& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    // One row is added for the closing note, but not to an empty list, where the empty state is
    // shown instead. With 20 messages there are 21 rows, and row 20 is the note.
    const int64_t count = list_.messageCount();
    return count == 0 ? 0 : count + 1;
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    // The closing cell is not registered with the list, so it is made by hand when none can be
    // reused. It needs no filling, as its content does not change.
    if (indexPath.row >= list_.messageCount()) {
      auto cell = tableView.dequeueReusableCellWithIdentifier(kTrailIdentifier);
      return cell ? cell : makeTrailCell();
    }
    // Relies on viewDidLoad having registered this class under the same identifier.
    auto cell = std::dynamic_pointer_cast<PLMessageCenterListCell>(
        tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    cell->setListModel(list_.msgCenterHandel_->messageAt(static_cast<size_t>(indexPath.row)));
    return cell;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    if (indexPath.row >= list_.messageCount()) return kTrailHeight;
    return list_.heightForMessageRow(indexPath.row);
  }

  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
    auto message = list_.msgCenterHandel_->messageAt(static_cast<size_t>(indexPath.row));
    if (!message) return;  // the closing row
    // Status 1 means already read, the value markReadAndOpen writes after a successful update. Any
    // other status, a missing one included, goes through the update first.
    if (codeOf(message->msgStatus) == 1)
      list_.openMessage(message);
    else
      list_.markReadAndOpen(message);
  }

 private:
  PLMessageCenterListViewController& list_;
};

PLMessageCenterListViewController::PLMessageCenterListViewController()
    : msgCenterHandel_(std::make_shared<PLMessageCenterHandel>()),
      table_(std::make_shared<Table>(*this)) {}

PLMessageCenterListViewController::~PLMessageCenterListViewController() = default;

// ---- building the view ----

void PLMessageCenterListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("消息中心");
  hiddenBackBtn();

  // The badge is only ever raised here: 2 with 5 unread becomes 5, while 7 with 5 unread stays 7.
  // unReadMessageCount_ has to be set before the view loads to count.
  if (ui::Application::shared().applicationIconBadgeNumber() < unReadMessageCount_)
    setBadge(unReadMessageCount_);

  // Shared by the button, header and footer blocks. The page owns those controls, so strong
  // pointers in their blocks would keep the page alive for good.
  std::weak_ptr<PLMessageCenterListViewController> weak =
      weakSelf<PLMessageCenterListViewController>();
  auto allRead = ui::Button::make(ui::ButtonType::Custom);
  allRead->setFrame(ui::Rect(0, 0, 70, 50));
  allRead->setTitle(PLLocalizedText("pl_home_message_have_read"), ui::StateNormal);
  allRead->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  allRead->titleLabel().setTextAlignment(ui::TextAlignment::Right);
  allRead->titleLabel().setFont(PLRegularFont(16));
  allRead->setTitleColor(PLThemeGreenColor(), ui::StateNormal);
  allRead->addAction(
      [weak](ui::Control&) {
        if (auto list = weak.lock()) list->allReadClick();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(allRead));

  auto root = view();
  mTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  mTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  mTableView_->setBackgroundColor(ui::Color::whiteColor());
  mTableView_->registerClass<PLMessageCenterListCell>(kCellIdentifier);
  mTableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto list = weak.lock()) list->loadDataRefreshing();
  }));
  mTableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackFooter>([weak] {
    if (auto list = weak.lock()) list->loadMore();
  }));
  // Set only after the cell class is registered, so the list cannot ask for a cell it does not
  // know.
  mTableView_->setDataSource(table_);
  mTableView_->setDelegate(table_);
  root->addSubview(mTableView_);
  mTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });
  // The empty state shows above the list.
  root->bringSubviewToFront(noContentView().get());

  // Goes up before the first request; listLoaded or listFailed takes it down again.
  PLLoading::showLoadingHUD(std::string(), 1);
  loadDataRefreshing();
}

void PLMessageCenterListViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

int64_t PLMessageCenterListViewController::messageCount() const {
  return static_cast<int64_t>(msgCenterHandel_->msgDataArrary().size());
}

// Measuring text is costly and the list asks often, so the result is kept under the row number.
// Rows added by a further page leave earlier numbers valid, but a reload gives the numbers to
// other messages, which is why loadDataRefreshing clears the store.
double PLMessageCenterListViewController::heightForMessageRow(int64_t row) {
  const std::string key = "cell" + std::to_string(row);
  if (auto kept = cellHeightDic_.find(key); kept != cellHeightDic_.end()) return kept->second;
  auto message = msgCenterHandel_->messageAt(static_cast<size_t>(row));
  const std::string text = message ? message->information.value_or("") : std::string();
  // The text wraps at the screen width less 50, and 131 covers the rest of a cell with its
  // approval line. A text 30 high gives 161 for type 1, 2 or 6, and 161 - 46 = 115 for the others.
  double height =
      PLString::calculateHeightWithText(text, PLRegularFont(12), PLScreenWidth() - 50) + 131;
  const int64_t type = message ? codeOf(message->msgType) : 0;
  // Only approval results carry the approval line.
  if (type != 1 && type != 2 && type != 6) height -= 46;
  cellHeightDic_[key] = height;
  return height;
}

// ---- reactions ----

void PLMessageCenterListViewController::openMessage(
    const std::shared_ptr<PLHomeMessageListModel>& message) {
  // Stays null when a storyboard screen cannot be made, and the check before the push then leaves
  // the user on the list. Types 1 and 2 come from a storyboard; type 6 and the default are built
  // directly.
  std::shared_ptr<ui::ViewController> target;
  switch (codeOf(message->msgType)) {
    case 1: {
      auto detail = fromStoryboard<PLMissionUnhandleADetailViewController>(
          "MissionDetail", "PLMissionUnhandleADetailViewController");
      if (detail) detail->setTaskID(message->orderId);
      target = detail;
      break;
    }
    case 2: {
      auto result = fromStoryboard<PLMissionProgressReportResultViewController>(
          "MissionDetail", "PLMissionProgressReportResultViewController");
      if (result) {
        result->setNavTitle(
            PLLocalizedText("pl_home_abnormal_shutdown_approval_details_nav_title"));
        // This screen needs both ids: the report's own and that of the order it belongs to.
        result->setReportId(message->progressReportId);
        result->setTaskId(message->orderId);
      }
      target = result;
      break;
    }
    case 6: {
      auto approval = std::make_shared<PLOrderCenterIncomeApproveResultViewController>();
      approval->setProgressId(message->progressReportId);
      target = approval;
      break;
    }
    default: {
      auto notification = std::make_shared<PLChangeNotificationViewController>();
      // The default screen gets the whole message, as it has no id to load by here.
      notification->setDetailModel(message);
      target = notification;
      break;
    }
  }
  if (auto* nav = navigationController(); nav && target) nav->pushViewController(target, true);
}

void PLMessageCenterListViewController::markReadAndOpen(
    const std::shared_ptr<PLHomeMessageListModel>& message) {
  // One update runs at a time: while a ticket is out, begin gives nothing and further taps are
  // ignored, so a double tap cannot lower the badge twice or open two screens. Both answer blocks
  // must call done, or the list would stop reacting to unread messages.
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto body = PLUpdateMessageStatusRequestModel::model();
  body->id = std::to_string(message->Id.value_or(0));
  std::weak_ptr<PLMessageCenterListViewController> weak =
      weakSelf<PLMessageCenterListViewController>();
  PLMessageCenterHandel::updateMessageCenterStatus(
      body,
      [weak, message, ticket] {
        // Released before the page is looked up, so the ticket is given back even when the page
        // has gone.
        ticket->done();
        auto list = weak.lock();
        if (!list) return;
        // Guarded so that the count stays at 0 or above even if more messages are read than it
        // announced.
        if (list->unReadMessageCount_ > 0) --list->unReadMessageCount_;
        lowerBadgeBy(1);
        // Changes the record already held, so the next tap on it opens directly without another
        // request.
        message->msgStatus = "1";
        // The list may have been reloaded meanwhile: the row is found by its record.
        const auto& all = list->msgCenterHandel_->msgDataArrary();
        // Compares pointers, not ids. A reload builds new records, so after one the message is not
        // found and no row is redrawn, but it is still opened below.
        const auto at = std::find(all.begin(), all.end(), message);
        if (at != all.end() && list->mTableView_)
          list->mTableView_->reloadRowsAtIndexPaths(
              {ui::IndexPath::forRow(static_cast<int64_t>(at - all.begin()), 0)},
              ui::TableViewRowAnimation::None);
        list->openMessage(message);
      },
      [ticket](const std::optional<std::string>& text) {
        // After a failure the message stays unread and is not opened; tapping it again repeats the
        // update.
        ticket->done();
        PLToast::shareInstance().showMessage(text.value_or(""));
      });
}

void PLMessageCenterListViewController::allReadClick() {
  OS_ASSERT_MAIN_THREAD();
  if (msgCenterHandel_->msgDataArrary().empty()) return;
  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLMessageCenterListViewController> weak =
      weakSelf<PLMessageCenterListViewController>();
  // The body is sent without an id being set, which is what sets this call apart from the update
  // of a single message.
  PLMessageCenterHandel::updateMessageCenterStatus(
      PLUpdateMessageStatusRequestModel::model(),
      [weak] {
        auto list = weak.lock();
        if (!list) return;
        if (list->unReadMessageCount_ > 0) lowerBadgeBy(list->unReadMessageCount_);
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(PLLocalizedText("pl_home_message_have_read"));
        // The rows still hold their old status, so the list is fetched again from page 1 instead
        // of being changed in place.
        list->loadDataRefreshing();
      },
      [](const std::optional<std::string>& text) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(text.value_or(""));
      });
}

// ---- requests ----

void PLMessageCenterListViewController::loadDataRefreshing() {
  OS_ASSERT_MAIN_THREAD();
  // These resets come before the request because sendListRequest reads currentPage_. The footer is
  // reset too, since an earlier short page may have switched it to its no-more-data state.
  currentPage_ = 1;
  cellHeightDic_.clear();
  if (mTableView_ && mTableView_->mj_footer()) mTableView_->mj_footer()->resetNoMoreData();
  // An older page answering after this one would bring back rows of the list being replaced.
  msgCenterHandel_->supersedeListRequests();
  // Must follow supersedeListRequests: a request sent before it would carry the old generation and
  // its own answer would be dropped.
  requestPageForList();
}

void PLMessageCenterListViewController::loadMore() {
  OS_ASSERT_MAIN_THREAD();
  // Raised before sending and taken back by listFailed. If page 3 fails, the number returns to 2
  // and the next pull asks for page 3 again.
  ++currentPage_;
  requestPageForList();
}

void PLMessageCenterListViewController::requestPageForList() {
  std::weak_ptr<PLMessageCenterListViewController> weak =
      weakSelf<PLMessageCenterListViewController>();
  sendListRequest(
      [weak] {
        if (auto list = weak.lock()) list->listLoaded();
      },
      [weak](const std::optional<std::string>& message) {
        if (auto list = weak.lock()) list->listFailed(message);
      });
}

void PLMessageCenterListViewController::RefreshHomeData() {
  OS_ASSERT_MAIN_THREAD();
  // Passes no blocks, so a failure shows no toast; the handel tests both blocks before calling
  // them.
  sendListRequest(nullptr, nullptr);
}

void PLMessageCenterListViewController::sendListRequest(PLMessageCenterHandel::Success success,
                                                        PLMessageCenterHandel::Failed faild) {
  auto body = PLMessageCenterRequestModel::model();
  body->isPage = true;
  body->pageNo = currentPage_;
  auto user = PLSingleton::shareInstance().user();
  // The account id is sent as an empty string when nobody is signed in or the user has none.
  body->accountId = user && user->accountId ? *user->accountId : "";
  msgCenterHandel_->messageCenterRequest(body, std::move(success), std::move(faild));
}

void PLMessageCenterListViewController::listLoaded() {
  PLLoading::dismissLoadingHUD();
  if (!mTableView_) return;
  // Both controls are ended because this block does not know whether a pull at the top, one at the
  // bottom or the page itself started the load.
  if (auto* footer = mTableView_->mj_footer()) footer->endRefreshing();
  if (auto* header = mTableView_->mj_header()) header->endRefreshing();
  const int64_t count = messageCount();
  if (count == 0) {
    setHiddenNoContentView(false);
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    noContentView()->noContentRemark()->setText(
        PLLocalizedText("pl_home_message_no_message_content"));
  } else {
    setHiddenNoContentView(true);
  }
  // A total below full pages means the last page was short: 35 messages at page 2 is under 40, so
  // the footer stops. Exactly 40 leaves it active, and an empty page 3 then ends it, as 40 is
  // under 60. This comes after the plain endRefreshing above, so the no-more-data state is the one
  // that remains.
  if (count < currentPage_ * kPageSize)
    if (auto* footer = mTableView_->mj_footer()) footer->endRefreshingWithNoMoreData();
  mTableView_->reloadData();
}

void PLMessageCenterListViewController::listFailed(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
  // Undoes the step of loadMore. A superseded request does not get here, so it cannot lower the
  // number that a newer reload has set.
  --currentPage_;
  // The list must not stay in its refreshing state after a failure.
  if (mTableView_) {
    if (auto* footer = mTableView_->mj_footer()) footer->endRefreshing();
    if (auto* header = mTableView_->mj_header()) header->endRefreshing();
  }
  std::weak_ptr<PLMessageCenterListViewController> weak =
      weakSelf<PLMessageCenterListViewController>();
  setHiddenNoContentView(false);
  // Tapping the empty state starts over from page 1 rather than repeating the page that failed.
  noContentView()->setClicked([weak] {
    if (auto list = weak.lock()) list->loadDataRefreshing();
  });
}
