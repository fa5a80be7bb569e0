/*
 * Shows dataArray as a list and keeps one row marked. Drawing a cell compares its person with
 * rightNowEngineer and notes the matching row in lastIndex_; a tap moves the mark directly on the
 * loaded cells, without reloading the table. The chosen person then goes to resultBlock and the
 * screen pops.
 */
#include "rectification/PLProblemChooseEngineerViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "rectification/PLProblemRepairBatchListCell.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLProblemChooseEngineerViewController>
    PLProblemChooseEngineerViewControllerRegistration("PLProblemChooseEngineerViewController");

constexpr const char* kChosen = "online_batchlist_select";
constexpr const char* kNotChosen = "online_batchlist_notselect";

}  // namespace

PLProblemChooseEngineerViewController::PLProblemChooseEngineerViewController() = default;
PLProblemChooseEngineerViewController::~PLProblemChooseEngineerViewController() = default;

// ---- building the view ----

void PLProblemChooseEngineerViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initUI();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLProblemChooseEngineerViewController::didReceiveMemoryWarning() {
  PLRootBackViewController::didReceiveMemoryWarning();
}

void PLProblemChooseEngineerViewController::initUI() {
  OS_ASSERT_MAIN_THREAD();
  initBarButtonWithTitle("选择工程师");
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_->setDataSource(self<PLProblemChooseEngineerViewController>());
  tableView_->setDelegate(self<PLProblemChooseEngineerViewController>());
  auto content = plView();
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
}

// ---- the list ----

int64_t PLProblemChooseEngineerViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray.size());
}

std::shared_ptr<ui::TableViewCell> PLProblemChooseEngineerViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLProblemRepairBatchListCell::dequeueOrLoad(tableView);
  const auto row = static_cast<size_t>(indexPath.row);
  // A row past the end or an empty entry gives a null person, shown as "无". The conditional yields
  // a temporary pointer, whose life the reference extends to the end of the method.
  const auto& person = row < dataArray.size() ? dataArray[row] : nullptr;
  cell->label().setText(PLStringOrDefault(person ? person->recheckPersonName : std::nullopt, "无"));
  // A missing id counts as 0, on either side.
  const int64_t id = person ? person->recheckPersonId.value_or(0) : 0;
  const int64_t current = rightNowEngineer ? rightNowEngineer->recheckPersonId.value_or(0) : 0;
  // Ids are compared, not pointers, so a rightNowEngineer that is a different object with the same
  // id, say 7, still marks its row.
  const bool chosen = id == current;
  // Noted here so that the first tap knows which mark to take away; until a matching row is drawn,
  // lastIndex_ stays empty.
  if (chosen) lastIndex_ = indexPath;
  cell->imgView().setImage(ui::Image::named(chosen ? kChosen : kNotChosen));
  return cell;
}

// ---- reactions ----

void PLProblemChooseEngineerViewController::didSelectRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, true);
  // The old mark goes first, so that tapping the marked row keeps it marked.
  if (lastIndex_) {
    // The cast of a null cell gives null, so a row that has no loaded cell is skipped.
    if (auto* old = dynamic_cast<PLProblemRepairBatchListCell*>(
            tableView.cellForRowAtIndexPath(*lastIndex_)))
      old->imgView().setImage(ui::Image::named(kNotChosen));
  }
  if (auto* cell =
          dynamic_cast<PLProblemRepairBatchListCell*>(tableView.cellForRowAtIndexPath(indexPath)))
    cell->imgView().setImage(ui::Image::named(kChosen));
  lastIndex_ = indexPath;
  const auto row = static_cast<size_t>(indexPath.row);
  // The mark has already moved at this point. Without a resultBlock, or with a row past the end,
  // nothing is handed on and the screen stays.
  if (!resultBlock || row >= dataArray.size()) return;
  // resultBlock runs the opener's code, which may drop the last other reference to this screen;
  // keep holds it until popWhereFrom has returned.
  auto keep = shared_from_this();
  resultBlock(dataArray[row]);
  popWhereFrom();
}
