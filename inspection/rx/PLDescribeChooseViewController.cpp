/*
 * Lets the user type a problem description or pick a suggestion, and hands the result to the
 * delegate. Each text change rebuilds totalDataArray_, the sections that the table methods read:
 * matching history, corpus phrases, then the remaining history. Deleting a history text edits that
 * list in place, while saving and tapping a row both end in choose(). The text field and save
 * button live in the header of section 0, so a change of their height goes through the table as
 * well.
 */
#include "inspection/rx/PLDescribeChooseViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLChooiceContentViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kHighlightHex = "#1989FA";
constexpr double kNoHeight = 0.001;
constexpr double kMinimumRowHeight = 50;

}  // namespace

PLDescribeChooseViewController::PLDescribeChooseViewController() = default;
PLDescribeChooseViewController::~PLDescribeChooseViewController() = default;

// ---- building the view ----

void PLDescribeChooseViewController::buildHeader() {
  const double width = ui::Screen::main().bounds().width();
  headView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, kHeaderHeight));
  headView_->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  describeTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width - 60, kHeaderHeight));
  describeTextView_->setShouldLimitTextHidden(true);
  describeTextView_->setTvWidth(width - 90);
  describeTextView_->configLeftTitle(std::string("问题简述"), std::nullopt, std::string(),
                                     std::string("请输入问题简述"), 200, 0);
  describeTextView_->leftLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
  describeTextView_->leftLabel().setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The screen owns the text view, its delegate and the button, so their callbacks hold it weakly;
  // a strong capture would form a cycle and keep the screen alive.
  std::weak_ptr<PLDescribeChooseViewController> weak = weakSelf<PLDescribeChooseViewController>();
  textDelegate_->plTextViewDidChange = [weak](long) {
    if (auto screen = weak.lock()) screen->plTextViewDidChange();
  };
  textDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto screen = weak.lock()) screen->plTextViewHeightChanged(height);
  };
  describeTextView_->setPlTXDelegate(textDelegate_);
  headView_->addSubview(describeTextView_);

  saveButton_ = std::make_shared<ui::Button>();
  saveButton_->setTitle(std::string("保存"));
  saveButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  saveButton_->setTitleColor(PLColorFromHex(std::string(PLWhiteHex)));
  saveButton_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
  saveButton_->layer().setCornerRadius(5);
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->saveClick();
      },
      ui::TouchDown);
  headView_->addSubview(saveButton_);
}

void PLDescribeChooseViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex(std::string(PLGrayF5Hex)));
  tableView_->setEstimatedRowHeight(0);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setTableFooterView(std::make_shared<ui::View>());
  tableView_->registerClass(PLDescribeChooseTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLDescribeChooseTableViewCell>(); });
  tableView_->setDataSource(self<PLDescribeChooseViewController>());
  tableView_->setDelegate(self<PLDescribeChooseViewController>());
  plView()->addSubview(tableView_);
  // The header and the empty view must exist before the first layout and reload:
  // viewDidLayoutSubviews dereferences both, and the table callbacks return them.
  buildHeader();
  noDataView_ = PLChooiceContentViewController::makeNoDataView("暂无内容");

  readHistory();
  // Nothing is typed yet, so the whole history forms one section and no phrases are queried.
  if (!historyDataArray_.empty()) totalDataArray_.push_back({false, historyDataArray_, {}});
  tableView_->reloadData();
}

void PLDescribeChooseViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  const auto bounds = plView()->bounds();
  tableView_->setFrame(ui::Rect(0, 0, bounds.width(), bounds.height()));
  const double empty = std::max(0.0, bounds.height() - 56);
  PLChooiceContentViewController::layoutNoDataView(*noDataView_, bounds.width(), empty);
  const double width = headView_->frame().size.width;
  saveButton_->setFrame(ui::Rect(width - 70, headerHeight_ / 2 + 15 - 15, 60, 30));
}

