/*
 * Runs a bottom sheet in which an address is chosen level by level, or a country or region abroad
 * in one step. type_ is the level whose entries are listed, resultArray_ the path so far and
 * resultType_ the path row to highlight. A tap changes these, then reloadCurrentArray filters the
 * shared tables into currentArray_, and only then are the lists reloaded, because their rows read
 * that state. A finished path goes to resultBlock_ and the sheet fades out. The tables should be
 * in place before a path is set.
 */
#include "customers/info_file/address/PLAddressSelectionPopView.h"

#include <algorithm>

#include "customers/info_file/address/PLAddressListTableViewCell.h"
#include "customers/info_file/address/PLAddressResultTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kAddressFadeSeconds = 0.2;
constexpr double kAddressDimmedAlpha = 0.5;
constexpr double kAddressTabsSyncDelay = 0.1;
constexpr double kAddressTitleTop = 19.5;
constexpr double kAddressTitleHeight = 25;
constexpr double kAddressCancelWidth = 62;
constexpr double kAddressSeparatorTop = 59.5;
constexpr double kAddressTabsHeight = 40;
constexpr double kAddressResultGap = 9;
constexpr double kAddressHiddenResultHeight = 40;
constexpr const char* kAddressSeparatorHex = "#F0F0F0";
constexpr const char* kAddressResultIdentifier = "addressResult";
constexpr const char* kAddressListIdentifier = "addressList";
constexpr const char* kAddressChooseCity = "选择城市";
constexpr const char* kAddressChooseArea = "选择地区";

// Makes a record with a name and no code, used for the head of a path and for the grey "choose
// next" entry at its end.
std::shared_ptr<PLAddressModel> namedOnly(const char* name) {
  auto entry = std::make_shared<PLAddressModel>();
  entry->name = name;
  return entry;
}

// Whether two codes are the same (absent matching absent). Each step tests every record of a
// table with it, so it stays inline rather than calling out to compare six-digit codes.
bool sameCode(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  // With at least one side absent, this is true only when both are.
  if (!a || !b) return !a == !b;
  const size_t size = a->size();
  if (size != b->size()) return false;
  const char* x = a->data();
  const char* y = b->data();
  for (size_t i = 0; i < size; ++i)
    if (x[i] != y[i]) return false;
  return true;
}

// The first entry whose code is the given one (absent matching absent).
std::shared_ptr<PLAddressModel> firstWithCode(const PLAddressSelectionPopView::Addresses& list,
                                              const std::optional<std::string>& code) {
  // Null entries are skipped and the first match wins; without one the result is null, which
  // callers have to handle.
  for (const auto& entry : list)
    if (entry && sameCode(entry->code, code)) return entry;
  return nullptr;
}

