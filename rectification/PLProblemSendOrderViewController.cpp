/*
 * Shows problems as a paged list under a row of filter tabs and, when vcType is 0, offers to
 * select, share, assign and batch-process them. The filter handlers write their choice into the
 * shared request model and reload; requestPage sends that model and hands the answer to showRows
 * or showFailure. The selection lives in the rows' selectState, in selectProblemArray_ and in
 * isNeedAllSelect_, which also covers problems on pages not loaded yet, so the batch methods build
 * their request bodies in two ways. status and vcType have to be set before setBatchId, which
 * loads the view and starts the first load.
 */
#include "rectification/PLProblemSendOrderViewController.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "rectification/PLBatchRepairPopView.h"
#include "rectification/PLHouseProblemRepairHomeCell.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemPastDetailViewController.h"
#include "rectification/PLProblemRecheckDetaiViewController.h"
#include "rectification/PLProblemRepairDetailViewController.h"
#include "rectification/PLProblemRepairSendOrderCell.h"
#include "rectification/PLSendOrderListOverlookViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLGuideMaskView.h"
#include "ui/widgets/PLRefreshHeader.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

ui::RegisterScene<PLProblemSendOrderViewController> PLProblemSendOrderViewControllerScene(
    "HouseOnline", "OnlineSendOrder");
// By name the screen comes from its storyboard, so that its segue to the overview is found.
struct PLProblemSendOrderByName {
  // The constructor of this namespace-scope object does the registering, so it happens during
  // start-up without a call from elsewhere.
  PLProblemSendOrderByName() {
    os::registerPermanentClass("PLProblemSendOrderViewController", [] {
      return std::static_pointer_cast<os::Object>(
          ui::Storyboard::storyboardWithName("HouseOnline")
              ->instantiateViewControllerWithIdentifier("OnlineSendOrder"));
    });
  }
} PLProblemSendOrderByNameRegistration;
ui::RegisterSegue PLProblemSendOrderOverlookSegue("HouseOnline", "OnlineSendOrder",
                                                  PLProblemSendOrderViewController::kOverlookSegue,
                                                  "PLSendOrderListOverlookViewController");
// The dispatch list the rectification home opens from the main storyboard has the same overview.
ui::RegisterSegue PLProblemSendOrderOverlookMainSegue("Main", "PLProblemSendOrderViewController",
                                                      PLProblemSendOrderViewController::kOverlookSegue,
                                                      "PLSendOrderListOverlookViewController");

// Serves as nib name and as reuse identifier in viewDidLoad, and cellForRowAtIndexPath dequeues by
// it, so these uses have to change together.
constexpr const char* kSendOrderCell = "PLProblemRepairSendOrderCell";
// The table gets no nib for this identifier, which is why cellForRowAtIndexPath makes the cell
// itself when the dequeue returns null.
constexpr const char* kSendOrderSeparatorCell = "seperateCell";
constexpr const char* kSendOrderRestHex = "#666666";
// Doubles as data: sendOrderWithAllEntry puts it at the head of the building, unit and floor
// lists, and applyRoomChoice compares the building name with it to write "全部楼栋".
constexpr const char* kSendOrderAll = "全部";
constexpr const char* kSendOrderRoomsTitle = "选择房号";
constexpr const char* kSendOrderPartsTitle = "选择部品";
// The assignment menu shows this text and the next, and its callback compares the choice with them
// to set dispatchStatus: 1 for this one, 0 for the next, 2 for anything else.
constexpr const char* kSendOrderAssignedItem = "已指派维修工人";
constexpr const char* kSendOrderUnassignedItem = "未指派维修工人";
constexpr double kSendOrderArrowDuration = 0.2;

double sendOrderScreenWidth() {
  return ui::Screen::main().bounds().width();
}

// The separator goes in once the output has text, so none stands in front: "3" and "5" joined with
// "," give "3,5". An empty list gives an empty string.
std::string sendOrderJoined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (const auto& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

// Tells a real unit name from the "全部" entry: "A2" passes, "全部" does not. Looking at single bytes
// works for UTF-8 text, since no byte of a multi-byte character falls between '0' and '9'.
bool sendOrderHasDigit(const std::string& text) {
  for (char c : text)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// Accepts one leading sign followed by digits alone, so "12" and "-1" pass while "", "+" and "3A"
// do not. applyRoomChoice asks this before std::stoll, which throws on text that does not start
// with a number.
bool sendOrderIsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

std::string sendOrderOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

// An empty string counts as unset, so a row whose repairEngineerId is "" is treated as unassigned,
// just like one without the field.
bool sendOrderFilled(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// Puts an entry with the one field key set to "全部" in front of the list: [{floor: "5"}] becomes
// [{floor: "全部"}, {floor: "5"}]. A value that is no array gives just the "全部" entry. That entry
// carries no id, which applyRoomChoice relies on to drop the building filter.
os::Value sendOrderWithAllEntry(const char* key, const os::Value& list) {
  os::Value out = os::Value::array();
  os::Value all = os::Value::object();
  all[key] = kSendOrderAll;
  out.push_back(all);
  if (list.is_array())
    for (const auto& entry : list) out.push_back(entry);
  return out;
}

}  // namespace

PLProblemSendOrderViewController::PLProblemSendOrderViewController() = default;
PLProblemSendOrderViewController::~PLProblemSendOrderViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineCommonRequestModel>&
PLProblemSendOrderViewController::requestModel() {
  // Built on first use and again after fetchDataWithAnimation has dropped it, so these lines are
  // the defaults of an unfiltered list. dispatchStatus 2 matches the "全部" choice of the assignment
  // menu. The batch number comes from batchId_, which therefore has to be current when the model
  // is rebuilt.
  if (!requestModel_) {
    requestModel_ = PLOnlineCommonRequestModel::model();
    requestModel_->batchId = batchId_;
    requestModel_->isPage = true;
    requestModel_->dispatchStatus = 2;
    requestModel_->accountId = PLOnlineRole::accountId();
    requestModel_->permission = PLOnlineRole::requestCode();
  }
  return requestModel_;
}

const std::shared_ptr<PLOnlineHandle>& PLProblemSendOrderViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

const std::shared_ptr<ui::View>& PLProblemSendOrderViewController::noDataView() {
  // The text is chosen once, when the view is first built in viewDidLoad. A status set after that
  // still changes the requests but not this text.
  if (!noDataView_) {
    noDataView_ = std::make_shared<ui::View>();
    noDataView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
    noDataView_->addSubview(image);
    image->makeConstraints([&](ui::ConstraintMaker& make) {
      make.center().equalTo(*noDataView_);
      make.size().equalTo(ui::Size{200, 115});
    });
    auto text = std::make_shared<ui::Label>();
    text->setFont(PLFontNamed("PingFangSC-Regular", 14));
    text->setTextColor(ui::Color::rgba255(153, 153, 153));
    text->setTextAlignment(ui::TextAlignment::Center);
    text->setText(status == "1"   ? "呀，暂无整改问题"
                  : status == "2" ? "呀，暂无复验问题"
                                  : "呀，暂无通过问题");
    noDataView_->addSubview(text);
    text->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(image->bottomAnchor()).offset(10);
      make.left().right().equalTo(*noDataView_).inset(16);
    });
  }
  return noDataView_;
}

const std::shared_ptr<PLNoContentInfromationView>& PLProblemSendOrderViewController::errorView() {
  // Built on the first failure and then kept; showRows hides it after the next good answer. A tap
  // loads page 1 again with the indicator and keeps the chosen filters. The block holds the screen
  // weakly because the screen owns this view.
  if (!errorView_) {
    errorView_ = std::make_shared<PLNoContentInfromationView>(tableView_->frame());
    errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    auto weak = weakSelf<PLProblemSendOrderViewController>();
    errorView_->setClicked([weak] {
      if (auto self = weak.lock()) self->fetchDataWithAnimation(true, false);
    });
    errorView_->setHidden(true);
    view()->addSubview(errorView_);
  }
  return errorView_;
}

// ---- building the view ----

void PLProblemSendOrderViewController::viewDidLoad() {
  // The content view sits under the filter header and holds the empty state.
  auto content = std::make_shared<ui::View>();
  view()->addSubview(content);
  content->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(view()->safeAreaLayoutGuide()).offset(kHeaderHeight);
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
  });
  // Handed over before the base class's viewDidLoad runs, so that the base already finds the
  // content view set.
  setPlView(content);
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_->registerNib(ui::Nib::nibWithName(kSendOrderCell), kSendOrderCell);
  tableView_->setDataSource(self<PLProblemSendOrderViewController>());
  tableView_->setDelegate(self<PLProblemSendOrderViewController>());
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  // The screen owns the table and the table owns this block, so a strong reference here would keep
  // the screen alive. fetchData shows no loading indicator, as the pull header is already visible.
  tableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->fetchData();
  }));
  view()->addSubview(tableView_);

  // The order matters: applyRoleLayout ties the table to the header's bottom and the bar's top and
  // reads the frame of selectAll_, so both builders have to run before it.
  buildHeader();
  buildBottomBar();
  applyRoleLayout();

  content->addSubview(noDataView());
  noDataView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  // Hidden until an answer shows whether the list is empty. The view was added before the table,
  // so it is brought to the front to cover the list when it does appear.
  content->setHidden(true);
  view()->bringSubviewToFront(content.get());
}

// Adds one tab to headerView_, which must exist by then; the caller sets the frame. The action is
// a member function pointer that the tap calls on the screen, if the screen is still alive.
std::shared_ptr<PLProblemSendOrderHeaderCell> PLProblemSendOrderViewController::makeFilter(
    const std::string& title, void (PLProblemSendOrderViewController::*action)()) {
  auto filter = std::make_shared<PLProblemSendOrderHeaderCell>();
  filter->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  setFilterTitle(filter.get(), title, false);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  filter->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak, action](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) ((*self).*action)();
      }));
  headerView_->addSubview(filter);
  return filter;
}

