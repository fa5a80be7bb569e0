/*
 * Shows agreement items in foldable groups, lets the user check them and hands the resulting list
 * to the delegate. Two flags on each item drive the screen: selectedStatus marks one already in
 * the quote, which can't be changed here, and selected marks one checked now. showGroups merges
 * the loaded groups with dataArray, the taps then change the shared models directly, and each
 * change reloads its section and recounts. Only buttonClick reports anything outwards, and
 * cancelling skips that report.
 */
#include "quotes/PLMultilevelTableViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "missions/process/PLMissonRequestModel.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "quotes/PLMultilevelTableViewCell.h"
#include "quotes/PLQuoteBottomBar.h"
#include "quotes/PLQuoteLinePricing.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kHeaderHeight = 48;
constexpr double kCounterHeight = 32;
constexpr double kBottomBarHeight = PLQuoteBottomBar::kHeight;
constexpr long kCancelTag = 0;

// Every item of the group is already in the quote (so also an empty group).
bool allLocked(const PLProjectClassifyModel& group) {
  // A null item counts as not in the quote, so it keeps the group's box usable.
  return std::all_of(group.children.begin(), group.children.end(),
                     [](const auto& item) { return item && item->selectedStatus; });
}

}  // namespace

PLMultilevelTableViewController::PLMultilevelTableViewController() = default;
PLMultilevelTableViewController::~PLMultilevelTableViewController() = default;

PLMissionProcessHandle& PLMultilevelTableViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

// Sections arrive as signed numbers from the table or from a button's tag, and one out of range
// gives null, which callers must check. The pointer belongs to dataSource_ and is good only until
// showGroups replaces the list.
PLProjectClassifyModel* PLMultilevelTableViewController::groupAt(int64_t section) const {
  if (section < 0 || section >= static_cast<int64_t>(dataSource_.size())) return nullptr;
  return dataSource_[static_cast<size_t>(section)].get();
}

// ---- building the view ----

void PLMultilevelTableViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(title());
  // The views must exist before the request goes out, because showGroups uses the table, the
  // footer and the counter label.
  setupUI();
  loadData();
}

void PLMultilevelTableViewController::setupUI() {
  auto content = plView();
  content->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass<PLMultilevelTableViewCell>(PLMultilevelTableViewCell::kIdentifier);
  auto me = self<PLMultilevelTableViewController>();
  tableView_->setDataSource(me);
  tableView_->setDelegate(me);

  auto counter = std::make_shared<ui::View>(ui::Rect(0, 0, PLScreenWidth(), kCounterHeight));
  typeTitleLab_ =
      std::make_shared<ui::Label>(ui::Rect(20, 0, PLScreenWidth() - 40, kCounterHeight));
  typeTitleLab_->setFont(PLRegularFont(13));
  typeTitleLab_->setTextColor(PLColorFromHex("#999999"));
  typeTitleLab_->setText("统计已选0项");
  counter->addSubview(typeTitleLab_);
  tableView_->setTableHeaderView(counter);
  noDataView_ = makeNoDataView();
  // The "no data" view stands as footer from the start; only an answer with at least one group
  // removes it, so it also shows while loading and after a failure.
  tableView_->setTableFooterView(noDataView_);
  content->addSubview(tableView_);

  auto weak = weakSelf<PLMultilevelTableViewController>();
  PLQuoteBottomBar::add(*content, "取消", "确定", ui::TouchUpInside, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->buttonClick(button);
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    make.bottom().equalTo(*content).offset(-kBottomBarHeight);
  });
}

std::shared_ptr<ui::View> PLMultilevelTableViewController::makeNoDataView() const {
  const double width = PLScreenWidth();
  const double height = PLScreenHeight() - 120;
  auto view = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  view->setBackgroundColor(ui::Color::whiteColor());
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
  // Centres the picture 50 points above the middle. With a height of 600 it runs from 192.5 to
  // 307.5, and the text starts at 317.5.
  image->setFrame(ui::Rect((width - 200) / 2, height / 2 - 50 - 115 / 2.0, 200, 115));
  view->addSubview(image);
  auto text = std::make_shared<ui::Label>(ui::Rect(0, image->frame().maxY() + 10, width, 20));
  text->setText("暂无数据");
  text->setFont(PLRegularFont(14));
  text->setTextColor(PLRGBColor(153, 153, 153));
  text->setTextAlignment(ui::TextAlignment::Center);
  view->addSubview(text);
  return view;
}

// ---- the list ----

int64_t PLMultilevelTableViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(dataSource_.size());
}

