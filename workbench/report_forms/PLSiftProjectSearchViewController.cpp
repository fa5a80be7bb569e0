/*
 * Runs a project picker whose state is two lists and a flag: the offered projects, the last
 * search's matches, and whether a search is on. Rows come from one of the two lists through
 * shownProjects(), while the choice is kept in a separate array, so a search or its end leaves the
 * choice alone. Row taps, chip taps and reset change that array, then reload the table, which asks
 * again for ticks, chips and header height. Views are built on first use and reach the screen
 * through weak pointers. The opener's values must be in place before viewDidLoad copies the last
 * choice.
 */
#include "workbench/report_forms/PLSiftProjectSearchViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

// Serves both as the nib's name and as the reuse identifier, so registration and dequeuing cannot
// drift apart.
constexpr const char* kRowCell = "PLBatchRecheckChooseFloorCell";
constexpr double kSearchHeight = 80;
// The list starts under the search field's lower part, which is blank.
constexpr double kListOverlap = 20;
constexpr double kButtonHeight = 56;
constexpr double kRowHeight = 48;
constexpr double kChipHeaderHeight = 55;

std::string confirmText() {
  return PLLocalizedText("pl_home_house_information_sift_sure");
}

// Gives an empty string when the value is no object, lacks the key or holds something other than a
// string, so callers can search or show the result without checking it.
std::string textOf(const os::Value& project, const char* key) {
  if (!project.is_object()) return "";
  auto found = project.find(key);
  return found != project.end() && found->is_string() ? found->get<std::string>() : "";
}

// A project is known by its id: the check mark and the toggle both go by it, so a row never
// shows ticked while a tap would add it a second time.
bool sameProject(const os::Value& a, const os::Value& b) {
  // The type check comes first because the lookups below are meant for objects. An entry without
  // an id equals nothing, not even itself.
  if (!a.is_object() || !b.is_object()) return false;
  auto idA = a.find("id");
  auto idB = b.find("id");
  return idA != a.end() && idB != b.end() && *idA == *idB;
}

}  // namespace

PLSiftProjectSearchViewController::PLSiftProjectSearchViewController() = default;

// ---- set by the opener ----

void PLSiftProjectSearchViewController::setTotalProjectArrary(os::Value projects) {
  OS_ASSERT_MAIN_THREAD();
  // Anything but an array becomes an empty one, so the row count and the search loop can take the
  // member for a list of projects.
  totalProjectArrary_ = projects.is_array() ? std::move(projects) : os::Value::array();
}

// Stored as given, without a check; viewDidLoad is what reads it and deals with an absent or
// wrongly typed value. A call after that no longer changes the choice on screen.
void PLSiftProjectSearchViewController::setLastSelectProjectArrary(
    std::optional<os::Value> projects) {
  OS_ASSERT_MAIN_THREAD();
  lastSelectProjectArrary_ = std::move(projects);
}

// ---- state ----

std::shared_ptr<PLNavSearchFiledView> PLSiftProjectSearchViewController::searchView() {
  // Built on the first call and then reused, as are the other view getters here; initUI is what
  // first asks for it.
  OS_ASSERT_MAIN_THREAD();
  if (searchView_) return searchView_;
  searchView_ = std::make_shared<PLNavSearchFiledView>();
  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  // The screen owns the delegate and the delegate owns these closures, so a strong pointer in them
  // would form a cycle and keep the screen alive for good. Once the screen is gone, lock() yields
  // null and the event is dropped.
  std::weak_ptr<PLSiftProjectSearchViewController> weak = self<PLSiftProjectSearchViewController>();
  searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchButtonDidClickedWithInfo(text);
  };
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchStringChanged(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto screen = weak.lock()) screen->popClicked();
  };
  searchView_->setPlDelegate(searchDelegate_);
  searchView_->setPlaceHolder(kPlaceholder);
  return searchView_;
}

std::shared_ptr<ui::TableView> PLSiftProjectSearchViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setTableHeaderView(std::make_shared<ui::View>(ui::Rect()));
  tableView_->setEstimatedRowHeight(0);
  tableView_->registerNib(ui::Nib::nibWithName(kRowCell), kRowCell);
  tableView_->setDataSource(self<PLSiftProjectSearchViewController>());
  tableView_->setDelegate(self<PLSiftProjectSearchViewController>());
  return tableView_;
}

std::shared_ptr<PLReportFormSearchProjectHeaderView>
PLSiftProjectSearchViewController::headerView() {
  OS_ASSERT_MAIN_THREAD();
  if (headerView_) return headerView_;
  headerView_ = std::make_shared<PLReportFormSearchProjectHeaderView>();
  std::weak_ptr<PLSiftProjectSearchViewController> weak = self<PLSiftProjectSearchViewController>();
  // The header reports a chip by its position, which is also the position in didSelectItemArrary_,
  // since viewForHeaderInSection hands over that array in its own order.
  headerView_->setDidSelectIndexItem([weak](int64_t index) {
    if (auto screen = weak.lock()) screen->didSelectHeaderViewIndex(index);
  });
  return headerView_;
}