void PLDescribeChooseViewController::readHistory() {
  historyDataArray_ =
      PLHistoryManager::readHistoryListForKey(kHistoryKey).value_or(std::vector<std::string>{});
}

// ---- reactions ----

void PLDescribeChooseViewController::plTextViewDidChange() {
  OS_ASSERT_MAIN_THREAD();
  // typed_ keeps the raw text for saveClick; searchKey_ drops spaces and line breaks and serves
  // matching, the query and highlighting.
  typed_ = describeTextView_->remarks().value_or("");
  searchKey_ = PLString::removeAllSpaceAndNewline(typed_);
  dataArray_.clear();
  // dataArray_ is copied into the sections further down, so the query's rows count only when its
  // callback runs before the call returns. Without a key or a batch control the list stays empty.
  if (!searchKey_.empty() && buildingControl_)
    buildingControl_->queryCkaCorpus(searchKey_,
                                     [this](const Phrases& rows) { dataArray_ = rows; });
  std::vector<std::string> matching, rest;
  // An empty key matches every text, so the whole history then lands in matching and rest stays
  // empty.
  for (const auto& text : historyDataArray_)
    (PLChooiceContentViewController::matchesTyped(text, searchKey_) ? matching : rest)
        .push_back(text);
  // A phrase already listed as matching history is dropped, so that text keeps its delete button
  // instead of also appearing as a recommendation. The comparison needs equal text, and a phrase
  // without a description counts as empty. dataArray_ itself keeps the full result.
  Phrases phrases = dataArray_;
  std::erase_if(phrases, [&](const auto& row) {
    return std::find(matching.begin(), matching.end(), row->problem_desc.value_or("")) !=
           matching.end();
  });
  // Empty groups get no section. With history AB and CD, key A and phrases AB and AX, the sections
  // are AB, then AX, then CD.
  totalDataArray_.clear();
  if (!matching.empty()) totalDataArray_.push_back({false, std::move(matching), {}});
  if (!phrases.empty()) totalDataArray_.push_back({true, {}, std::move(phrases)});
  if (!rest.empty()) totalDataArray_.push_back({false, std::move(rest), {}});
  tableView_->reloadData();
}

void PLDescribeChooseViewController::plTextViewHeightChanged(double height) {
  OS_ASSERT_MAIN_THREAD();
  headerHeight_ = height;
  ui::Rect frame = headView_->frame();
  frame.size.height = height;
  headView_->setFrame(frame);
  ui::Rect text = describeTextView_->frame();
  text.size.height = height;
  describeTextView_->setFrame(text);
  saveButton_->setFrame(ui::Rect(frame.size.width - 70, height / 2, 60, 30));
  // heightForHeaderInSection returns headerHeight_, so the table is reloaded to pick up the new
  // value.
  tableView_->reloadData();
}

// The delegate gets the text before it is stored, and the screen goes back last. If the delegate
// is gone, the text is still stored and the screen still closes.
void PLDescribeChooseViewController::choose(const std::string& text) {
  if (auto delegate = delegate_.lock()) delegate->chooiceDescribe(text);
  PLHistoryManager::saveHistoryString(text, kHistoryKey, kHistoryMaximum);
  popWhereFrom();
}

void PLDescribeChooseViewController::saveClick() {
  OS_ASSERT_MAIN_THREAD();
  // As typed: the text view trims blanks when editing ends, and a text of blanks is accepted.
  const std::string typed = typed_;
  if (typed.empty()) {
    PLToast::shareInstance().showMessage("问题描述不能为空");
    return;
  }
  choose(typed);
}

