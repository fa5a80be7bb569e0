/*
 * Shows titles with bracketed scores in a table that is exactly as high as its rows. The list
 * holds the data, while a nested Rows object answers the table's questions and hands the cells
 * back to fill for text, font and colour. The setters for the font and the title-only flag merely
 * store their value, so they belong before setScoreArray, whose reload makes them visible. The row
 * height in turn belongs before setTitleArray, which multiplies it by the number of titles.
 */
#include "foundation/device/PLBranchTextTableView.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLView.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TextLayout.h"

namespace {

constexpr const char* kCellName = "PLBranchTableViewCell";
constexpr double kDefaultRowHeight = 20;

ui::RegisterNib<PLBranchTableViewCell> cellNib(kCellName);

ui::Font regularFont(double size) {
  return ui::Font::named("PingFangSC-Regular", size);
}

}  // namespace

PLBranchTableViewCell::PLBranchTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kCellName) {
  auto title = std::make_shared<ui::Label>();
  auto score = std::make_shared<ui::Label>();
  score->setFont(regularFont(14));
  score->setTextColor(PLColorFromHex("#959595"));
  contentView().addSubview(title);
  contentView().addSubview(score);
  // The cell keeps weak pointers; the content view holds the labels, so they must be added to it
  // before the local pointers go.
  titleLabel_ = title;
  scoreLabel_ = score;
}

void PLBranchTableViewCell::layoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::layoutSubviews();
  const ui::Rect bounds = contentView().bounds();
  auto* score = scoreLabel();
  auto* title = titleLabel();
  // A hidden score takes no width and leaves the title the whole row. In a row 200 wide, a score
  // 40 wide starts at 160 and the title gets 160.
  const double scoreWidth =
      score && !score->isHidden() ? ui::textWidth(score->text(), score->font()) : 0;
  if (score) score->setFrame(ui::Rect(bounds.width() - scoreWidth, 0, scoreWidth, bounds.height()));
  if (title) title->setFrame(ui::Rect(0, 0, bounds.width() - scoreWidth, bounds.height()));
}

class PLBranchTextTableView::Rows final : public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
 public:
  explicit Rows(PLBranchTextTableView& list) : list_(list) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    // The titles alone decide the number of rows; surplus scores are not shown.
    return static_cast<int64_t>(list_.titleArray_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& table, const ui::IndexPath& indexPath) override {
    auto cell = std::dynamic_pointer_cast<PLBranchTableViewCell>(
        table.dequeueReusableCellWithIdentifier(kCellName));
    // Reached when no cell is waiting for reuse or the one returned is of another class.
    if (!cell) cell = ui::Nib::loadFirst<PLBranchTableViewCell>(kCellName);
    if (cell) list_.fill(*cell, static_cast<size_t>(indexPath.row));
    return cell;
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override {
    // Rows have no action of their own, so a tapped one just loses its highlight again.
    table.deselectRowAtIndexPath(indexPath, true);
  }

 private:
  PLBranchTextTableView& list_;  // owns this object
};

PLBranchTextTableView::PLBranchTextTableView(const ui::Rect& frame) : ui::TableView(frame) {
  setUp();
}

void PLBranchTextTableView::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableView::awakeFromNib();
  // The constructor has already run the set-up once. This second run makes a new Rows object and
  // puts the row height back to 20, so another height must be chosen after loading.
  setUp();
}

void PLBranchTextTableView::setUp() {
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  // The member keeps the adapter alive for the list's lifetime; one object serves as both delegate
  // and data source.
  rows_ = std::make_shared<Rows>(*this);
  setDelegate(rows_);
  setDataSource(rows_);
  setBounces(false);
  setScrollEnabled(false);
  setRowHeight(kDefaultRowHeight);
}

void PLBranchTextTableView::setTitleArray(std::vector<std::string> titles) {
  OS_ASSERT_MAIN_THREAD();
  titleArray_ = std::move(titles);
  // Three titles at 20 points give a height of 60, no titles give 0. A row height changed
  // afterwards does not resize the list.
  PLView::setHeight(*this, rowHeight() * static_cast<double>(titleArray_.size()));
}

void PLBranchTextTableView::setScoreArray(std::vector<os::Value> scores) {
  OS_ASSERT_MAIN_THREAD();
  scoreArray_ = std::move(scores);
  reloadData();
}

void PLBranchTextTableView::setForFontRowHeight(double height) {
  OS_ASSERT_MAIN_THREAD();
  forFontRowHeight_ = height;
  setRowHeight(height);
}

void PLBranchTextTableView::fill(PLBranchTableViewCell& cell, size_t row) const {
  ui::Label* title = cell.titleLabel();
  ui::Label* score = cell.scoreLabel();
  if (!title || !score) return;
  // The bounds check matters because new titles do not reload the table: a row laid out for a
  // longer list may still be asked for.
  title->setText(row < titleArray_.size() ? titleArray_[row] : std::string());
  // Both branches set colour, font and alignment, since a reused cell still carries the look of
  // its last row.
  if (titleFont_) {
    title->setTextColor(PLColorFromHex("#000000"));
    title->setFont(*titleFont_);
    title->setTextAlignment(ui::TextAlignment::Left);
  } else {
    title->setTextColor(PLColorFromHex("#959595"));
    title->setFont(regularFont(14));
    title->setTextAlignment(ui::TextAlignment::Right);
  }
  // A score list shorter than the titles is the caller's slip: the row shows no score.
  const bool hasScore = !isOnlyTitle_ && row < scoreArray_.size();
  score->setText(hasScore ? os::format("(%@)", scoreArray_[row]) : std::string());
  score->setHidden(!hasScore);
  // The score's width follows its text and hidden state, so the frames must be worked out again
  // after each fill.
  cell.setNeedsLayout();
}
