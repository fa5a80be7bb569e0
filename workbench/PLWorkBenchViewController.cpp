/*
 * Shows the workbench page: a header with greeting, organisation, head image and help banner,
 * above sections of function items that the server lists for the user's enterprise. loadData
 * fetches the items, groupAction sorts them into dataArr_, and the table reads that array through
 * one grid cell per section. A tapped item comes back through getSelectModel, which checks the
 * role codes and opens the page. Notifications of a changed company or head image rebuild table
 * and header through setupUI, while dataArr_ stays. loadGeneration_ makes the answers to an
 * earlier load void.
 */
#include "workbench/PLWorkBenchViewController.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "account/PLPersonalHeaderImageChangeViewController.h"
#include "account/PLSwitchIdentityViewController.h"
#include "approvals/PLHomeApproveViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/board/PLUIHomeViewController.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "inspection/house/PLDataCountHomeViewController.h"
#include "inspection/rx/PLRXTaskViewController.h"
#include "inspection/rx/PLRXWebViewController.h"
#include "missions/list/PLMissionViewController.h"
#include "missions/list/PLRecordingViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "quotes/PLApprovalAndOfferViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "shell/web/PLWebViewController.h"
#include "ui/base/PLToast.h"
#include "ui/widgets/PLRefreshHeader.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/home/PLHomeHandel.h"

namespace {

os::RegisterClass<PLWorkBenchViewController> PLWorkBenchViewControllerRegistration(
    "PLWorkBenchViewController");

constexpr const char* kSwitchCompanyNotification = "com.switchCompany.notification.pelor";
constexpr const char* kHeadImgChangeNotification = "com.HeadImgChange.notification.pelor";
// Compared with each item's moduleName as exact text, and their order is the order of the sections
// on screen. Items of any other module are not shown.
constexpr const char* kSectionTitles[] = {"验房通", "查验通", "维修通", "运营平台"};
constexpr const char* kNoPermission = "您无权限查看";
constexpr const char* kUnderDevelopment = "现场助手正在全力开发中...";
// This name ties two places together: the rule that opens the page and the search for the item
// whose badge gets the approval count.
constexpr const char* kQuoteApproval = "报价审批";
constexpr const char* kCellIdentifier = "PLWorkBenchTableViewCell";

double screenWidth() {
  return ui::Screen::main().bounds().width();
}

ui::Font font(const char* name, double size) {
  return ui::Font::named(name, size);
}

std::shared_ptr<PLUserModel> currentUser() {
  return PLSingleton::shareInstance().user();
}

// The role codes, tested by substring; no user has none.
bool hasRole(const std::string& permission, const std::vector<const char*>& codes) {
  // A code counts wherever it stands in the text: "AP01,AP10" holds both AP01 and AP10. No code
  // may therefore be the beginning of another, as "AP1" would also match "AP10".
  return std::any_of(codes.begin(), codes.end(),
                     [&](const char* code) { return permission.find(code) != std::string::npos; });
}

// Hour 13 still belongs to noon and 17 to the afternoon; 18 to 23 and 0 to 5 fall through to the
// evening greeting.
std::string greeting(int64_t hour) {
  if (hour >= 6 && hour <= 11) return "早上好";
  if (hour == 12 || hour == 13) return "中午好";
  if (hour >= 14 && hour <= 17) return "下午好";
  return "晚上好";
}

std::shared_ptr<ui::Label> makeLabel(const ui::Rect& frame, const std::string& text,
                                     const ui::Font& f, ui::Color colour) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setText(text);
  label->setFont(f);
  label->setTextColor(colour);
  return label;
}

void onTap(ui::View& view, std::function<void()> action) {
  // Image views ignore touches by default, and the head image gets its tap through here.
  view.setUserInteractionEnabled(true);
  view.addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [action = std::move(action)](ui::GestureRecognizer&) { action(); }));
}

// A count answer as the badge text ("%@" of the answer).
std::string countText(const os::Value& value) {
  // Text is taken as it came, while a number such as 3 is formatted to "3"; the grid item parses
  // the text again to decide whether the badge shows.
  if (value.is_string()) return value.get<std::string>();
  return os::format("%@", value);
}

template <typename T>
std::shared_ptr<T> fromStoryboard(const std::string& storyboard, const std::string& identifier) {
  // Null when the storyboard is not found or the identifier yields another class. pushFeature
  // ignores null, so the tap then has no effect.
  auto board = ui::Storyboard::storyboardWithName(storyboard);
  return board ? std::dynamic_pointer_cast<T>(
                     board->instantiateViewControllerWithIdentifier(identifier))
               : nullptr;
}

}  // namespace

