/*
 * Loads the history of one problem and lists its steps, one row each. viewDidLoad sets up the
 * table, shows the empty state and sends the request; the answer goes through showSteps, which
 * rebuilds the steps, their photo keys and the height cache before the table reloads. Steps and
 * photo keys are parallel arrays indexed by row, so they must be replaced together. The step's
 * type picks the icon, titles and separator, and rowHeight has to agree with that choice and with
 * the cell's layout.
 */
#include "rectification/PLProblemRepairHistoryViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLProblemRepairHistoryCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// The screen is registered under two storyboards with the same identifier, so it can be opened
// from either.
ui::RegisterScene<PLProblemRepairHistoryViewController> PLProblemRepairHistoryHouseOnlineScene(
    "HouseOnline", "PLProblemRepairHistoryViewController");
ui::RegisterScene<PLProblemRepairHistoryViewController> PLProblemRepairHistoryMainScene(
    "Main", "PLProblemRepairHistoryViewController");

// What a step of each kind shows.
struct HistoryStepKind {
  const char* icon;
  const char* photoTitle;
  const char* timeTitle;
  const char* personTitle;
  const char* remarkTitle;
  // Height of the grey band above the step. rowHeight adds the same 10 for every type but "ZT30",
  // so a change here needs one there.
  double separator;
};

// A missing or unknown type falls through to the passed step. The references point to statics and
// stay valid after the call.
const HistoryStepKind& historyStepKind(const std::optional<std::string>& type) {
  static const HistoryStepKind rectified{"house_haveRepair", "整改图片", "整改时间",
                                         "整改人员",         "整改备注", 0};
  static const HistoryStepKind failed{"house_repair", "复验图片", "复验时间",
                                      "复验人员",     "失败原因", 10};
  static const HistoryStepKind passed{"house_pass", "复验图片", "复验时间",
                                      "复验人员",   "复验备注", 10};
  if (type == "ZT30") return rectified;
  if (type == "ZT100") return failed;
  return passed;
}

// Both the cell and rowHeight take the remark from here, so the placeholder of a step without a
// remark is measured as it is shown.
std::string historyRemark(const PLFetchCommonModel& step) {
  return PLStringOrDefault(step.remarks, "未填写");
}

}  // namespace

PLProblemRepairHistoryViewController::PLProblemRepairHistoryViewController() = default;
PLProblemRepairHistoryViewController::~PLProblemRepairHistoryViewController() = default;

// ---- state ----

const std::shared_ptr<PLOnlineHandle>& PLProblemRepairHistoryViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

// Splits the comma-separated photo list and drops empty parts: "a,,b," gives "a" and "b", while a
// null or empty string gives no keys.
std::vector<std::string> PLProblemRepairHistoryViewController::photoKeysOf(
    const std::optional<std::string>& imgUrl) {
  std::vector<std::string> keys;
  if (!imgUrl) return keys;
  std::string::size_type start = 0;
  while (start <= imgUrl->size()) {
    auto end = imgUrl->find(',', start);
    if (end == std::string::npos) end = imgUrl->size();
    if (end > start) keys.push_back(imgUrl->substr(start, end - start));
    start = end + 1;
  }
  return keys;
}

// Computes the height the cell's constraints need. The remark is measured with the cell's 14 pt
// font at the screen width less 96, the value column's 88 on the left and 8 on the right; changing
// either side alone cuts or stretches rows.
double PLProblemRepairHistoryViewController::rowHeight(const PLFetchCommonModel& step,
                                                       std::size_t photos) {
  const double width = ui::Screen::main().bounds().width();
  const double remark =
      PLString::calculateHeightWithText(historyRemark(step), PLRegularFont(14), width - 96);
  // Side of one of four photos in a row. At a width of 375 it is (375 - 19) / 4 = 89, so the photo
  // part is 50 without photos, 141 for one to four and 231 from five on.
  const double side = (width - 11 - 5 - 3) / 4;
  double photoHeight = 50;
  if (photos >= 5) {
    photoHeight = 2 * side + 53;
  } else if (photos >= 1) {
    photoHeight = side + 52;
  }
  // A "ZT100" step at width 375 with a remark 20 high and three photos gives 20 + 85 + 141 + 10 =
  // 256; as "ZT30" it would be 246.
  return remark + 85 + photoHeight + (step.historyType == "ZT30" ? 0 : 10);
}

