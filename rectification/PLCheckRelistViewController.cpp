/*
 * Loads the recheck lists of one batch and shows them as rows of varying height. fetchData sends
 * the request; a good answer goes to handleDataWithArray, which rebuilds the models and their
 * heights together, switches the empty state and reloads the table. A failure lays errorView over
 * the table, and tapping that view fetches again. A tap on a row's button comes back through the
 * cell delegate, which stores the menu id and starts the segue, and prepareForSegue passes the id
 * on.
 */
#include "rectification/PLCheckRelistViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLToRecheckViewController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCheckRelistIdentifier = "PLCheckRelistViewController";
constexpr const char* kCheckRelistCell = "PLCheckRelistTableViewCell";

ui::RegisterScene<PLCheckRelistViewController> PLCheckRelistViewControllerScene(
    "Main", kCheckRelistIdentifier);
// This segue's identifier is the same string as the name of the screen it opens.
ui::RegisterSegue PLCheckRelistFromBatchRecheck("Main", "PLProblemBatchRecheckViewController",
                                                kCheckRelistIdentifier, kCheckRelistIdentifier);
// toRecheckClickWithMenuId performs the segue by this identifier, so the two strings must stay
// equal.
ui::RegisterSegue PLCheckRelistToRecheck("Main", kCheckRelistIdentifier, "toRecheckVC",
                                         "PLToRecheckViewController");

// By name the screen comes from its storyboard, so that its segue is found.
struct PLCheckRelistByName {
  PLCheckRelistByName() {
    os::registerPermanentClass(kCheckRelistIdentifier, [] {
      return std::static_pointer_cast<os::Object>(
          ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
              kCheckRelistIdentifier));
    });
  }
} PLCheckRelistByNameRegistration;

// Used for measuring in rowHeight as well as for display in the cell, so that the measured text is
// the one shown.
std::string checkRelistOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

}  // namespace

PLCheckRelistViewController::PLCheckRelistViewController() = default;
PLCheckRelistViewController::~PLCheckRelistViewController() {
  // The observer was registered under this pointer, so it has to be removed before the pointer
  // becomes invalid.
  os::NotificationCenter::defaultCenter().removeObserver(this);
}

const std::shared_ptr<PLOnlineHandle>& PLCheckRelistViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

// Built on first use, and only after viewDidLoad has made the table, because it takes the table's
// frame and is added to the view. It starts hidden.
const std::shared_ptr<PLNoContentInfromationView>& PLCheckRelistViewController::errorView() {
  if (!errorView_) {
    errorView_ = std::make_shared<PLNoContentInfromationView>(tableView_->frame());
    errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    // The controller owns this view, so a strong reference in its callback would keep both alive
    // for good.
    auto weak = weakSelf<PLCheckRelistViewController>();
    errorView_->setClicked([weak] {
      if (auto self = weak.lock()) self->fetchData();
    });
    errorView_->setHidden(true);
    view()->addSubview(errorView_);
  }
  return errorView_;
}

void PLCheckRelistViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("查看复验清单");
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_->registerNib(ui::Nib::nibWithName(kCheckRelistCell), kCheckRelistCell);
  tableView_->setDataSource(self<PLCheckRelistViewController>());
  tableView_->setDelegate(self<PLCheckRelistViewController>());
  view()->addSubview(tableView_);
  tableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(view()->safeAreaLayoutGuide()); });
  // The weak reference keeps the registration from holding the screen alive; otherwise the
  // destructor, which removes the observer, would not run.
  auto weak = weakSelf<PLCheckRelistViewController>();
  os::NotificationCenter::defaultCenter().addObserver(this, kFinishedNotification,
                                                      [weak](const os::Notification&) {
                                                        if (auto self = weak.lock())
                                                          self->fetchData();
                                                      });
  // Comes last because the answer handlers use the table built above.
  fetchData();
}