const char* headerTextOf(PLSourceType type) {
  switch (type) {
    case PLSourceTypeAbord:
      return "选择国家/地区";
    case PLSourceTypeProvince:
      return "选择省份/地区";
    case PLSourceTypeCity:
      return "选择城市";
    case PLSourceTypeArea:
      return "选择地区";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

}  // namespace

std::shared_ptr<PLAddressSelectionPopView> PLAddressSelectionPopView::initWithFrame(
    const ui::Rect& frame) {
  // Built in two steps because setupSubviews calls shared_from_this, which works only once a
  // shared_ptr owns the view; the constructor could not do it.
  auto view = std::make_shared<PLAddressSelectionPopView>();
  view->setFrame(frame);
  view->setupSubviews();
  return view;
}

PLAddressSelectionPopView::PLAddressSelectionPopView() = default;

// ---- Building the view ----

void PLAddressSelectionPopView::setupSubviews() {
  OS_ASSERT_MAIN_THREAD();
  auto self = std::static_pointer_cast<PLAddressSelectionPopView>(shared_from_this());
  // The closures given to the button, the tabs and the timer hold this weak reference, so the
  // view's own children do not keep it alive and a late call finds nothing to do.
  std::weak_ptr<PLAddressSelectionPopView> weak = self;
  setBackgroundColor(ui::Color::clear());

  bgColorView_ = std::make_shared<ui::View>();
  bgColorView_->setBackgroundColor(ui::Color::black());
  bgColorView_->setAlpha(0);
  addSubview(bgColorView_);

  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(ui::Color::whiteColor());
  addSubview(bgView_);

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setText("请选择");
  titleLabel_->setTextColor(ui::Color::black());
  titleLabel_->setFont(PLSemiboldFont(18));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  bgView_->addSubview(titleLabel_);

  auto cancel = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cancel->setTitle("取消", ui::StateNormal);
  cancel->setTitleColor(PLColorFromHex("#999999"), ui::StateNormal);
  cancel->titleLabel().setFont(PLRegularFont(16));
  cancel->addAction(
      [weak](ui::Control&) {
        if (auto view = weak.lock()) view->hiddenAndRemove();
      },
      ui::TouchUpInside);
  cancelButton_ = cancel;
  bgView_->addSubview(cancelButton_);

  topSeparator_ = std::make_shared<ui::View>();
  topSeparator_->setBackgroundColor(PLColorFromHex(kAddressSeparatorHex));
  bgView_->addSubview(topSeparator_);

  isChinaView_ = std::make_shared<PLMenuView>(ui::Rect(
      0, kAddressSeparatorTop + 0.5, ui::Screen::main().bounds().width(), kAddressTabsHeight));
  bgView_->addSubview(isChinaView_);
  isChinaView_->setItemLeftMargin(
      3, 2.75, {90, 106}, {PLAddressSelectionDefaultCountryName, PLAddressSelectionAbroadName},
      "#B4B4B4", PLBlackHex, PLSemiboldFont(16), 0, [weak](int64_t tag) {
        if (auto view = weak.lock()) view->tabTapped(tag);
      });
  isChinaView_->setLineBottomMargin(0.5, 16, 3, "#4BC4A0");

  auto table = [&](ui::TableViewStyle style, double rowHeight) {
    auto list = std::make_shared<ui::TableView>(ui::Rect(), style);
    list->setBackgroundColor(ui::Color::whiteColor());
    list->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    list->setRowHeight(rowHeight);
    // The aliasing form of shared_ptr points at the interface part of this object while sharing
    // the ownership count of the whole view.
    list->setDataSource(std::shared_ptr<ui::TableViewDataSource>(
        self, static_cast<ui::TableViewDataSource*>(this)));
    list->setDelegate(
        std::shared_ptr<ui::TableViewDelegate>(self, static_cast<ui::TableViewDelegate*>(this)));
    return list;
  };
  // Added after the tabs, so that the path lies over them while it shows.
  resultlistView_ = table(ui::TableViewStyle::Plain, kResultRowHeight);
  resultlistView_->setEstimatedSectionHeaderHeight(0);
  resultlistView_->setEstimatedSectionFooterHeight(0);
  resultlistView_->registerClass<PLAddressResultTableViewCell>(kAddressResultIdentifier);
  bgView_->addSubview(resultlistView_);

  bottomSeparator_ = std::make_shared<ui::View>();
  bottomSeparator_->setBackgroundColor(PLColorFromHex(kAddressSeparatorHex));
  bgView_->addSubview(bottomSeparator_);

  dataListView_ = table(ui::TableViewStyle::Grouped, kChoiceRowHeight);
  dataListView_->setSectionHeaderHeight(kSectionHeaderHeight);
  dataListView_->setEstimatedSectionFooterHeight(0);
  dataListView_->registerClass<PLAddressListTableViewCell>(kAddressListIdentifier);
  bgView_->addSubview(dataListView_);

  layoutSheet();
  // The type is read when the timer fires, not now, so a path set within the first 0.1 seconds
  // after creation still decides which tab is marked.
  os::MainQueue::after(kAddressTabsSyncDelay, [weak] {
    if (auto view = weak.lock()) view->syncTabsWithType();
  });
}

void PLAddressSelectionPopView::layoutSubviews() {
  layoutSheet();
  ui::View::layoutSubviews();
}

void PLAddressSelectionPopView::layoutSheet() {
  const double w = bounds().width(), h = bounds().height();
  // Everything is placed from the current bounds, topMargin_ and resultListHeight_, so this can be
  // called again after any of them changes. The path list starts at 59.5 + 0.5 + 9 = 69. With no
  // path its height is 40, which puts the lower separator at 109 and the choices at 110, below the
  // tabs that end at 100.
  bgColorView_->setFrame(bounds());
  bgView_->setFrame(ui::Rect(0, topMargin_, w, std::max(0.0, h - topMargin_)));
  const double sheetHeight = bgView_->bounds().height();
  const double titleWidth = std::max(0.0, w - 2 * kAddressCancelWidth);
  titleLabel_->setFrame(
      ui::Rect((w - titleWidth) / 2, kAddressTitleTop, titleWidth, kAddressTitleHeight));
  const double titleMiddle = kAddressTitleTop + kAddressTitleHeight / 2;
  // The title's middle is 19.5 + 12.5 = 32, so the 44 high button runs from 10 to 54 and is
  // centred on the title.
  cancelButton_->setFrame(ui::Rect(0, titleMiddle - 22, kAddressCancelWidth, 44));
  topSeparator_->setFrame(ui::Rect(0, kAddressSeparatorTop, w, 0.5));
  const double resultTop = kAddressSeparatorTop + 0.5 + kAddressResultGap;
  resultlistView_->setFrame(ui::Rect(0, resultTop, w, resultListHeight_));
  const double separatorTop = resultTop + resultListHeight_;
  bottomSeparator_->setFrame(ui::Rect(0, separatorTop, w, 1));
  dataListView_->setFrame(
      ui::Rect(0, separatorTop + 1, w, std::max(0.0, sheetHeight - separatorTop - 1)));
}

// ---- Showing and hiding ----

void PLAddressSelectionPopView::show() {
  OS_ASSERT_MAIN_THREAD();
  ui::Window* window = ui::Application::shared().keyWindow();
  // Without a key window the call has no effect.
  if (!window) return;
  window->addSubview(self<ui::View>());
  const ui::EdgeInsets safe = window->safeAreaInsets();
  const ui::Rect area = window->bounds();
  // The frame is set by hand as well as by constraints, so that layoutSheet and the animation
  // below work with the final size at once instead of waiting for a layout pass.
  setFrame(ui::Rect(safe.left, safe.top, area.width() - safe.left - safe.right,
                    area.height() - safe.top - safe.bottom));
  makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(window->safeAreaLayoutGuide()); });
  layoutSheet();
  ui::View::animate(
      kAddressFadeSeconds, 0, ui::AnimationCurveLinear,
      [this] {
        bgColorView_->setAlpha(kAddressDimmedAlpha);
        // The same formula as in layoutSheet; change both together, or the sheet will end the
        // animation in a place the next layout moves it from.
        bgView_->setFrame(ui::Rect(0, topMargin_, bounds().width(),
                                   std::max(0.0, bounds().height() - topMargin_)));
      },
      nullptr);
}

