/*
 * Shows one table in two modes: with viewType 0 a section is a batch with a header row and its
 * buildings, otherwise a section is one order followed by a separator. The owner fills the arrays
 * and mode fields and calls setupUI once they are set, because the table, bar and empty view are
 * built once and keep the look chosen then. A reload asks for the section count, which also
 * refreshes the empty view and the bar, and then the cells are drawn. The reload calls leave the
 * running transfer in shared fields that batchCell reads, and batchCell forgets that transfer when
 * it completes. Taps go out through optional callbacks of a weakly held delegate.
 */
#include "inspection/house/PLHouseHomeTableView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "rectification/PLHouseProblemRepairHomeCell.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

// This identifier is not registered with the table, so a dequeue can return nothing and
// cellForRowAtIndexPath then builds the cell itself.
constexpr const char* kSeparatorCell = "seperateCell";
constexpr const char* kGreen = "#00BA91";
constexpr double kHeaderRowHeight = 40;
constexpr double kBuildingRowHeight = 78;
constexpr double kSeparatorRowHeight = 10;
// The action area's inset from the row's sides (PLHouseTableViewCell's layout).
constexpr double kAreaSideInsets = 24;

// Absent and empty text give the same placeholder, so a reused label is overwritten instead of
// keeping the previous row's text.
std::string orNone(const std::optional<std::string>& text) {
  return text && !text->empty() ? *text : "无";
}

std::string dateText(std::uint64_t milliseconds) {
  return PLString::timeWithTimeIntervalString(std::to_string(milliseconds), "yyyy-MM-dd HH:mm:ss");
}

ui::Color hex(const char* text) {
  return PLColorFromHex(std::string(text));
}

// Compares whole values, not bits: 257 counts as not downloaded, but 258 would count as downloaded
// although it also contains 256.
bool notDownloaded(std::int64_t flag) {
  return flag == 1 || flag == 256 || flag == 257;
}

// recordType of a building opened from a list of that kind.
std::int64_t recordTypeOfKind(int64_t type) {
  // The mapping is not a simple offset: kinds 0 and 1 give 3 and 1, and every other kind gives 2.
  return type == 0 ? 3 : type == 1 ? 1 : 2;
}

// The tag is the only thing btnClick reports, so it must differ between the buttons. A positive
// inset becomes a negative left edge, which moves the icon to the left, away from the title. The
// caller adds the action.
std::shared_ptr<ui::Button> barButton(int64_t tag, const char* background, const char* titleColor,
                                      const char* image, const char* title, double inset) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setBackgroundColor(hex(background));
  button->setTitleColor(hex(titleColor));
  button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  button->titleLabel().setNumberOfLines(0);
  button->titleLabel().setTextAlignment(ui::TextAlignment::Center);
  button->setTag(tag);
  button->setImage(ui::Image::named(image));
  button->setTitle(std::string(title));
  button->setImageEdgeInsets(ui::EdgeInsets{0, -inset, 0, 0});
  button->setAdjustsImageWhenHighlighted(false);
  return button;
}

}  // namespace

// ---- building the view ----

void PLHouseHomeTableView::setupUI() {
  // The table is added before the bar, so the bar and its upward shadow are drawn over the rows.
  // Whether a bar exists is decided here from viewType, type and roleType; a later change of these
  // can hide the bar but does not build one.
  OS_ASSERT_MAIN_THREAD();
  auto table = tableView();
  addSubview(table);
  if (hasBottomBar()) {
    auto bar = bottomView();
    const double width = ui::Screen::main().bounds().width();
    if (type == 0) {
      auto repair = batchRepairBtn();
      auto send = sendOrderBtn();
      // A worker gets the repair button across the whole bar. The order button is still added but
      // stays hidden, so it needs no frame. Otherwise the two share the width 40 to 60: on a
      // screen 375 wide they get 150 and 225.
      if (isWorker) {
        repair->setFrame(ui::Rect(0, 0, width, kBarHeight));
        send->setHidden(true);
      } else {
        repair->setFrame(ui::Rect(0, 0, width * 0.4, kBarHeight));
        send->setFrame(ui::Rect(width * 0.4, 0, width * 0.6, kBarHeight));
      }
      bar->addSubview(repair);
      bar->addSubview(send);
    } else {
      auto recheck = batchRecheckBtn();
      recheck->setFrame(ui::Rect(0, 0, width, kBarHeight));
      bar->addSubview(recheck);
    }
    addSubview(bar);
    // Must agree with what is on screen, because applyEmptyState asks for a new layout only when
    // this value changes.
    barShown_ = true;
  }
  setNeedsLayout();
}