// Role AP07 gets two tabs of half the width and returns early, leaving dispatchView_ null; the
// filter helpers accept a null tab for that reason. Other roles get three tabs: on a screen 375
// wide they start at 0, 125 and 250. AP01 sees "承建商" in the first, the others "指派情况".
void PLProblemSendOrderViewController::buildHeader() {
  const double w = sendOrderScreenWidth();
  headerView_ = std::make_shared<ui::View>();
  headerView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(headerView_);
  headerView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kHeaderHeight);
  });
  const bool worker = PLOnlineRole::has("AP07");
  posView_ = makeFilter(kSendOrderRoomsTitle, &PLProblemSendOrderViewController::choosePartsClick);
  partsView_ =
      makeFilter(kSendOrderPartsTitle, &PLProblemSendOrderViewController::chooseProductClick);
  if (worker) {
    posView_->setFrame(ui::Rect(0, 0, w / 2, kHeaderHeight));
    partsView_->setFrame(ui::Rect(w / 2, 0, w / 2, kHeaderHeight));
    return;
  }
  dispatchView_ = makeFilter(PLOnlineRole::has("AP01") ? "承建商" : "指派情况",
                             &PLProblemSendOrderViewController::chooseDispatchClick);
  dispatchView_->setFrame(ui::Rect(0, 0, w / 3, kHeaderHeight));
  posView_->setFrame(ui::Rect(w / 3, 0, w / 3, kHeaderHeight));
  partsView_->setFrame(ui::Rect(2 * w / 3, 0, w / 3, kHeaderHeight));
}

// Lays out four buttons of a quarter width each, 93.75 on a screen 375 wide; applyRoleLayout may
// then hide two and widen the last. Three of them share onTap and are told apart by tag in
// btnClick, so their tags must stay distinct. The handlers hold the screen weakly, since it owns
// the buttons.
void PLProblemSendOrderViewController::buildBottomBar() {
  const double w = sendOrderScreenWidth();
  bottomBar_ = std::make_shared<ui::View>();
  bottomBar_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(bottomBar_);
  bottomBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kBottomHeight);
  });
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  auto onTap = [weak](ui::Control& control) {
    auto self = weak.lock();
    if (auto* button = dynamic_cast<ui::Button*>(&control); self && button) self->btnClick(*button);
  };
  auto make = [&](const std::string& title, long tag, double x, const char* titleHex,
                  const char* backHex) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTitle(title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex(titleHex), ui::StateNormal);
    button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    button->setBackgroundColor(PLColorFromHex(backHex));
    button->setTag(tag);
    button->setFrame(ui::Rect(x, 0, w / 4, kBottomHeight));
    bottomBar_->addSubview(button);
    return button;
  };
  selectAll_ = make("全选", kSelectAllTag, 0, "#333333", PLWhiteHex);
  selectAll_->setTitle("取消全选", ui::StateSelected);
  selectAll_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
  selectAll_->addAction(onTap, ui::TouchUpInside);
  bottomButton_ = make("分享", kShareTag, w / 4, PLMainGreenHex, PLWhiteHex);
  bottomButton_->setAdjustsImageWhenHighlighted(false);
  bottomButton_->layer().setShadowColor(PLColorFromHex("#f5f5f5"));
  bottomButton_->layer().setShadowOffset(ui::Size{0, -10});
  bottomButton_->layer().setShadowOpacity(0.4);
  bottomButton_->addAction(onTap, ui::TouchUpInside);
  // Has its own handler instead of a tag: btnClick would ignore the tag 0.
  dispatchBtn_ = make("指派工人", 0, w / 2, PLWhiteHex, "#19DDC8");
  dispatchBtn_->addAction(
      [weak](ui::Control& control) {
        auto self = weak.lock();
        if (auto* button = dynamic_cast<ui::Button*>(&control); self && button)
          self->dispatchClick(*button);
      },
      ui::TouchUpInside);
  rectificationBtn_ = make("批量整改", kBatchTag, 3 * w / 4, PLWhiteHex, PLMainGreenHex);
  rectificationBtn_->addAction(onTap, ui::TouchUpInside);

  selectNumLb_ = std::make_shared<ui::Label>();
  selectNumLb_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  selectNumLb_->setTextColor(PLColorFromHex(PLMainGreenHex));
  selectNumLb_->setTextAlignment(ui::TextAlignment::Center);
  selectNumLb_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  selectNumLb_->setHidden(true);
  // Needed for the tap below, which opens the overview of the selected problems.
  selectNumLb_->setUserInteractionEnabled(true);
  selectNumLb_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->showOverlook();
      }));
  view()->addSubview(selectNumLb_);
  selectNumLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*bottomBar_);
    make.bottom().equalTo(bottomBar_->topAnchor());
    make.height().equalTo(24);
  });
}

// Runs once from viewDidLoad, so vcType and the role have to be settled by then. AP07 and AP01
// neither share nor assign, so the batch button takes the rest of the bar: on a width of 375 it
// starts at 93.75 and is 281.25 wide.
void PLProblemSendOrderViewController::applyRoleLayout() {
  const double w = sendOrderScreenWidth();
  if (PLOnlineRole::has("AP07") || PLOnlineRole::has("AP01")) {
    bottomButton_->setHidden(true);
    dispatchBtn_->setHidden(true);
    const double left = selectAll_->frame().maxX();
    rectificationBtn_->setFrame(ui::Rect(left, 0, w - left, kBottomHeight));
  }
  // btnClick compares this title to choose between batchRecheck and batchRepair, so a change of
  // the text here has to be made there too.
  if (PLOnlineRole::has("AP01")) rectificationBtn_->setTitle("批量复验", ui::StateNormal);
  // With vcType other than 0 the list has no selection: the bar goes away, the table reaches the
  // bottom of the view, and cellForRowAtIndexPath uses another cell.
  const bool readOnly = vcType != 0;
  bottomBar_->setHidden(readOnly);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(headerView_->bottomAnchor());
    make.left().right().equalTo(view()->safeAreaLayoutGuide());
    if (readOnly)
      make.bottom().equalTo(*view());
    else
      make.bottom().equalTo(bottomBar_->topAnchor());
  });
}

// viewWillDisappear removes panels without turning their arrows, so the arrows are put back here.
// restArrow leaves an arrow alone that is already at rest and ignores the null tab of role AP07.
void PLProblemSendOrderViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  restArrow(posView_.get(), roomTurned_);
  restArrow(partsView_.get(), partsTurned_);
  restArrow(dispatchView_.get(), dispatchTurned_);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void PLProblemSendOrderViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  removeRoomChooser();
  removeMenu();
  removeCompanyChooser();
}

// ---- set by the creator ----

void PLProblemSendOrderViewController::setBatchId(std::int64_t batchId) {
  OS_ASSERT_MAIN_THREAD();
  view();  // the load reads and writes the bar and the header
  // Stored before the load starts: the full reload below drops the request model, and
  // requestModel() rebuilds it from this field.
  batchId_ = batchId;
  requestModel()->batchId = batchId;
  fetchDataWithAnimation(true, true);
}

void PLProblemSendOrderViewController::setSelectVC(bool selectVC) {
  OS_ASSERT_MAIN_THREAD();
  selectVC_ = selectVC;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  // The AP01 guide depends on selectVC_, and the rows may have arrived before it was set, so the
  // guide gets another try after one second. If the list is still empty then, nothing is shown,
  // and showRows tries again once rows come.
  os::MainQueue::after(1.0, [weak] {
    if (auto self = weak.lock()) self->setupGuideView();
  });
}

void PLProblemSendOrderViewController::setOtherVC(bool otherVC) {
  OS_ASSERT_MAIN_THREAD();
  otherVC_ = otherVC;
  restoreFiliter();
}

// ---- list loading ----

void PLProblemSendOrderViewController::fetchData() {
  fetchDataWithAnimation(false, false);
}

void PLProblemSendOrderViewController::loadMoreData() {
  // The number is raised before the request goes out, say from 2 to 3, and showFailure takes it
  // back to 2 if that page fails.
  requestModel()->pageNo += 1;
  requestPage(false);
}

// Loads page 1. show puts up the loading indicator. againLoad makes it a full reset that also
// drops the filters, their titles and the cached room tree, builder list and workers; without it
// the filters in the request model stay. The view must be loaded, because labels and the table are
// touched directly.
void PLProblemSendOrderViewController::fetchDataWithAnimation(bool show, bool againLoad) {
  OS_ASSERT_MAIN_THREAD();
  if (againLoad) {
    popCompanyArray_.clear();
    builderList_.reset();
    selectNumLb_->setHidden(true);
    resetFilterTitles();
    lastFloorMDic_ = {};
    selectPosProductArray_.clear();
    // Dropping the model clears the filters in one go. It has to happen before pageNo is set
    // below, because the next call of requestModel() makes a new model with the defaults.
    requestModel_.reset();
    sendDataArray_.clear();
    floorMDic_ = {};
    restoreFiliter();
  }
  requestModel()->pageNo = 1;
  requestPage(show);
}

