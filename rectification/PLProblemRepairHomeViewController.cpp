/*
 * Runs the rectification home screen: three tabs over a horizontal pager of three order lists,
 * with the batch name and a filter button in the navigation bar. Batch choice, filter result and
 * paging all write into one shared request model, and getOrderListDataWithType then asks the
 * server for the summary of one tab. An accepted answer goes through showSummary, which updates
 * title, counts and rows and hands the batch id to the pages. A change that makes old rows invalid
 * first raises summaryGeneration_, so answers still under way are dropped when they arrive. The
 * tab index 0 to 2 is the common key: it selects the label, page number, row list, page and the
 * entry in kRepairHomeTabs.
 */
#include "rectification/PLProblemRepairHomeViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLHouseHomeTableView.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "rectification/PLChooseBactchViewController.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemBatchRecheckViewController.h"
#include "rectification/PLProblemPastDetailViewController.h"
#include "rectification/PLProblemRecheckDetaiViewController.h"
#include "rectification/PLProblemRepairDetailViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRepairHomeIdentifier = "PLProblemRepairHomeViewController";
constexpr const char* kRepairHomeSendOrderIdentifier = "PLProblemSendOrderViewController";
// Shown as the title when a batch has no name. It differs from the localized placeholder, which
// showSummary compares with batchName to tell whether a real name is already known.
constexpr const char* kRepairHomeNoBatch = "请选择批次";

ui::RegisterScene<PLProblemRepairHomeViewController> PLProblemRepairHomeViewControllerScene(
    "Main", kRepairHomeIdentifier);
// The dispatch list opened by the segue "sendOrderVC".
ui::RegisterScene<PLProblemSendOrderViewController> PLProblemRepairHomeSendOrderScene(
    "Main", kRepairHomeSendOrderIdentifier);
// The segue name has to equal the one in the last entry of kRepairHomeTabs, because
// tableViewDidSelectWithType performs the segue by that string.
ui::RegisterSegue PLProblemRepairHomePassSegue("Main", kRepairHomeIdentifier, "passDetailVC",
                                               "PLProblemPastDetailViewController");
ui::RegisterSegue PLProblemRepairHomeSendOrderSegue("Main", kRepairHomeIdentifier, "sendOrderVC",
                                                    kRepairHomeSendOrderIdentifier);

// What differs between the tabs. The two formats take different arguments: summaryFormat puts in
// the count as the text the server sent, pageFormat takes a long reported by a page. Swapping them
// would pass the wrong argument type to os::format.
struct RepairHomeTab {
  const char* countKey;
  const char* summaryFormat;
  const char* pageFormat;
  const char* segue;
};
// Indexed by tab, so the order must stay that of the labels and pages. The status sent to the
// server is the index plus one: 0 becomes "1", 2 becomes "3".
constexpr RepairHomeTab kRepairHomeTabs[] = {
    {"notCorrectedProblemNum", "待整改\n(%@)", "待整改\n(%ld)", "repairDetailVC"},
    {"isTheRectificationProblemNum", "待复验\n(%@)", "待复验\n(%ld)", "recheckDetailVC"},
    {"hasTheRectificationProblemNum", "已通过\n(%@)", "已通过\n(%ld)", "passDetailVC"},
};

// The width of one page. Page layout, tab jumps and the offset-to-index division all use this
// value and must agree on it.
double repairHomeScreenWidth() {
  return ui::Screen::main().bounds().width();
}

// Gives an empty string when nobody is logged in or the user has no company code, so callers can
// compare and store it without a null check.
std::string repairHomeUserCompany() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->companyCode().value_or("") : "";
}

