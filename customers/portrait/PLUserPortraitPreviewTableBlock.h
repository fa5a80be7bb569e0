#pragma once
// What the preview's four table blocks share: a non-scrolling table of fixed row titles, 56
// points per row, over a 10-point grey separator, with the record's values beside the titles
// ("-" for an empty one) once the screen set them. The block's height is its table's plus the
// separator. Each block gives its titles, its section headers and its values. Built in code only.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Constraint.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLUserPortraitPreviewTableBlock : public ui::View {
 public:
  static constexpr double kRowHeight = 56;
  static constexpr double kSeparatorHeight = 10;

  ~PLUserPortraitPreviewTableBlock() override;

  ui::TableView& listTableView() const { return *listTableView_; }
  // The table's height (the block is 10 more).
  double tableHeight() const;
  ui::Size intrinsicContentSize() const override;

 protected:
  using Titles = std::vector<std::vector<std::string>>;

  PLUserPortraitPreviewTableBlock(const ui::Rect& frame, double tableHeight);
  void setTableHeight(double height);

  virtual const Titles& titles() const = 0;
  // False while the screen has set no values: the rows show their titles only.
  virtual bool hasValues() const = 0;
  // The value at the row's position, "" when there is none.
  virtual std::string valueAt(const ui::IndexPath& path) const = 0;
  virtual double headerHeight(int64_t section) const;
  virtual std::shared_ptr<ui::View> headerView(int64_t section) const;
  // The row: a title-and-value row unless a block shows another.
  virtual std::shared_ptr<ui::TableViewCell> cellAt(ui::TableView& table,
                                                    const ui::IndexPath& path);
  // The title-and-value row of the position, with the value when there are values.
  std::shared_ptr<ui::TableViewCell> basicCell(ui::TableView& table, const ui::IndexPath& path);
  // The title of a position, "" outside the titles.
  std::string titleAt(const ui::IndexPath& path) const;
  // A grey section view of the screen's width.
  static std::shared_ptr<ui::View> greyHeader(double height);

 private:
  class Source;
  friend class Source;

  std::shared_ptr<ui::TableView> listTableView_;
  std::shared_ptr<Source> source_;
  ui::ConstraintPtr heightConstraint_;
};