// Built on first use and then kept, so the background follows the viewType of the first call. The
// reload methods also come through here and therefore work before setupUI has run.
std::shared_ptr<ui::TableView> PLHouseHomeTableView::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(bounds(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(hex(viewType == 1 ? "#f5f5f5" : "#FFFFFF"));
  // Zero turns height estimation off, so the content size comes from the exact heights of
  // heightForRowAtIndexPath.
  tableView_->setEstimatedRowHeight(0);
  tableView_->registerNib(ui::Nib::nibWithName(PLHouseTableViewCell::kIdentifier),
                          PLHouseTableViewCell::kIdentifier);
  tableView_->registerNib(ui::Nib::nibWithName(PLHouseBatchTableViewCell::kIdentifier),
                          PLHouseBatchTableViewCell::kIdentifier);
  tableView_->setDataSource(weakSelf<PLHouseHomeTableView>());
  tableView_->setDelegate(weakSelf<PLHouseHomeTableView>());
  // The table owns the header and the header owns this closure. A strong capture would close a
  // cycle and keep the view alive.
  std::weak_ptr<PLHouseHomeTableView> weak = weakSelf<PLHouseHomeTableView>();
  tableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto self = weak.lock()) self->refreshAction();
  }));
  return tableView_;
}

std::shared_ptr<ui::View> PLHouseHomeTableView::bottomView() {
  OS_ASSERT_MAIN_THREAD();
  if (bottomView_) return bottomView_;
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(ui::Color::whiteColor());
  bottomView_->layer().setShadowColor(hex("#000000"));
  // The negative height throws the shadow upward, onto the rows above the bar.
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  return bottomView_;
}

// The three button getters work alike: the button is made once and its action captures the view
// weakly, since the view owns the button. The cast in the action holds because the action is
// attached only to a ui::Button.
std::shared_ptr<ui::Button> PLHouseHomeTableView::batchRepairBtn() {
  if (!batchRepairBtn_) {
    batchRepairBtn_ = barButton(100, "#FFFFFF", kGreen, "online_batchrepair", "批量整改", 3.5);
    std::weak_ptr<PLHouseHomeTableView> weak = weakSelf<PLHouseHomeTableView>();
    batchRepairBtn_->addAction(
        [weak](ui::Control& c) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(c));
        },
        ui::TouchUpInside);
  }
  return batchRepairBtn_;
}

std::shared_ptr<ui::Button> PLHouseHomeTableView::sendOrderBtn() {
  if (!sendOrderBtn_) {
    sendOrderBtn_ = barButton(101, kGreen, "#FFFFFF", "online_sendorderwhite", "派单", 5.25);
    std::weak_ptr<PLHouseHomeTableView> weak = weakSelf<PLHouseHomeTableView>();
    sendOrderBtn_->addAction(
        [weak](ui::Control& c) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(c));
        },
        ui::TouchUpInside);
  }
  return sendOrderBtn_;
}

std::shared_ptr<ui::Button> PLHouseHomeTableView::batchRecheckBtn() {
  if (!batchRecheckBtn_) {
    batchRecheckBtn_ = barButton(102, "#FFFFFF", kGreen, "online_batchrecheck", "批量复验", 2.5);
    std::weak_ptr<PLHouseHomeTableView> weak = weakSelf<PLHouseHomeTableView>();
    batchRecheckBtn_->addAction(
        [weak](ui::Control& c) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(c));
        },
        ui::TouchUpInside);
  }
  return batchRecheckBtn_;
}

// Kept after the first call, so its picture and text stay those of the viewType and type at that
// time. The view may not have a size yet, in which case the screen width is used.
std::shared_ptr<ui::View> PLHouseHomeTableView::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  const double width =
      bounds().width() > 0 ? bounds().width() : ui::Screen::main().bounds().width();
  const double height = ui::Screen::main().bounds().height() - 120;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(ui::Color::whiteColor());
  auto image = std::make_shared<ui::ImageView>(
      ui::Image::named(viewType == 0 ? "no_batch" : "no_finishedTask"));
  // Centres the picture 50 points above the middle. With a height of 692 the top is 346 - 50 -
  // 57.5 = 238.5, and the label starts at 238.5 + 115 + 10 = 363.5.
  const double imageTop = height / 2 - 50 - 115.0 / 2;
  image->setFrame(ui::Rect((width - 200) / 2, imageTop, 200, 115));
  noDataView_->addSubview(image);
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setTextAlignment(ui::TextAlignment::Center);
  std::string text = "暂无批次信息";
  if (viewType != 0)
    text = type == 0   ? "还没有待整改的任务"
           : type == 1 ? "还没有待复验的任务"
                       : "还没有已通过的任务";
  label->setText(text);
  label->setFrame(ui::Rect(16, imageTop + 115 + 10, width - 32, 20));
  noDataView_->addSubview(label);
  return noDataView_;
}