void PLAddressSelectionPopView::hiddenAndRemove() {
  OS_ASSERT_MAIN_THREAD();
  // The completion block holds this strong reference, so the view lives until the fade is over and
  // it has left its parent, even if the owner lets go earlier.
  auto keep = self<PLAddressSelectionPopView>();
  ui::View::animate(
      kAddressFadeSeconds, [this] { bgColorView_->setAlpha(0); },
      [keep](bool) { keep->removeFromSuperview(); });
}

// ---- State ----

void PLAddressSelectionPopView::setResultArray(Addresses path) {
  OS_ASSERT_MAIN_THREAD();
  resultArray_ = std::move(path);
  // An empty path leaves the level as it was. Otherwise the head's name tells home from abroad,
  // and the length gives the level: four entries open the areas, three the cities, any other
  // length the provinces. A path that ended with a no-choice city has three entries and so reopens
  // at the cities.
  if (!resultArray_.empty()) {
    const auto& head = resultArray_.front();
    if (head && head->name == std::string(PLAddressSelectionDefaultCountryName)) {
      type_ = resultArray_.size() == 4   ? PLSourceTypeArea
              : resultArray_.size() == 3 ? PLSourceTypeCity
                                         : PLSourceTypeProvince;
    } else {
      type_ = PLSourceTypeAbord;
    }
    resultType_ = type_;
  }
  // Has to come before the reloads, since the rows are counted and filled from currentArray_.
  reloadCurrentArray();
  dataListView_->reloadData();
  resultlistView_->reloadData();
}

