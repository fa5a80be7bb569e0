/*
 * Shows a single fixed card that opens the task list, and uses the visit to refresh data of the
 * signed-in user. viewDidLoad registers the cell and starts loadData, whose answers go to the
 * shared session's user and not to the table. The table methods therefore return constants and
 * need no reload when an answer arrives. A tap pushes a new PLTaskViewController.
 */
#include "inspection/acceptance/batches/PLUIListViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "inspection/acceptance/batches/PLUIListTableViewCell.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

namespace {
os::RegisterClass<PLUIListViewController> PLUIListViewControllerRegistration("PLUIListViewController");
}  // namespace

PLUIListViewController::PLUIListViewController()
    : PLRootTableBackViewController(ui::TableViewStyle::Grouped) {}

PLUIListViewController::~PLUIListViewController() = default;

const std::shared_ptr<PLUIHandle>& PLUIListViewController::handle() {
  // Created on first use and kept, so repeated loads go through the same handle.
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

// ---- building the view ----

void PLUIListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidLoad();
  setTitle("我的任务");
  auto table = tableView();
  // Has to come before the first row is asked for, since cellForRowAtIndexPath dequeues by this
  // identifier and uses the result unchecked.
  table->registerClass<PLUIListTableViewCell>(PLUIListTableViewCell::kReuseIdentifier);
  loadData();
}

void PLUIListViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewWillAppear(animated);
  // Done on each appearance and not once in viewDidLoad, because a screen pushed on top may have
  // brought the bar back. Outside a navigation controller there is nothing to hide.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
}

int64_t PLUIListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 1;
}

std::shared_ptr<ui::TableViewCell> PLUIListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell =
      std::static_pointer_cast<PLUIListTableViewCell>(tableView.dequeueReusableCellWithIdentifier(
          PLUIListTableViewCell::kReuseIdentifier, indexPath));
  cell->titleLab().setText("承接查验");
  cell->detailLab().setText("Centralized inspection");
  cell->imgView().setImage(ui::Image::named("house_mobileCheck"));
  return cell;
}

std::optional<double> PLUIListViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                      const ui::IndexPath&) {
  // The cell's setFrame takes 10 points off the top, so the visible card is 170 high.
  return 180;
}

std::optional<double> PLUIListViewController::heightForHeaderInSection(ui::TableView&, int64_t) {
  // Must match the height of 50 that viewForHeaderInSection gives its view.
  return 50;
}

std::shared_ptr<ui::View> PLUIListViewController::viewForHeaderInSection(ui::TableView& tableView,
                                                                         int64_t) {
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, tableView.bounds().width(), 50));
  // The label fills the whole header; the blanks at the start of its text serve as the left
  // margin.
  auto label = std::make_shared<ui::Label>(header->bounds());
  label->setText("   前介任务平台");
  label->setTextColor(PLColorFromHex("#333333"));
  label->setAutoresizingMask(ui::FlexibleWidth);
  header->addSubview(label);
  return header;
}

// ---- reactions ----

void PLUIListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  OS_ASSERT_MAIN_THREAD();
  auto tasks = std::make_shared<PLTaskViewController>();
  // Set before the push, because the navigation controller looks at it while pushing.
  tasks->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController(tasks, true);
}

// ---- requests ----

void PLUIListViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Each answer, the stored copy and then the server's, replaces the user's entries.
  handle()->fetchProjectManager(
      std::make_shared<PLUIManagerModel>(),
      [](const os::Value& result) {
        // A null answer leaves the user's entries as they are. Any other answer replaces them,
        // even one that is no array, which leaves an empty list. In an array, elements that are
        // not objects are skipped: an object, a number and an object give two entries.
        if (result.is_null()) return;
        std::vector<std::shared_ptr<PLUIManagerModel>> entries;
        if (result.is_array())
          for (const auto& element : result)
            if (element.is_object()) entries.push_back(PLUIManagerModel::fromDictionary(element));
        // The user is looked up when the answer arrives, not when the request starts, so after a
        // sign-out nothing is written. The callback captures nothing of this screen and does not
        // depend on it still being open.
        if (auto user = PLSingleton::shareInstance().user())
          user->permissionArray = std::move(entries);
      },
      [](const std::optional<std::string>&) {});
}