// Only order lists have a bar, and only when kind and role match: kind 0 needs role 0 and kind 1
// needs role 1. Other kinds have none.
bool PLHouseHomeTableView::hasBottomBar() const {
  return viewType == 1 && ((type == 0 && roleType == 0) || (type == 1 && roleType == 1));
}

bool PLHouseHomeTableView::isEmpty() const {
  return viewType == 0 ? batchArray.empty() : orderList.empty();
}

// Runs on each section count, so it compares with the current footer first and touches the table
// only on a real change. It uses tableView_ directly and so needs the table to exist, which holds
// when the table itself is asking.
void PLHouseHomeTableView::applyEmptyState() {
  const bool empty = isEmpty();
  if (empty && tableView_->tableFooterView() != noDataView().get())
    tableView_->setTableFooterView(noDataView());
  else if (!empty && tableView_->tableFooterView())
    tableView_->setTableFooterView(nullptr);
  // An empty list hides the bar, as there is nothing to act on in bulk, and layoutSubviews then
  // gives its height back to the table.
  const bool bar = !empty && hasBottomBar();
  if (bottomView_) bottomView_->setHidden(!bar);
  if (bar != barShown_) {
    barShown_ = bar;
    setNeedsLayout();
  }
}

void PLHouseHomeTableView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  // The bar takes height from the table only while shown. Its own frame is set even when hidden,
  // so it is in place when it returns.
  const double barHeight = barShown_ && bottomView_ ? kBarHeight : 0;
  if (tableView_) tableView_->setFrame(ui::Rect(0, 0, b.width(), b.height() - barHeight));
  if (bottomView_)
    bottomView_->setFrame(ui::Rect(0, b.height() - kBarHeight, b.width(), kBarHeight));
}

// The percentage form, used for transfers that report progress from 0 to 100. It leaves totalCount
// and uploadedCount as they were; the other overload sets those and leaves progress alone.
void PLHouseHomeTableView::reloadDataWithbatchBuildingID(
    const std::optional<std::string>& batchBuildingId, std::uint64_t newProgress,
    const std::string& operateType, bool isFinished) {
  OS_ASSERT_MAIN_THREAD();
  refreshID = batchBuildingId;
  progress = newProgress;
  operationType = operateType;
  isfinished = isFinished;
  tableView()->reloadData();
  // Makes the table lay out its rows before this call returns, so the new progress is drawn now
  // and not in a later layout pass.
  tableView()->layoutIfNeeded();
}

void PLHouseHomeTableView::reloadDataWithbatchBuildingID(
    const std::optional<std::string>& batchBuildingId, std::int64_t total, std::int64_t uploaded,
    const std::string& operateType, bool isFinished) {
  OS_ASSERT_MAIN_THREAD();
  refreshID = batchBuildingId;
  totalCount = total;
  uploadedCount = uploaded;
  operationType = operateType;
  isfinished = isFinished;
  tableView()->reloadData();
}

// ---- reactions ----

void PLHouseHomeTableView::refreshAction() {
  // The delegate may be gone or may not have set this callback, and either way the pull is not
  // passed on.
  auto target = delegate.lock();
  if (target && target->tableViewRefreshActionWithViewType)
    target->tableViewRefreshActionWithViewType(static_cast<int64_t>(viewType), type);
}

void PLHouseHomeTableView::btnClick(ui::Button& button) {
  auto target = delegate.lock();
  if (target && target->bottomButtonClickWithTag) target->bottomButtonClickWithTag(button.tag());
}

void PLHouseHomeTableView::btnBackViewTap(const std::string& batchBuildingId) {
  // Looks the building up by id because cells are reused and a row's position can change after it
  // was drawn. The first match wins. A building without an id gives its cell an empty string,
  // which does not equal an absent id, so a tap there finds nothing for it.
  for (const auto& group : batchArray) {
    for (const auto& building : group) {
      if (building && building->batchBuildingId == batchBuildingId) {
        modifyUploadAnimationWithModel(building);
        return;
      }
    }
  }
}