// Joins the ids with commas for the request. Null items are skipped, but an item without an id
// still adds its comma: "7", no id and "9" give "7,,9".
std::string repairHomeIds(const PLProblemSiftResult::Items& items, bool builders) {
  std::string out;
  for (const auto& item : items) {
    if (!item) continue;
    out += (builders ? item->builderId : item->productId).value_or("") + ",";
  }
  // Each item leaves a trailing comma, so the last one is cut off. The check matters for an empty
  // list, where pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace

// Turns the two type fields of a summary into the word shown in the title's brackets. A value of
// "1" in either field is tested first and wins: recordType "2" with batchType "1" gives "工开".
// Missing fields and other values end in "交付".
std::string PLProblemRepairHomeViewController::typeWord(const os::Value& result) {
  auto text = [&](const char* key) {
    return result.is_object() && result.contains(key) ? os::stringValue(result[key]).value_or("")
                                                      : std::string();
  };
  const std::string record = text("recordType"), batch = text("batchType");
  if (record == "1" || batch == "1") return "工开";
  if (record == "2" || batch == "2") return "模拟验收";
  return "交付";
}

PLProblemRepairHomeViewController::PLProblemRepairHomeViewController() = default;
PLProblemRepairHomeViewController::~PLProblemRepairHomeViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineCommonRequestModel>&
PLProblemRepairHomeViewController::requestModel() {
  // Created on first use and then kept, so batch and filter values set by one action stay in force
  // for later requests until chooseBatch or applySift changes them. Account and permission are
  // read once, at creation.
  if (!requestModel_) {
    requestModel_ = PLOnlineCommonRequestModel::model();
    requestModel_->isPage = true;
    requestModel_->accountId = PLOnlineRole::accountId();
    requestModel_->permission = PLOnlineRole::requestCode();
  }
  return requestModel_;
}

std::shared_ptr<PLOnlineHandle>& PLProblemRepairHomeViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

// ---- building the view ----

void PLProblemRepairHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The order of these steps matters. configUI styles the views buildScene creates, restoreBatch
  // writes into the title label configUI creates, and the first request must come after
  // restoreBatch to carry the remembered batch id.
  buildScene();
  configUI();
  restoreBatch();
  getOrderListDataWithType(selectedMenu_, true, true);
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  for (const char* name :
       {kNeedRefreshNotification, kFinishedRecheckNotification, kUpdateSendOrderNotification}) {
    // The callback holds the controller weakly, so a notification that arrives after the screen is
    // gone does nothing.
    observers_.observe(name, [weak](const os::Notification&) {
      if (auto self = weak.lock()) self->needToRefreshData();
    });
  }
}

void PLProblemRepairHomeViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  // If the bar is still hidden when this screen appears, the batch title and the filter button,
  // which both sit in it, could not be reached.
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, true);
}

// The scene's own views: the tab bar with its underline over the pager.
void PLProblemRepairHomeViewController::buildScene() {
  auto root = plView();
  root->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  shadowView_ = std::make_shared<ui::View>();
  shadowView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  root->addSubview(shadowView_);
  shadowView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*root);
    make.height().equalTo(kTabBarHeight);
  });
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  std::shared_ptr<ui::View> left;
  const char* names[] = {"待整改", "待复验", "已通过"};
  for (long i = 0; i < 3; ++i) {
    auto label = std::make_shared<ui::Label>();
    label->setText(names[i]);
    label->setNumberOfLines(0);
    label->setTextAlignment(ui::TextAlignment::Center);
    label->setFont(PLFontNamed("PingFangSC-Regular", 14));
    label->setTextColor(PLColorFromHex("#C8C8C8"));
    shadowView_->addSubview(label);
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().bottom().equalTo(*shadowView_);
      make.width().equalTo(*shadowView_).multipliedBy(1.0 / 3);
      if (left)
        make.left().equalTo(left->rightAnchor());
      else
        make.left().equalTo(*shadowView_);
    });
    // The label only shows text; a button of the same size lies over it and takes the tap. It is
    // added after the label so that it is on top. Its tag is 10 plus the tab index, which btnClick
    // subtracts again.
    auto target = ui::Button::make();
    target->setTag(10 + i);
    target->addAction(
        [weak, i](ui::Control&) {
          if (auto self = weak.lock()) self->btnClick(10 + i);
        },
        ui::TouchUpInside);
    shadowView_->addSubview(target);
    target->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*label); });
    (i == 0 ? repairLabel_ : i == 1 ? recheckLabel_ : passLabel_) = label;
    // The next label hangs on the right edge of this one, so the three thirds line up without
    // computed offsets.
    left = label;
  }
  indexView_ = std::make_shared<ui::View>();
  indexView_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  shadowView_->addSubview(indexView_);
  indexView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(*shadowView_);
    make.size().equalTo(ui::Size{20, 3});
  });
  // The underline is tied to the centre of the first label for good. Moving it to another tab
  // means changing the constant of this constraint, which is therefore a distance from the first
  // label and not a position on the screen.
  indexToRepairLabelCenterXConst_ =
      indexView_->centerXAnchor().equalTo(repairLabel_->centerXAnchor());
  indexToRepairLabelCenterXConst_->setActive(true);

  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setPagingEnabled(true);
  scrollView_->setBounces(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  root->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(shadowView_->bottomAnchor());
    make.left().right().bottom().equalTo(*root);
  });
}