PLWorkBenchViewController::PLWorkBenchViewController()
    : PLRootTableBackViewController(ui::TableViewStyle::Grouped) {}

PLWorkBenchViewController::~PLWorkBenchViewController() {
  // The application was given this window too, so dropping the page's pointer alone could leave
  // the badge on screen.
  if (badgeWindow_) badgeWindow_->setHidden(true);
}

// ---- Environment ----

bool PLWorkBenchViewController::isProductionBaseUrl() {
  // Works out the base address this configuration would give with its environment set to "prod"
  // and compares it with the address in use. The answer thus follows the address requests really
  // go to, not the configured environment's name.
  os::Value config = os::Bundle::main().config();
  // The key below can only be set on an object, so a configuration of any other kind is replaced
  // by an empty one.
  if (!config.is_object()) config = os::Value::object();
  config["PackageEnv"] = "prod";
  return PLHTTPManager::shareManager().baseUrl() == PLHTTPManager::baseUrlForConfig(config);
}

std::string PLWorkBenchViewController::pageHost() {
  const os::Value config = os::Bundle::main().config();
  // Trailing slashes are cut below because the callers append paths that begin with one, such as
  // "/h5/help/course".
  std::string host =
      os::stringOr(os::member(config, isProductionBaseUrl() ? "ProdEndpoint" : "TestEndpoint"));
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

// ---- Life cycle ----

void PLWorkBenchViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidLoad();
  // The observers belong to the page, so a strong pointer in their closures would keep the page
  // alive for good.
  std::weak_ptr<PLWorkBenchViewController> weak = self<PLWorkBenchViewController>();
  for (const char* name : {kSwitchCompanyNotification, kHeadImgChangeNotification})
    observers_.observe(name, [weak](const os::Notification&) {
      if (auto self = weak.lock()) self->setupUI();
    });
  firstAppear_ = true;
  setupUI();
  // viewWillAppear starts another load soon after. That raises the generation from 1 to 2, and
  // answers to this first load that are still open are then dropped.
  loadData();
}

void PLWorkBenchViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  // Runs at every appearance, so items and counts are asked for again when the user comes back
  // from a page pushed here.
  setHomeData();
  PLRootTableBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, false);
}

void PLWorkBenchViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidAppear(animated);
  // The page appears again after each page pushed over it; the flag keeps it to one badge window.
  if (!firstAppear_) return;
  firstAppear_ = false;
  addEnvironmentBadge();
}

void PLWorkBenchViewController::addEnvironmentBadge() {
  // A window of its own floats the badge over every screen; tapping it does nothing. It takes the
  // touches under it, so it stands in the top right corner, over the status bar: clear of the
  // bottom sheets' bars and of the lists' rows and action words.
  const ui::Rect screen = ui::Screen::main().bounds();
  badgeWindow_ = std::make_shared<ui::Window>(ui::Rect(screen.width() - 69, 0, 69, 60));
  // One above the normal window level, so the badge stays over the application's main window.
  badgeWindow_->setWindowLevel(1);
  auto badge = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  badge->setFrame(badgeWindow_->bounds());
  badge->setImage(ui::Image::named("测试icon"));
  badgeWindow_->addSubview(badge);
  ui::Application::shared().addWindow(badgeWindow_);
  // The window is created in production too and only kept hidden there.
  badgeWindow_->setHidden(isProductionBaseUrl());
}

// ---- Building the view ----

void PLWorkBenchViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  // Builds a new table instead of updating the old one, because the header's texts and images are
  // computed only while it is made. dataArr_ is left alone, so the reload at the end shows the
  // known sections again without waiting for the server.
  auto old = tableView();
  auto table =
      std::make_shared<ui::TableView>(ui::Screen::main().bounds(), ui::TableViewStyle::Grouped);
  table->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  auto self = this->self<PLWorkBenchViewController>();
  // These pointers share the page's ownership but point at its data source and delegate bases, so
  // they stay tied to the page's lifetime.
  table->setDataSource(
      std::shared_ptr<ui::TableViewDataSource>(self, static_cast<ui::TableViewDataSource*>(this)));
  table->setDelegate(
      std::shared_ptr<ui::TableViewDelegate>(self, static_cast<ui::TableViewDelegate*>(this)));
  // The page owns the table, the table its refresh header and the header this closure; a strong
  // pointer would close the ring and none of them would be freed.
  std::weak_ptr<PLWorkBenchViewController> weak = self;
  table->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto s = weak.lock()) s->setHomeData();
  }));
  // The table header leaves its top 60 points free itself; an automatic inset would add the status
  // bar's height to that.
  table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  // Only an estimate: the real height of a row comes from the cell's heightForWidth.
  table->setEstimatedRowHeight(44);
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  table->registerClass<PLWorkBenchTableViewCell>(kCellIdentifier);
  table->setTableHeaderView(makeHeader());
  // The new table takes the old one's place on screen.
  if (old && old->superview()) {
    table->setFrame(old->frame());
    // The old table marks the position in the superview, so it can be removed only after the new
    // one is in.
    old->superview()->insertSubviewAbove(table, old.get());
    old->removeFromSuperview();
  }
  setView(table);
  table->reloadData();
}