void PLCheckRelistViewController::fetchData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  auto weak = weakSelf<PLCheckRelistViewController>();
  handle()->fetchProblemOnlineGetRecheckListInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        // The loading display is shared and not owned by this screen, so it is dismissed even when
        // the screen is already gone.
        if (!self) return PLLoading::dismissLoadingHUD();
        self->errorView()->setHidden(true);
        PLLoading::dismissLoadingHUD();
        // An answer without the key leaves rows and heights as they were; a key that holds
        // something other than an array empties the list.
        if (result.contains("recheckList")) self->handleDataWithArray(result["recheckList"]);
      },
      [weak](const std::optional<std::string>& message) {
        if (auto self = weak.lock()) {
          const auto& error = self->errorView();
          // The view may have been created before the table was laid out, so its frame is taken
          // afresh. It is also brought to the front, since the empty view may have been raised
          // above it.
          error->setFrame(self->tableView_->frame());
          error->setHidden(false);
          self->view()->bringSubviewToFront(error.get());
        }
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// Texts up to 18 high add nothing to kBaseHeight; above that, the part over 17 is added. With
// floors 34 high and company 51 high the row gets 34 - 17 + 122 = 139, plus 51 - 17 = 34, so 173.
// The creation time is not measured.
double PLCheckRelistViewController::rowHeight(const PLFetchCommonModel& list) {
  const auto font = PLFontNamed("PingFangSC-Regular", 12);
  // Matches the cell's layout: card insets of 10 and label margins of 15 on both sides make 2 * 10
  // + 2 * 15 = 50. Change it together with the cell.
  const double width = ui::Screen::main().bounds().width() - 50;
  const double floors =
      PLString::calculateHeightWithText(checkRelistOrNone(list.floorNo), font, width);
  const double company = PLString::calculateHeightWithText(
      checkRelistOrNone(list.responsibilityPartyName), font, width);
  return (floors > 18 ? floors - 17 + kBaseHeight : kBaseHeight) +
         (company > 18 ? company - 17 : 0);
}

void PLCheckRelistViewController::handleDataWithArray(const os::Value& lists) {
  dataArray_ = lists.is_array() ? PLFetchCommonModel::fromArray(lists) : Rows();
  // Heights run parallel to dataArray_, one per row in the same order, and must be complete before
  // reloadData, because the table asks for them by row index.
  cellHeightArray_.clear();
  for (const auto& list : dataArray_) cellHeightArray_.push_back(rowHeight(*list));
  updateEmptyState();
  tableView_->reloadData();
}

void PLCheckRelistViewController::updateEmptyState() {
  if (dataArray_.empty()) {
    setHiddenNoContentView(false);
    auto empty = noContentView();
    empty->noContentRemark()->setText("呀,暂无复验清单哦~");
    empty->noContentImgView()->setImage(ui::Image::named("no_taskList"));
    view()->bringSubviewToFront(empty.get());
  } else {
    setHiddenNoContentView(true);
  }
}

int64_t PLCheckRelistViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLCheckRelistViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The unchecked cast relies on viewDidLoad having registered the PLCheckRelistTableViewCell nib
  // under this identifier.
  auto cell = std::static_pointer_cast<PLCheckRelistTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCheckRelistCell, indexPath));
  const auto& list = *dataArray_.at(static_cast<size_t>(indexPath.row));
  cell->delegate = weakSelf<PLCheckRelistViewController>();
  cell->menuId = list.menuId;
  cell->timeLabel().setText(checkRelistOrNone(list.createdDate));
  cell->floorInfoLabel().setText(checkRelistOrNone(list.floorNo));
  cell->companyLable().setText(checkRelistOrNone(list.responsibilityPartyName));
  // Exactly this status counts as done; any other value leaves the recheck button on show. All
  // three flags are set in both cases, because a reused cell still carries those of its previous
  // row.
  const bool done = list.recheckStatus == "已完成";
  cell->toRecheckButton().setHidden(done);
  cell->haveDoneButton().setHidden(!done);
  cell->haveDoneBgView().setHidden(!done);
  return cell;
}

std::optional<double> PLCheckRelistViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // Fallback while no heights have been computed. After that a row beyond the list makes at()
  // throw.
  if (cellHeightArray_.empty()) return 100;
  return cellHeightArray_.at(static_cast<size_t>(indexPath.row));
}

void PLCheckRelistViewController::toRecheckClickWithMenuId(std::int64_t menuId) {
  OS_ASSERT_MAIN_THREAD();
  // Stored before the segue starts, since prepareForSegue reads it from there.
  chosenMenuId_ = menuId;
  performSegueWithIdentifier("toRecheckVC");
}

void PLCheckRelistViewController::prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  // Segues to other kinds of screen fall through untouched.
  if (auto recheck = std::dynamic_pointer_cast<PLToRecheckViewController>(segue.destination())) {
    recheck->menuId = chosenMenuId_;
    recheck->batchId = batchId;
  }
}