void PLProblemRepairHomeViewController::configUI() {
  // The placeholder marks the batch name as not yet known. showSummary takes over a name from the
  // server as long as this text is still there.
  batchModel_->batchName = PLLocalizedText("pl_common_toChooseAItem");
  if (!batchTitleView_) {
    batchTitleView_ = std::make_shared<ui::View>(ui::Rect(0, 0, 14, 22.5));
    titleLb_ = std::make_shared<ui::Label>();
    titleLb_->setTextAlignment(ui::TextAlignment::Center);
    titleLb_->setFont(PLFontNamed("PingFangSC-Regular", 16));
    titleLb_->setTextColor(PLColorFromHex("#000000"));
    batchTitleView_->addSubview(titleLb_);
    arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
    batchTitleView_->addSubview(arrowImgView_);
    auto weak = weakSelf<PLProblemRepairHomeViewController>();
    batchTitleView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->selectBatchTap();
        }));
    setTitleText(batchModel_->batchName.value_or(""), true);
  }
  navigationItem().setTitleView(batchTitleView_);

  rightButton_ = ui::Button::make();
  rightButton_->setFrame(ui::Rect(0, 0, 44, 44));
  setFilterValued(false);
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  rightButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->problemListSiftClick();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));

  // Page numbers start at 1, one for each tab.
  pageNos_ = {1, 1, 1};
  shadowView_->layer().setShadowColor(PLColorFromHex("#00BA91"));
  shadowView_->layer().setShadowOffset(ui::Size{0, 5});
  shadowView_->layer().setShadowOpacity(0.02);
  scrollView_->setDelegate(weakSelf<PLProblemRepairHomeViewController>());
  selectedMenu_ = 0;
  repairLabel_->setTextColor(PLColorFromHex("#000000"));

  const double width = repairHomeScreenWidth();
  for (std::int64_t i = 0; i < 3; ++i) {
    auto page = std::dynamic_pointer_cast<PLProblemSendOrderViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("OnlineSendOrder"));
    page->delegate = weakSelf<PLProblemRepairHomeViewController>();
    // Status "1" to "3" for pages 0 to 2. updateTitleNumText turns the same strings back into a
    // tab index.
    page->status = std::to_string(i + 1);
    // The conditional operator binds weaker than ||, so this reads as (AP02 or AP07) ? 0 : 1. The
    // second page looks at AP01 instead, and the third gets 1 whatever the role.
    if (i == 0)
      page->vcType = PLOnlineRole::has("AP02") || PLOnlineRole::has("AP07") ? 0 : 1;
    else if (i == 1)
      page->vcType = PLOnlineRole::has("AP01") ? 0 : 1;
    else
      page->vcType = 1;
    // Child controllers are added in the order the UI framework expects: first the parent link,
    // then the view, then didMoveToParentViewController.
    addChildViewController(page);
    auto pageView = page->view();
    scrollView_->addSubview(pageView);
    pageView->makeConstraints([&](ui::ConstraintMaker& make) {
      // The offsets on both sides also give the scroll view its content width. On a 375 wide
      // screen page 1 has 375 before it, is 375 wide and has 375 after it, so the content is 1125
      // wide, which is three pages.
      make.left().equalTo(*scrollView_).offset(static_cast<double>(i) * width);
      make.top().bottom().width().height().equalTo(*scrollView_);
      make.right().equalTo(*scrollView_).offset(-static_cast<double>(2 - i) * width);
    });
    page->didMoveToParentViewController(this);
    pages_.push_back(page);
  }
}

// Sizes the title view by hand to fit its text, with 14 points kept for the arrow. A text 100 wide
// gives a view of 114, a label of 100 and an arrow from 105 to 114. When capped, the view is at
// most the screen width less 120, so 255 on a 375 wide screen.
void PLProblemRepairHomeViewController::setTitleText(const std::string& text, bool capped) {
  titleLb_->setText(text);
  double width =
      PLString::calculateWidthWithText(text, PLFontNamed("PingFangSC-Regular", 16), 22.5) + 14;
  if (capped) width = std::min(width, repairHomeScreenWidth() - 120);
  batchTitleView_->setFrame(ui::Rect(0, 0, width, 22.5));
  titleLb_->setFrame(ui::Rect(0, 0, width - 14, 22.5));
  arrowImgView_->setFrame(ui::Rect(width - 9, (22.5 - 6.5) / 2, 9, 6.5));
}

// The same image is set for both states, so the icon does not change while it is pressed. It needs
// rightButton_ to exist, which is why configUI creates the button first.
void PLProblemRepairHomeViewController::setFilterValued(bool valued) {
  auto image = ui::Image::named(valued ? "mission_filter_valued" : "mission_filter");
  rightButton_->setImage(image, ui::StateNormal);
  rightButton_->setImage(image, ui::StateHighlighted);
}