// Sends the shared model for the page in pageNo. Each call takes a new generation number, and an
// answer is used only if its number is still the latest, so a slow old answer cannot mix its rows
// into a newer list.
void PLProblemSendOrderViewController::requestPage(bool show) {
  const std::uint64_t generation = ++loadGeneration_;
  if (show) {
    indicatorGeneration_ = generation;
    PLLoading::showLoadingHUD(std::string(), 1);
  }
  auto& model = requestModel();
  // Page size and status are written for each request, since the model may have just been rebuilt
  // and requestModel() sets neither.
  model->pageSize = kPageSize;
  model->status = status;
  // Kept by value for the answer: the model is shared, and its pageNo may have moved on by the
  // time the answer comes.
  const std::int64_t pageNo = model->pageNo;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  // A superseded answer only hides the indicator it showed, when no newer request showed it.
  auto current = [weak, generation, show]() -> std::shared_ptr<PLProblemSendOrderViewController> {
    auto self = weak.lock();
    if (!self) return nullptr;
    // Say request 7 showed the indicator and a pull then sent request 8 without one: answer 7 is
    // dropped but still hides the indicator, as indicatorGeneration_ is 7. Had request 8 shown it
    // too, the field would be 8 and answer 7 would leave it up for answer 8.
    if (self->loadGeneration_ == generation) return self;
    if (show && self->indicatorGeneration_ == generation) PLLoading::dismissLoadingHUD();
    return nullptr;
  };
  handle()->fetchProblemOnlineGetOrderInfoDataByModel(
      model,
      [current, show, pageNo](const os::Value& result) {
        if (auto self = current()) {
          if (show) PLLoading::dismissLoadingHUD();
          self->showRows(result, pageNo);
        }
      },
      [current, show](const std::optional<std::string>& message) {
        if (auto self = current()) {
          if (show) PLLoading::dismissLoadingHUD();
          self->showFailure(message);
        }
      });
  // The pull header is closed as soon as the request is out, without waiting for the answer.
  if (auto* header = tableView_->mj_header(); header && header->isRefreshing())
    header->endRefreshing();
}

// Page 1 replaces the list and clears the selection; a later page is appended. The pageNo passed
// in is the one the request was sent with, which decides between the two.
void PLProblemSendOrderViewController::showRows(const os::Value& result, std::int64_t pageNo) {
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
  if (errorView_) errorView_->setHidden(true);
  if (pageNo == 1) {
    selectNumLb_->setHidden(true);
    selectAll_->setSelected(false);
    dataArray_.clear();
    selectProblemArray_.clear();
    // Cleared before the rows below are read, so rows of page 1 never arrive ticked; on later
    // pages the flag keeps its value.
    isNeedAllSelect_ = false;
  }
  const os::Value empty;
  const os::Value& list =
      result.is_object() && result.contains("orderList") ? result["orderList"] : empty;
  auto rows = list.is_array() ? PLFetchCommonModel::fromArray(list) : Rows();
  if (!rows.empty()) {
    for (const auto& row : rows) {
      // While select-all is on, rows of a later page come in ticked and join the selection, so
      // that they do not count as exceptions in exceptIds.
      if (!isNeedAllSelect_) continue;
      row->selectState = true;
      selectProblemArray_.push_back(row);
    }
    // A full page means there may be more, so the load-more footer is kept or made; a shorter one
    // removes it. If pages held 20 rows, a list of 40 would bring two full pages and then an empty
    // third, which removes the footer in the outer else branch.
    if (static_cast<std::int64_t>(rows.size()) == kPageSize) {
      if (!tableView_->mj_footer()) {
        auto weak = weakSelf<PLProblemSendOrderViewController>();
        tableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
          if (auto self = weak.lock()) self->loadMoreData();
        }));
      }
    } else {
      tableView_->setMj_footer(nullptr);
    }
    dataArray_.insert(dataArray_.end(), rows.begin(), rows.end());
  } else {
    tableView_->setMj_footer(nullptr);
  }
  // The send-order list has no status of its own; it counts the problems its batch actions act
  // on, those to rectify.
  const char* countKey = status == "2"   ? "isTheRectificationProblemNum"
                         : status == "3" ? "hasTheRectificationProblemNum"
                                         : "notCorrectedProblemNum";
  // An answer without the count leaves problemSum_ at its old value. The select-all count and
  // judgetAllSelectState both work from this total.
  if (result.is_object() && result.contains(countKey))
    problemSum_ = os::integerValue(result[countKey]);
  // A loaded page adds equally to the loaded and the selected rows, so the count stays put: with
  // 45 problems it is 45 - 20 + 20 after one page of 20 and 45 - 40 + 40 after two.
  if (isNeedAllSelect_) updateSelectedCount();
  if (auto d = delegate.lock()) d->updateTitleNumText(status, problemSum_);
  updateEmptyState();
  tableView_->reloadData();
  // Called here because the guide masks wait for at least one row.
  setupGuideView();
}

void PLProblemSendOrderViewController::showFailure(const std::optional<std::string>& message) {
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
  // A failed next page is asked again by the next load-more.
  if (requestModel()->pageNo > 1) requestModel()->pageNo -= 1;
  const auto& error = errorView();
  // The table may have been laid out again since the error view was made, so its frame is copied
  // anew. Rows already loaded stay in dataArray_ underneath.
  error->setFrame(tableView_->frame());
  error->setHidden(false);
  view()->bringSubviewToFront(error.get());
  PLToast::shareInstance().showMessage(message.value_or(""));
}

void PLProblemSendOrderViewController::updateEmptyState() {
  // The content view holds the empty state and also the company chooser. chooseDispatch shows it
  // over a filled list while choosing and calls this method to put it back.
  plView()->setHidden(!dataArray_.empty());
}

// True when the whole list is loaded and ticked. With 45 problems and 20 loaded it is false even
// if those 20 are ticked, because ticking rows one by one says nothing about the other 25.
bool PLProblemSendOrderViewController::judgetAllSelectState() const {
  if (static_cast<std::int64_t>(dataArray_.size()) != problemSum_) return false;
  for (const auto& row : dataArray_)
    if (!row->selectState) return false;
  return true;
}

// ---- selection ----

void PLProblemSendOrderViewController::updateSelectedCount() {
  const auto loaded = static_cast<std::int64_t>(dataArray_.size());
  const auto selected = static_cast<std::int64_t>(selectProblemArray_.size());
  // Under select-all the problems not loaded yet count as selected: with 45 in total, 20 loaded
  // and 2 of those unticked, the count is 45 - 20 + 18 = 43. Without it just the ticked rows
  // count. selectedCount uses the same formula, so the two must change together.
  const std::int64_t count = isNeedAllSelect_ ? problemSum_ - loaded + selected : selected;
  if (count > 0) {
    selectNumLb_->setHidden(false);
    selectNumLb_->setText(os::format("已选%ld个问题", static_cast<long>(count)));
    return;
  }
  bottomButton_->setTitle("分享", ui::StateNormal);
  dispatchBtn_->setTitle("指派工人", ui::StateNormal);
  selectNumLb_->setHidden(true);
}

// Toggles the problem at this section, which is also its index in dataArray_. The row object is
// shared by dataArray_ and selectProblemArray_, so one flag serves both. isNeedAllSelect_ is left
// alone: under select-all an unticked row becomes an exception rather than ending the mode.
void PLProblemSendOrderViewController::cellBtnClicked(std::int64_t section) {
  OS_ASSERT_MAIN_THREAD();
  if (vcType != 0 || section < 0 || section >= static_cast<std::int64_t>(dataArray_.size())) return;
  const auto row = dataArray_[static_cast<size_t>(section)];
  row->selectState = !row->selectState;
  auto* cell = dynamic_cast<PLProblemRepairSendOrderCell*>(
      tableView_->cellForRowAtIndexPath(ui::IndexPath::forRow(0, section)));
  // The cell is null when the row is off screen; the flag is then enough, since
  // cellForRowAtIndexPath sets the check mark from it.
  if (cell) cell->checkMarkButton().setSelected(row->selectState);
  if (row->selectState) {
    if (cell) cell->checkMarkButton().showAnimation();
    selectProblemArray_.push_back(row);
  } else {
    // Compares pointers, so exactly this row object is removed, whatever other rows contain.
    std::erase(selectProblemArray_, row);
  }
  selectAll_->setSelected(judgetAllSelectState());
  updateSelectedCount();
}

// Routes the bar's buttons by tag: share, then batch, then select-all. The assign button goes to
// dispatchClick instead.
void PLProblemSendOrderViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kShareTag) return share();
  if (sender.tag() == kBatchTag) {
    if (rectificationBtn_->titleForState(ui::StateNormal) == "批量复验") return batchRecheck();
    return batchRepair();
  }
  if (sender.tag() != kSelectAllTag) return;
  const bool all = !selectAll_->isSelected();
  selectAll_->setSelected(all);
  selectNumLb_->setHidden(!all);
  // Just the loaded rows can be put in the array; isNeedAllSelect_ stands for the rest, which is
  // why the label below shows problemSum_ and not the array's size.
  if (all)
    selectProblemArray_ = dataArray_;
  else
    selectProblemArray_.clear();
  isNeedAllSelect_ = all;
  // The flags are written on the shared row objects and the table is reloaded at the end, so that
  // visible check marks follow.
  for (const auto& row : dataArray_) row->selectState = all;
  if (all) {
    selectNumLb_->setText(os::format("已选%ld个问题", static_cast<long>(problemSum_)));
  } else {
    dispatchBtn_->setTitle("指派工人", ui::StateNormal);
    bottomButton_->setTitle("分享", ui::StateNormal);
    selectNumLb_->setHidden(true);
  }
  tableView_->reloadData();
}

// ---- the list ----

double PLProblemSendOrderViewController::heightWithModel(const PLFetchCommonModel& model) const {
  // The room name wraps at the screen width less 100, and its height is rounded up before the
  // fixed 100 is added: a text 14.3 high gives a row of 115.
  const double room = std::ceil(PLString::calculateHeightWithText(
      model.roomName.value_or(""), ui::Font::systemFont(12), sendOrderScreenWidth() - 100));
  return room == 0 ? 100 : room + 100;
}

// Each problem has a section of its own, so a section number can be used directly as an index into
// dataArray_.
int64_t PLProblemSendOrderViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(dataArray_.size());
}

