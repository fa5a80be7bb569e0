#pragma once
// A sortable report spreadsheet, the one design behind the delivery, complaints, repair,
// performance, defect and supplier tables (each of them is this view with its member description):
// a fixed name column (120 wide) with a totals corner under it, a header row of column titles, a
// grid of values 40 high (85 wide unless the member says otherwise) and a totals row 50 high,
// scrolling together. It loads its own rows through its own report-form service; the reply's last
// record is the totals row. A tap on a column title sorts the rows by that column (descending, then
// ascending, then descending again; rows of equal value keep their order); the totals row stays
// last. Main thread only.
//
// Loads: each load supersedes the one still unanswered (its rows and failure are ignored). A
// failed load shows its text as a toast and keeps the rows and the sort markers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "workbench/report_forms/PLHomeFormReportContentCollectionViewCell.h"
#include "workbench/report_forms/PLHomeFormReportListAddressFooterView.h"
#include "workbench/report_forms/PLHomeFormReportListBottomCell.h"
#include "workbench/report_forms/PLReportFormLatestQuery.h"
#include "workbench/report_forms/PLReportFormRequestModel.h"
#include "workbench/report_forms/PLReportFormsHandel.h"

class PLHomeFormDataSortableView : public ui::View,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public ui::CollectionViewDataSource,
                                   public ui::CollectionViewDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLRootModel>>;
  using Field = std::function<std::optional<std::string>(const PLRootModel& row)>;

  // One column: its title, the field it shows and sorts by (read as a number; absent or not a
  // number sorts as 0), and, where the grid does not show the field's text, the grid's text.
  struct Column {
    std::string title;
    Field field;
    std::function<std::string(const PLRootModel& row)> gridText;
  };

  // What sets one table apart from the others.
  struct Member {
    std::string status;  // the request body's report kind
    uint64_t requestKind;
    std::optional<std::string> title;  // above the name column; none keeps the header's own
    Field name;                        // the name column's field
    std::vector<Column> columns;
    // Fills a grid cell where the member has an operation of the cell for it; otherwise the
    // column's grid text (or its field's text) is the label's text.
    std::function<void(PLHomeFormReportContentCollectionViewCell& cell, const PLRootModel& row,
                       int64_t column)>
        fillGrid;
    // Fills a totals cell; the record is null while there are no rows.
    std::function<void(PLHomeFormReportListBottomCell& cell, const PLRootModel* total,
                       int64_t column)>
        fillTotal;
    bool keepsBody = false;     // one request body for the table's life
    bool headerBounces = true;  // the header row bounces at its ends
    bool whiteNameColumn = false;
    double cellWidth = 85;  // header, grid and totals cells
  };

  ~PLHomeFormDataSortableView() override;

  // Stores the filter, returns every marker to neutral and loads.
  void refreshingFormData(const os::Value& siftDic);
  // Builds the body from the filter and loads; the sort markers stay.
  void setupExcelDataNetwork();

  const os::Value& siftDic() const { return siftDic_; }
  void setSiftDic(os::Value siftDic) { siftDic_ = std::move(siftDic); }
  // The column titles, and per column "0" not sorted, "-1" descending or "1" ascending.
  const std::vector<std::string>& topItemArrary() const { return topItemArrary_; }
  const std::vector<std::string>& selectDesArrary() const { return selectDesArrary_; }
  // The rows in display order, the totals row last; absent until the first load succeeds.
  const std::optional<Rows>& rows() const { return rows_; }
  // Replaces the rows (the totals row last) and reloads the name column, the grid and the
  // totals row, as a load does.
  void setRows(std::optional<Rows> rows);

  // The parts, the service and the kept body, each made on first use.
  ui::TableView& leftTableView();
  ui::CollectionView& topCollectionView();
  ui::CollectionView& contentCollectionView();
  ui::CollectionView& bottomCollectionView();
  PLHomeFormReportListAddressFooterView& footerView();
  PLReportFormsHandel& reportFormsHandel();
  // The body a table that keeps one uses for every load.
  const std::shared_ptr<PLReportFormRequestModel>& reportFormRequestModel();

  void layoutSubviews() override;

  // Data sources and delegates of the four parts.
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  int64_t numberOfSectionsInCollectionView(ui::CollectionView& collectionView) override;
  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(ui::CollectionView& collectionView,
                                const ui::IndexPath& indexPath) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

  // Field readers for member descriptions: a stored text, or a reading, of rows of type R (other
  // rows read as absent).
  template <typename R>
  static Field text(std::optional<std::string> R::*member) {
    return [member](const PLRootModel& row) -> std::optional<std::string> {
      const auto* record = dynamic_cast<const R*>(&row);
      return record ? record->*member : std::nullopt;
    };
  }
  template <typename R>
  static Field reading(std::optional<std::string> (R::*read)() const) {
    return [read](const PLRootModel& row) -> std::optional<std::string> {
      const auto* record = dynamic_cast<const R*>(&row);
      return record ? (record->*read)() : std::nullopt;
    };
  }

 protected:
  // The parts are made on first use (at the latest by the first layout pass), since they need
  // the view's own shared ownership as their data source.
  PLHomeFormDataSortableView(const ui::Rect& frame, Member member);

 private:
  int64_t dataRowCount() const;
  const PLRootModel* totalRecord() const;
  void sortByColumn(int64_t column);

  const Member member_;
  std::vector<std::string> topItemArrary_;
  std::vector<std::string> selectDesArrary_;
  std::optional<Rows> rows_;
  os::Value siftDic_;
  std::shared_ptr<ui::TableView> leftTableView_;
  std::shared_ptr<ui::CollectionView> topCollectionView_;
  std::shared_ptr<ui::CollectionView> contentCollectionView_;
  std::shared_ptr<ui::CollectionView> bottomCollectionView_;
  std::shared_ptr<PLHomeFormReportListAddressFooterView> footerView_;
  std::shared_ptr<PLReportFormsHandel> reportFormsHandel_;
  std::shared_ptr<PLReportFormRequestModel> reportFormRequestModel_;
  // Drops the answer of a load that a newer one replaced.
  PLReportFormLatestQuery latestQuery_;
};
