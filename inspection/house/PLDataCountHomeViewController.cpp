/*
 * Shows one batch's inspection report as a scrolling board of pie charts, count tiles and a
 * ranking of responsible units. Picking a batch or retrying sets off a numbered request. Its
 * answer fills the report, may replace the current batch, and then drives captions, numbers,
 * charts, ranking rows and finally the frames. A tile's tag from 0 to 11 is the key that ties
 * together its legend, its section, its chart segment and its selection mark. The batch's
 * recordType and isOnline decide which tiles and segments exist, so the batch has to be in place
 * before the board is filled.
 */
#include "inspection/house/PLDataCountHomeViewController.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextLayout.h"
#include "rectification/PLChooseBactchViewController.h"
#include "rectification/PLOnlineHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// Registration happens when this namespace-scope object is constructed, so nothing in the file
// refers to it again. The two strings are the storyboard name and the scene name under which the
// controller is found.
ui::RegisterScene<PLDataCountHomeViewController> PLDataCountHomeViewControllerScene(
    "Main", "PLDataCountHomeViewController");

// Every chart starts at this offset from the top of its section; the title above it occupies 14 to
// 36.
constexpr double kBoardHeaderHeight = 50;
constexpr double kBoardChartSide = 160;
// Height of a full-width tile: 8 of margin, two text rows of 20, and 8 below. placeTile picks its
// layout by comparing the frame height with the stacked height below, so raising this value to 76
// would switch these tiles to the stacked layout.
constexpr double kBoardTileHeight = 56;
// The problem tiles, two to a row, each with its rate on a row of its own.
constexpr double kBoardStackedTileHeight = 76;
constexpr double kBoardSectionGap = 10;

// A missing or empty rate reads "0".
std::string boardRate(const std::optional<std::string>& rate) {
  // Gives both the tile text and the chart one reading of a missing rate: "0%" on the tile and a
  // zero share in the pie.
  return rate && !rate->empty() ? *rate : "0";
}

// Turns percent text into a share of one: "33.33" becomes 0.3333. strtod yields 0 for text that
// does not start with a number, so such a rate gives a segment of no size rather than an error.
double boardRatio(const std::string& rate) {
  return std::strtod(rate.c_str(), nullptr) / 100;
}

// One segment's colour pair for the pie charts; the key names are what the chart receives, so they
// have to stay in step with it.
os::Value boardColour(const char* start, const char* end) {
  os::Value pair = os::Value::object();
  pair["startKey"] = std::string(start);
  pair["endKey"] = std::string(end);
  return pair;
}

std::shared_ptr<ui::Label> boardLabel(double size, const char* colour,
                                      ui::TextAlignment alignment = ui::TextAlignment::Left) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", size));
  label->setTextColor(PLColorFromHex(std::string(colour)));
  label->setTextAlignment(alignment);
  return label;
}

// Key under which the chosen batch is remembered, so that accounts sharing a device keep separate
// choices. viewDidLoad reads with it and the batch chooser's callback writes with it; both have to
// use this same function to meet at the same entry.
std::string boardAccountId() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->accountId ? *user->accountId : "";
}

// Static captions of the tiles the record type does not rename.
const char* const kBoardCaptions[12] = {
    "", "", "", "已通过", "待派单", "待整改", "待复验", "已通过", "已作废", "非正常关闭", "", ""};

// Each tile's legend mark has the colour of its chart segment: the normal picture for site
// openings and deliveries, the highlighted one for simulated acceptance, whose overall chart
// orders its colours otherwise. The third overall tile of a delivery has no segment: grey.
struct BoardLegend {
  // makeTile loads this as the ordinary picture and the one below as the highlighted picture;
  // setDataStype switches between them through the highlighted flag.
  const char* normal;
  const char* simulation;
};
// Indexed by tile tag and bound to the colour order in pieDataSend. Tag 0 is blue normally, like
// the first segment of {blue, yellow}, and yellow for record type 2, like the first of {yellow,
// red, blue, green}. Reordering colours there means changing the rows here.
const BoardLegend kBoardLegends[12] = {
    {"data_legend_blue", "data_legend_yellow"},   {"data_legend_yellow", "data_legend_red"},
    {"data_legend_grey", "data_legend_blue"},     {"data_legend_green", "data_legend_green"},
    {"data_legend_purple", "data_legend_purple"}, {"data_legend_red", "data_legend_red"},
    {"data_legend_blue", "data_legend_blue"},     {"data_legend_green", "data_legend_green"},
    {"data_legend_black", "data_legend_black"},   {"data_legend_yellow", "data_legend_yellow"},
    {"data_legend_blue", "data_legend_blue"},     {"data_legend_red", "data_legend_red"},
};

}  // namespace

PLDataCountHomeViewController::PLDataCountHomeViewController() = default;
PLDataCountHomeViewController::~PLDataCountHomeViewController() = default;

// ---- state ----

const std::shared_ptr<PLFetchCommonModel>& PLDataCountHomeViewController::batchModel() {
  // Built on first use, so callers can dereference the result without a check. Until a batch is
  // chosen or the report names one, this placeholder supplies the prompt for the title and the
  // default recordType and isOnline.
  if (!batchModel_) {
    batchModel_ = PLFetchCommonModel::model();
    batchModel_->batchName = PLLocalizedText("pl_common_toChooseAItem");
  }
  return batchModel_;
}

// One request object lives as long as the controller. Opening the board and choosing a batch just
// change its batchId, which is why a retry can resend it without rebuilding anything.
const std::shared_ptr<PLOnlineCommonRequestModel>& PLDataCountHomeViewController::requestModel() {
  if (!requestModel_) requestModel_ = PLOnlineCommonRequestModel::model();
  return requestModel_;
}

