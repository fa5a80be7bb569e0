/*
 * Shows a recheck sheet as a table, with a header in row 0 and the problems from row 1 on, and
 * saves it as pictures. The rows come from the opener or, when it gave none, from the server.
 * Saving registers the list with the server and at the same time renders the table into pictures
 * for the album, each led by the header. Both sides report into one shared Saving record, and the
 * screen closes only once finishIfSaved finds that all of it succeeded. Row heights are cached by
 * row number, so the cache must be emptied whenever the rows change.
 */
#include "rectification/PLMakeRecheckListViewController.h"

#include "foundation/media/PLAlbumManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLSImageManager.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineRecheckListHeaderCell.h"
#include "rectification/PLSendOrderOverlookCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kMakeRecheckListIdentifier = "PLMakeRecheckListViewController";
constexpr const char* kMakeRecheckListHeaderCell = "PLOnlineRecheckListHeaderCell";
constexpr const char* kMakeRecheckListRowCell = "PLSendOrderOverlookCell";
constexpr double kMakeRecheckListBottomHeight = 56;

ui::RegisterScene<PLMakeRecheckListViewController> PLMakeRecheckListViewControllerScene(
    "Main", kMakeRecheckListIdentifier);

// By name the screen comes from its storyboard, as its opener's segue makes it.
struct PLMakeRecheckListByName {
  // The constructor runs during static initialisation and only registers the factory. The
  // storyboard is first touched when someone asks for the class by name.
  PLMakeRecheckListByName() {
    os::registerPermanentClass(kMakeRecheckListIdentifier, [] {
      return std::static_pointer_cast<os::Object>(
          ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
              kMakeRecheckListIdentifier));
    });
  }
} PLMakeRecheckListByNameRegistration;

double makeRecheckListScreenWidth() {
  return ui::Screen::main().bounds().width();
}

std::string makeRecheckListOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

// Gives the cache key of a row, such as cell0 for the header and cell3 for the third problem.
std::string makeRecheckListKey(std::int64_t row) {
  return os::format("cell%ld", static_cast<long>(row));
}

}  // namespace

PLMakeRecheckListViewController::PLMakeRecheckListViewController() = default;
PLMakeRecheckListViewController::~PLMakeRecheckListViewController() = default;

// Created on first use and then shared by the fetch and the registration.
const std::shared_ptr<PLOnlineHandle>& PLMakeRecheckListViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

// A key the opener did not set reads as 无. The header, its height calculation and the registration
// request all go through here, so they agree on the text.
std::string PLMakeRecheckListViewController::titleText(const char* key) const {
  const auto it = titleDic.find(key);
  return makeRecheckListOrNone(it == titleDic.end() ? std::nullopt
                                                    : std::optional<std::string>(it->second));
}

// ---- building the view ----

void PLMakeRecheckListViewController::viewDidLoad() {
  // The views have to exist first, because both branches end up writing the count on the save
  // button. Rows handed over by the opener are shown as they are, without a request.
  PLRootBackViewController::viewDidLoad();
  setupUI();
  if (!dataArray.empty())
    setSaveTitle();
  else
    fetchData();
}

void PLMakeRecheckListViewController::setupUI() {
  initBarButtonWithTitle("生成复验清单");
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  saveButton_ = std::make_shared<PLShadowButton>();
  saveButton_->setTitle("保存图片到本地", ui::StateNormal);
  saveButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
  saveButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  saveButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  // The button is owned by this screen, so its action holds the screen weakly to avoid a cycle.
  auto weak = weakSelf<PLMakeRecheckListViewController>();
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->saveBtnClick();
      },
      ui::TouchUpInside);
  // The button is added and placed before the table, whose bottom edge is tied to the button's top
  // and so needs it in the same view tree.
  view()->addSubview(saveButton_);
  saveButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kMakeRecheckListBottomHeight);
  });
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->registerNib(ui::Nib::nibWithName(kMakeRecheckListHeaderCell),
                          kMakeRecheckListHeaderCell);
  tableView_->registerNib(ui::Nib::nibWithName(kMakeRecheckListRowCell), kMakeRecheckListRowCell);
  tableView_->setDataSource(self<PLMakeRecheckListViewController>());
  tableView_->setDelegate(self<PLMakeRecheckListViewController>());
  view()->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(view()->safeAreaLayoutGuide());
    make.bottom().equalTo(saveButton_->topAnchor());
  });
}

// Puts the number of problems, without the header row, on the button: 12 problems give
// 保存图片到本地(12).
void PLMakeRecheckListViewController::setSaveTitle() {
  saveButton_->setTitle(os::format("保存图片到本地(%ld)", static_cast<long>(dataArray.size())),
                        ui::StateNormal);
}

// ---- the sheet ----