std::shared_ptr<ui::View> PLWorkBenchViewController::makeHeader() {
  const double w = screenWidth();
  // The parts have fixed places: greeting from y 60, organisation from 90 to 150, banner from 140
  // to 260, the header's full height. The banner is added last, so it covers the last 10 points of
  // the organisation view and takes the taps there. A change of one height means moving the
  // others.
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, w, 260));
  auto user = currentUser();

  auto background = std::make_shared<ui::ImageView>(ui::Image::named("wbHeadBackgroundImg"));
  background->setFrame(ui::Rect(0, 60, w, 80));
  background->setContentMode(ui::ContentMode::ScaleAspectFill);
  header->addSubview(background);

  // Computed once here: a screen left open across noon keeps its morning greeting.
  const int64_t hour = os::textIntegerValue(PLString::getCurrentTimeWithFormatterString("HH"));
  const std::string name = user ? user->name.value_or("") : "";
  auto greetingLabel = makeLabel(
      ui::Rect(15, 60, w - 85, 33.5),
      os::format("%@，%@", greeting(hour).c_str(), PLString::nameOrPhoneEncryption(name).c_str()),
      font("PingFangSC-Semibold", 20), PLColorFromHex("#000000"));
  greetingLabel->setTextAlignment(ui::TextAlignment::Left);
  header->addSubview(greetingLabel);

  // A current organisation that is none of the user's organisations is forgotten.
  if (user) {
    std::vector<std::string> names;
    for (const auto& company : user->companyStructures.value_or(std::vector<PLUserCompanyModel>{}))
      if (company.companyName) names.push_back(*company.companyName);
    // A user without organisations has an empty list, so any stored name is dropped. This has to
    // happen before the label below reads companyName().
    if (user->storedCompanyName &&
        std::find(names.begin(), names.end(), *user->storedCompanyName) == names.end())
      user->setCompanyName(std::nullopt);
  }
  auto organisation = std::make_shared<ui::View>(ui::Rect(0, 90, w, 60));
  organisation->setBackgroundColor(ui::Color::clear());
  auto organisationLabel = std::make_shared<ui::Label>(ui::Rect(15, 0, w - 85, 50));
  organisationLabel->setNumberOfLines(0);
  organisationLabel->setFont(font("PingFangSC-Regular", 15));
  organisationLabel->setTextColor(PLColorFromHex("#666666"));
  std::string company = user ? user->companyName().value_or("") : "";
  // A missing user, a missing name and an empty name all show the same word.
  if (company.empty()) company = "无";
  ui::TextAttributes look;
  look.font = font("PingFangSC-Regular", 15);
  look.foregroundColor = PLColorFromHex("#666666");
  ui::AttributedString line(os::format("当前组织:%@ ", company.c_str()), look);
  line.append(ui::AttributedString::withAttachment(
      {ui::Image::named("pl_home_house_room_change_user_arrow"), ui::Rect(0, 0, 12, 8)}));
  organisationLabel->setAttributedText(line);
  organisation->addSubview(organisationLabel);
  std::weak_ptr<PLWorkBenchViewController> weak = self<PLWorkBenchViewController>();
  onTap(*organisation, [weak] {
    if (auto s = weak.lock()) s->compnayViewClick();
  });
  header->addSubview(organisation);

  auto holder = std::make_shared<ui::View>(ui::Rect(w - 57, 60, 44, 44));
  holder->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // The shadow sits on this holder because the image inside clips to its round bounds, which would
  // cut off a shadow of its own. The 40 point image in the 44 point disc leaves a white rim of 2
  // points.
  holder->layer().setCornerRadius(22);
  holder->layer().setShadowColor(PLColorFromHex("#000000"));
  holder->layer().setShadowOpacity(0.06);
  holder->layer().setShadowOffset({0, 3});
  const std::string permission = user ? user->permission() : "";
  const std::string roleImage = PLRoleHeaderImageName(permission);
  // Building the header also writes to the shared user object, so the role image's name is
  // available outside this page.
  if (user) user->headerImgNamePlace = roleImage;
  auto headImage = std::make_shared<ui::ImageView>(ui::Image::named(roleImage));
  headImage->setFrame(ui::Rect(2, 2, 40, 40));
  headImage->setContentMode(ui::ContentMode::ScaleAspectFill);
  headImage->layer().setCornerRadius(20);
  headImage->setClipsToBounds(true);
  onTap(*headImage, [weak] {
    if (auto s = weak.lock()) s->iconImgViewClick();
  });
  holder->addSubview(headImage);
  header->addSubview(holder);
  if (user && !PLString::isNilOrEmpty(user->headImg)) {
    // setupUI may replace the header while the download runs. The image view is then gone and the
    // answer is dropped; until an image arrives the role image shows.
    std::weak_ptr<ui::ImageView> image = headImage;
    PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
        {*user->headImg},
        [image](const std::vector<ui::ImagePtr>& images) {
          if (auto view = image.lock(); view && !images.empty() && images.front())
            view->setImage(images.front());
        },
        [](const std::optional<std::string>&) {});  // the role image stays
  }

  auto banner = std::make_shared<ui::View>(ui::Rect(15, 140, w - 30, 120));
  banner->setBackgroundColor(PLColorFromHex("#1D9CF5"));
  banner->layer().setCornerRadius(10);
  banner->setClipsToBounds(true);
  auto bannerTitle = std::make_shared<ui::Label>(ui::Rect(25, 10, w / 2 - 40, 80));
  bannerTitle->setNumberOfLines(2);
  bannerTitle->setTextColor(ui::Color::whiteColor());
  bannerTitle->setFont(font("PingFangSC-Semibold", 22));
  ui::TextAttributes slanted;
  slanted.obliqueness = 0.3;
  ui::AttributedString title("产品功能不熟悉怎么办？");
  // The range is a fixed count: the title's 11 characters, question mark included. A title of
  // another length needs another number here.
  title.addAttributes(slanted, {0, 11});
  bannerTitle->setAttributedText(title);
  banner->addSubview(bannerTitle);
  banner->addSubview(makeLabel(ui::Rect(25, 80, w / 2, 30), "-->戳我进入教学小课堂",
                               font("PingFangSC-Regular", 14), ui::Color::whiteColor()));
  auto logo = std::make_shared<ui::ImageView>(ui::Image::named("ic_home_banner_logo"));
  // Without the image the size is zero, which leaves an empty frame. Otherwise the logo ends 25
  // points from the banner's right edge and is centred in height: one 60 high starts at y 30.
  const ui::Size logoSize = logo->image() ? logo->image()->size() : ui::Size{};
  logo->setFrame(ui::Rect(banner->bounds().width() - 25 - logoSize.width,
                          (banner->bounds().height() - logoSize.height) / 2, logoSize.width,
                          logoSize.height));
  banner->addSubview(logo);
  onTap(*banner, [weak] {
    if (auto s = weak.lock()) s->bannerImgViewClick();
  });
  header->addSubview(banner);
  return header;
}

ui::View& PLWorkBenchViewController::noDataView() {
  if (!noDataView_) {
    const double w = screenWidth();
    noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, w, 200));
    auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
    image->setFrame(ui::Rect((w - 200) / 2, 50, 200, 115));
    noDataView_->addSubview(image);
    auto label =
        makeLabel(ui::Rect(image->frame().minX() + 16, image->frame().maxY(), 200 - 32, 14 * 1.4),
                  "暂无权限", font("PingFangSC-Regular", 14), ui::Color::rgba255(153, 153, 153));
    label->setTextAlignment(ui::TextAlignment::Center);
    noDataView_->addSubview(label);
  }
  return *noDataView_;
}

std::shared_ptr<PLUIHandle> PLWorkBenchViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

// ---- Table ----