// Row 0 is the problem, row 1 the gap of height 10 below it.
int64_t PLProblemSendOrderViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 2;
}

std::shared_ptr<ui::TableViewCell> PLProblemSendOrderViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kSendOrderSeparatorCell);
    if (!cell)
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                 kSendOrderSeparatorCell);
    cell->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    cell->contentView().setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    // Keeps the gap from reacting to touches; didSelectRowAtIndexPath ignores row 1 as well.
    cell->setUserInteractionEnabled(false);
    return cell;
  }
  // at() throws if the table asks for a section the list no longer has, so dataArray_ must not
  // shrink without a reloadData.
  const auto& row = *dataArray_.at(static_cast<size_t>(indexPath.section));
  // The assigned mark is shown to role AP02 alone, while refusedSelection looks at the engineer id
  // without asking for the role.
  const bool assigned = sendOrderFilled(row.repairEngineerId) && PLOnlineRole::has("AP02");
  const bool approving = row.deliverStatus == "2";
  const std::string time =
      PLString::timeWithTimeIntervalString(std::to_string(row.reportedTime), "yyyy-MM-dd HH:mm:ss");
  if (vcType != 0) {
    auto cell = PLHouseProblemRepairHomeCell::dequeueOrLoad(tableView);
    if (row.isActivateOrder == "1") {
      cell->titleLabel().setAttributedText(PLString::dealSourceString(
          "[激活单] " + sendOrderOrNone(row.problemTitel), "]", PLColorFromHex(PLMainGreenHex), 0));
      cell->activeView().setHidden(false);
      cell->activeReasonLabel().setText(sendOrderOrNone(row.reason));
      cell->activeTimeLabel().setText(sendOrderOrNone(row.activateTime));
    } else {
      cell->activeView().setHidden(true);
      cell->titleLabel().setText(sendOrderOrNone(row.problemTitel));
    }
    cell->propertyLabel().setText(sendOrderOrNone(row.roomName));
    cell->nameLabel().setText(sendOrderOrNone(row.engineerName));
    cell->timeLabel().setText(time);
    cell->approveLabel().setHidden(!approving);
    cell->approveView().setHidden(!approving);
    cell->assignLabel().setHidden(!assigned);
    // The title's right margin depends on which marks stand beside it. Cells are reused, so each
    // of the four cases sets it afresh.
    if (assigned && approving) {
      cell->titleRightSize()->setConstant(50);
    } else if (assigned) {
      cell->titleRightSize()->setConstant(-15);
      cell->detailRightSize()->setConstant(-15);
    } else if (approving) {
      cell->titleRightSize()->setConstant(20);
    } else {
      cell->titleRightSize()->setConstant(-50);
    }
    return cell;
  }
  auto cell = std::static_pointer_cast<PLProblemRepairSendOrderCell>(
      tableView.dequeueReusableCellWithIdentifier(kSendOrderCell, indexPath));
  // The check mark's strip toggles the selection; the rest of the row opens the problem.
  if (!cell->contentView().viewWithTag(kSelectAllTag)) {
    // Added once per cell: the tag on the strip shows on later reuse that it is already there,
    // which avoids stacking a second handler that would toggle the row twice.
    auto toggle = ui::Button::make(ui::ButtonType::Custom);
    toggle->setTag(kSelectAllTag);
    cell->contentView().addSubview(toggle);
    toggle->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().left().right().equalTo(cell->contentView());
      make.height().equalTo(44);
    });
    auto weak = weakSelf<PLProblemSendOrderViewController>();
    // The cell owns the strip and the strip owns its handler, so the handler holds the cell weakly
    // to avoid a cycle.
    std::weak_ptr<PLProblemRepairSendOrderCell> weakCell = cell;
    toggle->addAction(
        [weak, weakCell](ui::Control&) {
          auto self = weak.lock();
          auto owner = weakCell.lock();
          if (!self || !owner) return;
          // The section is looked up at the moment of the tap, because the cell may have been
          // reused for another problem since the handler was added. A cell without a path is
          // ignored.
          if (auto path = self->tableView_->indexPathForCell(owner.get()))
            self->cellBtnClicked(path->section);
        },
        ui::TouchUpInside);
  }
  cell->checkMarkButton().setSelected(row.selectState);
  cell->titleLabel().setText(sendOrderOrNone(row.problemTitel));
  cell->propertyLabel().setText(sendOrderOrNone(row.roomName));
  cell->nameLabel().setText(sendOrderOrNone(row.engineerName));
  cell->timeLabel().setText(time);
  cell->assignLabel().setHidden(!assigned);
  cell->approveLabel().setHidden(!approving);
  if (assigned && approving) {
    cell->detailRightSize()->setConstant(75);
    cell->titleRightSize()->setConstant(-135);
  } else if (assigned) {
    cell->titleRightSize()->setConstant(-70);
    cell->detailRightSize()->setConstant(10);
  } else if (approving) {
    cell->titleRightSize()->setConstant(-95);
  } else {
    cell->titleRightSize()->setConstant(-20);
  }
  return cell;
}

// The gap row is 10 high. For vcType 0 heightWithModel gives the height; otherwise title and room
// name are measured and a fixed part is added. With a title 20 high and a room name 17 high this
// gives 102, or 142 for an activated order. The title gets 100 less width when the approval mark
// stands beside it.
std::optional<double> PLProblemSendOrderViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return 10;
  const auto& row = *dataArray_.at(static_cast<size_t>(indexPath.section));
  if (vcType == 0) return heightWithModel(row);
  const double w = sendOrderScreenWidth();
  const auto font14 = PLFontNamed("PingFangSC-Regular", 14);
  const auto font12 = PLFontNamed("PingFangSC-Regular", 12);
  const double title = PLString::calculateHeightWithText(row.problemTitel.value_or(""), font14,
                                                         w - (row.deliverStatus == "2" ? 130 : 30));
  const double room = PLString::calculateHeightWithText(row.roomName.value_or(""), font12, w - 30);
  return title + room + (row.isActivateOrder == "1" ? 105 : 65);
}

void PLProblemSendOrderViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  // Taps on the gap and taps for a section beyond the current list are ignored.
  if (indexPath.row != 0 || indexPath.section >= static_cast<std::int64_t>(dataArray_.size()))
    return;
  openProblem(*dataArray_[static_cast<size_t>(indexPath.section)]);
}