std::optional<std::string> PLAddressSelectionPopView::pathCodeAt(size_t index) const {
  // A missing or null entry gives an absent code, which the filters below match with records whose
  // own code is absent.
  if (index >= resultArray_.size() || !resultArray_[index]) return std::nullopt;
  return resultArray_[index]->code;
}

void PLAddressSelectionPopView::reloadCurrentArray() {
  // One pass over one table per step: the lists are long, the step is a tap.
  switch (type_) {
    case PLSourceTypeAbord:
      currentArray_ = *abroadArray_;
      return;
    case PLSourceTypeProvince:
      currentArray_ = *provincesArray_;
      return;
    case PLSourceTypeCity: {
      // Entry 0 of a path is the country, so the province is at 1 and the city at 2. The path must
      // be updated before this runs, or the previous parent's children are listed.
      const auto code = pathCodeAt(1);
      currentArray_.clear();
      for (const auto& city : *citiesArray_)
        if (city && sameCode(city->provinceCode, code)) currentArray_.push_back(city);
      return;
    }
    case PLSourceTypeArea: {
      const auto code = pathCodeAt(2);
      currentArray_.clear();
      for (const auto& area : *areasArray_)
        if (area && sameCode(area->cityCode, code)) currentArray_.push_back(area);
      return;
    }
  }
}

void PLAddressSelectionPopView::scrollToSelectedRow() {
  if (type_ == PLSourceTypeAbord || resultArray_.empty()) return;
  // The level's numeric value doubles as the position of that level's entry in the path, here and
  // in isTicked; reordering the enumeration would break both.
  const auto index = static_cast<size_t>(type_);
  if (index >= resultArray_.size() || !resultArray_[index]) return;
  const auto& code = resultArray_[index]->code;
  for (size_t row = 0; row < currentArray_.size(); ++row) {
    if (currentArray_[row] && currentArray_[row]->code == code) {
      // Jumps without animation to the first row with the path's code; if no row has it, the list
      // stays where it is.
      dataListView_->scrollToRowAtIndexPath(ui::IndexPath::forRow(static_cast<int64_t>(row), 0),
                                            ui::TableViewScrollPosition::Top, false);
      return;
    }
  }
}

void PLAddressSelectionPopView::updateResultListHeight() {
  // An empty path hides the list but still reserves height, which keeps the tabs uncovered. The
  // new height takes effect through the layout call at the end.
  const bool empty = resultArray_.empty();
  resultlistView_->setHidden(empty);
  resultListHeight_ = empty ? kAddressHiddenResultHeight
                            : kResultEntryHeight * static_cast<double>(resultArray_.size());
  layoutSheet();
}

void PLAddressSelectionPopView::syncTabsWithType() {
  const bool abroad = type_ == PLSourceTypeAbord;
  isChinaView_->makeButtonsSelectedChangingWithResultScrollViewPage(abroad ? 1 : 0);
  // The line's position is a share of the full width, so with two tabs the second one is at 0.5.
  isChinaView_->makeBottomLineMovingWithScrollViewRatio(abroad ? 0.5 : 0);
}

// ---- Reactions ----

void PLAddressSelectionPopView::tabTapped(int64_t tag) {
  // Tags count from 1, unlike the page index used in syncTabsWithType: 1 is the home tab and any
  // other tag the one abroad. The path itself is not touched.
  type_ = tag == 1 ? PLSourceTypeProvince : PLSourceTypeAbord;
  isChinaView_->makeBottomLineMovingWithScrollViewRatio(tag == 1 ? 0 : 0.5);
  reloadCurrentArray();
  dataListView_->reloadData();
}