void PLHouseHomeTableView::modifyUploadAnimationWithModel(
    const std::shared_ptr<PLBaseInfoModel>& model) {
  auto target = delegate.lock();
  if (target && target->touchTask) target->touchTask(model);
}

// ---- rows ----

int64_t PLHouseHomeTableView::numberOfSectionsInTableView(ui::TableView&) {
  // Done here because each reload asks for the section count, so the footer and the bar follow the
  // data whoever triggers the reload.
  applyEmptyState();
  return static_cast<int64_t>(viewType == 0 ? batchArray.size() : orderList.size());
}

int64_t PLHouseHomeTableView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  // An order section is the order row plus the grey separator row.
  if (viewType != 0) return 2;
  if (section < 0 || section >= static_cast<int64_t>(batchArray.size())) return 0;
  // One more than the buildings, for the header: a batch of 3 buildings has 4 rows, and an empty
  // batch still shows its header.
  return static_cast<int64_t>(batchArray[static_cast<size_t>(section)].size()) + 1;
}

double PLHouseHomeTableView::orderRowHeight(const PLFetchCommonModel& order, int64_t tab) {
  const double width = ui::Screen::main().bounds().width();
  // This test must stay the same as the one in orderCell: it narrows the title to leave room for
  // the approval view. On a screen 375 wide the title is measured at 245 instead of 345.
  const bool approval = order.deliverStatus == "2" && tab == 0;
  const double title = PLString::calculateHeightWithText(order.problemTitel.value_or(""),
                                                         PLFontNamed("PingFangSC-Regular", 14),
                                                         width - (approval ? 130 : 30));
  const double room = PLString::calculateHeightWithText(
      order.roomName.value_or(""), PLFontNamed("PingFangSC-Regular", 12), width - 30);
  // The fixed part covers everything except the two measured texts, with 40 more for the
  // activation block. A title of 20 and a room of 17 give 102, or 142 for an activated order.
  return title + room + (order.isActivateOrder == "1" ? 105 : 65);
}

std::optional<double> PLHouseHomeTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (viewType == 0) return indexPath.row == 0 ? kHeaderRowHeight : kBuildingRowHeight;
  if (indexPath.row != 0) return kSeparatorRowHeight;
  const auto section = static_cast<size_t>(indexPath.section);
  // Falls back to the fixed part of an order row when the section has no order behind it.
  if (section >= orderList.size() || !orderList[section]) return 65.0;
  return orderRowHeight(*orderList[section], type);
}

std::shared_ptr<ui::TableViewCell> PLHouseHomeTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  if (viewType == 0) return batchCell(tableView, indexPath);
  if (indexPath.row == 0) return orderCell(tableView, indexPath);
  auto cell = tableView.dequeueReusableCellWithIdentifier(kSeparatorCell);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kSeparatorCell);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setUserInteractionEnabled(false);
    cell->setBackgroundColor(hex("#f5f5f5"));
    cell->contentView().setBackgroundColor(hex("#f5f5f5"));
  }
  return cell;
}