int64_t PLWorkBenchViewController::numberOfSectionsInTableView(ui::TableView& tableView) {
  // Each reload asks for the section count, so this is where the empty notice is kept in step with
  // dataArr_. A table newly made by setupUI has no footer yet and gets the one shared view; on
  // later reloads the comparison finds it already there.
  auto& footer = noDataView();
  if (tableView.tableFooterView() != &footer) tableView.setTableFooterView(noDataView_);
  footer.setHidden(!dataArr_.empty());
  return static_cast<int64_t>(dataArr_.size());
}

int64_t PLWorkBenchViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 1;
}

std::shared_ptr<ui::TableViewCell> PLWorkBenchViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLWorkBenchTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
  cell->setDelegate(std::shared_ptr<PLWorkBenchTableViewCellCellDelegate>(
      self<PLWorkBenchViewController>(), static_cast<PLWorkBenchTableViewCellCellDelegate*>(this)));
  // One section is one row, so the section number, not the row, is the index into dataArr_.
  const auto n = static_cast<size_t>(indexPath.section);
  cell->setModel(n < dataArr_.size() ? dataArr_[n].data
                                     : std::vector<std::shared_ptr<PLAppFuncListModel>>{});
  return cell;
}

std::optional<double> PLWorkBenchViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return 30;
}

std::shared_ptr<ui::View> PLWorkBenchViewController::viewForHeaderInSection(ui::TableView&,
                                                                            int64_t section) {
  const double w = screenWidth();
  auto view = std::make_shared<ui::View>(ui::Rect(0, 0, w, 30));
  const auto n = static_cast<size_t>(section);
  auto label = makeLabel(ui::Rect(15, 0, w - 85, 33.5),
                         n < dataArr_.size() ? dataArr_[n].sectionTitle : std::string(),
                         font("PingFangSC-Semibold", 20), PLColorFromHex("#000000"));
  label->setTextAlignment(ui::TextAlignment::Left);
  view->addSubview(label);
  return view;
}

// ---- Reactions ----

void PLWorkBenchViewController::compnayViewClick() {
  OS_ASSERT_MAIN_THREAD();
  pushFeature(std::make_shared<PLSwitchIdentityViewController>());
}

void PLWorkBenchViewController::iconImgViewClick() {
  OS_ASSERT_MAIN_THREAD();
  pushFeature(fromStoryboard<PLPersonalHeaderImageChangeViewController>(
      "Personal", "PLPersonalHeaderImageChangeViewController"));
}

void PLWorkBenchViewController::bannerImgViewClick() {
  OS_ASSERT_MAIN_THREAD();
  auto page = std::make_shared<PLRXWebViewController>();
  page->setURLString(pageHost() + "/h5/help/course");
  page->deleteWebCache();
  pushFeature(page);
}

void PLWorkBenchViewController::pushFeature(std::shared_ptr<ui::ViewController> controller) {
  // Null is what fromStoryboard returns for a page it could not make.
  if (!controller) return;
  // Has to be set before the push, since the navigation controller reads it while pushing.
  controller->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController(std::move(controller), true);
}

void PLWorkBenchViewController::openPageAddress(bool dashboard) {
  std::weak_ptr<PLWorkBenchViewController> weak = self<PLWorkBenchViewController>();
  // The address arrives on a background queue; the page is made and pushed on the main queue.
  auto opened = [weak](const os::Value& address) {
    os::MainQueue::async([weak, address] {
      // Locked here and not before the hop to the main queue, so a page that goes away in between
      // is not kept alive for it.
      auto self = weak.lock();
      if (!self) return;
      auto page = std::make_shared<PLWebViewController>();
      page->setURLString(address.is_string()
                             ? std::optional<std::string>(address.get<std::string>())
                             : std::nullopt);
      self->pushFeature(page);
    });
  };
  // Touches nothing of the page, so it needs no check that the page still exists.
  auto failed = [](const std::optional<std::string>& message) {
    PLToast::shareInstance().showMessage(message.value_or(""));
  };
  if (dashboard)
    handle()->homeToGetDashboard("0", std::move(opened), std::move(failed));
  else
    handle()->homeToGetQuickBiUrl4App("3", std::move(opened), std::move(failed));
}