void PLAddressSelectionPopView::choiceTapped(size_t row) {
  if (row >= currentArray_.size() || !currentArray_[row]) return;
  // A copy of the pointer, so the entry stays valid while the path and currentArray_ are replaced
  // below.
  const auto entry = currentArray_[row];
  // A choice abroad or of an area ends the selection, as does a no-choice city. A province or an
  // ordinary city extends the path and moves on: choosing a province gives country, province,
  // "选择城市", and choosing a city then gives country, province, city, "选择地区".
  switch (type_) {
    case PLSourceTypeAbord:
      return finishWith({namedOnly(PLAddressSelectionAbroadName), entry});
    case PLSourceTypeProvince:
      // The last entry only prompts for the next level; it has no code and is replaced by the next
      // choice. The province stands at position 1, where the city filter looks for its code.
      resultArray_ = {namedOnly(PLAddressSelectionDefaultCountryName), entry,
                      namedOnly(kAddressChooseCity)};
      type_ = PLSourceTypeCity;
      resultType_ = PLSourceTypeAbord;
      break;
    case PLSourceTypeCity: {
      // The parents are looked up from the tapped record's own codes rather than taken from the
      // path.
      auto province = firstWithCode(*provincesArray_, entry->provinceCode);
      if (entry->code == std::string(PLCIFNoChoiceCode)) {
        // The tables give every no-choice city a province; should one lack it, the path still
        // keeps its shape with an empty record in the province's place.
        if (!province) province = std::make_shared<PLAddressModel>();
        return finishWith({namedOnly(PLAddressSelectionDefaultCountryName), province, entry});
      }
      if (province)
        resultArray_ = {namedOnly(PLAddressSelectionDefaultCountryName), province, entry,
                        namedOnly(kAddressChooseArea)};
      type_ = PLSourceTypeArea;
      resultType_ = PLSourceTypeAbord;
      break;
    }
    case PLSourceTypeArea: {
      auto province = firstWithCode(*provincesArray_, entry->provinceCode);
      // A province that cannot be found is replaced by an empty record so that the path keeps its
      // four positions, but without a city the tap is ignored and the sheet stays open.
      if (!province) province = std::make_shared<PLAddressModel>();
      auto city = firstWithCode(*citiesArray_, entry->cityCode);
      if (!city) return;
      return finishWith({namedOnly(PLAddressSelectionDefaultCountryName), province, city, entry});
    }
  }
  reloadCurrentArray();
  resultlistView_->reloadData();
  dataListView_->reloadData();
}

void PLAddressSelectionPopView::resultTapped(size_t row) {
  // The last row does not react, because it is the open level or its prompt. In a path of four,
  // rows 0 to 2 can be tapped.
  if (resultArray_.empty() || row + 1 >= resultArray_.size()) return;
  const auto& head = resultArray_.front();
  if (head && head->name == std::string(PLAddressSelectionDefaultCountryName)) {
    // Tapping the country clears the path and starts again at the provinces. Tapping a later row
    // keeps the whole path and lists the children of that row: row 1 shows its cities, row 2 its
    // areas, with the earlier choice still available for the tick and the scroll.
    if (row == 0) {
      resultArray_.clear();
      type_ = PLSourceTypeProvince;
      resultType_ = PLSourceTypeAbord;
    } else if (row == 1) {
      type_ = PLSourceTypeCity;
      resultType_ = PLSourceTypeProvince;
    } else if (row == 2) {
      type_ = PLSourceTypeArea;
      resultType_ = PLSourceTypeCity;
    }
  } else if (row == 0) {
    resultArray_.clear();
    type_ = PLSourceTypeAbord;
    resultType_ = PLSourceTypeAbord;
  }
  reloadCurrentArray();
  resultlistView_->reloadData();
  dataListView_->reloadData();
  // The list must know its new rows before it can scroll to one.
  dataListView_->layoutIfNeeded();
  scrollToSelectedRow();
}