std::shared_ptr<ui::TableViewCell> PLHouseHomeTableView::batchCell(ui::TableView& tableView,
                                                                   const ui::IndexPath& indexPath) {
  // Row 0 is the batch header, so building n sits in row n + 1. The index is checked by at(),
  // which throws if the table and batchArray disagree.
  const auto& group = batchArray.at(static_cast<size_t>(indexPath.section));
  if (indexPath.row == 0) {
    auto header = std::static_pointer_cast<PLHouseBatchTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLHouseBatchTableViewCell::kIdentifier,
                                                    indexPath));
    header->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    header->batchNameLb().setText(group.empty() ? "无" : orNone(group.front()->batchName));
    // The icons repeat every three sections: section 4 takes 4 % 3 = 1, the second one.
    static const char* const kIcons[] = {"flag_gn_16_16", "house_haveRepair", "house_sendOrder"};
    header->imgView().setImage(ui::Image::named(kIcons[indexPath.section % 3]));
    return header;
  }

  auto cell = std::static_pointer_cast<PLHouseTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLHouseTableViewCell::kIdentifier, indexPath));
  const auto& row = group.at(static_cast<size_t>(indexPath.row - 1));
  const std::string id = row->batchBuildingId.value_or("");
  auto& area = cell->backImageView();
  auto& layer = area.layer();

  // The look of a downloaded building that is ready (to update, or to upload its changes).
  auto readyLook = [&](const char* action) {
    layer.setShadowColor(hex("#0DCCAE"));
    area.setImage(ui::Image::named("house_updata_gn"));
    cell->btnLabel().setText(action);
    cell->btnImgView().setImage(ui::Image::named("house_update"));
    cell->propertyLabel().setTextColor(hex("#000000"));
    cell->batchTitleTop().setConstant(18);
    cell->timeLabel().setHidden(false);
  };
  cell->propertyLabel().setText(orNone(row->buildName));
  cell->timeLabel().setText(os::format("更新时间：%@", dateText(row->last_modified_time).c_str()));
  // Both branches set the same properties, because a reused cell still carries the look of its
  // previous building. Without the time line the title moves down, from 18 to 26.
  if (notDownloaded(row->upFlag())) {
    layer.setShadowColor(hex("#4EACF4"));
    area.setImage(ui::Image::named("house_upload_be"));
    cell->btnLabel().setText("下载");
    cell->btnImgView().setImage(ui::Image::named("house_download"));
    cell->propertyLabel().setTextColor(hex("#C8C8C8"));
    cell->batchTitleTop().setConstant(26);
    cell->timeLabel().setHidden(true);
  } else {
    readyLook(row->upFlag() == 2 ? "上传" : "更新");
  }

  // Taken from the table and not from the cell's action area, which may not have its final width
  // yet while the cell is being filled.
  const double areaWidth = tableView.bounds().width() - kAreaSideInsets;
  auto& cover = cell->progressView();
  // Waiting is tested before running, so a building in both states shows as waiting, with the
  // cover over the whole area. In both states the shadow is off while the cover is visible.
  if (std::find(waitingArray.begin(), waitingArray.end(), id) != waitingArray.end()) {
    layer.setShadowOpacity(0);
    cover.setHidden(false);
    cell->progressViewWidth().setConstant(areaWidth);
    cell->btnLabel().setText("等待");
  } else if (!id.empty() && refreshID == id) {
    layer.setShadowOpacity(0);
    cover.setHidden(false);
    // Only an upload of a remote inspection counts items; other transfers use the percentage. With
    // a width of 351 and 2 of 8 sent, the cover is 87.75 wide and the text is 6/8. A total of 0
    // gives width 0 and avoids the division.
    const bool materials = row->isRemoteInspection == 1 && operationType == "2";
    if (materials) {
      // Materials count up: the cover grows with what was sent, the text counts what is left.
      cell->progressViewWidth().setConstant(totalCount > 0
                                                ? areaWidth * static_cast<double>(uploadedCount) /
                                                      static_cast<double>(totalCount)
                                                : 0);
      cell->btnLabel().setText(os::format("%lu/%lu",
                                          static_cast<unsigned long>(totalCount - uploadedCount),
                                          static_cast<unsigned long>(totalCount)));
    } else {
      // Capped because the subtraction below is unsigned and would wrap to a huge width above 100.
      // The cover shrinks as progress grows: at 30 with a width of 351 it is 245.7 wide.
      const std::uint64_t shown = std::min<std::uint64_t>(progress, 100);
      cell->progressViewWidth().setConstant(areaWidth * static_cast<double>(100 - shown) / 100);
      cell->btnLabel().setText(os::format("%ld%%", static_cast<long>(progress)));
    }
    // A material upload that sent everything ends like a finished progress.
    const bool allSent = materials && totalCount > 0 && uploadedCount >= totalCount;
    if (isfinished && allSent) {
      layer.setShadowOpacity(0.18);
      readyLook("更新");
      refreshID.reset();
    } else if (isfinished) {
      layer.setShadowOpacity(0.18);
      if (!materials && progress == 100) {
        readyLook("更新");
        // Later reloads draw this row by its flag alone.
        refreshID.reset();
      } else {
        // The transfer ended short of completion: the cover is collapsed and the label names the
        // same operation again. refreshID is kept, so later reloads still draw the row this way
        // until another transfer replaces it.
        cell->progressViewWidth().setConstant(0);
        cell->btnLabel().setText(operationType == "1"   ? "下载"
                                 : operationType == "2" ? "上传"
                                                        : "更新");
      }
    }
  } else {
    layer.setShadowOpacity(0.18);
    cover.setHidden(true);
  }

  area.batchBuildingId = id;
  cell->batchBuildingId = id;
  std::weak_ptr<PLHouseHomeTableView> weak = weakSelf<PLHouseHomeTableView>();
  // Set again on each fill, so a reused cell reports to this view. The id comes from the cell at
  // the time of the tap, and the weak capture keeps cells from holding the view.
  cell->onBackTap = [weak](const std::string& batchBuildingId) {
    if (auto self = weak.lock()) self->btnBackViewTap(batchBuildingId);
  };
  cell->setNeedsLayout();
  return cell;
}