// The account's remembered batch, unless it belongs to another organisation.
void PLProblemRepairHomeViewController::restoreBatch() {
  // One stored object holds an entry per account id. A missing or malformed entry leaves the
  // screen as it is, without a batch id in the request.
  const os::Value all = os::UserDefaults::standard().objectForKey(kRememberedBatchKey);
  const std::string account = PLOnlineRole::accountId();
  if (!all.is_object() || !all.contains(account)) return;
  const os::Value& entry = all[account];
  if (!entry.is_object() || !entry.contains("companyCode")) return;
  if (os::stringValue(entry["companyCode"]).value_or("") != repairHomeUserCompany()) return;
  // The id goes into the request model alone. batchModel_ receives its id from the server's answer
  // in showSummary, so actions that check batchModel_ for zero wait for that answer.
  requestModel()->batchId = os::integerValue(os::member(entry, "batchId"));
  setTitleText(os::stringOr(os::member(entry, "batchTitle")), true);
}

// ---- summaries ----

void PLProblemRepairHomeViewController::getOrderListDataWithType(std::int64_t tab, bool animation,
                                                                 bool firstRequest) {
  OS_ASSERT_MAIN_THREAD();
  auto& model = requestModel();
  // at() throws for a tab outside 0 to 2, so callers must pass a valid index.
  model->pageNo = pageNos_.at(static_cast<size_t>(tab));
  model->status = os::format("%ld", static_cast<long>(tab + 1));
  const std::uint64_t request = ++requestCount_;
  if (animation) {
    // Remembers which request showed the indicator last. With requests 4 and 5 both animated, the
    // answer to 4 leaves the indicator up and the answer to 5 removes it.
    indicatorRequest_ = request;
    // The batch and the filter cannot be changed while the indicator is up. Both controls are
    // enabled again in the answer handler, for success as well as failure.
    batchTitleView_->setUserInteractionEnabled(false);
    rightButton_->setUserInteractionEnabled(false);
    PLLoading::showLoadingHUD(std::string(), 1);
    // The backdrop starts below the navigation bar, and below the tabs after the first summary.
    auto back = PLLoading::sharedInstance().backView();
    auto window = view()->window();
    if (back && window && back->superview()) {
      const ui::EdgeInsets insets = window->safeAreaInsets();
      // True when the window, less its safe-area insets, is as high as the screen, which for a
      // full-screen window means that there are no insets to add to the offset.
      const bool whole = window->bounds().height() - insets.top - insets.bottom ==
                         ui::Screen::main().bounds().height();
      const double top = (whole ? 64 : 44) + (firstRequest ? 0 : kTabBarHeight);
      back->remakeConstraints([&](ui::ConstraintMaker& make) {
        make.top().equalTo(window->safeAreaLayoutGuide()).offset(top);
        make.left().right().bottom().equalTo(window->safeAreaLayoutGuide());
      });
    }
  }
  model->pageSize = kPageSize;
  // Captured when the request is sent. A later reset raises the member, and the mismatch tells the
  // answer that it is out of date.
  const std::uint64_t generation = summaryGeneration_;
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  // Step one of every answer: the controls come back and the indicator goes, unless a newer
  // request showed it. Then the answer counts only while no reset superseded it.
  auto current = [weak, generation, request,
                  animation]() -> std::shared_ptr<PLProblemRepairHomeViewController> {
    auto self = weak.lock();
    if (!self) return nullptr;
    // Once this controller has been popped, its answer no longer touches the controls or the
    // shared indicator, which another screen may be using by then.
    if (animation && !self->hasPopViewController()) {
      self->batchTitleView_->setUserInteractionEnabled(true);
      self->rightButton_->setUserInteractionEnabled(true);
      if (self->indicatorRequest_ == request) {
        self->indicatorRequest_ = 0;
        PLLoading::dismissLoadingHUD();
      }
    }
    // Comes after the controls are restored on purpose: a superseded answer must still free them,
    // though its rows or error text are dropped.
    if (self->summaryGeneration_ != generation) return nullptr;
    return self;
  };
  handle()->fetchProblemOnlineGetOrderInfoDataByModel(
      model,
      [current, tab](const os::Value& result) {
        if (auto self = current()) self->showSummary(tab, result);
      },
      [current](const std::optional<std::string>& message) {
        // current() is needed here for its side effects too, since a failed request would
        // otherwise leave the title and filter button disabled.
        if (!current()) return;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLProblemRepairHomeViewController::showSummary(std::int64_t tab, const os::Value& result) {
  if (!result.is_object()) return;
  // "1" marks the tab as loaded, so selecting it again sends no request until resetSummaries sets
  // the flag back to "0".
  flagDic_[std::to_string(tab)] = "1";
  const std::string placeholder = PLLocalizedText("pl_common_toChooseAItem");
  // The server's name is taken only while the placeholder is in place. A name the user chose is
  // therefore not overwritten by a later summary.
  if (result.contains("batchName") && batchModel_->batchName.value_or("") == placeholder) {
    const std::string name = os::stringOr(result["batchName"]);
    batchModel_->batchName = name.empty() ? placeholder : name;
    if (!name.empty()) {
      setTitleText(os::format("[%@] %@", typeWord(result).c_str(), name.c_str()), true);
    } else {
      // The placeholder is no title: without a restored one the user is asked to choose.
      const std::string shown = titleLb_->text();
      if (shown.empty() || shown == placeholder) setTitleText(kRepairHomeNoBatch, true);
    }
  }
  if (result.contains("batchId")) batchModel_->batchId = os::integerValue(result["batchId"]);
  if (result.contains("projectName")) projectName_ = os::stringValue(result["projectName"]);
  const os::Value& list = os::member(result, "orderList");
  // Gets the size of this answer, not of all rows so far, because the question is whether this
  // page was full.
  dealRefreshWithTpe(tab, list.is_array() ? list.size() : 0);
  ui::Label* labels[] = {repairLabel_.get(), recheckLabel_.get(), passLabel_.get()};
  for (size_t i = 0; i < 3; ++i) {
    const auto& t = kRepairHomeTabs[i];
    // A count missing from the answer leaves its label as it was. One answer can update all three
    // labels, whichever tab was asked for.
    if (!result.contains(t.countKey)) continue;
    labels[i]->setText(
        os::format(t.summaryFormat, os::stringValue(result[t.countKey]).value_or("").c_str()));
  }
  // Must be cleared before refreshContentViewDataWithType, which hands the batch id to the pages
  // only while this is false.
  alreadyLoad_ = false;
  if (list.is_array()) {
    auto rows = PLFetchCommonModel::fromArray(list);
    auto& target = orderLists_.at(static_cast<size_t>(tab));
    // Appends, because page 2 and later continue the list. Whoever wants a fresh list has to clear
    // orderLists_ before asking.
    target.insert(target.end(), rows.begin(), rows.end());
  }
  refreshContentViewDataWithType(tab);
  rememberBatchIfNew();
}

// Stores the batch only for an account that has no entry yet. An existing entry, even one for
// another company, stays until chooseBatch replaces it.
void PLProblemRepairHomeViewController::rememberBatchIfNew() {
  auto& defaults = os::UserDefaults::standard();
  os::Value all = defaults.objectForKey(kRememberedBatchKey);
  if (!all.is_object()) all = os::Value::object();
  const std::string account = PLOnlineRole::accountId();
  if (all.contains(account)) return;
  all[account] = os::Value{{"batchId", batchModel_->batchId},
                           {"batchTitle", titleLb_->text()},
                           {"companyCode", repairHomeUserCompany()}};
  defaults.setObject(kRememberedBatchKey, all);
}

void PLProblemRepairHomeViewController::dealRefreshWithTpe(std::int64_t tab, size_t received) {
  const auto& subviews = scrollView_->subviews();
  if (tab < 0 || static_cast<size_t>(tab) >= subviews.size()) return;
  auto* list = dynamic_cast<PLHouseHomeTableView*>(subviews[static_cast<size_t>(tab)].get());
  if (!list) return;
  auto table = list->tableView();
  if (auto* header = table->mj_header(); header && header->isRefreshing()) header->endRefreshing();
  if (auto* footer = table->mj_footer(); footer && footer->isRefreshing()) footer->endRefreshing();
  // A full page means that more rows may follow, so the list gets a footer that loads them. A
  // shorter page, or an empty one, is the last and the footer is removed.
  if (static_cast<std::int64_t>(received) == kPageSize) {
    auto weak = weakSelf<PLProblemRepairHomeViewController>();
    table->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
      if (auto self = weak.lock()) self->loadMoreData();
    }));
  } else {
    table->setMj_footer(nullptr);
  }
}