const std::shared_ptr<ui::View>& PLDataCountHomeViewController::noAllDataView() {
  // Created when first needed and then reused. It is added to the content view after the board, so
  // while shown its white background covers the board.
  if (noAllDataView_) return noAllDataView_;
  auto content = plView();
  noAllDataView_ = std::make_shared<ui::View>(content->bounds());
  noAllDataView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  noAllDataView_->setBackgroundColor(ui::Color::whiteColor());
  const double width = content->bounds().width();
  const double middle = content->bounds().height() / 2;
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_messageMark"));
  // The picture is centred 50 above the middle and the text starts 10 below it. With a content
  // height of 600, the picture runs from 192.5 to 307.5 and the text begins at 317.5.
  image->setFrame(ui::Rect((width - 200) / 2, middle - 50 - 115.0 / 2, 200, 115));
  noAllDataView_->addSubview(image);
  auto text = boardLabel(14, "#999999", ui::TextAlignment::Center);
  text->setTextColor(ui::Color::rgba255(153, 153, 153));
  text->setText("暂无数据");
  text->setFrame(ui::Rect(16, middle - 50 + 115.0 / 2 + 10, width - 32, 20));
  noAllDataView_->addSubview(text);
  noAllDataView_->setHidden(true);
  content->addSubview(noAllDataView_);
  return noAllDataView_;
}

const std::shared_ptr<PLNoContentInfromationView>& PLDataCountHomeViewController::errorView() {
  if (errorView_) return errorView_;
  auto content = plView();
  errorView_ = std::make_shared<PLNoContentInfromationView>(content->bounds());
  errorView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  errorView_->setBackgroundColor(ui::Color::whiteColor());
  // The view is owned by the controller and owns this closure, so a strong capture would keep both
  // alive for good. The retry does not hide the view itself; it stays up until reportArrived hides
  // it.
  auto weak = weakSelf<PLDataCountHomeViewController>();
  errorView_->setClicked([weak] {
    if (auto self = weak.lock()) self->fetchRequestReportData();
  });
  errorView_->setHidden(true);
  content->addSubview(errorView_);
  return errorView_;
}

std::optional<ui::AttributedString> PLDataCountHomeViewController::operateTextFontWithOriginString(
    const std::optional<std::string>& text) {
  // Without this exit the length minus one below would point before the start of the text.
  if (!text || text->empty()) return std::nullopt;
  ui::TextAttributes digits;
  digits.font = ui::Font::named("DINCondensed-Bold", 27);
  ui::AttributedString styled(*text, digits);
  ui::TextAttributes sign;
  sign.font = ui::Font::named("DINCondensed-Bold", 16);
  // Shrinks the last character, which the caller makes a percent sign: for "33.33%" the range is
  // position 5, length 1, leaving the digits at size 27 and the sign at 16. Text ending in
  // anything else would have its last character shrunk just the same.
  styled.addAttributes(sign, os::Range{styled.length() - 1, 1});
  return styled;
}

std::string PLDataCountHomeViewController::batchTitleText(const PLFetchCommonModel& batch) {
  const std::string name = batch.batchName.value_or("");
  // A batch without a name gets the plain word for none, without the bracketed record type in
  // front.
  if (name.empty()) return "无";
  return os::format("[%@] %@", PLFetchCommonModel::recordTypeText(batch.recordType).c_str(),
                    name.c_str());
}

// ---- building the view ----

void PLDataCountHomeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("");
  // The views have to exist before the remembered title is applied, because setTitleText writes
  // straight into the label, arrow and title view.
  setupUI();
  const os::Value stored = os::UserDefaults::standard().objectForKey(kBatchDefaultsKey);
  const std::string account = boardAccountId();
  // Each level is checked before it is indexed: the store may be absent, may hold no entry for
  // this account, or may hold something other than a dictionary. In those cases the placeholder
  // title stays and the request goes out with its initial batchId.
  if (stored.is_object() && stored.contains(account) && stored[account].is_object()) {
    const os::Value& entry = stored[account];
    // Restores just the id and the title. The record type is not stored, so batchModel_ remains
    // the placeholder until the report's answer brings a batch with its real type.
    if (auto id = entry.contains("batchId") ? os::stringValue(entry["batchId"]) : std::nullopt)
      requestModel()->batchId = std::strtoll(id->c_str(), nullptr, 10);
    if (auto title =
            entry.contains("batchTitle") ? os::stringValue(entry["batchTitle"]) : std::nullopt)
      setTitleText(*title, true);
  }
  fetchRequestReportData();
}

void PLDataCountHomeViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The batch chooser sits in the navigation bar as the title view, so a bar left hidden by
  // another screen would leave no way to change the batch.
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLDataCountHomeViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutBoard();
}

void PLDataCountHomeViewController::setupUI() {
  batchTitleView_ = std::make_shared<ui::View>(ui::Rect(0, 0, 14, 22.5));
  titleLb_ = boardLabel(16, "#000000", ui::TextAlignment::Center);
  batchTitleView_->addSubview(titleLb_);
  arrowImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
  batchTitleView_->addSubview(arrowImgView_);
  // The title view belongs to the controller and keeps the recognizer, so the closure holds a weak
  // reference to avoid an ownership cycle.
  auto weak = weakSelf<PLDataCountHomeViewController>();
  batchTitleView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->selectBatchTap();
      }));
  navigationItem().setTitleView(batchTitleView_);
  // This first call to batchModel() creates the placeholder batch, so the title shows a prompt
  // before any request is made.
  setTitleText(batchTitleText(*batchModel()), true);
  buildSections();
}

