/*
 * Lays a header, a tab strip and a paged container over each other and creates the child list
 * controllers on demand, cached by tab index. Strip and container both talk to one helper, which
 * passes their calls on to the screen. Appearance is forwarded by hand: the screen's own
 * transitions reach the lists from the view callbacks, and tab switches reach them through
 * showList. The title height must be measured before setupUI, because the header, the layout and
 * the lists all derive their positions from it.
 */
#include "inspection/rx/PLAreaCheckViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLAdditionalProblemViewController.h"
#include "inspection/rx/PLCheckListViewController.h"
#include "inspection/rx/PLCheckProblemViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLAreaCheckViewController> PLAreaCheckViewControllerRegistration(
    "PLAreaCheckViewController");

// The corner radius of 28 on button and shadow is half of this, which makes both round; change
// them together.
constexpr double kAreaCheckButtonSize = 56;

}  // namespace

// Holds the screen by plain reference while the screen owns it through lists_, so it must not be
// called once the screen is gone.
class PLAreaCheckViewController::Lists final : public ui::PagedListContainerDataSource,
                                               public ui::TabStripDelegate {
 public:
  explicit Lists(PLAreaCheckViewController& screen) : screen_(screen) {}

  // Has to agree with the number of tab titles and with the indices makeList knows.
  int64_t numberOfListsInListContainerView(ui::PagedListContainer&) override { return 3; }
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer&,
                                                              int64_t index) override {
    // Hands out only the view; the controller stays alive because makeList stored it in children_.
    auto list = screen_.makeList(index);
    return list ? list->view() : nullptr;
  }
  void tabStripDidSelectItemAtIndex(ui::TabStrip&, int64_t index) override {
    screen_.showList(index);
  }

 private:
  PLAreaCheckViewController& screen_;
};

PLAreaCheckViewController::PLAreaCheckViewController() : lists_(std::make_shared<Lists>(*this)) {}

PLAreaCheckViewController::~PLAreaCheckViewController() = default;

// Looks up without creating. The pointer is borrowed from children_, so callers must not keep or
// delete it.
ui::ViewController* PLAreaCheckViewController::listAtIndex(int64_t index) const {
  const auto found = children_.find(index);
  return found == children_.end() ? nullptr : found->second.get();
}

// ---- building the view ----

void PLAreaCheckViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("空间详情");
  const std::string name = roomModel_ ? roomModel_->name.value_or("") : std::string();
  const std::string house = roomModel_ ? roomModel_->contract_house_id.value_or("") : std::string();
  const double measured = PLString::calculateHeightWithText(
      name + house, PLFontNamed("PingFangSC-Regular", 13), PLScreenWidth() - 110);
  // At least 30. A measured 54, for example, gives a header 64 high, the strip at y 64 and the
  // container at y 104.
  titleHeight_ = measured > 30 ? measured : 30;
  setupUI();
}

void PLAreaCheckViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const double width = PLScreenWidth();
  auto content = plView();
  header_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, titleHeight_ + 10));
  header_->setBackgroundColor(ui::Color::whiteColor());
  auto caption = std::make_shared<ui::Label>(ui::Rect(20, 10, 60, 37));
  caption->setText("空间名称");
  caption->setFont(PLFontNamed("PingFangSC-Semibold", 14));
  caption->setTextColor(PLColorFromHex(std::string("#333333")));
  header_->addSubview(caption);
  nameLabel_ = std::make_shared<ui::Label>(ui::Rect(90, 10, width - 100, titleHeight_));
  nameLabel_->setNumberOfLines(0);
  nameLabel_->setFont(PLFontNamed("PingFangSC-Regular", 13));
  nameLabel_->setTextColor(PLColorFromHex(std::string("#666666")));
  nameLabel_->setText(roomModel_ ? roomModel_->name.value_or("") : std::string());
  header_->addSubview(nameLabel_);
  content->addSubview(header_);

  categoryView_ = std::make_shared<ui::TabStrip>();
  categoryView_->setTitles({"检查清单", "问题列表", "标准外问题"});
  categoryView_->setBackgroundColor(ui::Color::whiteColor());
  categoryView_->setTitleColor(PLColorFromHex(std::string("#999999")));
  categoryView_->setTitleSelectedColor(PLColorFromHex(std::string("#333333")));
  // The heaviest weight the system draws.
  categoryView_->setTitleFont(ui::Font::systemFont(18, ui::FontWeight::Black));
  categoryView_->setAverageCellSpacingEnabled(true);
  categoryView_->setIndicatorLineColor(PLColorFromHex(std::string(PLMainGreenHex)));
  categoryView_->setIndicatorLineWidth(30);
  categoryView_->setDelegate(lists_);
  // The strip must exist before the container can ask for a list, since makeList reads the strip's
  // selected index.
  listContainerView_ = std::make_shared<ui::PagedListContainer>(lists_);
  listContainerView_->setDefaultSelectedIndex(0);
  categoryView_->setDefaultSelectedIndex(0);
  categoryView_->setListContainer(listContainerView_);
  content->addSubview(categoryView_);
  content->addSubview(listContainerView_);

  auto root = view();
  const ui::Rect frame(width - kAreaCheckButtonSize - 20, root->bounds().height() - 250,
                       kAreaCheckButtonSize, kAreaCheckButtonSize);
  // The shadow needs a layer of its own: the button clips to its bounds, which would cut off a
  // shadow drawn by the button itself. It is added first so that the button covers it.
  shadowLayer_ = std::make_shared<ui::Layer>();
  shadowLayer_->setFrame(frame);
  shadowLayer_->setBackgroundColor(ui::Color::lightGray());
  shadowLayer_->setShadowColor(ui::Color::lightGray());
  shadowLayer_->setShadowOffset(ui::Size{0, 5});
  shadowLayer_->setShadowOpacity(0.7);
  shadowLayer_->setCornerRadius(28);
  root->layer().addSublayer(shadowLayer_);
  addButton_ = ui::Button::make();
  addButton_->setFrame(frame);
  addButton_->setImage(ui::Image::named("add_green"));
  addButton_->setBackgroundColor(ui::Color::whiteColor());
  addButton_->layer().setCornerRadius(28);
  addButton_->setClipsToBounds(true);
  // The screen owns the button and the button owns this action, so a strong capture would keep the
  // screen alive forever.
  std::weak_ptr<PLAreaCheckViewController> weak = weakSelf<PLAreaCheckViewController>();
  // The form opens as the finger lands, not when it lifts.
  addButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->addClick();
      },
      ui::TouchDown);
  root->addSubview(addButton_);
}

void PLAreaCheckViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // Layout may run before setupUI; the container is created there too, so this one check covers
  // both.
  if (!categoryView_) return;
  const auto& screen = ui::Screen::main();
  const double width = screen.bounds().width();
  const double status = ui::Application::shared().statusBarFrame().height();
  categoryView_->setFrame(ui::Rect(0, titleHeight_ + 10, width, 40));
  listContainerView_->setFrame(
      ui::Rect(0, titleHeight_ + 50, width,
               std::max(0.0, screen.bounds().height() - titleHeight_ - status -
                                 ui::NavigationBar::kHeight - 20)));
}

void PLAreaCheckViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  // Sends the first half of the transition, and viewDidAppear the second. On the first appearance
  // the list may not exist yet; makeList then catches up through showList.
  if (auto* list = listAtIndex(categoryView_->selectedIndex()))
    list->beginAppearanceTransition(true, animated);
}

void PLAreaCheckViewController::viewDidAppear(bool animated) {
  PLRootBackViewController::viewDidAppear(animated);
  if (auto* list = listAtIndex(categoryView_->selectedIndex())) list->endAppearanceTransition();
}

void PLAreaCheckViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // Goes to every list made so far, not just the selected one; viewDidDisappear closes each of
  // these transitions.
  for (auto& [index, list] : children_) list->beginAppearanceTransition(false, animated);
}

void PLAreaCheckViewController::viewDidDisappear(bool animated) {
  PLRootBackViewController::viewDidDisappear(animated);
  for (auto& [index, list] : children_) list->endAppearanceTransition();
}

// ---- reactions ----

std::shared_ptr<ui::ViewController> PLAreaCheckViewController::makeList(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // A repeated request returns the cached controller, so each list is attached as a child only
  // once.
  if (listAtIndex(index)) return children_[index];
  std::shared_ptr<ui::ViewController> list;
  // The lists receive the full header height, margin included: 40 for a title height of 30.
  const double height = titleHeight_ + 10;
  if (index == 0) {
    auto page = std::make_shared<PLCheckListViewController>();
    page->setTitleHeight(height);
    page->setRoomModel(roomModel_);
    list = page;
  } else if (index == 1) {
    auto page = std::make_shared<PLCheckProblemViewController>();
    page->setTitleHeight(height);
    page->setRoomModel(roomModel_);
    list = page;
  } else if (index == 2) {
    auto page = std::make_shared<PLAdditionalProblemViewController>();
    page->setTitleHeight(height);
    page->setRoomModel(roomModel_);
    list = page;
  }
  if (!list) return nullptr;
  addChildViewController(list);
  list->didMoveToParentViewController(this);
  // Must be stored before showList runs, because that finds the list through listAtIndex.
  children_[index] = list;
  // A tab can be selected before its list exists, and showList then finds nothing to show.
  // Repeating the call here gives the new list its appearance. A list made for a tab that isn't
  // selected gets none yet.
  if (index == categoryView_->selectedIndex()) showList(index);
  return list;
}

void PLAreaCheckViewController::showList(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // Begin and end follow each other directly because a tab switch has no animation to wait for.
  for (auto& [at, list] : children_) {
    if (at == index) continue;
    list->beginAppearanceTransition(false, false);
    list->endAppearanceTransition();
  }
  auto* shown = listAtIndex(index);
  // While the screen is hidden nothing is sent, since viewWillAppear will do it. While it is still
  // appearing only the begin is sent here and viewDidAppear adds the end; once it has appeared,
  // both are sent here.
  if (!shown || !(isAppeared() || isAppearing())) return;
  shown->beginAppearanceTransition(true, false);
  if (isAppeared()) shown->endAppearanceTransition();
}

void PLAreaCheckViewController::addClick() {
  OS_ASSERT_MAIN_THREAD();
  // Only the room is set. With neither a standard nor an existing order, the form records a
  // problem outside the standards.
  auto form = std::make_shared<PLAddCheckProblemViewController>();
  form->setRoomModel(roomModel_);
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}