// The screen's own status, not a field of the row, picks the detail screen: "1" opens repair, "2"
// recheck, and any other value the past view.
void PLProblemSendOrderViewController::openProblem(const PLFetchCommonModel& row) {
  auto board = ui::Storyboard::storyboardWithName("HouseOnline");
  std::shared_ptr<ui::ViewController> detail;
  if (status == "1") {
    auto repair = std::dynamic_pointer_cast<PLProblemRepairDetailViewController>(
        board->instantiateViewControllerWithIdentifier("ProblemRepairDetail"));
    repair->isActivateOrder = row.isActivateOrder;
    repair->assignStatus = sendOrderFilled(row.repairEngineerId) ? "1" : "0";
    repair->problemId = row.problemId;
    repair->approveStatus = row.deliverStatus;
    auto weak = weakSelf<PLProblemSendOrderViewController>();
    repair->successBlock = [weak] {
      // A finished repair reloads from page 1 and keeps the filters; a reload with true as second
      // argument would clear them.
      if (auto self = weak.lock()) self->fetchDataWithAnimation(true, false);
    };
    detail = repair;
  } else if (status == "2") {
    auto recheck = std::dynamic_pointer_cast<PLProblemRecheckDetaiViewController>(
        board->instantiateViewControllerWithIdentifier("PLProblemRecheckDetaiViewController"));
    recheck->isActivateOrder = row.isActivateOrder;
    recheck->problemId = row.problemId;
    recheck->batchId = row.batchId;
    detail = recheck;
  } else {
    auto past = std::dynamic_pointer_cast<PLProblemPastDetailViewController>(
        board->instantiateViewControllerWithIdentifier("PLProblemPastDetailViewController"));
    past->isActivateOrder = row.isActivateOrder;
    past->problemId = row.problemId;
    detail = past;
  }
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

// ---- guide masks ----

void PLProblemSendOrderViewController::setupGuideView() {
  OS_ASSERT_MAIN_THREAD();
  // guideNum_ allows the guide once per screen object; the flag in the user defaults, checked in
  // due, allows it once per key across launches.
  if (guideNum_ == 1) return;
  // Asks for vcType 0 and at least one row, since the guide points at the bottom bar and at the
  // first problem. It also keeps showGuide away from views that do not exist before loading, as
  // the list is empty then.
  auto due = [&](const char* key) {
    return vcType == 0 && !dataArray_.empty() &&
           os::UserDefaults::standard().stringForKey(key) != "1";
  };
  if (PLOnlineRole::has("AP02") && due(kBuilderGuideKey))
    showGuide(kBuilderGuideKey,
              {"支持组合条件筛选问题", "点击可查看详情进行问题整改，问题转交",
               "点击可将问题指派给其他维修工人", "点击可将问题批量提交整改"},
              true);
  if (PLOnlineRole::has("AP07") && due(kWorkerGuideKey))
    showGuide(kWorkerGuideKey,
              {"支持组合条件筛选问题", "点击可查看详情进行问题整改", "点击可将问题批量提交整改"},
              false);
  if (PLOnlineRole::has("AP01") && selectVC_ && status == "2" && due(kEngineerGuideKey))
    showGuide(kEngineerGuideKey,
              {"支持组合条件筛选问题", "点击可查看详情进行问题复验", "点击可将问题批量复验"},
              false);
}

// texts, frames and holes belong together by index, so their counts must match: four each for the
// builder guide, three otherwise. Positions are worked out in screen coordinates, because the mask
// is shown without a parent view.
void PLProblemSendOrderViewController::showGuide(const char* key,
                                                 const std::vector<std::string>& texts,
                                                 bool builder) {
  guideNum_ = 1;
  const auto screen = ui::Screen::main().bounds();
  const double w = screen.width(), hgt = screen.height();
  double navHeight = 44;
  if (auto* nav = navigationController()) navHeight = nav->navigationBar().frame().height();
  // With a status bar of 20 and a navigation bar of 44 this is 20 + 44 + 68 = 132; the first hole
  // then starts at 132 and the second at 182.
  const double t = ui::Application::shared().statusBarFrame().height() + navHeight + 68;
  double bottomInset = 0;
  if (auto* window = ui::Application::shared().keyWindow())
    bottomInset = window->safeAreaInsets().bottom;
  const ui::Rect header = headerView_->frame();
  std::vector<ui::Rect> holes = {ui::Rect(header.x(), t, w, header.height()),
                                 ui::Rect(header.x(), t + 50, w, 120)};
  std::vector<ui::Rect> frames = {ui::Rect(header.x() + 100, t + header.height() + 20, 160, 40),
                                  ui::Rect(header.x() + w - 320, t + 190, 260, 40)};
  // For the builder guide this hole lies over the assign button. For AP07 and AP01 that button is
  // hidden but keeps its frame, and the widened batch button lies there: on a width of 375 the
  // hole covers 187.5 to 281.25, within the button's 93.75 to 375.
  const ui::Rect step3(w / 2, hgt - bottomInset - 56, dispatchBtn_->frame().width(),
                       dispatchBtn_->frame().height());
  holes.push_back(step3);
  frames.push_back(ui::Rect(step3.maxX() - (builder ? 190 : 280), step3.maxY() - 100, 240, 40));
  if (builder) {
    holes.push_back(ui::Rect(w * 3 / 4, hgt - bottomInset - 56, rectificationBtn_->frame().width(),
                             rectificationBtn_->frame().height()));
    frames.push_back(ui::Rect(step3.maxX() - 190, step3.maxY() - 100, 200, 40));
  }
  auto mask = PLGuideMaskView::make();
  const std::string stored = key;
  // The flag is stored by the mask's callback, not when the mask is put up.
  mask->addImages({}, {}, texts, frames, holes,
                  [stored](int64_t) { os::UserDefaults::standard().setString(stored, "1"); });
  mask->showMaskViewInView(nullptr);
}

// ---- the filter bar ----

void PLProblemSendOrderViewController::setFilterTitle(PLProblemSendOrderHeaderCell* filter,
                                                      const std::string& title, bool chosen) {
  // The third tab does not exist for role AP07, and no tab exists before the view is loaded.
  if (!filter) return;
  filter->label().setText(title);
  filter->label().setTextColor(PLColorFromHex(chosen ? PLMainGreenHex : kSendOrderRestHex));
}

void PLProblemSendOrderViewController::resetFilterTitles() {
  setFilterTitle(partsView_.get(), kSendOrderPartsTitle, false);
  setFilterTitle(dispatchView_.get(), PLOnlineRole::has("AP01") ? "承建商" : "指派情况", false);
  setFilterTitle(posView_.get(), kSendOrderRoomsTitle, false);
}

// Flips the flag and animates the arrow to match, so each call has to pair with one opening or
// closing of the panel. The flag changes at once; the animation gets copies of the view pointer
// and the new state, not the reference to the flag.
void PLProblemSendOrderViewController::turnArrow(PLProblemSendOrderHeaderCell* filter,
                                                 bool& turned) {
  if (!filter) return;
  turned = !turned;
  auto arrow = filter->imgView().self<ui::View>();
  const bool now = turned;
  ui::View::animate(kSendOrderArrowDuration, [arrow, now] {
    arrow->setTransform(now ? ui::AffineTransform::rotation(M_PI) : ui::AffineTransform{});
  });
}

// Turns the arrow back if it is turned and otherwise does nothing, so it can be called repeatedly,
// unlike turnArrow.
void PLProblemSendOrderViewController::restArrow(PLProblemSendOrderHeaderCell* filter,
                                                 bool& turned) {
  if (!filter || !turned) return;
  turnArrow(filter, turned);
}

void PLProblemSendOrderViewController::revolveArrowImgView() {
  turnArrow(posView_.get(), roomTurned_);
}
void PLProblemSendOrderViewController::revolveArrowImgPartsView() {
  turnArrow(partsView_.get(), partsTurned_);
}
void PLProblemSendOrderViewController::dispatchArrowImgPartsView() {
  turnArrow(dispatchView_.get(), dispatchTurned_);
}

// The member is emptied before remove() runs, so if that leads back to didTapShadowView, it finds
// no chooser and does not turn the arrow a second time. The other remove methods empty their
// member first too.
void PLProblemSendOrderViewController::removeRoomChooser() {
  if (auto chooser = std::move(popView_)) chooser->remove();
}

void PLProblemSendOrderViewController::removeMenu() {
  if (auto menu = std::move(synthesizePopView_)) menu->removeFromSuperview();
}

void PLProblemSendOrderViewController::removeCompanyChooser() {
  if (auto chooser = std::move(popCompanyView_)) chooser->removeFromSuperview();
}

void PLProblemSendOrderViewController::removePartsList() {
  if (auto child = std::move(childViewController_)) {
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
  }
}

// keep: 0 rooms, 1 parts, 2 the third filter.
void PLProblemSendOrderViewController::closeOtherFilters(int keep) {
  // Closes the panels of the other two filters and rests their arrows. The kept one is left
  // untouched, panel and arrow, so that its click handler can still see whether it was open and
  // toggle it.
  if (keep != 0) {
    removeRoomChooser();
    restArrow(posView_.get(), roomTurned_);
  }
  if (keep != 1) {
    removePartsList();
    restArrow(partsView_.get(), partsTurned_);
  }
  if (keep != 2) {
    removeMenu();
    // The company chooser is hidden rather than removed and is shown again by chooseDispatch. As
    // it sits in the content view, that view goes back to showing or hiding the empty state.
    if (popCompanyView_ && !popCompanyView_->isHidden()) {
      popCompanyView_->setHidden(true);
      plView()->setHidden(dataArray_.size() > 0);
    }
    restArrow(dispatchView_.get(), dispatchTurned_);
  }
}

void PLProblemSendOrderViewController::restoreFiliter() {
  OS_ASSERT_MAIN_THREAD();
  removeMenu();
  removeCompanyChooser();
  removePartsList();
  removeRoomChooser();
  // setOtherVC may call this before the view is loaded, when there is no content view to update;
  // the arrow helpers ignore the null tabs.
  if (isViewLoaded()) updateEmptyState();
  restArrow(posView_.get(), roomTurned_);
  restArrow(partsView_.get(), partsTurned_);
  restArrow(dispatchView_.get(), dispatchTurned_);
}

// The list is emptied first, so rows of the old filter are not shown while the new ones load. The
// second argument is false because true would drop the filter just written. Select-all is switched
// off by showRows when page 1 arrives.
void PLProblemSendOrderViewController::reloadAfterFilter() {
  selectProblemArray_.clear();
  dataArray_.clear();
  tableView_->reloadData();
  fetchDataWithAnimation(true, false);
}

void PLProblemSendOrderViewController::didTapShadowView() {
  // Without this check a call with no chooser open would turn the arrow to the wrong side.
  if (!popView_) return;
  revolveArrowImgView();
  removeRoomChooser();
}

// Rooms.

void PLProblemSendOrderViewController::choosePartsClick() {
  OS_ASSERT_MAIN_THREAD();
  // The room tree is loaded once and kept until a full reload clears it.
  if (!floorMDic_.empty()) {
    chooseParts();
    return;
  }
  // The room, builder and worker loads share busy_, and a tap that gets no ticket is dropped. Both
  // callbacks end the ticket before they check for the screen, so it is ended whichever way the
  // answer goes.
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId_;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchBuildingUnitFloorsByModel(
      body,
      [weak, ticket](const os::Value& result) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        self->storeFloorTree(result);
        self->chooseParts();
      },
      [weak, ticket](const std::optional<std::string>& message) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        // The chooser opens after a failure too, with what the tree holds. The tree stays empty in
        // that case, so the next tap sends the request again.
        self->chooseParts();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Building, unit and floor lists are taken the first time they arrive and get the "全部" entry in
// front; the flags stop a later answer from replacing them. The room list is taken as it is and
// replaced by each answer that has one.
void PLProblemSendOrderViewController::storeFloorTree(const os::Value& result) {
  if (!result.is_object()) return;
  auto& tree = floorMDic_;
  if (result.contains("buildingList") && !tree.hasBuildings) {
    tree.content.buildingList =
        PLFloorModel::fromArray(sendOrderWithAllEntry("buildingName", result["buildingList"]));
    tree.hasBuildings = true;
  }
  if (result.contains("unitList") && !tree.hasUnits) {
    tree.content.unitList = sendOrderWithAllEntry("unit", result["unitList"]);
    tree.hasUnits = true;
  }
  if (result.contains("floorList") && !tree.hasFloors) {
    tree.content.floorList = sendOrderWithAllEntry("floor", result["floorList"]);
    tree.hasFloors = true;
  }
  if (result.contains("roomList")) {
    tree.content.roomList = result["roomList"];
    tree.hasRooms = true;
  }
}

// Works as a toggle: the arrow turns in both cases, and an open chooser is closed instead of a
// second one being opened.
void PLProblemSendOrderViewController::chooseParts() {
  closeOtherFilters(0);
  revolveArrowImgView();
  if (popView_) {
    removeRoomChooser();
    return;
  }
  popView_ = PLChooseRoomPopView::initWithContentDictionary(floorMDic_.content);
  // The header's lower edge is converted to window coordinates, where the chooser is placed.
  const ui::Rect inWindow = headerView_->convertRectTo(headerView_->bounds(), nullptr);
  popView_->setPointY(inWindow.maxY());
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  popView_->showToPoint(
      ui::Point{0, popView_->pointY() - 5}, lastFloorMDic_,
      [weak](PLChooseRoomPopView::Floor building, PLChooseRoomPopView::Floor unit,
             PLChooseRoomPopView::Floor floor, const PLChooseRoomPopView::Floors& rooms) {
        auto self = weak.lock();
        if (!self) return;
        // Closes the chooser and turns the arrow back before the choice is applied and the list
        // reloads.
        self->didTapShadowView();
        self->applyRoomChoice(building, unit, floor, rooms);
      });
}

// Turns the choice into the tab's title, the remembered choice and the request fields, then
// reloads. No building means the filter was cleared. Fields without a usable value are reset, or a
// former choice would go on filtering.
void PLProblemSendOrderViewController::applyRoomChoice(const PLChooseRoomPopView::Floor& building,
                                                       const PLChooseRoomPopView::Floor& unit,
                                                       const PLChooseRoomPopView::Floor& floor,
                                                       const PLChooseRoomPopView::Floors& rooms) {
  // The reference to the shared model stays valid through reloadAfterFilter, because that reload
  // keeps the model.
  auto& model = requestModel();
  if (!building) {
    lastFloorMDic_ = {};
    setFilterTitle(posView_.get(), kSendOrderRoomsTitle, false);
    model->buildingId.reset();
    model->unitName.reset();
    model->floorNo.reset();
    model->roomNums.reset();
    reloadAfterFilter();
    return;
  }
  std::vector<std::string> roomNames;
  for (const auto& room : rooms)
    if (room) roomNames.push_back(room->roomNum.value_or(""));
  const std::string name = building->buildingName.value_or("");
  // Building "3栋", unit "1", floor "5" and rooms 501 and 502 give "3栋-1单元-5楼层-501、502". Levels
  // that were not chosen are left out.
  const std::string title = (name == kSendOrderAll ? std::string("全部楼栋") : name) +
                            (unit ? "-" + unit->unit.value_or("") + "单元" : "") +
                            (floor ? "-" + floor->floor.value_or("") + "楼层" : "") +
                            (roomNames.empty() ? "" : "-" + sendOrderJoined(roomNames, "、"));
  setFilterTitle(posView_.get(), title, true);
  lastFloorMDic_ = {building, unit, floor, rooms};

  // The "全部" building has no id, so the text is empty and the building filter is dropped.
  const std::string id = building->buildingId.value_or("");
  if (sendOrderIsWholeNumber(id))
    model->buildingId = std::stoll(id);
  else
    model->buildingId.reset();
  const std::string unitText = unit ? unit->unit.value_or("") : "";
  // A unit need only contain a digit, so "A2" filters while "全部" clears the field.
  if (sendOrderHasDigit(unitText))
    model->unitName = unitText;
  else
    model->unitName.reset();
  const std::string floorText = floor ? floor->floor.value_or("") : "";
  // Floors must be whole numbers; the sign is allowed, so "-1" passes, and "全部" clears the field.
  if (sendOrderIsWholeNumber(floorText))
    model->floorNo = floorText;
  else
    model->floorNo.reset();
  if (!roomNames.empty())
    model->roomNums = sendOrderJoined(roomNames, ",");
  else
    model->roomNums.reset();
  reloadAfterFilter();
}

// Parts.

void PLProblemSendOrderViewController::chooseProductClick() {
  OS_ASSERT_MAIN_THREAD();
  closeOtherFilters(1);
  revolveArrowImgPartsView();
  // A second tap closes the open list; the arrow has already been turned back above.
  if (childViewController_) {
    removePartsList();
    return;
  }
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  auto child = PLProblemRepairSiftContentViewController::initWithLastSelectArray(
      selectPosProductArray_, allPosProductArray_,
      [weak](const SiftItems& chosen, const SiftItems& all) {
        auto self = weak.lock();
        if (!self) return;
        // Runs when the choice changes: it updates the stored items, the request field and the
        // title, but does not reload. The reload comes with submitBlock.
        self->selectPosProductArray_ = chosen;
        self->allPosProductArray_ = all;
        if (chosen.empty()) {
          self->requestModel()->posProductionIds.reset();
          self->setFilterTitle(self->partsView_.get(), kSendOrderPartsTitle, false);
          return;
        }
        std::vector<std::string> ids, names;
        for (const auto& item : chosen) {
          ids.push_back(item->productId.value_or(""));
          names.push_back(item->name.value_or(""));
        }
        self->requestModel()->posProductionIds = sendOrderJoined(ids, ",");
        self->setFilterTitle(self->partsView_.get(), sendOrderJoined(names, "、"), true);
      });
  child->siftType = PLProblemRepairSiftContentViewController::Parts;
  child->batchId = batchId_;
  child->isSubVC = true;
  child->submitBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->removePartsList();
    self->revolveArrowImgPartsView();
    self->reloadAfterFilter();
  };
  childViewController_ = child;
  // The child is attached in the usual container order: added as a child, its view placed and
  // inserted, then told that the move is done.
  addChildViewController(child);
  // Under the filter header, over the list.
  const double top = headerView_->frame().maxY();
  child->view()->setFrame(
      ui::Rect(0, top, sendOrderScreenWidth(), view()->bounds().height() - top));
  view()->addSubview(child->view());
  child->didMoveToParentViewController(this);
}

// Assignment status or builder companies.

void PLProblemSendOrderViewController::chooseDispatchClick() {
  OS_ASSERT_MAIN_THREAD();
  // showFailure puts the error view in front, where it would cover the content view that holds the
  // company chooser.
  if (errorView_) errorView_->setHidden(true);
  // Roles other than AP01 choose from three fixed entries and need no load. builderList_ is
  // optional so that a loaded but empty list counts as loaded; after a failure it stays unset and
  // the next tap asks again.
  if (!PLOnlineRole::has("AP01") || builderList_) {
    chooseDispatch();
    return;
  }
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineQuerySiftDataListByBatchIdWithModel(
      requestModel(), 3,
      [weak, ticket](const os::Value& result) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        self->builderList_ = result.contains("builderList")
                                 ? PLCompanyModel::fromArray(result["builderList"])
                                 : Companies();
        self->chooseDispatch();
      },
      [weak, ticket](const std::optional<std::string>& message) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        self->chooseDispatch();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Toggles the third filter: a small menu of assignment states, or the company chooser for AP01.
// The arrow is turned before either is opened or closed, so this has to run once per tap.
void PLProblemSendOrderViewController::chooseDispatch() {
  closeOtherFilters(2);
  dispatchArrowImgPartsView();
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  if (!PLOnlineRole::has("AP01")) {
    if (synthesizePopView_ && !synthesizePopView_->isHidden()) {
      removeMenu();
      return;
    }
    removeMenu();
    const ui::Rect inWindow = dispatchView_->convertRectTo(dispatchView_->bounds(), nullptr);
    synthesizePopView_ = PLSynthesizeMenuPopView::initWithPoint(
        ui::Point{0, inWindow.maxY()}, ui::Rect(0, 0, sendOrderScreenWidth(), 200));
    synthesizePopView_->setDataArray(
        {kSendOrderAll, kSendOrderAssignedItem, kSendOrderUnassignedItem});
    synthesizePopView_->setCellText(dispatchView_->label().text());
    synthesizePopView_->setBlock([weak](const std::optional<std::string>& chosen) {
      auto self = weak.lock();
      if (!self) return;
      self->dispatchArrowImgPartsView();
      self->synthesizePopView_.reset();
      // No choice means the menu was closed: the arrow is back and the filter stays as it was.
      if (!chosen) return;
      self->setFilterTitle(self->dispatchView_.get(), *chosen, true);
      self->requestModel()->dispatchStatus = *chosen == kSendOrderUnassignedItem ? 0
                                             : *chosen == kSendOrderAssignedItem ? 1
                                                                                 : 2;
      self->reloadAfterFilter();
    });
    synthesizePopView_->tableView().reloadData();
    return;
  }
  if (!popCompanyView_) {
    popCompanyView_ = PLCompanySelectionView::initWithFrame(plView()->bounds());
    popCompanyView_->setPlDelegate(std::static_pointer_cast<PLCompanySelectionDelegate>(
        self<PLProblemSendOrderViewController>()));
    popCompanyView_->setHidden(true);
    plView()->addSubview(popCompanyView_);
    popCompanyView_->makeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(*plView()); });
  }
  if (popCompanyView_->isHidden()) {
    // The content view is hidden while the list has rows, so it has to be shown for the chooser
    // inside it to appear.
    plView()->setHidden(false);
    plView()->setUserInteractionEnabled(true);
    plView()->bringSubviewToFront(popCompanyView_.get());
    popCompanyView_->setHidden(false);
    const Companies builders = builderList_.value_or(Companies());
    // Marks the companies confirmed earlier, matched by builderId, so that the chooser opens with
    // them selected.
    for (const auto& builder : builders)
      for (const auto& chosen : popCompanyArray_)
        if (builder && chosen && builder->builderId == chosen->builderId) builder->isSelect = true;
    popCompanyView_->setDataArray(builders);
  } else {
    popCompanyView_->setHidden(true);
    updateEmptyState();
  }
}