void PLDataCountHomeViewController::setTitleText(const std::string& title, bool bounded) {
  titleLb_->setText(title);
  const double screen = ui::Screen::main().bounds().width();
  // The extra 14 is a gap of 5 and the arrow's 9. A text 100 wide gives a title view of 114, a
  // label from 0 to 100 and an arrow from 105 to 114.
  double width =
      PLString::calculateWidthWithText(title, PLFontNamed("PingFangSC-Regular", 16), 22.5) + 14;
  // Leaves 120 of the screen for the rest of the bar: on a screen 375 wide the title view stops at
  // 255 and the label at 241. The arrow is placed from the capped width, so it stays visible
  // beside a long name.
  if (bounded) width = std::min(width, screen - 120);
  batchTitleView_->setFrame(ui::Rect(0, 0, width, 22.5));
  titleLb_->setFrame(ui::Rect(0, 0, width - 14, 22.5));
  arrowImgView_->setFrame(ui::Rect(width - 9, (22.5 - 6.5) / 2, 9, 6.5));
}

// The tag indexes the caption and legend tables and is handed to deliveryViewTapClick, so it has
// to lie between 0 and 11. No frames are set here; layoutBoard places the tile once its texts are
// known.
PLDataCountHomeViewController::Tile PLDataCountHomeViewController::makeTile(int tag,
                                                                            ui::View& section) {
  Tile tile;
  tile.view = std::make_shared<ui::View>();
  tile.view->setTag(tag);
  // Added first so that the tint lies beneath the bar, icon and labels. Tint and bar together mark
  // the selected tile and start hidden.
  tile.shadow = std::make_shared<ui::View>();
  tile.shadow->setTag(tag);
  tile.shadow->setHidden(true);
  tile.shadow->setUserInteractionEnabled(false);
  tile.view->addSubview(tile.shadow);
  tile.bar = std::make_shared<ui::View>();
  tile.bar->setTag(tag);
  tile.bar->setHidden(true);
  tile.bar->setUserInteractionEnabled(false);
  tile.view->addSubview(tile.bar);
  const BoardLegend& legend = kBoardLegends[tag];
  tile.icon = std::make_shared<ui::ImageView>(ui::Image::named(legend.normal));
  tile.icon->setHighlightedImage(ui::Image::named(legend.simulation));
  tile.view->addSubview(tile.icon);
  tile.caption = boardLabel(14, "#666666");
  tile.caption->setText(kBoardCaptions[tag]);
  tile.view->addSubview(tile.caption);
  tile.num = boardLabel(14, "#000000");
  tile.view->addSubview(tile.num);
  tile.rate = boardLabel(14, "#000000", ui::TextAlignment::Right);
  tile.view->addSubview(tile.rate);
  // Captured weakly because the controller keeps the tile, and through it this recognizer and its
  // closure. The tag is copied, so the handler needs no lookup of the tapped view.
  auto weak = weakSelf<PLDataCountHomeViewController>();
  tile.view->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->deliveryViewTapClick(tag);
      }));
  section.addSubview(tile.view);
  return tile;
}

// Creates each view once; later reports change texts, visibility and frames but not this
// structure. The exception is the ranking rows, which configBuilderView makes anew.
void PLDataCountHomeViewController::buildSections() {
  auto content = plView();
  scrollView_ = std::make_shared<ui::ScrollView>(content->bounds());
  scrollView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  scrollView_->setBackgroundColor(PLColorFromHex("#F5F5F5"));
  content->addSubview(scrollView_);

  auto section = [&](std::shared_ptr<ui::View>& view) {
    view = std::make_shared<ui::View>();
    view->setBackgroundColor(ui::Color::whiteColor());
    // Section heights come from fixed formulas, so clipping keeps content that exceeds its section
    // from spilling over the next one.
    view->setClipsToBounds(true);
    scrollView_->addSubview(view);
  };
  section(deliveryView_);
  section(defectView_);
  section(view3_);
  section(builderView_);

  deliveryTitleLb_ = boardLabel(16, "#000000");
  deliveryView_->addSubview(deliveryTitleLb_);
  deliveryTotalLb_ = boardLabel(14, "#666666", ui::TextAlignment::Right);
  deliveryView_->addSubview(deliveryTotalLb_);
  auto defectTitle = boardLabel(16, "#000000");
  defectTitle->setText("问题情况");
  defectTitle->setFrame(ui::Rect(15, 14, 120, 22));
  defectView_->addSubview(defectTitle);
  defectTotalLb_ = boardLabel(14, "#666666", ui::TextAlignment::Right);
  defectView_->addSubview(defectTotalLb_);
  defectHouseLb_ = boardLabel(14, "#666666", ui::TextAlignment::Center);
  defectView_->addSubview(defectHouseLb_);
  notDefectTitleLb_ = boardLabel(16, "#000000");
  view3_->addSubview(notDefectTitleLb_);
  auto builderTitle = boardLabel(16, "#000000");
  builderTitle->setText("责任单位排名");
  builderTitle->setFrame(ui::Rect(15, 6, 200, 22));
  builderView_->addSubview(builderTitle);

  auto weak = weakSelf<PLDataCountHomeViewController>();
  auto chart = [&](std::shared_ptr<PLHousePieChartView>& pie, ui::View& owner) {
    // Only the size matters here; layoutBoard centres the chart and moves it below the section
    // header.
    pie = std::make_shared<PLHousePieChartView>(ui::Rect(0, 0, kBoardChartSide, kBoardChartSide));
    owner.addSubview(pie);
  };
  chart(pieChartView1_, *deliveryView_);
  chart(pieChartView2_, *defectView_);
  chart(pieChartView3_, *view3_);

  // The ranges 0 to 3, 4 to 9 and 10 to 11 are the three chart sections. layoutBoard,
  // deliveryViewTapClick and dealWithDeliveryViewSelectWithTag rely on the same bounds, so a new
  // tile means changing all of them.
  for (int tag = 0; tag < 12; ++tag)
    tiles_[static_cast<size_t>(tag)] = makeTile(tag, tag <= 3   ? *deliveryView_
                                                     : tag <= 9 ? *defectView_
                                                                : *view3_);

  // Holds nothing but the ranking rows. The section title is a sibling, so removeBuilderRows can
  // empty this view completely without losing the title.
  coordinateDefectView_ = std::make_shared<ui::View>();
  builderView_->addSubview(coordinateDefectView_);
  noDataView_ = std::make_shared<ui::View>();
  auto empty = boardLabel(14, "#999999", ui::TextAlignment::Center);
  empty->setTextColor(ui::Color::rgba255(153, 153, 153));
  empty->setText("暂无数据");
  empty->setFrame(ui::Rect(16, 70, ui::Screen::main().bounds().width() - 32, 20));
  noDataView_->addSubview(empty);
  builderView_->addSubview(noDataView_);
  (void)weak;
}

