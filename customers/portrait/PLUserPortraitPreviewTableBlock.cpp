/*
 * Runs a table of fixed titles and leaves what differs between blocks to virtual methods. The
 * nested source answers the table by calling back into the block: section and row counts come from
 * titles(), rows from cellAt, which by default pairs titleAt with valueAt in a basic row. The
 * table's height lives only in its constraint, and the block's intrinsic height is derived from
 * it. Nothing in this code reloads the table after values change; listTableView() gives access for
 * that.
 */
#include "customers/portrait/PLUserPortraitPreviewTableBlock.h"

#include "customers/portrait/PLUserPortraitPreviewBasicRowTableViewCell.h"
#include "ui/style/PLConstants.h"

class PLUserPortraitPreviewTableBlock::Source final : public ui::TableViewDataSource,
                                                      public ui::TableViewDelegate {
 public:
  explicit Source(PLUserPortraitPreviewTableBlock& owner) : owner_(owner) {}

  int64_t numberOfSectionsInTableView(ui::TableView&) override {
    return static_cast<int64_t>(owner_.titles().size());
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override {
    const auto& titles = owner_.titles();
    // Tested before the cast to size_t, so a negative or too large section reports no rows.
    if (section < 0 || section >= static_cast<int64_t>(titles.size())) return 0;
    return static_cast<int64_t>(titles[static_cast<size_t>(section)].size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    // Goes through the virtual cellAt, so a block can show another kind of row at chosen
    // positions.
    return owner_.cellAt(table, path);
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return kRowHeight;
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override {
    return owner_.headerHeight(section);
  }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int64_t section) override {
    return owner_.headerView(section);
  }
  // An explicit zero keeps footers out of the content's height, which is then rows plus headers:
  // nine rows without headers take 504.
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0; }

 private:
  PLUserPortraitPreviewTableBlock& owner_;
};

PLUserPortraitPreviewTableBlock::PLUserPortraitPreviewTableBlock(const ui::Rect& frame,
                                                                 double tableHeight)
    : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  // The source keeps a reference to a block still under construction. titles() and the other pure
  // virtuals exist only once the subclass is being built, so the table must not be made to ask for
  // rows in this constructor.
  source_ = std::make_shared<Source>(*this);
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listTableView_->setDataSource(source_);
  listTableView_->setDelegate(source_);
  listTableView_->setScrollEnabled(false);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->setRowHeight(kRowHeight);
  listTableView_->registerClass<PLUserPortraitPreviewBasicRowTableViewCell>("cellBasic");
  addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    // The table has no bottom constraint; this height alone decides where it ends, and
    // setTableHeight changes it later through the kept constraint.
    heightConstraint_ = make.height().equalTo(tableHeight).constraints().front();
  });

  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(separator);
  // Pinned to the block's bottom, not to the table: the two meet without a gap only when the block
  // has its intrinsic height.
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    make.height().equalTo(kSeparatorHeight);
  });
}

PLUserPortraitPreviewTableBlock::~PLUserPortraitPreviewTableBlock() = default;

double PLUserPortraitPreviewTableBlock::tableHeight() const {
  return heightConstraint_->constant();
}

void PLUserPortraitPreviewTableBlock::setTableHeight(double height) {
  // An unchanged height returns early and so causes no new layout pass.
  if (heightConstraint_->constant() == height) return;
  heightConstraint_->setConstant(height);
  invalidateIntrinsicContentSize();
}

ui::Size PLUserPortraitPreviewTableBlock::intrinsicContentSize() const {
  // A table of two rows, 112 high, makes a block of 122.
  return {ui::kNoIntrinsicMetric, tableHeight() + kSeparatorHeight};
}

// By default sections follow each other with no space and no view between them. A block that wants
// visible headers overrides this together with headerView.
double PLUserPortraitPreviewTableBlock::headerHeight(int64_t) const {
  return 0;
}

std::shared_ptr<ui::View> PLUserPortraitPreviewTableBlock::headerView(int64_t) const {
  return nullptr;
}

std::string PLUserPortraitPreviewTableBlock::titleAt(const ui::IndexPath& path) const {
  const auto& all = titles();
  if (path.section < 0 || path.section >= static_cast<int64_t>(all.size())) return {};
  const auto& section = all[static_cast<size_t>(path.section)];
  // The row can be checked only after the section, because its limit is the length of that
  // section's own list.
  if (path.row < 0 || path.row >= static_cast<int64_t>(section.size())) return {};
  return section[static_cast<size_t>(path.row)];
}

std::shared_ptr<ui::TableViewCell> PLUserPortraitPreviewTableBlock::cellAt(
    ui::TableView& table, const ui::IndexPath& path) {
  return basicCell(table, path);
}

// Fills in the title in every case, but the value only when the block has values. An empty text
// beside the title therefore means that no values are set, while "-" means that this one is empty.
std::shared_ptr<ui::TableViewCell> PLUserPortraitPreviewTableBlock::basicCell(
    ui::TableView& table, const ui::IndexPath& path) {
  // The cast relies on the constructor having registered this class as "cellBasic"; the identifier
  // has to stay the same in both places.
  auto cell = std::dynamic_pointer_cast<PLUserPortraitPreviewBasicRowTableViewCell>(
      table.dequeueReusableCellWithIdentifier("cellBasic", path));
  cell->nameLab().setText(titleAt(path));
  // A reused row must not keep another row's value.
  cell->contentLab().setText(std::string());
  if (!hasValues()) return cell;
  const std::string value = valueAt(path);
  cell->contentLab().setText(value.empty() ? std::string("-") : value);
  return cell;
}

std::shared_ptr<ui::View> PLUserPortraitPreviewTableBlock::greyHeader(double height) {
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, PLScreenWidth(), height));
  header->setBackgroundColor(PLRGBColor(245, 245, 245));
  // Clipping hides whatever a block puts into the header beyond the given height.
  header->setClipsToBounds(true);
  return header;
}