void PLProblemRepairHomeViewController::refreshContentViewDataWithType(std::int64_t tab) {
  for (const auto& subview : scrollView_->subviews()) {
    auto* list = dynamic_cast<PLHouseHomeTableView*>(subview.get());
    if (!list || list->type != tab) continue;
    list->orderList = orderLists_.at(static_cast<size_t>(tab));
    list->tableView()->reloadData();
  }
  if (alreadyLoad_) return;
  // Passes the batch id from the latest summary to every page, so the pages follow the batch shown
  // in the title.
  for (const auto& page : pages_) page->setBatchId(batchModel_->batchId);
  alreadyLoad_ = true;
}

void PLProblemRepairHomeViewController::loadMoreData() {
  // The number is raised before the request, which reads it from pageNos_. The generation stays
  // the same, since the rows already loaded remain valid and the answer is appended to them.
  pageNos_.at(static_cast<size_t>(selectedMenu_)) += 1;
  getOrderListDataWithType(selectedMenu_, false, false);
}

// Discards what all tabs have loaded. It must run before the new request: that request captures
// the generation, and raising it afterwards would drop the new answer as well.
void PLProblemRepairHomeViewController::resetSummaries() {
  ++summaryGeneration_;
  for (auto& rows : orderLists_) rows.clear();
  pageNos_ = {1, 1, 1};
  // Tabs with an entry are marked as stale rather than fetched at once. setBarChangeWithIndex
  // loads each of them when it is next selected.
  for (auto& [tab, flag] : flagDic_) flag = "0";
}