void PLDataCountHomeViewController::layoutBoard() {
  // A layout pass can come before setupUI has built the board; there is nothing to place until
  // then.
  if (!scrollView_) return;
  const double width = plView()->bounds().width();
  const double half = width / 2;
  double y = 0;
  auto header = [&](ui::View& section, ui::Label* title, ui::Label* total) {
    if (title) title->setFrame(ui::Rect(15, 14, half, 22));
    if (total) total->setFrame(ui::Rect(half, 14, half - 15, 22));
    (void)section;
  };
  // Fits one tile into a frame. Text widths are measured from the current caption and count, which
  // is why updateUIData lays the board out again after changing them.
  auto placeTile = [&](const Tile& tile, const ui::Rect& frame) {
    tile.view->setFrame(frame);
    tile.shadow->setFrame(ui::Rect(0, 0, frame.width(), frame.height()));
    tile.bar->setFrame(ui::Rect(0, 8, 3, frame.height() - 16));
    tile.icon->setFrame(ui::Rect(15, (frame.height() - 16) / 2, 16, 16));
    // Width left for texts after 38 for the bar and icon at the left and 10 at the right. The max
    // keeps a very narrow frame, as before the first real layout, from giving negative widths.
    const double room = std::max(0.0, frame.width() - 38 - 10);
    const double caption = ui::textWidth(tile.caption->text(), tile.caption->font());
    const double count = ui::textWidth(tile.num->text(), tile.num->font());
    if (frame.height() < kBoardStackedTileHeight) {
      // Caption over count at the left, the right-aligned rate in the rest of the row.
      const double texts = std::min(room, std::max(caption, count));
      tile.caption->setFrame(ui::Rect(38, 8, texts, 20));
      tile.num->setFrame(ui::Rect(38, 28, texts, 20));
      tile.rate->setFrame(ui::Rect(38 + texts + 4, 8, std::max(0.0, room - texts - 4), 40));
      return;
    }
    // A half-width tile has no room for the rate beside its texts ("非正常关闭" and a rate of
    // "33.33%" together are wider): caption and count share the first row, the rate takes the
    // whole second one.
    tile.icon->setFrame(ui::Rect(15, 10, 16, 16));  // beside the caption
    const double captionWidth = std::min(room, caption);
    tile.caption->setFrame(ui::Rect(38, 8, captionWidth, 20));
    // In a tile 187.5 wide, room is 139.5. A caption of 70 puts the count at 114 and leaves it at
    // most 63.5; a wider count is cut to that instead of running into the neighbouring tile.
    const double countX = 38 + captionWidth + 6;
    tile.num->setFrame(ui::Rect(countX, 8, std::max(0.0, std::min(count, 38 + room - countX)), 20));
    tile.rate->setFrame(ui::Rect(38, 30, room, 40));
  };

  // Overall: the chart, then one tile per row.
  deliveryView_->setFrame(ui::Rect(0, y, width, wholeDeliveryViewHeight_));
  header(*deliveryView_, deliveryTitleLb_.get(), deliveryTotalLb_.get());
  pieChartView1_->setFrame(ui::Rect((width - kBoardChartSide) / 2, kBoardHeaderHeight,
                                    kBoardChartSide, kBoardChartSide));
  // First tile row: 50 + 160 + 11 = 221. The position advances just for shown tiles, so a hidden
  // one leaves no gap.
  double tileY = kBoardHeaderHeight + kBoardChartSide + 11;
  for (int tag = 0; tag <= 3; ++tag) {
    const Tile& tile = tiles_[static_cast<size_t>(tag)];
    if (tile.view->isHidden()) continue;
    placeTile(tile, ui::Rect(0, tileY, width, kBoardTileHeight));
    tileY += kBoardTileHeight;
  }
  y += wholeDeliveryViewHeight_ + kBoardSectionGap;

  // Problems: the chart, then the shown tiles two to a row in tag order.
  const double grid = kBoardHeaderHeight + kBoardChartSide + 40;
  // Three rows are reserved whatever is hidden: six tiles fill them, and five still need the
  // third. The height is 250 + 3 * 76 + 10 = 488.
  defectView_->setFrame(ui::Rect(0, y, width, grid + 3 * kBoardStackedTileHeight + 10));
  defectTotalLb_->setFrame(ui::Rect(half, 14, half - 15, 22));
  pieChartView2_->setFrame(ui::Rect((width - kBoardChartSide) / 2, kBoardHeaderHeight,
                                    kBoardChartSide, kBoardChartSide));
  defectHouseLb_->setFrame(ui::Rect(0, kBoardHeaderHeight + kBoardChartSide + 10, width, 20));
  // Counts shown tiles, not tags, so the grid closes up. When tag 4 is hidden, tag 5 takes place 0
  // at the top left and tag 9 takes place 4, alone in the third row; otherwise tag 9 has place 5,
  // at the right of that row.
  int place = 0;
  for (int tag = 4; tag <= 9; ++tag) {
    const Tile& tile = tiles_[static_cast<size_t>(tag)];
    if (tile.view->isHidden()) continue;
    placeTile(tile, ui::Rect(place % 2 == 0 ? 0 : dealDefectViewWidth_,
                             grid + (place / 2) * kBoardStackedTileHeight, dealDefectViewWidth_,
                             kBoardStackedTileHeight));
    ++place;
  }
  y += defectView_->frame().height() + kBoardSectionGap;

  view3_->setFrame(ui::Rect(0, y, width, view3Height_));
  header(*view3_, notDefectTitleLb_.get(), nullptr);
  pieChartView3_->setFrame(ui::Rect((width - kBoardChartSide) / 2, kBoardHeaderHeight,
                                    kBoardChartSide, kBoardChartSide));
  for (int tag = 10; tag <= 11; ++tag)
    placeTile(tiles_[static_cast<size_t>(tag)],
              ui::Rect(0, kBoardHeaderHeight + kBoardChartSide + 11 + (tag - 10) * kBoardTileHeight,
                       width, kBoardTileHeight));
  // For record type 2 the section has no height, and skipping its gap as well keeps the ranking
  // from sitting 10 too low.
  if (view3Height_ > 0) y += view3Height_ + kBoardSectionGap;

  builderView_->setFrame(ui::Rect(0, y, width, builderViewHeight_));
  coordinateDefectView_->setFrame(ui::Rect(0, 0, width, builderViewHeight_));
  noDataView_->setFrame(ui::Rect(0, 0, width, builderViewHeight_));
  y += builderViewHeight_;
  // The sum of the sections sets the scroll range. Record type 2 with no ranking gives 451 + 10 +
  // 488 + 10 + 180 = 1139.
  scrollView_->setContentSize(ui::Size{width, y});
}