// Looks the item's name up in a list of rules; the first rule that has the name and a role the
// user holds opens its page. An unknown name, a null model and a missing role all end in the same
// no-permission message. For example, "接单" with "AP07" opens the mission list, while with "AP11"
// no rule is left and the message shows.
void PLWorkBenchViewController::getSelectModel(const std::shared_ptr<PLAppFuncListModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  const std::string name = model && model->funcName ? *model->funcName : "";
  auto user = currentUser();
  const std::string permission = user ? user->permission() : "";
  // Three items share this page and differ only in the house type. The title is the item's own
  // name, so it matches what was tapped.
  auto houseInspection = [this, &name](int64_t houseType) {
    auto home =
        fromStoryboard<PLCheckHouseHomeViewController>("Main", "PLCheckHouseHomeViewController");
    if (home) {
      home->setTitle(name);
      home->setHouseType(houseType);
    }
    pushFeature(home);
  };
  // The open closures capture local variables by reference and run only within this call, so a
  // rule must not be stored. Work that goes on longer, as in openPageAddress, holds the page
  // weakly instead.
  struct Rule {
    std::vector<const char*> names;
    std::vector<const char*> roles;  // empty: any role
    std::function<void()> open;
  };
  const std::vector<Rule> rules = {
      {{"模拟验收"}, {"AP01"}, [&] { houseInspection(3); }},
      {{"工地开放"}, {"AP01"}, [&] { houseInspection(2); }},
      {{"正式交付"}, {"AP01"}, [&] { houseInspection(1); }},
      {{"问题整改"},
       {"AP01", "AP02", "AP07"},
       [&] {
         pushFeature(fromStoryboard<PLProblemRepairHomeViewController>(
             "Main", "PLProblemRepairHomeViewController"));
       }},
      {{"实时看板"},
       {"AP01", "AP02"},
       [&] {
         pushFeature(fromStoryboard<PLDataCountHomeViewController>(
             "Main", "PLDataCountHomeViewController"));
       }},
      {{"转交审批"},
       {"AP01", "AP06"},
       [&] { pushFeature(std::make_shared<PLHomeApproveViewController>()); }},
      {{"集中查验"},
       {"AP08", "AP09"},
       [&] { pushFeature(std::make_shared<PLTaskViewController>()); }},
      {{"前介看板"},
       {"AP08", "AP09"},
       [&] { pushFeature(std::make_shared<PLUIHomeViewController>()); }},
      {{"瑞克查验", "承接查验"},
       {"AP11"},
       [&] { pushFeature(std::make_shared<PLRXTaskViewController>()); }},
      {{"接单"},
       {"AP02", "AP07", "AP10"},
       [&] { pushFeature(std::make_shared<PLMissionViewController>()); }},
      {{"瑞克看板", "承接查验看板"}, {"AP11"}, [&] { openPageAddress(false); }},
      {{"数据罗盘"}, {"AP99"}, [&] { openPageAddress(true); }},
      {{kQuoteApproval},
       {"AP10"},
       [&] { pushFeature(std::make_shared<PLApprovalAndOfferViewController>()); }},
      {{"报单"}, {"AP10"}, [&] { pushFeature(std::make_shared<PLRecordingViewController>()); }},
      {{"瑞克问题整改", "承接查验整改"},
       {"AP11", "AP12", "AP13"},
       [&] {
         auto page = std::make_shared<PLRXWebViewController>();
         // The current time makes the address differ between openings, so a copy cached under an
         // earlier address does not match.
         page->setURLString(os::format("%@?_T=%@",
                                       (pageHost() + "/h5/rexa/problemRectificationList").c_str(),
                                       PLString::currentDateTransformToTimeSp().c_str()));
         pushFeature(page);
       }},
      {{"验房指引", "维修任务"},
       {},
       [] { PLToast::shareInstance().showMessage(kUnderDevelopment); }},
  };
  for (const auto& rule : rules) {
    if (std::find(rule.names.begin(), rule.names.end(), name) == rule.names.end()) continue;
    // A missing role moves on to the next rule instead of stopping, so the same name may be listed
    // again for other roles.
    if (!rule.roles.empty() && !hasRole(permission, rule.roles)) continue;
    rule.open();
    return;
  }
  PLToast::shareInstance().showMessage(kNoPermission);
}

// ---- Requests ----

void PLWorkBenchViewController::setHomeData() {
  OS_ASSERT_MAIN_THREAD();
  // Ends the pull animation when the request starts, not when the answer comes, so no answer or
  // failure has to stop it. Outside a pull, as from viewWillAppear, the call is made all the same.
  if (auto table = tableView(); table && table->mj_header()) table->mj_header()->endRefreshing();
  // Only the request matters: the list screen is never shown.
  std::make_shared<PLMessageCenterListViewController>()->RefreshHomeData();
  loadData();
}

void PLWorkBenchViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Each load takes a new number, and its callbacks go on only while that number is the latest. If
  // a pull starts load 5 while load 4 is open, answers to 4 find 5 and do nothing, so older items
  // cannot overwrite newer ones.
  const std::uint64_t generation = ++loadGeneration_;
  std::weak_ptr<PLWorkBenchViewController> weak = self<PLWorkBenchViewController>();
  auto current = [weak, generation]() -> std::shared_ptr<PLWorkBenchViewController> {
    auto self = weak.lock();
    return self && self->loadGeneration_ == generation ? self : nullptr;
  };

  // Each answer (the kept copy, then the server's) replaces the user's entries.
  handle()->fetchProjectManager(
      std::make_shared<PLUIManagerModel>(),
      [current](const os::Value& result) {
        // A null answer keeps the entries the user has; an empty array, or a value that is not an
        // array, replaces them with none.
        if (!current() || result.is_null()) return;
        std::vector<std::shared_ptr<PLUIManagerModel>> entries;
        if (result.is_array())
          for (const auto& element : result)
            if (element.is_object()) entries.push_back(PLUIManagerModel::fromDictionary(element));
        if (auto user = currentUser()) user->permissionArray = std::move(entries);
      },
      [](const std::optional<std::string>&) {});

  auto user = currentUser();
  // The item closure holds the service as well, because the count request is made on it when the
  // items have arrived.
  auto service = std::make_shared<PLHomeHandel>();
  // Taken once and captured by value, so the items and the count are asked for the same enterprise
  // even if the user switches in between.
  const std::optional<std::string> enterpriseId = user ? user->enterpriseId : std::nullopt;
  service->GetAppFuncListByEnterpriseId(
      enterpriseId,
      [current, service, enterpriseId](const os::Value& result) {
        auto self = current();
        if (!self || result.is_null()) return;
        std::vector<std::shared_ptr<PLAppFuncListModel>> items;
        if (result.is_array())
          for (const auto& element : result)
            if (element.is_object()) items.push_back(PLAppFuncListModel::fromDictionary(element));
        // The table is not reloaded here. The count request's success and failure callbacks both
        // do that, so sections and badge appear together.
        self->dataArr_ = groupAction(items);
        service->GetWaitingApprovalOfferNum(
            enterpriseId ? os::Value(*enterpriseId) : os::Value(),
            [current](const os::Value& count) {
              // Checked again, since a newer load may have started while the count was on its way.
              auto self = current();
              if (!self) return;
              if (!count.is_null()) {
                const std::string text = countText(count);
                for (auto& section : self->dataArr_) {
                  // Following the item pointers needs no null test, as groupAction has left nulls
                  // out; an item without a name just does not match. Only the first match in each
                  // section gets the count. A count of 3 shows as "3", while "0" is stored too and
                  // makes the grid item hide its badge.
                  auto item =
                      std::find_if(section.data.begin(), section.data.end(),
                                   [](const auto& i) { return i->funcName == kQuoteApproval; });
                  if (item != section.data.end()) (*item)->numberTip = text;
                }
              }
              if (auto table = self->tableView()) table->reloadData();
            },
            [current](const std::optional<std::string>&) {
              // A failed count still has to reload, because the new sections are not on screen
              // yet.
              if (auto self = current())
                if (auto table = self->tableView()) table->reloadData();
            });
      },
      [](const std::optional<std::string>&) {});
}

// Makes the sections in the order of kSectionTitles and keeps the given order of items inside
// each. Null items, items not marked isShow and those of other modules are left out. Empty
// sections are not added, so a position in the result is a table section and not a position in
// kSectionTitles: with items of "维修通" only, that is section 0. The items stay shared, so a
// numberTip set later shows in the grid.
std::vector<PLWorkBenchViewController::Section> PLWorkBenchViewController::groupAction(
    const std::vector<std::shared_ptr<PLAppFuncListModel>>& items) {
  std::vector<Section> sections;
  for (const char* title : kSectionTitles) {
    Section section{title, {}};
    for (const auto& item : items)
      if (item && item->isShow && item->moduleName == title) section.data.push_back(item);
    if (!section.data.empty()) sections.push_back(std::move(section));
  }
  return sections;
}