// Takes the confirmed companies. None clears the filter and the green title; companies 3 and 8
// become "3,8" in the request, with their names in the title. The result is kept, both for marking
// it next time and for the batch recheck body.
void PLProblemSendOrderViewController::plCompanySelectionConfirmButtonClickedWithResult(
    const Companies& result) {
  OS_ASSERT_MAIN_THREAD();
  if (result.empty()) {
    setFilterTitle(dispatchView_.get(), "承建商", false);
    requestModel()->maintenancePartyIds.reset();
  } else {
    std::vector<std::string> names, ids;
    for (const auto& company : result) {
      names.push_back(company->builderName.value_or(""));
      ids.push_back(std::to_string(company->builderId.value_or(0)));
    }
    setFilterTitle(dispatchView_.get(), sendOrderJoined(names, "、"), true);
    requestModel()->maintenancePartyIds = sendOrderJoined(ids, ",");
  }
  popCompanyArray_ = result;
  // The content view around the chooser is left as it is; showRows settles it through
  // updateEmptyState when the new rows come.
  if (popCompanyView_) popCompanyView_->setHidden(true);
  dispatchArrowImgPartsView();
  reloadAfterFilter();
}

// ---- batch actions ----

std::string PLProblemSendOrderViewController::selectedIds() const {
  std::vector<std::string> ids;
  // Ticked problems 12 and 15 give "12,15". Under select-all this names just the loaded ones, so
  // the batch methods send filters and exceptions instead.
  for (const auto& row : selectProblemArray_) ids.push_back(std::to_string(row->problemId));
  return sendOrderJoined(ids, ",");
}

