/*
 * Runs a two-step choice with two instances of the same class, told apart by gradationpe. The
 * first shows the roots of the tree; a tap there copies the tree, the block and the earlier second
 * choice into a second instance, which shows the children of the node whose key matches model1.
 * The table reads its rows from tempArray alone: prepareRows fills it, a search replaces it with
 * the matching rows, and an empty search text fills it afresh. The properties must be set before
 * the view loads, since viewDidLoad picks rows, bar and layout from them.
 */
#include "missions/process/PLSelectPlanLevelFirstViewController.h"

#include "foundation/media/PLColor.h"
#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

// The title is measured at the screen width less kTitleInset, and kRowPadding is added to its
// height: on a screen 375 wide it wraps at 311, and a title 20 high gives a row of 50.
constexpr double kTitleInset = 64;
constexpr double kRowPadding = 30;

// A node without a key matches as the empty text.
bool sameKey(const PLSelectPlanLevelFirstViewController::Node& node,
             const PLSelectPlanLevelFirstViewController::Node& chosen) {
  return node && chosen && node->key.value_or("") == chosen->key.value_or("");
}

}  // namespace

PLSelectPlanLevelFirstViewController::PLSelectPlanLevelFirstViewController() = default;
PLSelectPlanLevelFirstViewController::~PLSelectPlanLevelFirstViewController() = default;

// ---- state ----

const std::shared_ptr<PLNavSearchFiledView>& PLSelectPlanLevelFirstViewController::searchNav() {
  // The screen owns the delegate through searchDelegate_, so the callbacks hold the screen weakly;
  // strong captures would form a cycle of screen, delegate and callback that is never freed.
  if (!searchNav_) {
    searchNav_ = std::make_shared<PLNavSearchFiledView>();
    searchNav_->setPlaceHolder("请输入二级维修类型");
    auto weak = weakSelf<PLSelectPlanLevelFirstViewController>();
    searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
    searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
      if (auto self = weak.lock()) self->searchButtonDidClickedWithInfo(text);
    };
    searchDelegate_->searchStringChanged = [weak](const std::string& text) {
      if (auto self = weak.lock()) self->searchStringChanged(text);
    };
    searchDelegate_->popClicked = [weak] {
      if (auto self = weak.lock()) self->popClicked();
    };
    searchNav_->setPlDelegate(searchDelegate_);
  }
  return searchNav_;
}

// ---- building the view ----

void PLSelectPlanLevelFirstViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // Level 2 has a search bar of its own in place of the navigation bar, and that bar reports the
  // back tap through popClicked.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(gradationpe() == 2, false);
  // The rows are ready before the table first asks for them, and setupNav has to come last because
  // it dereferences the table that setupTableView stores.
  prepareRows();
  setupTableView();
  setupNav();
}

void PLSelectPlanLevelFirstViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  // Repeated on each appearance: when level 2 pops back to level 1, viewDidLoad does not run
  // again, and the bar that level 2 hid must return.
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(gradationpe() == 2, false);
}

void PLSelectPlanLevelFirstViewController::prepareRows() {
  if (gradationpe() == 1) {
    setTempArray(dataArray());
    return;
  }
  // Without a first level no node can match: the rows stay as they are.
  if (!model1()) return;
  // Keys are compared, not pointers, so model1 may be a separate copy of the tree's node. If a key
  // repeats, the first node with it supplies the rows.
  for (const auto& node : dataArray()) {
    if (sameKey(node, model1())) {
      setTempArray(node->array);
      return;
    }
  }
}

void PLSelectPlanLevelFirstViewController::setupTableView() {
  OS_ASSERT_MAIN_THREAD();
  auto table = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  table->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  table->registerNib(ui::Nib::nibWithName(cellID_), cellID_);
  auto me = self<PLSelectPlanLevelFirstViewController>();
  table->setDataSource(me);
  table->setDelegate(me);
  plView()->addSubview(table);
  setTableView(std::move(table));
}

