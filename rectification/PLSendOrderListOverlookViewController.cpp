/*
 * Previews a list of problems under a green batch header and shares it as pictures or as a link.
 * The problems are either handed in before the view loads or, when that list is empty, fetched and
 * joined to the ones already selected. Table row 0 is the header, so problem i sits in row i + 1
 * everywhere: in the cells, the height cache and the picture blocks. The table and the screenshots
 * take their heights from the same cache, which has to be rebuilt whenever the problem list
 * changes.
 */
#include "rectification/PLSendOrderListOverlookViewController.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/media/PLCustomActivity.h"
#include "foundation/media/PLSImageManager.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLSendOrderOverlookCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// The same identifier is registered under two storyboard names, so the screen can be made from
// either one.
ui::RegisterScene<PLSendOrderListOverlookViewController> PLSendOrderListOverlookScene(
    "HouseOnline", "PLSendOrderListOverlookViewController");
ui::RegisterScene<PLSendOrderListOverlookViewController> PLSendOrderListOverlookMainScene(
    "Main", "PLSendOrderListOverlookViewController");

constexpr const char* kOverlookCell = "PLSendOrderOverlookCell";
constexpr const char* kOverlookBatchCell = "batchCell";
constexpr const char* kOverlookShareText = "Hi~你有待处理的整改问题\n快戳我处理！";
constexpr double kOverlookBottomHeight = 56;

double overlookScreenWidth() {
  return ui::Screen::main().bounds().width();
}

// Used both for measuring and for showing a title, so the row height is computed for the text that
// is really drawn.
std::string overlookOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

// Keys count table rows, not problems: the header is "cell0" and the first problem "cell1".
std::string overlookKey(std::int64_t row) {
  return os::format("cell%ld", static_cast<long>(row));
}

std::shared_ptr<ui::Label> overlookHeaderLabel(ui::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 12));
  label->setTextColor(PLColorFromHex(PLWhiteHex));
  label->setTextAlignment(alignment);
  return label;
}

}  // namespace

PLSendOrderListOverlookViewController::PLSendOrderListOverlookViewController() = default;
PLSendOrderListOverlookViewController::~PLSendOrderListOverlookViewController() = default;

const std::shared_ptr<PLOnlineHandle>& PLSendOrderListOverlookViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

const std::shared_ptr<PLNoContentInfromationView>&
PLSendOrderListOverlookViewController::errorView() {
  // Built on first use, hidden and already added to the view, so a caller only has to unhide it. A
  // tap on it repeats the fetch.
  if (!errorView_) {
    errorView_ = std::make_shared<PLNoContentInfromationView>(ui::Screen::main().bounds());
    errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    auto weak = weakSelf<PLSendOrderListOverlookViewController>();
    errorView_->setClicked([weak] {
      if (auto self = weak.lock()) self->fetchData();
    });
    errorView_->setHidden(true);
    view()->addSubview(errorView_);
  }
  return errorView_;
}

// ---- building the view ----

void PLSendOrderListOverlookViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  // The table must exist before either branch below, as both end up reloading it.
  setupUI();
  // Problems handed in are shown without a request.
  if (!dataArray.empty()) {
    caculateCellContentHeight();
    tableView_->reloadData();
  } else {
    fetchData();
  }
}

void PLSendOrderListOverlookViewController::setupUI() {
  initBarButtonWithTitle("派单列表预览");
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->registerNib(ui::Nib::nibWithName(kOverlookCell), kOverlookCell);
  tableView_->setDataSource(self<PLSendOrderListOverlookViewController>());
  tableView_->setDelegate(self<PLSendOrderListOverlookViewController>());
  view()->addSubview(tableView_);

  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kOverlookBottomHeight);
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(view()->safeAreaLayoutGuide());
    make.bottom().equalTo(bar->topAnchor());
  });
  auto weak = weakSelf<PLSendOrderListOverlookViewController>();
  // Both buttons share one handler and are told apart by their tag. The colours are passed as
  // title first, then background, and the two calls swap them.
  auto make = [&](const std::string& title, long tag, const char* titleHex, const char* backHex,
                  double x) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTitle(title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex(titleHex), ui::StateNormal);
    button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    button->setBackgroundColor(PLColorFromHex(backHex));
    button->setTag(tag);
    button->setAdjustsImageWhenHighlighted(false);
    button->layer().setShadowColor(PLColorFromHex("#000000"));
    button->layer().setShadowOffset(ui::Size{0, -10});
    button->layer().setShadowOpacity(0.04);
    // The frame comes from the screen width because the bar has no size of its own until layout
    // runs. On a screen 390 wide each button takes 195, the second starting at 195.
    button->setFrame(ui::Rect(x, 0, overlookScreenWidth() / 2, kOverlookBottomHeight));
    button->addAction(
        [weak](ui::Control& control) {
          auto self = weak.lock();
          if (auto* b = dynamic_cast<ui::Button*>(&control); self && b) self->btnClick(*b);
        },
        ui::TouchUpInside);
    bar->addSubview(button);
    return button;
  };
  shareImageBtn_ = make("分享图片", kShareImageTag, PLMainGreenHex, PLWhiteHex, 0);
  shareLinkBtn_ =
      make("分享链接", kShareLinkTag, PLWhiteHex, PLMainGreenHex, overlookScreenWidth() / 2);
}

