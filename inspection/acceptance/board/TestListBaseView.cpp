/*
 * Shows a list of counts in a table that does not scroll. setDataSource stores the rows and
 * reloads, and the nested Table answers the table view by reading the owner's current rows.
 * Nothing is copied between the two, so new rows show up through a reload.
 */
#include "inspection/acceptance/board/TestListBaseView.h"

#include "inspection/acceptance/board/PLProgressInformationTableViewCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"

class TestListBaseView::Table final : public ui::TableViewDataSource, public ui::TableViewDelegate {
 public:
  explicit Table(TestListBaseView& owner) : owner_(owner) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(owner_.dataSource_.size());
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    // With scrolling off, the view needs 100 points of height per row: three rows need 300, and
    // what lies below the bounds cannot be reached.
    return 100;
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    auto cell = PLProgressInformationTableViewCell::cellWithTableView(tableView);
    const auto& rows = owner_.dataSource_;
    const auto row = static_cast<size_t>(indexPath.row);
    // A null entry still takes up its row; its cell is returned as it came.
    if (row < rows.size() && rows[row]) fill(*cell, *rows[row]);
    return cell;
  }

 private:
  static void fill(PLProgressInformationTableViewCell& cell, const PLUIBaseModel& model) {
    cell.leftTitleNameLab().setText(model.baseTitle.value_or(""));
    cell.leftProgressLab().setText(os::format("%ld", static_cast<long>(model.baseDetailNum)));
    cell.leftChartView().setHidden(true);
    cell.rightTitleNameLab().setText("问题占比");
    // 3 of 8 gives 37.5 and the text "37.5%"; a total of 0 skips the division and sets the bar to
    // 0.
    if (model.totalNum != 0) {
      // Single precision, as the share has always been worked out.
      const float share =
          static_cast<float>(model.baseDetailNum) / static_cast<float>(model.totalNum) * 100.0f;
      cell.rightProgressLab().setText(os::format("%0.1f%%", static_cast<double>(share)));
      cell.setRightProgress(share);
    } else {
      cell.rightProgressLab().setText("0%");
      cell.setRightProgress(0);
    }
  }

  TestListBaseView& owner_;
};

TestListBaseView::TestListBaseView() {
  setBackgroundColor(ui::Color::whiteColor());
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(ui::Color::whiteColor());
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setScrollEnabled(false);
  tableView_->setTableFooterView(std::make_shared<ui::View>());
  table_ = std::make_shared<Table>(*this);
  tableView_->setDataSource(table_);
  tableView_->setDelegate(table_);
  addSubview(tableView_);
}

TestListBaseView::~TestListBaseView() {
  // Table refers to this view by plain reference, so the table view has to let go of it here, in
  // case something else still holds the table view.
  tableView_->setDataSource({});
  tableView_->setDelegate({});
}

void TestListBaseView::setDataSource(std::vector<std::shared_ptr<PLUIBaseModel>> rows) {
  OS_ASSERT_MAIN_THREAD();
  dataSource_ = std::move(rows);
  tableView_->reloadData();
}

void TestListBaseView::layoutSubviews() {
  ui::View::layoutSubviews();
  tableView_->setFrame(bounds());
}