int64_t PLMultilevelTableViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const auto* group = groupAt(section);
  // A folded group only hides its rows; its items still count as checked and are still handed over
  // on confirming.
  return group && group->expend ? static_cast<int64_t>(group->children.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLMultilevelTableViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMultilevelTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMultilevelTableViewCell::kIdentifier,
                                                  indexPath));
  const auto* group = groupAt(indexPath.section);
  if (cell && group && indexPath.row < static_cast<int64_t>(group->children.size()))
    cell->setModel(group->children[static_cast<size_t>(indexPath.row)]);
  updateCounter();
  return cell;
}

std::optional<double> PLMultilevelTableViewController::heightForHeaderInSection(ui::TableView&,
                                                                                int64_t) {
  return kHeaderHeight;
}

std::optional<double> PLMultilevelTableViewController::heightForFooterInSection(ui::TableView&,
                                                                                int64_t) {
  return 0;
}

std::shared_ptr<ui::View> PLMultilevelTableViewController::viewForFooterInSection(ui::TableView&,
                                                                                  int64_t) {
  return nullptr;
}

std::shared_ptr<ui::View> PLMultilevelTableViewController::viewForHeaderInSection(
    ui::TableView& tableView, int64_t section) {
  const auto* group = groupAt(section);
  if (!group) return nullptr;
  const double width = tableView.bounds().width();
  // The whole header is a button that folds the group; the check box lies over it.
  auto header =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, width, kHeaderHeight));
  header->setBackgroundColor(ui::Color::whiteColor());
  auto weak = weakSelf<PLMultilevelTableViewController>();
  // The action keeps the section number, not the group pointer, and looks the group up at the tap,
  // since the list may have been replaced meanwhile.
  header->addAction(
      [weak, section](ui::Control&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto* group = self->groupAt(section)) {
          group->expend = !group->expend;
          self->reloadSection(section);
        }
      },
      ui::TouchUpInside);
  auto arrow =
      std::make_shared<ui::ImageView>(ui::Image::named(group->expend ? "path_down" : "path_up"));
  arrow->setFrame(ui::Rect(15, 22, 7, 4.5));
  arrow->setUserInteractionEnabled(false);
  header->addSubview(arrow);
  // Leaves room for the check box: at a width of 375 the title spans 32 to 335 and the box 345 to
  // 365.
  auto title = std::make_shared<ui::Label>(ui::Rect(32, 0, width - 72, kHeaderHeight));
  title->setFont(PLRegularFont(15));
  title->setText(group->title.value_or(""));
  title->setUserInteractionEnabled(false);
  header->addSubview(title);
  auto box = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                          ui::Rect(width - 30, (kHeaderHeight - 20) / 2, 20, 20));
  // btnClick finds its group through this tag.
  box->setTag(section);
  if (allLocked(*group)) {
    box->setImage(ui::Image::named("Colorselect_gray"), ui::StateNormal);
    box->setImage(ui::Image::named("Colorselect_gray"), ui::StateSelected);
    // The box is disabled and selected at once, which is a combined state with an image of its
    // own.
    box->setImage(ui::Image::named("Colorselect_gray"), ui::StateDisabled | ui::StateSelected);
    box->setSelected(true);
    box->setEnabled(false);
  } else {
    box->setImage(ui::Image::named("checkbox_gray"), ui::StateNormal);
    box->setImage(ui::Image::named("checkbox_green"), ui::StateSelected);
    box->setSelected(group->selected);
  }
  box->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  header->addSubview(box);
  return header;
}

// Counts over all groups, folded or not, and includes items already in the quote: 2 of those and 3
// checked now show 5.
void PLMultilevelTableViewController::updateCounter() {
  int64_t count = 0;
  for (const auto& group : dataSource_)
    for (const auto& item : group->children)
      if (item && (item->selected || item->selectedStatus)) ++count;
  typeTitleLab_->setText(os::format("统计已选%ld项", static_cast<long>(count)));
}

void PLMultilevelTableViewController::reloadSection(int64_t section) {
  ui::View::performWithoutAnimation(
      [&] { tableView_->reloadSections({section}, ui::TableViewRowAnimation::None); });
  updateCounter();
}

// ---- reactions ----

void PLMultilevelTableViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  auto* group = groupAt(sender.tag());
  if (!group) return;
  // The group's flag flips first and is then copied to its items, so after a tap all free items
  // agree with the box whatever they were before. Items already in the quote are passed over.
  group->selected = !group->selected;
  for (const auto& item : group->children)
    if (item && !item->selectedStatus) item->selected = group->selected;
  reloadSection(sender.tag());
}

void PLMultilevelTableViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  auto* group = groupAt(indexPath.section);
  if (!group || indexPath.row >= static_cast<int64_t>(group->children.size())) return;
  auto& item = *group->children[static_cast<size_t>(indexPath.row)];
  // The cell refuses touches for such an item too; this check keeps the rule even if a selection
  // still arrives.
  if (item.selectedStatus) return;
  item.selected = !item.selected;
  // Unchecking one item must clear the group's flag first, because the recount below runs only
  // while that flag is off. In a group of three with one item in the quote, checking the other two
  // gives 3 of 3 and sets the flag; unchecking one clears it, and the recount of 2 leaves it off.
  if (group->selected && !item.selected) group->selected = false;
  if (!group->selected) {
    // An item already in the quote shows checked, so it counts as checked.
    const auto picked = std::count_if(
        group->children.begin(), group->children.end(),
        [](const auto& child) { return child && (child->selected || child->selectedStatus); });
    group->selected = picked == static_cast<long>(group->children.size());
  }
  reloadSection(indexPath.section);
}

void PLMultilevelTableViewController::buttonClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() != kCancelTag) {
    // Items already in the quote keep what was edited on them; only the items checked in this
    // opening take their agreement defaults.
    Items result = dataArray;
    // The result starts with dataArray, and new items follow in group order. With 2 items in
    // dataArray and 3 newly checked, the delegate gets all 5, so it receives the whole list and
    // not just the additions.
    for (const auto& group : dataSource_)
      for (const auto& item : group->children) {
        if (!item || !item->selected || item->selectedStatus) continue;
        // Compares pointers, not IDs, so the same object isn't added twice.
        if (std::find(result.begin(), result.end(), item) != result.end()) continue;
        // Done on confirming, not on checking, so toggling an item or cancelling leaves its values
        // alone.
        PLQuoteLine::applyStartingValues(*item);
        result.push_back(item);
      }
    // If the delegate is gone, nothing is reported, but the screen still closes.
    if (auto target = delegate.lock()) {
      // The title decides which callback gets the list, so changing a title's wording can change
      // where the items go.
      if (title().find("措施费") != std::string::npos)
        target->choiceMeasureCostModel(result);
      else
        target->choiceModel(result);
    }
  }
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLMultilevelTableViewController::loadData() {
  auto body = std::make_shared<PLMissonRequestModel>();
  body->projectId = projectId;
  // An unset model or subModel leaves its name without a value in the request.
  body->projectClassifyNames = model ? model->key : std::nullopt;
  body->subClassifyNames = subModel ? subModel->key : std::nullopt;
  auto weak = weakSelf<PLMultilevelTableViewController>();
  missionProcessHandle().fetchMissionGetAgreementDetailList(
      body,
      [weak](const os::Value& result) {
        if (auto self = weak.lock()) self->showGroups(PLProjectClassifyModel::fromArray(result));
      },
      // A failure leaves the empty list: the user can only cancel.
      nullptr);
}

void PLMultilevelTableViewController::showGroups(Groups groups) {
  OS_ASSERT_MAIN_THREAD();
  // Other methods use the groups without a null check, so null ones must go before the list is
  // stored.
  groups.erase(std::remove(groups.begin(), groups.end(), nullptr), groups.end());
  dataSource_ = std::move(groups);
  for (const auto& group : dataSource_) {
    group->expend = true;
    for (const auto& chosen : dataArray) {
      // Two missing IDs would compare equal, so a chosen item without one would otherwise replace
      // the first listed item that lacks an ID.
      if (!chosen || !chosen->ID) continue;
      auto& children = group->children;
      auto same = std::find_if(children.begin(), children.end(),
                               [&](const auto& child) { return child && child->ID == chosen->ID; });
      // A chosen item that the answer doesn't list isn't shown, yet it stays in dataArray and is
      // still handed over on confirming.
      if (same == children.end()) continue;
      // The quote's own record takes the place of the list's copy, marked as chosen before.
      *same = chosen;
      // The flag is written on the shared record itself, so everyone holding that record sees it.
      // From here on the item is locked in this screen and left out of the defaults on confirming.
      chosen->selectedStatus = true;
    }
  }
  tableView_->setTableFooterView(dataSource_.empty() ? noDataView_ : nullptr);
  tableView_->reloadData();
  // Needed besides the recount in cellForRowAtIndexPath, which doesn't run when there are no rows
  // to build.
  updateCounter();
}