void PLProblemRepairHomeViewController::needToRefreshData() {
  resetSummaries();
  // Asks without the indicator, so the user can go on working while the selected tab is refreshed.
  getOrderListDataWithType(selectedMenu_, false, false);
}

void PLProblemRepairHomeViewController::updateTitleNumText(const std::optional<std::string>& status,
                                                           std::int64_t problemSum) {
  // Any status other than "1" or "2", including none at all, counts for the passed tab.
  const size_t tab = status == "1" ? 0 : status == "2" ? 1 : 2;
  ui::Label* labels[] = {repairLabel_.get(), recheckLabel_.get(), passLabel_.get()};
  labels[tab]->setText(os::format(kRepairHomeTabs[tab].pageFormat, static_cast<long>(problemSum)));
}

// ---- reactions ----

void PLProblemRepairHomeViewController::selectBatchTap() {
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  // The chooser gets a copy, so nothing it does to its model changes the current batch before a
  // choice is made.
  auto current = std::make_shared<PLFetchCommonModel>(*batchModel_);
  auto chooser = PLChooseBactchViewController::initWithLastSelect(current, 0, [weak](const Row& b) {
    if (auto self = weak.lock()) self->chooseBatch(b);
  });
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLProblemRepairHomeViewController::chooseBatch(const Row& batch) {
  // Choosing the same batch again keeps the filter, the rows and the page numbers.
  if (!batch || batch->batchId == batchModel_->batchId) return;
  alreadyLoad_ = false;
  // Filter values such as buildings and rooms were picked within the old batch. All of them go,
  // along with the remembered filter choice and the icon's filled state, or the new batch would be
  // queried with the old batch's ids.
  lastSiftDic_.reset();
  auto& model = requestModel();
  model->responsibilityPartyIds.reset();
  model->buildingIds.reset();
  model->posProductionIds.reset();
  model->buildingId.reset();
  model->unitName.reset();
  model->floorNo.reset();
  model->roomNums.reset();
  setFilterValued(false);
  batchModel_ = batch;
  const std::string name = batch->batchName.value_or("");
  const std::string title =
      name.empty()
          ? std::string(kRepairHomeNoBatch)
          : os::format("[%@] %@", PLFetchCommonModel::recordTypeText(batch->recordType).c_str(),
                       name.c_str());
  auto& defaults = os::UserDefaults::standard();
  os::Value all = defaults.objectForKey(kRememberedBatchKey);
  if (!all.is_object()) all = os::Value::object();
  all[PLOnlineRole::accountId()] = os::Value{
      {"batchId", batch->batchId}, {"batchTitle", name}, {"companyCode", repairHomeUserCompany()}};
  // Unlike rememberBatchIfNew, this replaces the account's entry, so the last explicit choice is
  // the one restored when the screen opens again.
  defaults.setObject(kRememberedBatchKey, all);
  setTitleText(title, false);
  model->batchId = batch->batchId;
  resetSummaries();
  getOrderListDataWithType(selectedMenu_, true, true);
}

void PLProblemRepairHomeViewController::problemListSiftClick() {
  // An id of 0 stands for no batch. The filter screen is given this id, so it is not opened
  // without one.
  if (batchModel_->batchId == 0) {
    PLToast::shareInstance().showMessage("批次信息不能为空");
    return;
  }
  auto weak = weakSelf<PLProblemRepairHomeViewController>();
  auto sift = PLHouseProblemRepairSiftViewController::initWithLastSiftConditions(
      lastSiftDic_, [weak](const PLProblemSiftResult& result) {
        if (auto self = weak.lock()) self->applySift(result);
      });
  sift->batchId = batchModel_->batchId;
  sift->project_name = projectName_;
  if (auto* nav = navigationController()) nav->pushViewController(sift, true);
}

void PLProblemRepairHomeViewController::applySift(const PLProblemSiftResult& result) {
  // Kept so that the filter screen can open next time with these conditions.
  lastSiftDic_ = result;
  auto& model = requestModel();
  const auto& floor = result.buildingArray;
  // A result without a floor choice clears building, unit and floor, so an earlier choice does not
  // linger in the shared model.
  model->buildingId = floor ? floor->buildingId : std::nullopt;
  model->unitName = floor ? floor->unitName : std::nullopt;
  model->floorNo = floor ? floor->floorNo : std::nullopt;
  model->roomNums.reset();
  if (floor && !floor->roomNums.empty()) {
    std::string joined;
    // The comma goes before every room but the first: "101" and "102" become "101,102".
    for (const auto& room : floor->roomNums) joined += (joined.empty() ? "" : ",") + room;
    model->roomNums = joined;
  }
  const std::string parts = repairHomeIds(result.productionArray, false);
  const std::string builders = repairHomeIds(result.coorperaterArray, true);
  // An empty id list is stored as no value rather than an empty string, which keeps "no filter"
  // distinct from a filter with empty text.
  model->posProductionIds = parts.empty() ? std::nullopt : std::optional<std::string>(parts);
  model->responsibilityPartyIds =
      builders.empty() ? std::nullopt : std::optional<std::string>(builders);
  setFilterValued(model->buildingId.has_value() || !result.productionArray.empty() ||
                  !result.coorperaterArray.empty());
  resetSummaries();
  getOrderListDataWithType(selectedMenu_, true, false);
}

void PLProblemRepairHomeViewController::btnClick(long tag) {
  // A tap on the current tab does nothing; in particular it does not reload.
  if (tag == selectedMenu_ + 10) return;
  selectedMenu_ = tag - 10;
  const ui::Point offset = scrollView_->contentOffset();
  scrollView_->setContentOffset(
      ui::Point{static_cast<double>(selectedMenu_) * repairHomeScreenWidth(), offset.y}, false);
  // The jump above is not animated, so the tab change is completed here and not left to
  // scrollViewDidEndDecelerating, which handles swipes.
  setBarChangeWithIndex(selectedMenu_);
  const double c0 = repairLabel_->center().x;
  const double c = selectedMenu_ == 0   ? c0
                   : selectedMenu_ == 1 ? recheckLabel_->center().x
                                        : passLabel_->center().x;
  // The constant is the distance from the first label. With label centres at 62.5, 187.5 and
  // 312.5, the third tab gives 250.
  indexToRepairLabelCenterXConst_->setConstant(c - c0);
}

void PLProblemRepairHomeViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get()) return;
  const double x = scrollView.contentOffset().x;
  const double w = repairHomeScreenWidth();
  const double c0 = repairLabel_->center().x, c1 = recheckLabel_->center().x,
               c2 = passLabel_->center().x;
  // Moves the underline along with the finger, in two straight pieces that meet at the second
  // label. With pages 375 wide and label centres at 62.5, 187.5 and 312.5, an offset of 187.5
  // gives 62.5 and an offset of 562.5 gives 187.5, each halfway between two labels.
  indexToRepairLabelCenterXConst_->setConstant(x <= w ? x * (c1 - c0) / w
                                                      : (c2 - c1) * (x - w) / w + (c1 - c0));
}

void PLProblemRepairHomeViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get()) return;
  // The pager has come to rest on a page, so the division gives its index: 750 on a 375 wide
  // screen is 2.
  selectedMenu_ = static_cast<std::int64_t>(scrollView.contentOffset().x / repairHomeScreenWidth());
  setBarChangeWithIndex(selectedMenu_);
}

void PLProblemRepairHomeViewController::setBarChangeWithIndex(std::int64_t index) {
  ui::Label* labels[] = {repairLabel_.get(), recheckLabel_.get(), passLabel_.get()};
  for (std::int64_t i = 0; i < 3; ++i)
    labels[i]->setTextColor(PLColorFromHex(i == index ? "#000000" : "#C8C8C8"));
  // Loads a tab only if a reset marked it "0". A tab without an entry gets an empty one here
  // through operator[], which sends no request now but is turned into "0" by the next reset.
  if (flagDic_[std::to_string(index)] == "0") getOrderListDataWithType(index, true, false);
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(pages_.size()); ++i) {
    if (i == index)
      pages_[static_cast<size_t>(i)]->setSelectVC(true);
    else
      pages_[static_cast<size_t>(i)]->setOtherVC(true);
  }
}

// ---- callbacks of a house-inspection list view ----

void PLProblemRepairHomeViewController::tableViewDidSelectWithType(std::int64_t tab,
                                                                   std::int64_t index) {
  if (tab < 0 || tab > 2) return;
  const auto& rows = orderLists_[static_cast<size_t>(tab)];
  // resetSummaries empties the rows without redrawing the lists, so a tapped index can lie past
  // the end until the new answer arrives.
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
  // The row travels as the segue's sender, and prepareForSegue casts it back to fill the detail
  // screen. It is a bare pointer; orderLists_ keeps the row alive meanwhile.
  performSegueWithIdentifier(kRepairHomeTabs[tab].segue, rows[static_cast<size_t>(index)].get());
}