// The loaded rows that are not ticked, which under select-all are the ones the user took out. Rows
// not loaded yet cannot have been unticked. With no exception the result is nullopt, so the field
// stays unset rather than empty.
std::optional<std::string> PLProblemSendOrderViewController::exceptIds() const {
  std::vector<std::string> ids;
  for (const auto& row : dataArray_)
    if (!row->selectState) ids.push_back(std::to_string(row->problemId));
  if (ids.empty()) return std::nullopt;
  return sendOrderJoined(ids, ",");
}

std::int64_t PLProblemSendOrderViewController::selectedCount() const {
  const auto loaded = static_cast<std::int64_t>(dataArray_.size());
  const auto selected = static_cast<std::int64_t>(selectProblemArray_.size());
  return isNeedAllSelect_ ? problemSum_ - loaded + selected : selected;
}

// Describes a select-all selection to the server: the list's filters plus the unticked rows. Page
// number and page size are not copied, as the selection is not tied to a page.
std::shared_ptr<PLOnlineCommonRequestModel> PLProblemSendOrderViewController::filterBody() {
  const auto& list = requestModel();
  auto body = PLOnlineCommonRequestModel::model();
  body->dispatchStatus = list->dispatchStatus;
  body->batchId = list->batchId;
  body->buildingId = list->buildingId;
  body->unitName = list->unitName;
  body->floorNo = list->floorNo;
  body->roomNums = list->roomNums;
  body->posProductionIds = list->posProductionIds;
  body->permission = PLOnlineRole::requestCode();
  body->exceptId = exceptIds();
  return body;
}

// Returns the message for the first ticked row that already has a repair engineer or whose
// deliverStatus is "2", and nullopt if there is none. An empty selection gives nullopt too, so
// callers check for that themselves.
std::optional<std::string> PLProblemSendOrderViewController::refusedSelection() const {
  for (const auto& row : selectProblemArray_) {
    if (sendOrderFilled(row->repairEngineerId)) return "当前选中项含已指派问题,请重新选择";
    if (row->deliverStatus == "2") return "当前选中项含审批转交中问题，请重新选择";
  }
  return std::nullopt;
}

void PLProblemSendOrderViewController::presentPopup(const std::shared_ptr<ui::View>& content) {
  auto popup = ui::PopupPresenter::make(content);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  popup->dismissOnMaskTouched = false;
  popup->maskColor = ui::Color(0, 0, 0, 0.5);
  popup->show(nullptr, 0.28, true);
}

// Empties the list and the selection at once, before the answer comes, so that the handled
// problems cannot be picked again. The full reload also resets the filters and the cached workers.
void PLProblemSendOrderViewController::reloadAfterBatchAction() {
  selectProblemArray_.clear();
  dataArray_.clear();
  isNeedAllSelect_ = false;
  selectAll_->setSelected(false);
  selectNumLb_->setHidden(true);
  tableView_->reloadData();
  fetchDataWithAnimation(true, true);
}

