/*
 * Shows two building screens under tabs and passes appearance events on to them by hand, since the
 * class switches automatic forwarding off. Lists stands between the widgets and the controller:
 * the container asks it for a page, which makeList creates once and keeps in children_, and the
 * strip reports a choice, which showList turns into appearance calls. The screen's own
 * will-methods begin a child's transition and its did-methods end it.
 */
#include "inspection/rx/PLRXSpaceViewController.h"

#include "foundation/media/PLColor.h"
#include "inspection/rx/PLRXBuildingViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationItem.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLRXSpaceViewController> PLRXSpaceViewControllerRegistration(
    "PLRXSpaceViewController");
}  // namespace

// Refers back to the screen without owning it, so it can work only while the screen lives.
class PLRXSpaceViewController::Lists final : public ui::PagedListContainerDataSource,
                                             public ui::TabStripDelegate {
 public:
  explicit Lists(PLRXSpaceViewController& screen) : screen_(screen) {}

  // Has to agree with the number of titles set in viewDidLoad and with the indexes makeList
  // accepts.
  int64_t numberOfListsInListContainerView(ui::PagedListContainer&) override { return 2; }
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer&,
                                                              int64_t index) override {
    auto list = screen_.makeList(index);
    return list ? list->view() : nullptr;
  }
  void tabStripDidSelectItemAtIndex(ui::TabStrip&, int64_t index) override {
    screen_.showList(index);
  }

 private:
  PLRXSpaceViewController& screen_;
};

PLRXSpaceViewController::PLRXSpaceViewController() : lists_(std::make_shared<Lists>(*this)) {}

PLRXSpaceViewController::~PLRXSpaceViewController() = default;

ui::ViewController* PLRXSpaceViewController::listAtIndex(int64_t index) const {
  const auto found = children_.find(index);
  return found == children_.end() ? nullptr : found->second.get();
}

void PLRXSpaceViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  categoryView_ = std::make_shared<ui::TabStrip>(ui::Rect(0, 0, PLScreenWidth() - 140, 40));
  categoryView_->setTitles({"公区", "户内"});
  categoryView_->setBackgroundColor(ui::Color::whiteColor());
  categoryView_->setTitleColor(PLColorFromHex(std::string("#999999")));
  categoryView_->setTitleSelectedColor(PLColorFromHex(std::string("#333333")));
  // The heaviest weight the system draws.
  categoryView_->setTitleFont(ui::Font::systemFont(18, ui::FontWeight::Black));
  categoryView_->setAverageCellSpacingEnabled(true);
  categoryView_->setIndicatorLineColor(PLColorFromHex(std::string(PLMainGreenHex)));
  categoryView_->setIndicatorLineWidth(30);
  categoryView_->setDelegate(lists_);
  listContainerView_ = std::make_shared<ui::PagedListContainer>(lists_);
  // Strip and container start on the same index, so the highlighted title belongs to the page
  // shown.
  listContainerView_->setDefaultSelectedIndex(0);
  categoryView_->setDefaultSelectedIndex(0);
  categoryView_->setListContainer(listContainerView_);
  navigationItem().setTitleView(categoryView_);
  plView()->addSubview(listContainerView_);
}

void PLRXSpaceViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // The container exists from viewDidLoad on; a layout pass before that has nothing to size.
  if (listContainerView_) listContainerView_->setFrame(plView()->bounds());
}

void PLRXSpaceViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // On the first appearance the child may not exist yet. Nothing is sent then, and makeList
  // catches up through showList.
  if (auto* list = listAtIndex(categoryView_->selectedIndex()))
    list->beginAppearanceTransition(true, animated);
}

void PLRXSpaceViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  if (auto* list = listAtIndex(categoryView_->selectedIndex())) list->endAppearanceTransition();
}

void PLRXSpaceViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // Disappearance goes to each kept child, the hidden tabs included, and viewDidDisappear ends it
  // for the same set.
  for (auto& [index, list] : children_) list->beginAppearanceTransition(false, animated);
}

void PLRXSpaceViewController::viewDidDisappear(bool animated) {
  PLRootBackViewController::viewDidDisappear(animated);
  for (auto& [index, list] : children_) list->endAppearanceTransition();
}

std::shared_ptr<ui::ViewController> PLRXSpaceViewController::makeList(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index != 0 && index != 1) return nullptr;
  if (listAtIndex(index)) return children_[index];
  auto list = std::make_shared<PLRXBuildingViewController>();
  // The numbering runs against the tab order: tab 0 takes type "2", tab 1 type "1". The type is
  // set before Lists asks for the child's view.
  list->setRoomType(index == 0 ? "2" : "1");
  addChildViewController(list);
  list->didMoveToParentViewController(this);
  // Stored before showList runs, because showList finds the child through children_. A page made
  // for a tab that is not selected gets no appearance until it is chosen.
  children_[index] = list;
  if (index == categoryView_->selectedIndex()) showList(index);
  return list;
}

void PLRXSpaceViewController::showList(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  for (auto& [at, list] : children_) {
    if (at == index) continue;
    list->beginAppearanceTransition(false, false);
    list->endAppearanceTransition();
  }
  auto* shown = listAtIndex(index);
  // While the screen itself is off, nothing is started; viewWillAppear does it later.
  if (!shown || !(isAppeared() || isAppearing())) return;
  shown->beginAppearanceTransition(true, false);
  // If the screen is still on its way in, the transition stays open here and viewDidAppear ends
  // it. Ending it at once would tell the child it is visible too early.
  if (isAppeared()) shown->endAppearanceTransition();
}