// ---- filling the board ----

void PLDataCountHomeViewController::updateUIData() {
  // Comes first because it decides which tiles and sections are hidden and sets the third
  // section's height; layoutBoard at the end reads both. It takes the record type from
  // batchModel(), so a batch that came with the report has to be stored before this runs.
  setDataStype();
  const double width = ui::Screen::main().bounds().width();
  dealDefectViewWidth_ = width / 2;
  const std::int64_t type = batchModel()->recordType;
  // Room for four tiles or three: 221 + 4 * 56 + 6 = 451 and 221 + 3 * 56 + 6 = 395. Type 1 shows
  // two tiles but keeps the height for three.
  wholeDeliveryViewHeight_ = type == 2 ? 451 : 395;

  // Fills a tile's count and rate. The unit is itself a format string, so it has to contain
  // exactly one %ld to take the long. A rate of "33.33" is shown as "33.33%", a missing one as
  // "0%".
  auto show = [](const Tile& tile, std::int64_t count, const char* unit,
                 const std::optional<std::string>& rate) {
    tile.num->setText(os::format(unit, static_cast<long>(count)));
    const auto styled =
        operateTextFontWithOriginString(os::format("%@%%", boardRate(rate).c_str()));
    if (styled) tile.rate->setAttributedText(*styled);
  };
  const auto& r = report_;
  const auto& sim = *r.simulationModel;
  // Type 1 reads the reception figures, type 2 the simulation figures, and any other value,
  // including the placeholder's default, counts as a delivery. setDataStype and pieDataSend branch
  // the same way, so captions, numbers and segments agree.
  if (type == 1) {
    deliveryTotalLb_->setText(
        os::format("合计：%ld套", static_cast<long>(r.receptionModel->roomNum)));
    show(tiles_[0], r.receptionModel->receptionNum, "%ld套", r.receptionModel->receptionRate);
    show(tiles_[1], r.receptionModel->nonReceptionNum, "%ld套", r.receptionModel->nonReceptionRate);
  } else if (type == 2) {
    deliveryTotalLb_->setText(os::format("合计：%ld套", static_cast<long>(sim.roomNum)));
    show(tiles_[0], sim.YZ10, "%ld套", sim.YZ10Rate);
    show(tiles_[1], sim.YZ20, "%ld套", sim.YZ20Rate);
    show(tiles_[2], sim.YZ30, "%ld套", sim.YZ30Rate);
  } else {
    const auto& d = *r.deliveryModel;
    deliveryTotalLb_->setText(os::format("合计：%ld套", static_cast<long>(d.roomNum)));
    show(tiles_[0], d.deliveryNum, "%ld套", d.deliveryRate);
    show(tiles_[1], d.nonDeliveryNum, "%ld套", d.nonDeliveryRate);
    show(tiles_[2], d.waitConfirmDelivery, "%ld套", d.waitConfirmDeliveryRate);
  }
  // Filled for every type because setDataStype hides this tile unless the type is 2, so the
  // numbers cannot show elsewhere.
  show(tiles_[3], sim.YZ40, "%ld套", sim.YZ40Rate);

  const auto& defect = *r.defectModel;
  defectTotalLb_->setText(os::format("合计：%ld条", static_cast<long>(defect.problemNum)));
  defectHouseLb_->setText(os::format("户均缺陷数：%@", boardRate(defect.defectRate).c_str()));
  show(tiles_[4], defect.sendSingleNum, "%ld条", defect.sendSingleRate);
  show(tiles_[5], defect.afterRectificationNum, "%ld条", defect.afterRectificationRate);
  show(tiles_[6], defect.hasTheRectificationNum, "%ld条", defect.hasTheRectificationRate);
  show(tiles_[7], defect.alreadyPassedNum, "%ld条", defect.alreadyPassedRate);
  show(tiles_[8], defect.haveBeenVoidedNum, "%ld条", defect.haveBeenVoidedRate);
  show(tiles_[9], defect.abnormalClosingNum, "%ld条", defect.abnormalClosingRate);
  // Type 2 takes the second branch too; its numbers go into a section that is hidden and has no
  // height.
  if (type == 1) {
    const auto& f = *r.flawReceptionModel;
    show(tiles_[10], f.noFlawReceptionNum, "%ld套", f.noFlawReceptionRate);
    show(tiles_[11], f.flawReceptionNum, "%ld套", f.flawReceptionRate);
  } else {
    const auto& n = *r.noDefectModel;
    show(tiles_[10], n.noDefectNum, "%ld套", n.noDefectRate);
    show(tiles_[11], n.defectNum, "%ld套", n.defectRate);
  }
  pieDataSend();
  // Sets the ranking section's height, so it has to run before layoutBoard.
  configBuilderView();
  layoutBoard();
}