// ---- heights ----

double PLSendOrderListOverlookViewController::problemHeight(
    const PLFetchCommonModel& problem) const {
  // The title is measured at the screen width less 55, and 80 is added for the rest of the row. On
  // a screen 375 wide the text wraps at 320, and a title measuring 40 gives a row of 120.
  return PLString::calculateHeightWithText(overlookOrNone(problem.problemTitel),
                                           PLFontNamed("PingFangSC-Regular", 14),
                                           overlookScreenWidth() - 55) +
         80;
}

void PLSendOrderListOverlookViewController::caculateCellContentHeight() {
  // Old entries are dropped first, since they are keyed by row and would otherwise be served for
  // whatever problem now sits there. Every entry of the list must be non-null, as it is
  // dereferenced here.
  heightDic_.clear();
  heightDic_[overlookKey(0)] = kHeaderHeight;
  for (size_t i = 0; i < dataArray.size(); ++i)
    heightDic_[overlookKey(static_cast<std::int64_t>(i) + 1)] = problemHeight(*dataArray[i]);
}

// Answers from the cache and fills it on a miss, so a row is measured once until the next rebuild.
// A row beyond the list makes at() throw instead of reading past the end.
double PLSendOrderListOverlookViewController::rowHeight(std::int64_t row) {
  const std::string key = overlookKey(row);
  if (auto it = heightDic_.find(key); it != heightDic_.end()) return it->second;
  const double height =
      row == 0 ? kHeaderHeight : problemHeight(*dataArray.at(static_cast<size_t>(row - 1)));
  heightDic_[key] = height;
  return height;
}

// ---- the list ----

int64_t PLSendOrderListOverlookViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The extra row is the header, which shows even when there are no problems.
  return static_cast<int64_t>(dataArray.size()) + 1;
}

std::shared_ptr<ui::TableViewCell> PLSendOrderListOverlookViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const double w = overlookScreenWidth();
  if (indexPath.row == 0) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kOverlookBatchCell);
    // Made in code because no nib is registered for the header. The labels get tags so that a
    // reused cell can find them again.
    if (!cell) {
      cell =
          std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kOverlookBatchCell);
      cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
      cell->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
      cell->contentView().setBackgroundColor(PLColorFromHex(PLMainGreenHex));
      auto name = overlookHeaderLabel(ui::TextAlignment::Left);
      // The name ends 5 points before the date begins: at a width of 375 it spans 15 to 275 and
      // the date 280 to 365.
      name->setFrame(ui::Rect(15, 11.5, w - 115, 17));
      name->setTag(1);
      cell->contentView().addSubview(name);
      auto date = overlookHeaderLabel(ui::TextAlignment::Right);
      date->setFrame(ui::Rect(w - 95, 11.5, 85, 17));
      date->setTag(2);
      cell->contentView().addSubview(date);
    }
    // Filled outside the creation branch so that a reused header gets current values too.
    if (auto* name = dynamic_cast<ui::Label*>(cell->contentView().viewWithTag(1)))
      name->setText(overlookOrNone(batchName));
    // This is today's date, not a date of the batch.
    if (auto* date = dynamic_cast<ui::Label*>(cell->contentView().viewWithTag(2)))
      date->setText(PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd"));
    return cell;
  }
  // The unchecked cast relies on the nib registered in setupUI holding a cell of this class.
  auto cell = std::static_pointer_cast<PLSendOrderOverlookCell>(
      tableView.dequeueReusableCellWithIdentifier(kOverlookCell, indexPath));
  const auto& problem = *dataArray.at(static_cast<size_t>(indexPath.row - 1));
  // Because the header occupies row 0, the row number doubles as a problem number starting at 1.
  cell->numLabel().setText(os::format("%ld", static_cast<long>(indexPath.row)));
  cell->problemLabel().setText(overlookOrNone(problem.problemTitel));
  cell->propertyLabel().setText(overlookOrNone(problem.roomInfo));
  cell->timeLabel().setText(PLString::timeWithTimeIntervalString(
      std::to_string(problem.reportedTime), "yyyy-MM-dd HH:mm:ss"));
  return cell;
}

std::optional<double> PLSendOrderListOverlookViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return rowHeight(indexPath.row);
}

// ---- reactions ----

void PLSendOrderListOverlookViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kShareImageTag) shareImages();
  if (sender.tag() == kShareLinkTag) shareLink();
}

// Splits the problem rows into one block per picture, each starting with row 0 so that every
// picture carries the header. If kBlockSize were 3, 7 problems would give {0,1,2,3}, {0,4,5,6} and
// {0,7}. Zero problems give no blocks.
std::vector<std::vector<std::int64_t>> PLSendOrderListOverlookViewController::imageRowBlocks(
    std::int64_t problems) {
  std::vector<std::vector<std::int64_t>> blocks;
  for (std::int64_t first = 1; first <= problems; first += kBlockSize) {
    std::vector<std::int64_t> rows = {0};
    for (std::int64_t row = first; row < first + kBlockSize && row <= problems; ++row)
      rows.push_back(row);
    blocks.push_back(std::move(rows));
  }
  return blocks;
}

// Renders one picture per block from the live table, so setupUI must have run. Heights are
// collected in the same order as the paths, since the two lists are matched by position.
std::vector<std::shared_ptr<ui::Image>> PLSendOrderListOverlookViewController::shareImageList() {
  PLSImageManager manager;
  std::vector<std::shared_ptr<ui::Image>> images;
  for (const auto& rows : imageRowBlocks(static_cast<std::int64_t>(dataArray.size()))) {
    std::vector<ui::IndexPath> paths;
    std::vector<double> heights;
    for (auto row : rows) {
      paths.push_back(ui::IndexPath::forRow(row, 0));
      heights.push_back(rowHeight(row));
    }
    // A block whose screenshot fails is left out, so there can be fewer pictures than blocks.
    if (auto image = manager.screenShotForIndexPaths(paths, *tableView_, heights))
      images.push_back(image);
  }
  return images;
}

void PLSendOrderListOverlookViewController::shareImages() {
  const auto problems = static_cast<std::int64_t>(dataArray.size());
  std::vector<ui::ActivityItem> items;
  // The returned list lives until the loop ends, so its pictures can be moved out instead of
  // copied.
  for (auto& image : shareImageList()) {
    ui::ActivityItem item;
    item.image = std::move(image);
    items.push_back(std::move(item));
  }
  // The threshold counts problems, not pictures, and the hint does not stop the sheet from
  // opening.
  if (problems >= kManyImagesFrom)
    PLToast::shareInstance().showMessage("图片数量过多，可先保存至相册再进行分享");
  auto saver = std::make_shared<PLCustomActivity>();
  auto save = std::make_shared<ui::Activity>();
  save->activityType = saver->activityType();
  save->activityTitle = saver->activityTitle();
  if (auto image = saver->activityImage()) save->imageName = image->name();
  // The closure holds the saver strongly, because it runs when the user picks the entry, after
  // this method has returned. Only items with a picture are passed on.
  save->perform = [saver](const std::vector<ui::ActivityItem>& shared) {
    std::vector<PLCustomActivity::Item> pictures;
    for (const auto& item : shared)
      if (item.image) pictures.emplace_back(item.image);
    saver->prepareWithActivityItems(pictures);
  };
  auto sheet = std::make_shared<ui::ActivityViewController>(
      std::move(items), std::vector<std::shared_ptr<ui::Activity>>{save});
  // The built-in save to the camera roll is excluded along with the others, while the custom
  // activity is offered through the sheet's second argument.
  sheet->setExcludedActivityTypes(
      {ui::ActivityType::PostToFacebook, ui::ActivityType::PostToTwitter,
       ui::ActivityType::PostToWeibo, ui::ActivityType::Message, ui::ActivityType::Mail,
       ui::ActivityType::Print, ui::ActivityType::CopyToPasteboard,
       ui::ActivityType::AssignToContact, ui::ActivityType::SaveToCameraRoll,
       ui::ActivityType::AddToReadingList, ui::ActivityType::PostToFlickr,
       ui::ActivityType::PostToVimeo, ui::ActivityType::PostToTencentWeibo});
  // The navigation controller presents the sheet when there is one; otherwise this screen does it
  // itself.
  if (auto* nav = navigationController())
    nav->present(sheet, true);
  else
    present(sheet, true);
}