void PLAddressSelectionPopView::finishWith(Addresses path) {
  // The block may release the owner's last reference to this view, so it is held until hiding has
  // begun.
  auto keep = self<PLAddressSelectionPopView>();
  if (resultBlock_) {
    // Called through a copy, so the block can replace or clear resultBlock_ while it is running.
    auto block = resultBlock_;
    block(path);
  }
  hiddenAndRemove();
}

// ---- The two lists ----

bool PLAddressSelectionPopView::isTicked(const PLAddressModel& entry) const {
  // Entries are compared by code, not by identity, so a path built from other records still finds
  // its row. Abroad has no tick, as those entries carry names only.
  if (type_ == PLSourceTypeAbord || resultArray_.empty()) return false;
  const auto index = static_cast<size_t>(type_);
  if (index >= resultArray_.size() || !resultArray_[index]) return false;
  return entry.code == resultArray_[index]->code;
}

int64_t PLAddressSelectionPopView::numberOfRowsInSection(ui::TableView& tableView, int64_t) {
  if (&tableView == resultlistView_.get()) {
    // Counting the rows also sets the list's height, so every reload of the path resizes it and
    // moves the choices below without a separate call.
    updateResultListHeight();
    return static_cast<int64_t>(resultArray_.size());
  }
  return static_cast<int64_t>(currentArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLAddressSelectionPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (&tableView == resultlistView_.get()) {
    auto cell = std::static_pointer_cast<PLAddressResultTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kAddressResultIdentifier, indexPath));
    const auto& entry = row < resultArray_.size() ? resultArray_[row] : nullptr;
    const std::string name = entry && entry->name ? *entry->name : std::string();
    // Row 0, the country, is never green, whatever resultType_ holds.
    const bool green = indexPath.row == static_cast<int64_t>(resultType_) && indexPath.row != 0;
    std::string colour = green ? PLMainGreenHex : PLBlackHex;
    // Tested after the green, so a prompt stays grey even on the highlighted row.
    if (name == kAddressChooseCity || name == kAddressChooseArea) colour = PLGrayC8Hex;
    cell->titleLabel().setText(name);
    cell->titleLabel().setTextColor(PLColorFromHex(colour));
    // Set on every fill because cells are reused. The first row loses its upper half and the last
    // its lower half; a single row loses both.
    cell->lineTop().setHidden(row == 0);
    cell->lineBottom().setHidden(row + 1 == resultArray_.size());
    return cell;
  }
  auto cell = std::static_pointer_cast<PLAddressListTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kAddressListIdentifier, indexPath));
  const auto& entry = row < currentArray_.size() ? currentArray_[row] : nullptr;
  cell->titleLabel().setText(entry && entry->name ? *entry->name : std::string());
  // A missing entry gives an empty name and no tick.
  cell->imageMark().setHidden(!entry || !isTicked(*entry));
  return cell;
}

std::shared_ptr<ui::View> PLAddressSelectionPopView::viewForHeaderInSection(ui::TableView&,
                                                                            int64_t) {
  auto header = std::make_shared<ui::View>(
      ui::Rect(0, 0, ui::Screen::main().bounds().width(), kSectionHeaderHeight));
  header->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(12));
  label->setTextColor(PLColorFromHex(PLGray666Hex));
  // The text is fixed when the header is built, so a change of level shows only after the list is
  // reloaded.
  label->setText(headerTextOf(type_));
  header->addSubview(label);
  label->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*header).offset(PLCommonMargin);
    make.centerY().equalTo(*header);
  });
  return header;
}

void PLAddressSelectionPopView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                        const ui::IndexPath& indexPath) {
  // Checked before the cast: -1 would become the largest size_t, and the row + 1 in resultTapped
  // would wrap to 0 and pass its range check.
  if (indexPath.row < 0) return;
  if (&tableView == resultlistView_.get())
    resultTapped(static_cast<size_t>(indexPath.row));
  else
    choiceTapped(static_cast<size_t>(indexPath.row));
}