void PLDataCountHomeViewController::setDataStype() {
  const std::int64_t type = batchModel()->recordType;
  const bool online = batchModel()->isOnline != 0;
  struct Captions {
    const char *title, *first, *second, *third, *houses, *without, *with;
  };
  // A null entry marks a text this type does not show. The label then keeps its earlier text,
  // which goes unseen because the tile or section holding it is hidden for that type.
  const Captions captions =
      type == 1 ? Captions{"整体接待情况",   "已接待",     "未接待",    nullptr,
                           "无缺陷接待情况", "无缺陷接待", "有缺陷接待"}
      : type == 2
          ? Captions{"整体验收情况", "待检查", "待整改", "已整改", nullptr, nullptr, nullptr}
          : Captions{"整体交付情况",   "已交付",     "未交付",    "待验收",
                     "无缺陷交付情况", "无缺陷交付", "有缺陷交付"};
  deliveryTitleLb_->setText(captions.title);
  tiles_[0].caption->setText(captions.first);
  tiles_[1].caption->setText(captions.second);
  if (captions.third) tiles_[2].caption->setText(captions.third);
  if (captions.houses) {
    notDefectTitleLb_->setText(captions.houses);
    tiles_[10].caption->setText(captions.without);
    tiles_[11].caption->setText(captions.with);
  }
  // Selects the legend pictures for type 2, whose first chart uses another colour order. Written
  // both ways so that switching back to another type restores the normal ones.
  for (auto& tile : tiles_) tile.icon->setHighlighted(type == 2);

  // A site opening has no third state: received and not received are all it counts.
  tiles_[2].view->setHidden(type == 1);
  // An online batch has no such state. pieDataSend leaves out the matching segment under the same
  // condition, and dealWithDeliveryViewSelectWithTag shifts its index to suit.
  tiles_[4].view->setHidden(online);
  const double half = ui::Screen::main().bounds().width() / 2;
  toRepairViewLeading_ = online ? 0 : half;
  toRecheckViewLeading_ = online ? half : 0;
  toRecheckViewTop_ = online ? 65.5 : 121.5;
  tiles_[3].view->setHidden(type != 2);
  view3_->setHidden(type == 2);
  // The type with no height here is the one whose section is hidden just above; layoutBoard then
  // also drops the gap. Otherwise two tiles end at 221 + 2 * 56 = 333, within the 371.5.
  view3Height_ = type == 2 ? 0 : 371.5;
}

void PLDataCountHomeViewController::pieDataSend() {
  const os::Value purple = boardColour("#977DFF", "#7561F3");
  const os::Value blue = boardColour("#52C6F6", "#2995EA");
  const os::Value green = boardColour("#9eea5e", "#81cd42");
  const os::Value black = boardColour("#484848", "#000000");
  const os::Value red = boardColour("#ff8181", "#f34747");
  const os::Value yellow = boardColour("#ffdb4c", "#ffb631");
  auto colours = [](std::initializer_list<os::Value> list) {
    os::Value array = os::Value::array();
    for (const auto& colour : list) array.push_back(colour);
    return array;
  };
  auto weak = weakSelf<PLDataCountHomeViewController>();
  // Turns a chart's segment index back into a tile tag. In the online problem chart the offset is
  // 5, so segment 2 selects tag 7. It marks the tile directly and not through
  // deliveryViewTapClick, which would send the selection back to the chart.
  auto selecting = [weak](int64_t offset) {
    return [weak, offset](int64_t index) {
      if (auto self = weak.lock()) self->dealWithDeliveryViewSelectWithTag(index + offset);
    };
  };
  const std::int64_t type = batchModel()->recordType;
  const auto& r = report_;
  if (type == 1) {
    pieChartView1_->sendInRatios({boardRatio(boardRate(r.receptionModel->receptionRate)),
                                  boardRatio(boardRate(r.receptionModel->nonReceptionRate))},
                                 colours({blue, yellow}), true, selecting(0));
  } else if (type == 2) {
    const auto& s = *r.simulationModel;
    // Ratios, colours and tags run in parallel: entry 0 is tag 0 with the yellow pair, up to entry
    // 3, tag 3, with the green one.
    pieChartView1_->sendInRatios({boardRatio(s.YZ10Rate), boardRatio(s.YZ20Rate),
                                  boardRatio(s.YZ30Rate), boardRatio(s.YZ40Rate)},
                                 colours({yellow, red, blue, green}), true, selecting(0));
  } else {
    pieChartView1_->sendInRatios({boardRatio(boardRate(r.deliveryModel->deliveryRate)),
                                  boardRatio(boardRate(r.deliveryModel->nonDeliveryRate))},
                                 colours({blue, yellow}), true, selecting(0));
  }
  const auto& d = *r.defectModel;
  // Starts with tag 5, the first problem state both kinds of batch have. For a batch that is not
  // online, tag 4 is put in front, which moves every segment up by one and needs the extra purple
  // and the offset of 4.
  std::vector<double> problems = {
      boardRatio(boardRate(d.afterRectificationRate)),
      boardRatio(boardRate(d.hasTheRectificationRate)), boardRatio(boardRate(d.alreadyPassedRate)),
      boardRatio(boardRate(d.haveBeenVoidedRate)), boardRatio(boardRate(d.abnormalClosingRate))};
  if (batchModel()->isOnline == 0) {
    problems.insert(problems.begin(), boardRatio(boardRate(d.sendSingleRate)));
    pieChartView2_->sendInRatios(problems, colours({purple, red, blue, green, black, yellow}), true,
                                 selecting(4));
  } else {
    pieChartView2_->sendInRatios(problems, colours({red, blue, green, black, yellow}), true,
                                 selecting(5));
  }
  if (type == 1)
    pieChartView3_->sendInRatios({boardRatio(boardRate(r.flawReceptionModel->noFlawReceptionRate)),
                                  boardRatio(boardRate(r.flawReceptionModel->flawReceptionRate))},
                                 colours({blue, red}), true, selecting(10));
  else
    pieChartView3_->sendInRatios({boardRatio(boardRate(r.noDefectModel->noDefectRate)),
                                  boardRatio(boardRate(r.noDefectModel->defectRate))},
                                 colours({blue, red}), true, selecting(10));
}