void PLSelectPlanLevelFirstViewController::setupNav() {
  OS_ASSERT_MAIN_THREAD();
  auto content = plView();
  auto& table = *tableView();
  if (gradationpe() != 2) {
    initBarButtonWithTitle("选择一级维修类型");
    table.makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
    return;
  }
  auto bar = searchNav();
  content->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchHeight);
  });
  table.makeConstraints([&](ui::ConstraintMaker& make) {
    // This offset equals the search bar's height, so the table begins where the bar ends; both
    // must use the same constant or a gap or overlap appears.
    make.top().equalTo(*content).offset(kSearchHeight);
    make.left().right().bottom().equalTo(*content);
  });
}

// ---- the table ----

int64_t PLSelectPlanLevelFirstViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(tempArray().size());
}

std::shared_ptr<ui::TableViewCell> PLSelectPlanLevelFirstViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionRightMarkCell>(
      tableView.dequeueReusableCellWithIdentifier(cellID_, indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  if (!cell || row >= tempArray().size()) return cell;
  const auto& node = tempArray()[row];
  cell->nameLabel().setText(node ? node->title.value_or("") : "");
  // Level 1 checks the earlier first type, level 2 the earlier second type. With no earlier choice
  // sameKey is false for every row and no mark shows.
  cell->rightMark().setHidden(!sameKey(node, gradationpe() == 2 ? model2() : model1()));
  return cell;
}

std::optional<double> PLSelectPlanLevelFirstViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  const std::string title =
      row < tempArray().size() && tempArray()[row] ? tempArray()[row]->title.value_or("") : "";
  return PLLabelFactory::getHeightByWidth(ui::Screen::main().bounds().width() - kTitleInset, title,
                                          PLRegularFont(14)) +
         kRowPadding;
}

// ---- reactions ----

void PLSelectPlanLevelFirstViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                                   const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= tempArray().size()) return;
  auto* nav = navigationController();
  // A copy of the shared pointer, so the node outlives any change that the block makes to
  // tempArray.
  const Node tapped = tempArray()[row];
  if (gradationpe() != 2) {
    auto next = std::make_shared<PLSelectPlanLevelFirstViewController>();
    next->setModel1(tapped);
    // The earlier second type travels along so that level 2 can check it; the mark shows there
    // only if its key is among the children of the type tapped now.
    next->setModel2(model2());
    next->setDataArray(dataArray());
    next->setModelBackBlock(modelBackBlock());
    next->setGradationpe(2);
    if (nav) nav->pushViewController(next, true);
    return;
  }
  if (modelBackBlock()) modelBackBlock()(model1(), tapped);
  if (!nav) return;
  // Out-of-range positions stay on the screen (nothing to return to).
  const auto& stack = nav->viewControllers();
  // In a stack of 4 whose top three are opener, level 1 and level 2, 4 - 3 = 1 is the opener's
  // index. The signed type lets 2 - 3 come out as -1, which the next line refuses, instead of
  // wrapping to a huge size_t.
  const auto target = static_cast<std::int64_t>(stack.size()) - popCutNumbers();
  if (target < 0 || target >= static_cast<std::int64_t>(stack.size())) return;
  nav->popToViewController(stack[static_cast<size_t>(target)].get(), true);
}

void PLSelectPlanLevelFirstViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (text.empty()) {
    prepareRows();
  } else {
    Nodes kept;
    // A case-sensitive substring match on the title that keeps the order of the rows; null nodes
    // drop out. The result is gathered in a list of its own because tempArray is being walked.
    for (const auto& node : tempArray())
      if (node && node->title.value_or("").find(text) != std::string::npos) kept.push_back(node);
    setTempArray(std::move(kept));
  }
  if (tableView()) tableView()->reloadData();
}

void PLSelectPlanLevelFirstViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // While typing, only a cleared field acts, bringing the level's rows back; other text waits for
  // the search button.
  if (!text.empty()) return;
  prepareRows();
  if (tableView()) tableView()->reloadData();
}

void PLSelectPlanLevelFirstViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->popViewController(true);
}