// ---- building the view ----

void PLProblemRepairHistoryViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("整改历史");
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->registerNib(ui::Nib::nibWithName("PLProblemRepairHistoryCell"),
                          "PLProblemRepairHistoryCell");
  tableView_->setDataSource(self<PLProblemRepairHistoryViewController>());
  tableView_->setDelegate(self<PLProblemRepairHistoryViewController>());
  view()->addSubview(tableView_);
  tableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(view()->safeAreaLayoutGuide()); });
  // No steps exist yet, so the empty view shows until the request brings some. The request reads
  // problemId, which therefore has to be set before the view loads.
  updateEmptyState();
  fetchHistory();
}

// ---- reactions ----

void PLProblemRepairHistoryViewController::updateEmptyState() {
  const bool empty = dataArray_.empty();
  tableView_->setHidden(empty);
  setHiddenNoContentView(!empty);
  if (empty) {
    auto none = noContentView();
    none->noContentImgView()->setImage(ui::Image::named("no_historyMark"));
    none->noContentRemark()->setText("暂无历史记录");
    view()->bringSubviewToFront(none.get());
  }
}

int64_t PLProblemRepairHistoryViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLProblemRepairHistoryViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLProblemRepairHistoryCell::dequeueOrLoad(tableView);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const auto& step = *dataArray_.at(row);
  const auto& kind = historyStepKind(step.historyType);
  // Cells are reused, so each field is set for every row, the separator and placeholders included;
  // a skipped one would keep the previous row's content.
  cell->imgView().setImage(ui::Image::named(kind.icon));
  cell->timeTitleLb().setText(kind.timeTitle);
  cell->peopleTitleLb().setText(kind.personTitle);
  cell->remarkTitleLb().setText(kind.remarkTitle);
  cell->seperateViewHeight()->setConstant(kind.separator);
  cell->remarkContentLb().setText(historyRemark(step));
  cell->peopleContentLb().setText(PLStringOrDefault(step.engineerName, "无"));
  cell->timeContentLb().setText(PLStringOrDefault(step.finishedTime, "无"));
  cell->pictureView().canfigSelfViewController(self<ui::ViewController>(), true, false,
                                               std::string(kind.photoTitle), 15, false,
                                               ossImgPaths_.at(row), nullptr);
  return cell;
}

std::optional<double> PLProblemRepairHistoryViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto row = static_cast<std::size_t>(indexPath.row);
  // Heights are cached by row number alone, without regard to the step, so the cache must be
  // emptied whenever the steps change, as showSteps does.
  const std::string key = "cell" + std::to_string(indexPath.row);
  auto found = heightDic_.find(key);
  if (found != heightDic_.end()) return found->second;
  const double height = rowHeight(*dataArray_.at(row), ossImgPaths_.at(row).size());
  heightDic_[key] = height;
  return height;
}

// ---- requests ----

void PLProblemRepairHistoryViewController::fetchHistory() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  auto body = PLOnlineCommonRequestModel::model();
  body->problemId = problemId;
  // The weak reference keeps a pending request from holding a closed screen alive.
  auto weak = weakSelf<PLProblemRepairHistoryViewController>();
  handle()->fetchProblemOnlineGetOrderHistoryInfoDataByModel(
      body,
      [weak](const os::Value& result) {
        // Dismissed before the screen is looked up, so the loading display also ends when the
        // screen is already gone.
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->showSteps(result);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLProblemRepairHistoryViewController::showSteps(const os::Value& result) {
  if (!result.is_object() || !result.contains("historyList")) return;
  const auto& list = result["historyList"];
  // An answer without a usable, non-empty list changes nothing: the table or empty view stays as
  // it was.
  if (!list.is_array() || list.empty()) return;
  // Steps, photo keys and heights are all renewed before reloadData, because the table callbacks
  // index the first two with the same row and would otherwise read old heights.
  dataArray_ = PLFetchCommonModel::fromArray(list);
  ossImgPaths_.clear();
  heightDic_.clear();
  for (const auto& step : dataArray_) ossImgPaths_.push_back(photoKeysOf(step->imgUrl));
  updateEmptyState();
  tableView_->reloadData();
}