void PLDataCountHomeViewController::configBuilderView() {
  const auto& builders = report_.responsibilityPartyList;
  if (builders.empty()) {
    // An empty list gets a fixed height that holds the no-data text, which sits at 70 to 90.
    builderViewHeight_ = 180;
    noDataView_->setHidden(false);
    return;
  }
  // Follows from the row positions below: three builders give 3 * 48 + 20 = 164, and the third
  // row's line lies at 2 * 48 + 67.5 = 163.5 with a thickness of 0.5, ending exactly there.
  builderViewHeight_ = 48.0 * static_cast<double>(builders.size()) + 20;
  noDataView_->setHidden(true);
  // This runs for every filled report, so without clearing first the new labels would be drawn
  // over the old ones.
  removeBuilderRows();
  // Sorts a copy and leaves the report's own list in the order received. The stable sort keeps
  // that order among builders sharing a ranking.
  auto sorted = builders;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a->ranking < b->ranking; });
  const double width = ui::Screen::main().bounds().width();
  for (size_t i = 0; i < sorted.size(); ++i) {
    // The first row's text starts at 34, below the section title, which ends at 28.
    const double y = 48.0 * static_cast<double>(i) + 34;
    const auto& builder = *sorted[i];
    auto ranking = boardLabel(14, "#000000", ui::TextAlignment::Center);
    ranking->setFrame(ui::Rect(10, y, 20, 20));
    ranking->setText(os::format("%ld", static_cast<long>(builder.ranking)));
    auto name = boardLabel(14, "#000000");
    // Ends at width - 83, leaving 5 before the count column that starts at width - 78.
    name->setFrame(ui::Rect(40, y, width - 123, 20));
    const std::string builderName = builder.builderName.value_or("");
    name->setText(builderName.empty() ? "无" : builderName);
    auto count = boardLabel(14, "#999999", ui::TextAlignment::Center);
    count->setFrame(ui::Rect(width - 78, y, 68, 20));
    count->setText(os::format("%ld条", static_cast<long>(builder.num)));
    auto line =
        std::make_shared<ui::View>(ui::Rect(0, 48.0 * static_cast<double>(i) + 67.5, width, 0.5));
    line->setBackgroundColor(ui::Color(230 / 255.0, 230 / 255.0, 230 / 255.0, 0.5));
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{ranking, name, count, line})
      coordinateDefectView_->addSubview(view);
  }
}

void PLDataCountHomeViewController::removeBuilderRows() {
  // Held in a local copy, because removing a row changes the parent's list of subviews while the
  // loop is running.
  const auto rows = coordinateDefectView_->subviews();
  for (const auto& row : rows) row->removeFromSuperview();
}

// ---- reactions ----

void PLDataCountHomeViewController::deliveryViewTapClick(int tag) {
  // Has to come first: it stores the segment index that the chart calls below pass on. Tag 7 gives
  // index 2 for an online batch and 3 otherwise, the green segment in both cases.
  dealWithDeliveryViewSelectWithTag(tag);
  if (tag <= 3)
    pieChartView1_->letSomePartBeingBigeerWithIndex(deliverySelectIndex_);
  else if (tag >= 10)
    pieChartView3_->letSomePartBeingBigeerWithIndex(defectDeliveryIndex_);
  else
    pieChartView2_->letSomePartBeingBigeerWithIndex(defectSelectIndex_);
}

void PLDataCountHomeViewController::dealWithDeliveryViewSelectWithTag(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  // Shows the mark on the chosen tile and clears it from the others in the given range. The ranges
  // stay within one section, so the three sections keep independent selections.
  auto mark = [&](int from, int to) {
    for (int t = from; t <= to; ++t) {
      tiles_[static_cast<size_t>(t)].bar->setHidden(t != tag);
      tiles_[static_cast<size_t>(t)].shadow->setHidden(t != tag);
    }
  };
  if (tag <= 3) {
    deliverySelectIndex_ = tag;
    mark(0, 3);
    const bool simulation = batchModel()->recordType == 2;
    // Matches the end colour of the segment: for type 2 the first segment is yellow and the second
    // red, otherwise blue and yellow. Set at selection time because the tiles are reused when a
    // batch of another type is chosen.
    tiles_[0].bar->setBackgroundColor(PLColorFromHex(simulation ? "FFB631" : "2995EA"));
    tiles_[1].bar->setBackgroundColor(PLColorFromHex(simulation ? "F34747" : "FFB631"));
    tiles_[0].shadow->setBackgroundColor(PLColorFromHex(simulation ? "FEF6E4" : "E0F2FD"));
    tiles_[1].shadow->setBackgroundColor(PLColorFromHex(simulation ? "FAE8E6" : "FEF6E4"));
  } else if (tag <= 9) {
    // The inverse of the offsets used in pieDataSend: 4 when the chart includes tag 4, and 5 when
    // it starts at tag 5.
    defectSelectIndex_ = batchModel()->isOnline == 0 ? tag - 4 : tag - 5;
    mark(4, 9);
  } else {
    defectDeliveryIndex_ = tag - 10;
    mark(10, 11);
  }
}

