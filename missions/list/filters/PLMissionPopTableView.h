#pragma once
// The single-choice list of the filter panel's sort order: one text per row, a check mark on the
// row equal to the chosen title. A tap on another row moves the mark there and reports the row's
// text; a tap on the marked row does nothing. Create with make(); it is its own data source and
// delegate. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"

class PLMissionPopTableView : public ui::TableView,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
 public:
  using SelectedRow = std::function<void(const std::string& text)>;
  using HeightBlock = std::function<void(double height)>;

  static std::shared_ptr<PLMissionPopTableView> make();
  PLMissionPopTableView();

  // Keeps the rows and the chosen title, sets the row height, reports
  // min(maxHeight, rows × rowHeight) and reloads.
  void showTableWithData(std::vector<std::string> rows, const std::string& choosedTitle,
                         double rowHeight, double maxHeight, const HeightBlock& lastTrueHeightBack);
  void setSelectedRow(SelectedRow block) { selectedRow_ = std::move(block); }
  const std::vector<std::string>& rows() const { return rows_; }
  // The row showing the mark; nullopt when no row's text equals the chosen title.
  std::optional<int64_t> markedRow() const { return markedRow_; }

  using ui::TableView::cellForRowAtIndexPath;
  using ui::TableView::numberOfRowsInSection;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::vector<std::string> rows_;
  std::optional<int64_t> markedRow_;
  SelectedRow selectedRow_;
};