double PLMakeRecheckListViewController::rowHeight(std::int64_t row) {
  // The height is measured once per row and then read from the cache. The key holds only the row
  // number, so an entry is valid just as long as the same problem stays in that row.
  const std::string key = makeRecheckListKey(row);
  if (auto it = heightDic_.find(key); it != heightDic_.end()) return it->second;
  const double w = makeRecheckListScreenWidth();
  double height = 0;
  if (row == 0) {
    const auto small = PLFontNamed("PingFangSC-Regular", 12);
    const double t = PLString::calculateHeightWithText(
        "复验清单 | " + titleText("batchName"), PLFontNamed("PingFangSC-Semibold", 14), w - 30);
    const double f = PLString::calculateHeightWithText(titleText("floorName"), small, w - 50);
    const double b = PLString::calculateHeightWithText(titleText("builderName"), small, w - 50);
    // kHeaderHeight already covers one line of each text, and only what goes beyond that is added.
    // With a title of 40, floors of 17 and a builder of 34 the header grows by 20, 0 and 17, so by
    // 37 in all.
    height = (t > 21 ? t - 20 + kHeaderHeight : kHeaderHeight) + (f > 18 ? f - 17 : 0) +
             (b > 18 ? b - 17 : 0);
  } else {
    // Row 0 is the header, so problem n sits at index n - 1. The 80 is the fixed part of the row
    // around the title: a title 20 high gives a row of 100.
    const auto& problem = *dataArray.at(static_cast<size_t>(row - 1));
    height = PLString::calculateHeightWithText(makeRecheckListOrNone(problem.problemTitel),
                                               PLFontNamed("PingFangSC-Regular", 14), w - 55) +
             80;
  }
  heightDic_[key] = height;
  return height;
}

// One more than the problems, for the header. An empty list therefore still shows the header row.
int64_t PLMakeRecheckListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray.size()) + 1;
}

std::shared_ptr<ui::TableViewCell> PLMakeRecheckListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // The casts are unchecked and rely on each identifier being registered for its own cell type in
  // setupUI.
  if (indexPath.row == 0) {
    auto cell = std::static_pointer_cast<PLOnlineRecheckListHeaderCell>(
        tableView.dequeueReusableCellWithIdentifier(kMakeRecheckListHeaderCell, indexPath));
    cell->batchTitleLable().setText("复验清单 | " + titleText("batchName"));
    cell->floorsLabel().setText(titleText("floorName"));
    cell->companyLabel().setText(titleText("builderName"));
    // Taken anew each time the header cell is filled, so it is the time of display and not that of
    // the fetch.
    cell->timeLabel().setText(PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd HH:mm"));
    return cell;
  }
  auto cell = std::static_pointer_cast<PLSendOrderOverlookCell>(
      tableView.dequeueReusableCellWithIdentifier(kMakeRecheckListRowCell, indexPath));
  const auto& problem = *dataArray.at(static_cast<size_t>(indexPath.row - 1));
  // The row number doubles as the problem's number on the sheet, since the header takes 0 and the
  // problems start at 1.
  cell->numLabel().setText(os::format("%ld", static_cast<long>(indexPath.row)));
  cell->problemLabel().setText(makeRecheckListOrNone(problem.problemTitel));
  cell->propertyLabel().setText(makeRecheckListOrNone(problem.roomName));
  cell->timeLabel().setText(PLString::timeWithTimeIntervalString(
      std::to_string(problem.reportedTime), "yyyy-MM-dd HH:mm:ss"));
  return cell;
}

// The table and the pictures use the same heights, as saveImageToAlbum calls rowHeight too.
std::optional<double> PLMakeRecheckListViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return rowHeight(indexPath.row);
}

// ---- saving ----

std::vector<std::vector<std::int64_t>> PLMakeRecheckListViewController::pictureRows(
    std::int64_t problems) {
  // Splits the problems into runs of at most kPictureRows and puts row 0 in front of each, so
  // every picture carries the header. If kPictureRows were 3, 7 problems would give 0 1 2 3, then
  // 0 4 5 6, then 0 7. No problems give no pictures.
  std::vector<std::vector<std::int64_t>> pictures;
  for (std::int64_t first = 1; first <= problems; first += kPictureRows) {
    std::vector<std::int64_t> rows = {0};
    for (std::int64_t row = first; row < first + kPictureRows && row <= problems; ++row)
      rows.push_back(row);
    pictures.push_back(std::move(rows));
  }
  return pictures;
}