// Clears marks in tiles and charts alike, since either can start a selection. The stored indices
// keep their old values, but deliveryViewTapClick overwrites the one it needs before reading it.
void PLDataCountHomeViewController::resetSelectState() {
  for (auto& tile : tiles_) {
    tile.bar->setHidden(true);
    tile.shadow->setHidden(true);
  }
  pieChartView1_->resetSelectState();
  pieChartView2_->resetSelectState();
  pieChartView3_->resetSelectState();
}

void PLDataCountHomeViewController::selectBatchTap() {
  OS_ASSERT_MAIN_THREAD();
  auto weak = weakSelf<PLDataCountHomeViewController>();
  auto chooser = std::make_shared<PLChooseBactchViewController>(
      batchModel(), 1, [weak](const std::shared_ptr<PLFetchCommonModel>& chosen) {
        auto self = weak.lock();
        // Choosing the batch already on show ends here, so it causes no write and no new request.
        if (!self || !chosen || chosen->batchId == self->batchModel()->batchId) return;
        // Replaced before the request so that the board uses the new record type even if the
        // answer names no batch.
        self->batchModel_ = chosen;
        const std::string title = batchTitleText(*chosen);
        auto& defaults = os::UserDefaults::standard();
        // Reads the whole dictionary, changes one account's entry and writes it all back; storing
        // just the new entry would erase the choices of other accounts. Anything other than a
        // dictionary is replaced by an empty one.
        os::Value stored = defaults.objectForKey(kBatchDefaultsKey);
        if (!stored.is_object()) stored = os::Value::object();
        os::Value entry = os::Value::object();
        entry["batchId"] = chosen->batchId;
        entry["batchTitle"] = title;
        stored[boardAccountId()] = entry;
        defaults.setObject(kBatchDefaultsKey, stored);
        self->setTitleText(title, false);
        self->requestModel()->batchId = chosen->batchId;
        // The previous batch's rows go at once, without waiting for the answer. configBuilderView
        // returns before its own clearing when the new list is empty.
        self->removeBuilderRows();
        self->fetchRequestReportData();
        self->resetSelectState();
      });
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

// ---- requests ----

void PLDataCountHomeViewController::fetchRequestReportData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string(), 1);
  // Keeps the batch from being switched while its request is pending. answerSettled turns it back
  // on, so every way a request can end has to pass through there.
  batchTitleView_->setUserInteractionEnabled(false);
  // Numbers the request so that a late answer can be told from the current one. If request 4 times
  // out and a retry becomes 5, an answer to 4 fails the comparison and is dropped; without a retry
  // it is still accepted.
  const std::uint64_t request = ++reportRequest_;
  reportAnswered_ = false;
  // The answer handlers hold the controller strongly, so it lives at least as long as they do. The
  // timer below holds it weakly and does not prolong its life.
  auto self = this->self<PLDataCountHomeViewController>();
  auto handle = std::make_shared<PLOnlineHandle>();
  handle->fetchProblemOnlineQueryHiReportInfoDataByModel(
      requestModel(),
      [self, request](const os::Value& result) {
        if (request == self->reportRequest_) self->reportArrived(result);
      },
      [self, request](const std::optional<std::string>& message) {
        if (request == self->reportRequest_) self->reportFailed(message.value_or(""));
      });
  // No answer at all (the request layer drops some): stop waiting and offer the retry.
  auto weak = weakSelf<PLDataCountHomeViewController>();
  os::MainQueue::after(kAnswerPatience, [weak, request] {
    auto board = weak.lock();
    // Does nothing if the controller is gone, a newer request has taken over, or this one was
    // answered. The last two are separate checks because the number stays the same after an
    // answer.
    if (!board || request != board->reportRequest_ || board->reportAnswered_) return;
    board->answerSettled();
    board->errorView()->setHidden(false);
  });
}

// Shared end of an answer, a failure and a timeout. Setting the flag stops the pending timer from
// reporting an error over a result already shown.
void PLDataCountHomeViewController::answerSettled() {
  reportAnswered_ = true;
  batchTitleView_->setUserInteractionEnabled(true);
  PLLoading::dismissLoadingHUD();
}

void PLDataCountHomeViewController::reportArrived(const os::Value& result) {
  answerSettled();
  errorView()->setHidden(true);
  // An answer with no fields is a success without data, so it leads to the no-data view and not to
  // the retry view. The report and the board beneath keep their earlier contents.
  if (!result.is_object() || result.empty()) {
    noAllDataView()->setHidden(false);
    return;
  }
  noAllDataView()->setHidden(true);
  // The batch named by the answer becomes the current one before updateUIData reads its type and
  // online flag. After a restored choice this is where the placeholder's default type gives way to
  // the real one.
  if (auto batch = report_.apply(result)) {
    batchModel_ = batch;
    setTitleText(batchTitleText(*batch), true);
  }
  updateUIData();
}

void PLDataCountHomeViewController::reportFailed(const std::string& message) {
  answerSettled();
  // Hides the no-data view left by an earlier answer, so that the retry view is the one showing.
  noAllDataView()->setHidden(true);
  errorView()->setHidden(false);
  PLToast::shareInstance().showMessage(message);
}