std::shared_ptr<ui::TableViewCell> PLHouseHomeTableView::orderCell(ui::TableView& tableView,
                                                                   const ui::IndexPath& indexPath) {
  auto cell = PLHouseProblemRepairHomeCell::dequeueOrLoad(tableView);
  const auto& order = orderList.at(static_cast<size_t>(indexPath.section));
  // The activation block shown here is what the extra 40 points in orderRowHeight make room for.
  // It is hidden explicitly in the other branch because the cell may be reused.
  if (order->isActivateOrder == "1") {
    const std::string title = os::format("[激活单] %@", orNone(order->problemTitel).c_str());
    cell->titleLabel().setAttributedText(PLString::dealSourceString(title, "]", hex(kGreen), 0));
    cell->activeView().setHidden(false);
    cell->activeReasonLabel().setText(orNone(order->reason));
    cell->activeTimeLabel().setText(orNone(order->activateTime));
  } else {
    cell->activeView().setHidden(true);
    cell->titleLabel().setText(orNone(order->problemTitel));
  }
  cell->propertyLabel().setText(orNone(order->roomName));
  cell->nameLabel().setText(orNone(order->engineerName));
  cell->timeLabel().setText(dateText(static_cast<std::uint64_t>(order->reportedTime)));

  const bool approval = order->deliverStatus == "2" && type == 0;
  cell->approveView().setHidden(!approval);
  cell->approveLabel().setHidden(!approval);
  auto user = PLSingleton::shareInstance().user();
  // With no user the permission text is empty and so lacks AP07; the label then depends only on
  // the engineer id and the kind.
  const std::string permission = user ? user->permission() : "";
  const bool assigned = order->repairEngineerId && !order->repairEngineerId->empty() &&
                        permission.find("AP07") == std::string::npos && type == 0;
  cell->assignLabel().setHidden(!assigned);
  // The title's right edge depends on which of the approval view and the assigned label are
  // visible, so each of the four combinations has its own constant.
  if (!approval && !assigned) {
    cell->titleRightSize()->setConstant(-50);
  } else if (!approval && assigned) {
    cell->titleRightSize()->setConstant(-15);
    cell->detailRightSize()->setConstant(-15);
  } else if (approval && !assigned) {
    cell->titleRightSize()->setConstant(20);
  } else {
    cell->titleRightSize()->setConstant(50);
  }
  cell->setNeedsLayout();
  return cell;
}

void PLHouseHomeTableView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                   const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, false);
  auto target = delegate.lock();
  if (viewType != 0) {
    // Each order has its own section, so the section number is the order's index in orderList.
    // Taps on the separator row are dropped.
    if (indexPath.row == 0 && target && target->tableViewDidSelectWithType)
      target->tableViewDidSelectWithType(type, indexPath.section);
    return;
  }
  // Header rows do not open anything. The bounds are checked here and below because batchArray may
  // have changed since the table last loaded.
  if (indexPath.row == 0 || indexPath.section < 0 ||
      indexPath.section >= static_cast<int64_t>(batchArray.size()))
    return;
  const auto& group = batchArray[static_cast<size_t>(indexPath.section)];
  const auto index = static_cast<size_t>(indexPath.row - 1);
  if (index >= group.size()) return;
  const auto& model = group[index];
  // Only flags 2 and 4 open a building. A row with flag 1, for instance, ignores this tap and
  // reacts only through its action area, which goes to btnBackViewTap.
  if (model->upFlag() != 2 && model->upFlag() != 4) return;
  // Written into the shared model before the callback, so the receiver already sees the record
  // type of this list: 3 when opened from kind 0.
  model->recordType = recordTypeOfKind(type);
  if (target && target->houseTableViewDidSelectWithModel)
    target->houseTableViewDidSelectWithModel(model);
}