void PLProblemSendOrderViewController::share() {
  if (selectProblemArray_.empty())
    return PLToast::shareInstance().showMessage("请选择需要分享的问题");
  if (vcType != 0) return;
  // Under select-all the body carries filters and exceptions, otherwise the ids of the ticked
  // problems.
  auto body = isNeedAllSelect_ ? filterBody() : PLOnlineCommonRequestModel::model();
  if (!isNeedAllSelect_) body->problemIds = selectedIds();
  PLLoading::showLoadingHUD(std::string("提交中..."), 0);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineGetShareUrlInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        std::vector<ui::ActivityItem> items(2);
        items[0].text = "Hi~你有待处理的整改问题\n快戳我处理！";
        items[1].image = ui::Image::named("image_sharelink");
        if (result.contains("shareUrl")) {
          // The link is added only if it is non-empty, so the share sheet opens with two or three
          // items.
          if (auto url = os::stringValue(result["shareUrl"]); url && !url->empty()) {
            ui::ActivityItem link;
            link.url = *url;
            items.push_back(std::move(link));
          }
        }
        self->present(std::make_shared<ui::ActivityViewController>(
                          std::move(items), std::vector<std::shared_ptr<ui::Activity>>{}),
                      true);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLProblemSendOrderViewController::batchRepair() {
  if (selectProblemArray_.empty())
    return PLToast::shareInstance().showMessage("请选择需要整改的问题");
  // Just role AP02 is held back by assigned or transferring problems here; others go straight to
  // the request.
  if (PLOnlineRole::has("AP02"))
    if (auto refused = refusedSelection()) return PLToast::shareInstance().showMessage(*refused);
  batchRepairRequest();
}

// First step of the batch repair: asks for the recheck engineers of the buildings concerned, then
// lets the user choose one per building. Without select-all the building of each ticked row is
// sent, repeats included: rows in 7, 7 and 9 give "7,7,9".
void PLProblemSendOrderViewController::batchRepairRequest() {
  OS_ASSERT_MAIN_THREAD();
  std::shared_ptr<PLOnlineCommonRequestModel> body;
  if (isNeedAllSelect_) {
    body = filterBody();
  } else {
    body = PLOnlineCommonRequestModel::model();
    std::vector<std::string> buildings;
    for (const auto& row : selectProblemArray_) buildings.push_back(std::to_string(row->building));
    body->buildingIds = sendOrderJoined(buildings, ",");
  }
  PLLoading::showLoadingHUD(std::string(), 0);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineGetRecheckEngineerInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        auto filled = [&](const char* key) {
          return result.contains(key) && result[key].is_array() && !result[key].empty();
        };
        // The buildings may come under either key; "buildList" wins if it is a non-empty array.
        const char* key = filled("buildList") ? "buildList" : "buildingList";
        if (!filled(key)) return PLToast::shareInstance().showMessage("获取复验工程师数据失败");
        const os::Value& buildings = result[key];
        // Every listed problem needs its building's engineer, or the ids would not pair up.
        if (!self->isNeedAllSelect_) {
          for (const auto& row : self->selectProblemArray_) {
            bool found = false;
            for (const auto& building : buildings)
              found = found || (building.contains("buildingId") &&
                                os::integerValue(building["buildingId"]) == row->building);
            if (!found) return PLToast::shareInstance().showMessage("楼栋工程师数据异常");
          }
        }
        self->popeChooseRecheckEngineerViewWithRecheckEngineerArray(buildings);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Second step: shows the buildings with their engineers. The answer is kept in recheckBuildings_
// because the popup reports positions rather than ids, and these make sense only against the same
// list in the same order.
void PLProblemSendOrderViewController::popeChooseRecheckEngineerViewWithRecheckEngineerArray(
    const os::Value& buildings) {
  OS_ASSERT_MAIN_THREAD();
  recheckBuildings_ = buildings;
  auto pop = PLBatchRepairPopView::initWithFrame(ui::Rect(0, 0, 280, 400));
  pop->setDataArray(buildings);
  // The first frame has a provisional height; the real one is known after the data has been set.
  pop->setFrame(ui::Rect(0, 0, 280, pop->height()));
  auto popup = ui::PopupPresenter::make(pop);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  popup->dismissOnMaskTouched = false;
  popup->maskColor = ui::Color(0, 0, 0, 0.5);
  // The popup is built around pop, and pop owns the result block, so the block refers to the popup
  // weakly to avoid a cycle.
  std::weak_ptr<ui::PopupPresenter> shown = popup;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  pop->setResultBlock([weak, shown](std::int64_t tag, std::vector<std::int64_t> indexes) {
    auto self = weak.lock();
    if (self && tag == PLBatchRepairPopView::kConfirmTag) {
      os::Value chosen = os::Value::array();
      const os::Value& buildings = self->recheckBuildings_;
      // indexes[i] is the engineer chosen for building i: {0, 2} means the first engineer of the
      // first building and the third of the second. Each position is checked against its list
      // before use.
      for (size_t i = 0; i < buildings.size() && i < indexes.size(); ++i) {
        const os::Value& building = buildings[i];
        if (!building.contains("buildingId"))
          return PLToast::shareInstance().showMessage("楼栋工程师数据异常");
        const os::Value& engineers = building["recheckEngineerList"];
        if (!engineers.is_array() || indexes[i] < 0 ||
            static_cast<size_t>(indexes[i]) >= engineers.size())
          return PLToast::shareInstance().showMessage("楼栋工程师数据异常");
        os::Value engineer = engineers[static_cast<size_t>(indexes[i])];
        // The building's id is added to the engineer because the next step matches problems to
        // engineers by it.
        engineer["buildingId"] = building["buildingId"];
        chosen.push_back(engineer);
      }
      self->batchCompleteRepaireRequestWithRecheckEngineerArray(chosen);
    }
    if (auto popup = shown.lock()) popup->dismiss(0.5);
  });
  popup->show(nullptr, 0.28, true);
}

// Last step of the batch repair. Under select-all it sends one entry per building with its
// engineer, plus the unticked problems; otherwise it sends the problem ids and the engineer ids in
// two lists that belong together by position.
void PLProblemSendOrderViewController::batchCompleteRepaireRequestWithRecheckEngineerArray(
    const os::Value& engineers) {
  OS_ASSERT_MAIN_THREAD();
  const auto& list = requestModel();
  auto body = PLOnlineCommonRequestModel::model();
  body->posProductionIds = list->posProductionIds;
  body->buildingId = list->buildingId;
  body->floorNo = list->floorNo;
  body->roomNums = list->roomNums;
  body->unitName = list->unitName;
  body->dispatchStatus = list->dispatchStatus;
  body->permission = list->permission;
  body->remarks = "批量整改";
  if (isNeedAllSelect_) {
    body->exceptId = exceptIds();
    os::Value entries = os::Value::array();
    for (const auto& engineer : engineers) {
      os::Value entry = os::Value::object();
      if (batchId_ != 0) entry["batchId"] = batchId_;
      entry["buildingId"] = engineer["buildingId"];
      if (engineer.contains("recheckEngineerId"))
        entry["recheckEngineerId"] = engineer["recheckEngineerId"];
      entries.push_back(entry);
    }
    body->problemList = entries;
  } else {
    body->problemIds = selectedIds();
    std::vector<std::string> ids;
    for (const auto& row : selectProblemArray_) {
      // Takes the first engineer with the row's building, then stops, so that one id is added per
      // problem. Problems 12, 15 and 18 in buildings 7, 9 and 7, with engineers 31 for 7 and 40
      // for 9, give "31,40,31".
      for (const auto& engineer : engineers) {
        if (os::integerValue(engineer["buildingId"]) != row->building) continue;
        ids.push_back(engineer.contains("recheckEngineerId")
                          ? os::stringValue(engineer["recheckEngineerId"]).value_or("")
                          : "");
        break;
      }
    }
    body->recheckEngineerIds = sendOrderJoined(ids, ",");
  }
  PLLoading::showLoadingHUD(std::string("提交中..."), 0);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineRectificationBatchInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        PLToast::shareInstance().showMessage("整改完成");
        self->reloadAfterBatchAction();
        os::NotificationCenter::defaultCenter().post(kNeedRefreshNotification);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Asks for confirmation first. The ids are fixed when the box opens and handed to the request on
// confirmation; the count shown includes the problems not loaded when select-all is on.
void PLProblemSendOrderViewController::batchRecheck() {
  const std::string ids = selectedIds();
  if (ids.empty()) return PLToast::shareInstance().showMessage("请选择需要复验的问题~");
  const std::string confirm = os::Bundle::main().localizedString("pl_task_edite_sure");
  // The box needs its closing handler before the popup around it exists, so the handler shares
  // this holder, which is filled afterwards. The pointer inside is weak, since the popup holds the
  // box.
  auto presenter = std::make_shared<std::weak_ptr<ui::PopupPresenter>>();
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  auto box = std::make_shared<PLTipsLabelPopView>(
      ui::Rect(0, 0, 280, 170),
      os::format("您将对%ld条问题批量完成复验，确定执行？", static_cast<long>(selectedCount())),
      [weak, presenter, confirm, ids](const std::string& title) {
        if (auto shown = presenter->lock()) shown->dismiss();
        // The box reports the title of the button tapped, so the localized confirm text is what
        // starts the request; any other title just closes the box.
        if (title != confirm) return;
        if (auto self = weak.lock()) self->completeRecheckRequestWithProblemIds(ids);
      });
  auto popup = ui::PopupPresenter::make(box);
  popup->layout = ui::PopupLayout::Center;
  popup->slideStyle = ui::PopupSlideStyle::Shrink;
  popup->dismissOnMaskTouched = false;
  popup->maskColor = ui::Color(0, 0, 0, 0.5);
  *presenter = popup;
  popup->show(nullptr, 0.28, true);
}

// problemIds is used without select-all. With it, the body is made from the filters and the
// unticked rows as they stand at confirmation.
void PLProblemSendOrderViewController::completeRecheckRequestWithProblemIds(
    const std::string& problemIds) {
  OS_ASSERT_MAIN_THREAD();
  const auto& list = requestModel();
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId_;
  body->recheckResult = 11;
  body->reinspectionRemark = "批量复验";
  if (isNeedAllSelect_) {
    body->exceptId = exceptIds();
    if (lastFloorMDic_.building && lastFloorMDic_.building->buildingId) {
      const std::string& id = *lastFloorMDic_.building->buildingId;
      // The building comes from the remembered room choice. The "全部" building has no id, so no
      // building is sent for it.
      if (sendOrderIsWholeNumber(id)) body->buildingId = std::stoll(id);
    }
    if (lastFloorMDic_.building || lastFloorMDic_.unit || lastFloorMDic_.floor ||
        !lastFloorMDic_.room.empty()) {
      body->unitName = list->unitName;
      body->floorNo = list->floorNo;
      body->roomNums = list->roomNums;
    }
    body->permission = list->permission;
    body->posProductionIds = list->posProductionIds;
    // Rebuilt from the confirmed companies; those without an id are left out, and with none left
    // the field stays unset.
    std::vector<std::string> builders;
    for (const auto& company : popCompanyArray_)
      if (company && company->builderId) builders.push_back(std::to_string(*company->builderId));
    if (!builders.empty()) body->maintenancePartyIds = sendOrderJoined(builders, ",");
  } else {
    body->problemIds = problemIds;
  }
  PLLoading::showLoadingHUD(std::string("数据上传中..."), 0);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineRecheckMoreInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        PLToast::shareInstance().showMessage("复验完成");
        os::NotificationCenter::defaultCenter().post(kNeedRefreshNotification);
        self->reloadAfterBatchAction();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Checks the ticked rows first, then loads the workers once; they are kept until a full reload
// clears them. An answer with no workers leaves the array empty, so the next tap asks again.
void PLProblemSendOrderViewController::dispatchClick(ui::Button&) {
  OS_ASSERT_MAIN_THREAD();
  if (auto refused = refusedSelection()) return PLToast::shareInstance().showMessage(*refused);
  if (!sendDataArray_.empty()) return dispatch();
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  handle()->fetchProblemOnlineGetOrderWorkerByModel(
      PLOnlineCommonRequestModel::model(),
      [weak, ticket](const os::Value& result) {
        ticket->done();
        auto self = weak.lock();
        if (!self) return;
        self->sendDataArray_ = PLMissionPropertyInfoModel::fromArray(result);
        self->dispatch();
      },
      [weak, ticket](const std::optional<std::string>&) {
        ticket->done();
        // The chooser opens after a failed load too, with an empty list.
        if (auto self = weak.lock()) self->dispatch();
      });
}

// Opens the worker chooser with either the ids of the ticked problems or, under select-all, the
// list's filters and exceptions. The reload and the notification wait until the chooser reports a
// result.
void PLProblemSendOrderViewController::dispatch() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
  chooser->type = 5;
  chooser->noDateText = "呀，暂无可选维修工人,请配置";
  chooser->setSendDataArray(sendDataArray_);
  auto weak = weakSelf<PLProblemSendOrderViewController>();
  chooser->resultBack = [weak](const PLMissionEnginnerSelectionViewController::Row&) {
    auto self = weak.lock();
    if (!self) return;
    self->reloadAfterBatchAction();
    os::NotificationCenter::defaultCenter().post(kNeedRefreshNotification);
  };
  if (isNeedAllSelect_) {
    chooser->problemSum = selectedCount();
    // A copy, because the status and the exceptions set below must not end up in the model the
    // list loads with.
    auto body = std::make_shared<PLOnlineCommonRequestModel>(*requestModel());
    body->status = "1";
    body->batchId = batchId_;
    body->exceptId = exceptIds();
    chooser->requestModel = body;
  } else {
    chooser->problemSum = static_cast<std::int64_t>(selectProblemArray_.size());
    chooser->orderIds = selectedIds();
    chooser->batchId = batchId_;
  }
  // Catches an empty selection, which refusedSelection lets through, and also select-all with
  // everything unticked, where the count comes to 0.
  if (chooser->problemSum <= 0) return PLToast::shareInstance().showMessage("请选择需要指派的问题");
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLProblemSendOrderViewController::showOverlook() {
  OS_ASSERT_MAIN_THREAD();
  if (vcType != 0 || selectProblemArray_.empty()) return;
  performSegueWithIdentifier(kOverlookSegue);
}

// Fills the overview before it appears; other destinations are left alone. With select-all it gets
// the loaded ticked rows together with the total and the filters, otherwise just the ticked rows.
void PLProblemSendOrderViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                       os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  auto overlook =
      std::dynamic_pointer_cast<PLSendOrderListOverlookViewController>(segue.destination());
  if (!overlook) return;
  overlook->batchName = batchName;
  if (isNeedAllSelect_) {
    overlook->haveSelectArray = selectProblemArray_;
    overlook->pageNo = requestModel()->pageNo;
    overlook->pageSize = problemSum_;
    overlook->batchId = batchId_;
    overlook->buildingId = requestModel()->buildingId;
    // The preview's full list follows the list's unit and floor filters as well.
    overlook->unit = requestModel()->unitName;
    overlook->floors = requestModel()->floorNo;
  } else {
    overlook->dataArray = selectProblemArray_;
  }
}