void PLMakeRecheckListViewController::saveBtnClick() {
  OS_ASSERT_MAIN_THREAD();
  // Without problems there is nothing to register or draw, which also covers a tap before the
  // fetch has answered.
  if (dataArray.empty()) return;
  // Without a ticket the tap ends here, before anything is sent or stored.
  auto ticket = busy_.begin();
  if (!ticket) return;
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  body->floorNos = titleText("floorName") + "&" + titleText("builderName");
  // The ids are joined by commas in sheet order, so 4, 7 and 9 become 4,7,9.
  std::string ids;
  for (const auto& problem : dataArray)
    ids += (ids.empty() ? "" : ",") + std::to_string(problem->problemId);
  body->problemIds = ids;

  // The record is shared by the server callback and the album callbacks, which may finish in
  // either order. Its picture count is set before either side starts, as a count of 0 would look
  // like all pictures being done. It comes from the same pictureRows call that drives the loop in
  // saveImageToAlbum, so the two match.
  auto saving = std::make_shared<Saving>();
  saving->ticket = ticket;
  saving->picturesLeft = pictureRows(static_cast<std::int64_t>(dataArray.size())).size();
  auto weak = weakSelf<PLMakeRecheckListViewController>();
  handle()->fetchProblemOnlineCreateRecheckListInfoDataByModel(
      body,
      [weak, saving](const os::Value&) {
        // Recorded even if the screen is gone; only the closing step needs it.
        saving->registered = true;
        if (auto self = weak.lock()) self->finishIfSaved(saving);
      },
      [ticket](const std::optional<std::string>& message) {
        // registered stays false on this path, so the pictures alone can't close the screen.
        // Pictures already under way are not called back.
        ticket->done();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
  saveImageToAlbum(saving);
}

void PLMakeRecheckListViewController::saveImageToAlbum(const std::shared_ptr<Saving>& saving) {
  auto weak = weakSelf<PLMakeRecheckListViewController>();
  PLSImageManager manager;
  // Each picture is rendered and stored on its own, so a failed one does not stop the rest.
  for (const auto& rows : pictureRows(static_cast<std::int64_t>(dataArray.size()))) {
    std::vector<ui::IndexPath> paths;
    std::vector<double> heights;
    for (auto row : rows) {
      paths.push_back(ui::IndexPath::forRow(row, 0));
      heights.push_back(rowHeight(row));
    }
    auto picture = manager.screenShotForIndexPaths(paths, *tableView_, heights);
    if (!picture) {
      // A picture that could not be drawn is counted off but marks the whole save as incomplete.
      // finishIfSaved need not be called here, as it would return because of that mark.
      saving->everyPictureStored = false;
      --saving->picturesLeft;
      continue;
    }
    PLAlbumManager::sharedManager().saveImage(
        picture, kPLAlbumName,
        [weak, saving](const std::shared_ptr<ui::Image>&, const std::optional<std::string>& error) {
          // The mark is set before the count drops and the check runs, so a failure of the very
          // last picture still keeps the screen open.
          if (error) saving->everyPictureStored = false;
          --saving->picturesLeft;
          if (auto self = weak.lock()) self->finishIfSaved(saving);
        });
  }
}

// The sheet is done only when the server holds the list and the album every picture; a refused
// picture shows nothing and a refused registration its own toast, and the screen stays for both.
void PLMakeRecheckListViewController::finishIfSaved(const std::shared_ptr<Saving>& saving) {
  // Called after each stored picture and after the registration, and only the call that completes
  // the set gets past this line. With 2 pictures and a quick server it returns at 2 and 1 left and
  // closes at 0.
  if (saving->picturesLeft > 0 || !saving->registered || !saving->everyPictureStored) return;
  PLToast::shareInstance().showMessage("已保存到系统相册");
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLMakeRecheckListViewController::fetchData() {
  // The request is built from the filter fields as they stand now, so the opener has to set them
  // before the view loads.
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  body->buildingId = buildingId;
  body->unit = unit;
  body->floors = floors;
  body->responsibilityPartyIds = responsibilityPartyIds;
  body->exceptId = exceptId;
  PLLoading::showLoadingHUD(std::string(), 1);
  auto weak = weakSelf<PLMakeRecheckListViewController>();
  handle()->fetchProblemOnlineGetRecheckOrderListInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        // Dismissed before the screen is checked, so the loading display goes away even when the
        // screen was left in the meantime.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        // An answer without the list leaves the rows and the button as they were, while a list
        // that is no array empties the sheet.
        if (!self || !result.contains("proLogList")) return;
        const os::Value& list = result["proLogList"];
        self->dataArray = list.is_array() ? PLFetchCommonModel::fromArray(list) : Rows();
        // The cached heights belong to the former rows and must go before reloadData asks for
        // heights again.
        self->heightDic_.clear();
        self->setSaveTitle();
        self->tableView_->reloadData();
      },
      [](const std::optional<std::string>& message) {
        // Captures no screen, so the display is dismissed and the message shown even after
        // leaving.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