void PLSendOrderListOverlookViewController::shareLink() {
  auto body = PLOnlineCommonRequestModel::model();
  std::string ids;
  // Joins the ids with commas and no trailing one: 12, 15 and 18 become "12,15,18".
  for (const auto& problem : dataArray)
    ids += (ids.empty() ? "" : ",") + std::to_string(problem->problemId);
  // With no problems the field stays unset instead of being sent as an empty string.
  if (!ids.empty()) body->problemIds = ids;
  PLLoading::showLoadingHUD(std::string("提交中..."), 0);
  auto weak = weakSelf<PLSendOrderListOverlookViewController>();
  handle()->fetchProblemOnlineGetShareUrlInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        // The indicator is dismissed before the check on the screen, so it goes away even if the
        // user has left in the meantime.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // Text and picture take the two fixed places; the link is appended as a third item only
        // when the answer holds a non-empty one.
        std::vector<ui::ActivityItem> items(2);
        items[0].text = kOverlookShareText;
        items[1].image = ui::Image::named("image_sharelink");
        // Without a link the text and the picture are still worth sharing.
        if (result.contains("shareUrl")) {
          if (auto url = os::stringValue(result["shareUrl"]); url && !url->empty()) {
            ui::ActivityItem link;
            link.url = *url;
            items.push_back(std::move(link));
          }
        }
        self->present(std::make_shared<ui::ActivityViewController>(
                          std::move(items), std::vector<std::shared_ptr<ui::Activity>>{}),
                      true);
      },
      [](const std::optional<std::string>& message) {
        // Nothing of the screen is captured, so the message appears even after it has closed. A
        // failure without a message shows an empty text.
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

// ---- requests ----

PLSendOrderListOverlookViewController::Rows PLSendOrderListOverlookViewController::mergedList(
    const Rows& handedIn, const Rows& full, std::int64_t pagesLoaded) {
  // The handed-in problems come first, followed by the part of the full list beyond the pages
  // already loaded. If kListPageSize were 100, 2 loaded pages and a full list of 250 would skip
  // 200 and append the last 50.
  Rows out = handedIn;
  // A negative page count is raised to 0 before the cast, since as an unsigned number it would
  // become huge and skip the whole list.
  const auto skip = static_cast<size_t>(std::max<std::int64_t>(0, pagesLoaded) * kListPageSize);
  // The size check also keeps the start iterator inside the list; when nothing lies beyond the
  // skipped part, the result is just the handed-in problems.
  if (full.size() > skip) out.insert(out.end(), full.begin() + static_cast<long>(skip), full.end());
  return out;
}

// Runs when the view loads without problems and again from a tap on the error view. The location
// fields narrow the request to the same batch, building, unit and floors the screen was given.
void PLSendOrderListOverlookViewController::fetchData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  body->buildingId = buildingId;
  body->unit = unit;
  body->floors = floors;
  body->isPage = true;
  body->pageSize = pageSize;
  body->permission = PLOnlineRole::requestCode();
  auto weak = weakSelf<PLSendOrderListOverlookViewController>();
  handle()->fetchProblemOnlineGetBuilderOrderListInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // Reads the field rather than the getter, so a successful load does not build an error
        // view only to hide it.
        if (self->errorView_) self->errorView_->setHidden(true);
        // A missing, wrongly typed or empty list ends here, leaving the rows and their heights as
        // they were.
        if (!result.contains("proLogList") || !result["proLogList"].is_array() ||
            result["proLogList"].empty())
          return;
        self->dataArray =
            mergedList(self->haveSelectArray, PLFetchCommonModel::fromArray(result["proLogList"]),
                       self->pageNo);
        // Heights are rebuilt before the reload because the table asks for them by row and would
        // get those of the previous list.
        self->caculateCellContentHeight();
        self->tableView_->reloadData();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) {
          const auto& error = self->errorView();
          error->setHidden(false);
          // It has to lie above the table and the bottom bar, both of which are subviews of the
          // same view.
          self->view()->bringSubviewToFront(error.get());
        }
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