void PLProblemRepairHomeViewController::bottomButtonClickWithTag(std::int64_t tag) {
  if (batchModel_->batchId == 0) {
    PLToast::shareInstance().showMessage("批次id为空");
    return;
  }
  if (tag == 100) {
    auto list = std::dynamic_pointer_cast<PLProblemSendOrderViewController>(
        ui::Storyboard::storyboardWithName("HouseOnline")
            ->instantiateViewControllerWithIdentifier("OnlineSendOrder"));
    list->vcType = 1;
    list->batchName = batchModel_->batchName;
    if (auto* nav = navigationController()) nav->pushViewController(list, true);
    list->setBatchId(batchModel_->batchId);
    return;
  }
  // Neither segue has a row as sender. prepareForSegue fills both destinations from batchModel_,
  // which is why the batch id is checked first.
  performSegueWithIdentifier(tag == 101 ? "sendOrderVC" : "batchRecheckVC");
}

void PLProblemRepairHomeViewController::tableViewRefreshActionWithViewType(std::int64_t viewType,
                                                                           std::int64_t itemType) {
  if (viewType != 1 || itemType < 0 || itemType > 2) return;
  // The tab starts over, so what is still on its way for the old pages no longer counts.
  ++summaryGeneration_;
  pageNos_[static_cast<size_t>(itemType)] = 1;
  orderLists_[static_cast<size_t>(itemType)].clear();
  alreadyLoad_ = false;
  getOrderListDataWithType(selectedMenu_, false, false);
}

void PLProblemRepairHomeViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                        os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  // Null for segues without a row. The detail destinations below then return early and stay
  // unfilled, while the batch recheck and dispatch list do not need a row.
  auto* row = dynamic_cast<PLFetchCommonModel*>(sender);
  const auto destination = segue.destination();
  if (auto repair = std::dynamic_pointer_cast<PLProblemRepairDetailViewController>(destination)) {
    if (!row) return;
    repair->isActivateOrder = row->isActivateOrder;
    // "1" if a repair engineer is already named on the row, "0" if the id is missing or empty.
    repair->assignStatus = row->repairEngineerId.value_or("").empty() ? "0" : "1";
    repair->problemId = row->problemId;
    repair->approveStatus = row->deliverStatus;
    // The block is stored in the detail screen, so it holds this controller weakly and does
    // nothing if the home screen is gone by the time it runs.
    auto weak = weakSelf<PLProblemRepairHomeViewController>();
    repair->successBlock = [weak] {
      auto self = weak.lock();
      if (!self) return;
      self->orderLists_[0].clear();
      self->getOrderListDataWithType(self->selectedMenu_, false, false);
    };
  } else if (auto recheck =
                 std::dynamic_pointer_cast<PLProblemRecheckDetaiViewController>(destination)) {
    if (!row) return;
    recheck->isActivateOrder = row->isActivateOrder;
    recheck->problemId = row->problemId;
    recheck->batchId = batchModel_->batchId;
  } else if (auto past =
                 std::dynamic_pointer_cast<PLProblemPastDetailViewController>(destination)) {
    if (!row) return;
    past->isActivateOrder = row->isActivateOrder;
    past->problemId = row->problemId;
  } else if (auto batchRecheck =
                 std::dynamic_pointer_cast<PLProblemBatchRecheckViewController>(destination)) {
    batchRecheck->batchId = batchModel_->batchId;
    batchRecheck->batchName = batchModel_->batchName;
    batchRecheck->project_name =
        projectName_.value_or("").empty() ? std::string("无") : *projectName_;
  } else if (auto list = std::dynamic_pointer_cast<PLProblemSendOrderViewController>(destination)) {
    // The dispatch list opened by segue gets 0, whereas bottomButtonClickWithTag opens the same
    // class with 1 for tag 100.
    list->vcType = 0;
    list->batchName = batchModel_->batchName;
    list->setBatchId(batchModel_->batchId);
  }
}