namespace {

std::shared_ptr<PLShadowButton> makeBottomButton(const std::string& title, const char* image,
                                                 const char* titleHex, const char* backgroundHex,
                                                 long tag) {
  // The frame is only a starting size, half the screen wide; the constraints made in initUI decide
  // the final place and width.
  auto button =
      PLShadowButton::filterButton({0, 0, PLScreenWidth() / 2, kButtonHeight}, title, image,
                                   PLColorFromHex(titleHex), PLColorFromHex(backgroundHex));
  // Both buttons report to btnClicked, which tells them apart by this tag alone.
  button->setTag(tag);
  return button;
}

}  // namespace

std::shared_ptr<PLShadowButton> PLSiftProjectSearchViewController::resetButton() {
  OS_ASSERT_MAIN_THREAD();
  if (resetButton_) return resetButton_;
  resetButton_ = makeBottomButton(PLLocalizedText("pl_common_reset"), "house_reset", PLMainGreenHex,
                                  PLWhiteHex, kResetTag);
  std::weak_ptr<PLSiftProjectSearchViewController> weak = self<PLSiftProjectSearchViewController>();
  resetButton_->addAction(
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock()) screen->btnClicked(sender);
      },
      ui::TouchUpInside);
  return resetButton_;
}

std::shared_ptr<PLShadowButton> PLSiftProjectSearchViewController::confirmButton() {
  OS_ASSERT_MAIN_THREAD();
  if (confirmButton_) return confirmButton_;
  confirmButton_ = makeBottomButton(confirmText(), "online_confirmwhite", PLWhiteHex,
                                    PLMainGreenHex, kConfirmTag);
  std::weak_ptr<PLSiftProjectSearchViewController> weak = self<PLSiftProjectSearchViewController>();
  confirmButton_->addAction(
      [weak](ui::Control& sender) {
        if (auto screen = weak.lock()) screen->btnClicked(sender);
      },
      ui::TouchUpInside);
  return confirmButton_;
}

// ---- building the view ----

void PLSiftProjectSearchViewController::setNavigationBarHidden(bool hidden) {
  // Does nothing without a navigation controller or when the bar is already in the wanted state,
  // so repeated calls from the view callbacks are harmless.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden() != hidden)
    nav->setNavigationBarHidden(hidden, false);
}

void PLSiftProjectSearchViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setNavigationBarHidden(true);
  // Works on a copy, so taps here leave the opener's last choice as it was. An absent or non-array
  // value starts with nothing chosen. This has to precede initUI, which creates the table that
  // reads the choice.
  didSelectItemArrary_ = lastSelectProjectArrary_ && lastSelectProjectArrary_->is_array()
                             ? *lastSelectProjectArrary_
                             : os::Value::array();
  dataArrary_ = os::Value::array();
  initUI();
}

void PLSiftProjectSearchViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // viewDidLoad runs once, but viewWillDisappear shows the bar again each time, so coming back to
  // this screen has to hide it anew.
  setNavigationBarHidden(true);
}

void PLSiftProjectSearchViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  setNavigationBarHidden(false);
}

void PLSiftProjectSearchViewController::initUI() {
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto content = plView();
  auto search = searchView();
  auto table = tableView();
  auto reset = resetButton();
  auto confirm = confirmButton();
  content->addSubview(search);
  content->addSubview(table);
  content->addSubview(reset);
  content->addSubview(confirm);
  // Views must already share the content view before constraints tie them together, hence the
  // additions above.
  search->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchHeight);
  });
  reset->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(*content);
    make.height().equalTo(kButtonHeight);
  });
  // Reset gets no width of its own: confirm starts at its right edge, ends at the content's right
  // edge and is equally wide, which leaves half for each. A content width of 390 gives 195 and
  // 195.
  confirm->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().bottom().equalTo(*content);
    make.left().equalTo(reset->rightAnchor());
    make.width().equalTo(reset->widthAnchor());
    make.height().equalTo(kButtonHeight);
  });
  // The top lies at 80 - 20 = 60 below the content's top, and the bottom stops at the buttons, so
  // no row is hidden behind them.
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(search->bottomAnchor()).offset(-kListOverlap);
    make.left().right().equalTo(*content);
    make.bottom().equalTo(reset->topAnchor());
  });
}

// ---- reactions ----

void PLSiftProjectSearchViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // An empty text ends the search and brings back the full list; a text without matches keeps the
  // search on and shows no rows.
  isSift_ = !text.empty();
  // Matches are gathered afresh from the full list, not from the previous matches, so a second
  // search can find what the first left out. The test is a case-sensitive substring: "Tower" finds
  // "North Tower", "tower" does not.
  dataArrary_ = os::Value::array();
  for (const auto& project : totalProjectArrary_)
    if (textOf(project, "name").find(text) != std::string::npos) dataArrary_.push_back(project);
  tableView()->reloadData();
}

void PLSiftProjectSearchViewController::searchStringChanged(const std::string&) {
  // Typing alone filters nothing: the search key does.
}

void PLSiftProjectSearchViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLSiftProjectSearchViewController::btnClicked(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kResetTag) {
    // Reset clears the choice but keeps the search and stays on the screen. The whole table
    // reloads, since any visible row may lose its tick and the chip header has to close.
    didSelectItemArrary_ = os::Value::array();
    tableView()->reloadData();
    confirmButton()->setTitle(confirmText());
    return;
  }
  if (sender.tag() != kConfirmTag) return;
  // A copy: the block may outlive the screen, which the pop below may end.
  const os::Value chosen = didSelectItemArrary_;
  // The function is copied before the call, so a block that sets a new one on this screen does not
  // destroy the one still running. It is tested because calling an empty std::function throws.
  // With nothing chosen it receives an empty array.
  auto block = didSureSelectProject_;
  if (block) block(chosen);
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLSiftProjectSearchViewController::didSelectHeaderViewIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // An index outside the current choice is ignored. With A, B and C chosen, index 1 removes B and
  // leaves A and C, so the count in the title becomes 2.
  if (index < 0 || static_cast<size_t>(index) >= didSelectItemArrary_.size()) return;
  didSelectItemArrary_.erase(static_cast<size_t>(index));
  reloadChoice();
  const size_t count = didSelectItemArrary_.size();
  confirmButton()->setTitle(count >= 1 ? os::format("确认(%lu)", static_cast<unsigned long>(count))
                                       : confirmText());
}

void PLSiftProjectSearchViewController::reloadChoice() {
  // Section 0 holds both the rows and the chip header, so one reload brings ticks, chips and
  // header height into line with the choice.
  tableView()->reloadSections({0});
}

const os::Value& PLSiftProjectSearchViewController::shownProjects() const {
  // Returns a reference to a member, so it must not be held across a new search or a new project
  // list, which replace the contents.
  return isSift_ ? dataArrary_ : totalProjectArrary_;
}

bool PLSiftProjectSearchViewController::isChosen(const os::Value& project) const {
  for (const auto& chosen : didSelectItemArrary_)
    if (sameProject(chosen, project)) return true;
  return false;
}

// ---- the list ----

int64_t PLSiftProjectSearchViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(shownProjects().size());
}

std::shared_ptr<ui::TableViewCell> PLSiftProjectSearchViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The cast is unchecked and relies on kRowCell being registered with the nib of this very cell
  // class.
  auto cell = std::static_pointer_cast<PLBatchRecheckChooseFloorCell>(
      tableView.dequeueReusableCellWithIdentifier(kRowCell, indexPath));
  const os::Value& project = shownProjects().at(static_cast<size_t>(indexPath.row));
  const std::string name = textOf(project, "name");
  std::optional<ui::AttributedString> highlighted;
  // Only a search marks the searched text in the name; otherwise the optional stays empty and the
  // plain name is set. One of the two branches must run each time, because a reused cell still
  // carries its former row's text.
  if (isSift_)
    highlighted = PLString::attributeString(name, PLFontNamed("PingFangSC-Regular", 14),
                                            PLColorFromHex(PLMainGreenHex),
                                            searchView()->searchBar().textFeild().text());
  if (highlighted)
    cell->label().setAttributedText(*highlighted);
  else
    cell->label().setText(name);
  // Set for ticked and unticked rows alike, or a reused cell could keep the tick of another
  // project.
  cell->checkMarkButton().setSelected(isChosen(project));
  return cell;
}

std::optional<double> PLSiftProjectSearchViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

std::optional<double> PLSiftProjectSearchViewController::heightForHeaderInSection(ui::TableView&,
                                                                                  int64_t) {
  // With nothing chosen the header takes no height, so the list closes up where the chips were.
  return didSelectItemArrary_.empty() ? 0 : kChipHeaderHeight;
}

std::shared_ptr<ui::View> PLSiftProjectSearchViewController::viewForHeaderInSection(ui::TableView&,
                                                                                    int64_t) {
  auto header = headerView();
  // The one header view is refilled at each request, which is how chips follow the choice after a
  // reload.
  header->setDataHeaderArrary(didSelectItemArrary_);
  return header;
}

void PLSiftProjectSearchViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  // The check mark shows the choice, so the row's own highlight is taken off at once.
  tableView.deselectRowAtIndexPath(indexPath, false);
  const os::Value& shown = shownProjects();
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= shown.size()) return;
  const os::Value project = shown.at(static_cast<size_t>(indexPath.row));
  bool removed = false;
  // Toggles by id: a match is taken out, otherwise the project goes to the end. With 5 and 8
  // chosen, tapping 5 leaves 8, and tapping 5 again gives 8, 5. The loop stops after erasing, as
  // later positions have shifted.
  for (size_t i = 0; i < didSelectItemArrary_.size(); ++i) {
    if (!sameProject(didSelectItemArrary_.at(i), project)) continue;
    didSelectItemArrary_.erase(i);
    removed = true;
    break;
  }
  if (!removed) didSelectItemArrary_.push_back(project);
  reloadChoice();
  // Counted after the toggle, so the title shows the new number; at zero it falls back to the
  // plain text.
  const size_t count = didSelectItemArrary_.size();
  confirmButton()->setTitle(
      count >= 1 ? os::format("%@(%lu)", confirmText().c_str(), static_cast<unsigned long>(count))
                 : confirmText());
}