void PLDescribeChooseViewController::btnClick(ui::Button& sender, const std::string& titleString) {
  OS_ASSERT_MAIN_THREAD();
  // The stored list changes first and is read again, so the next text change regroups without the
  // deleted text. The visible sections are edited in place, not rebuilt, which keeps the other
  // groups in their order.
  PLHistoryManager::deleteHistoryString(titleString, kHistoryKey);
  readHistory();
  // The tag carries the section set in cellForRowAtIndexPath. The range and corpus checks ignore a
  // tag that does not fit the current sections.
  const auto section = static_cast<std::size_t>(sender.tag());
  if (section < totalDataArray_.size() && !totalDataArray_[section].corpus)
    std::erase(totalDataArray_[section].texts, titleString);
  tableView_->reloadData();
}

// ---- the table ----

int64_t PLDescribeChooseViewController::numberOfSectionsInTableView(ui::TableView&) {
  // One section remains even without data, because the input header hangs on section 0; its row
  // count is then 0.
  return std::max<int64_t>(1, static_cast<int64_t>(totalDataArray_.size()));
}

int64_t PLDescribeChooseViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  if (section < 0 || static_cast<std::size_t>(section) >= totalDataArray_.size()) return 0;
  const auto& entry = totalDataArray_[static_cast<std::size_t>(section)];
  return static_cast<int64_t>(entry.corpus ? entry.phrases.size() : entry.texts.size());
}

// The returned reference points into totalDataArray_ or to the static empty string, so use it
// before the sections are rebuilt. An index outside them throws from at().
const std::string& PLDescribeChooseViewController::rowText(const ui::IndexPath& indexPath) const {
  static const std::string none;
  const auto& entry = totalDataArray_.at(static_cast<std::size_t>(indexPath.section));
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (!entry.corpus) return entry.texts.at(row);
  const auto& phrase = entry.phrases.at(row)->problem_desc;
  return phrase ? *phrase : none;
}

std::shared_ptr<ui::TableViewCell> PLDescribeChooseViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLDescribeChooseTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLDescribeChooseTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setDelegate(weakSelf<PLDescribeChooseViewController>());
  const bool corpus = totalDataArray_.at(static_cast<std::size_t>(indexPath.section)).corpus;
  cell->titleLab().setAttributedText(PLString::stringWithPartHighLightSubstring(
      rowText(indexPath), searchKey_, PLColorFromHex(std::string(kHighlightHex))));
  cell->detailLab().setHidden(!corpus);
  cell->deleteBtn().setHidden(corpus);
  // Cells are reused, so the tag is set again on each fill.
  cell->deleteBtn().setTag(static_cast<long>(indexPath.section));
  return cell;
}

std::optional<double> PLDescribeChooseViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // The 100 are the cell's side margins, and the 20 added below are its top and bottom ones. A
  // text 40 high gives a row of 60; one 20 high gives 40 and is raised to 50.
  const double width = ui::Screen::main().bounds().width() - 100;
  const double text = PLString::calculateHeightWithText(
      rowText(indexPath), PLFontNamed("PingFangSC-Regular", 14), width);
  return std::max(kMinimumRowHeight, text + 20);
}

std::optional<double> PLDescribeChooseViewController::heightForHeaderInSection(ui::TableView&,
                                                                               int64_t section) {
  return section == 0 ? headerHeight_ : kNoHeight;
}

std::optional<double> PLDescribeChooseViewController::heightForFooterInSection(ui::TableView&,
                                                                               int64_t) {
  if (totalDataArray_.empty()) return noDataView_->frame().size.height;
  return kNoHeight;
}

std::shared_ptr<ui::View> PLDescribeChooseViewController::viewForHeaderInSection(ui::TableView&,
                                                                                 int64_t section) {
  return section == 0 ? headView_ : nullptr;
}

std::shared_ptr<ui::View> PLDescribeChooseViewController::viewForFooterInSection(ui::TableView&,
                                                                                 int64_t) {
  return totalDataArray_.empty() ? noDataView_ : nullptr;
}

void PLDescribeChooseViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                             const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  // The copy keeps the text valid throughout choose(), even if the sections change while the
  // delegate runs.
  choose(std::string(rowText(indexPath)));
}
