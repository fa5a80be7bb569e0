#pragma once
// A fixed list of titles with optional scores, one row each: no separators, no scrolling or
// bouncing, white background, rows 20 points high unless the caller chooses another height.
// Callers set the titles first (the list takes their height at once) and then the scores (the
// rows are reloaded). Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

// One row: the title and, beside it, its score. Comes from the interface file
// "PLBranchTableViewCell".
class PLBranchTableViewCell final : public ui::TableViewCell {
 public:
  PLBranchTableViewCell();
  // Held by the cell's content view.
  ui::Label* titleLabel() const { return titleLabel_.lock().get(); }
  ui::Label* scoreLabel() const { return scoreLabel_.lock().get(); }
  // The score sits at the right edge in the width of its text; the title takes the rest.
  void layoutSubviews() override;

 private:
  std::weak_ptr<ui::Label> titleLabel_;
  std::weak_ptr<ui::Label> scoreLabel_;
};

class PLBranchTextTableView final : public ui::TableView {
 public:
  explicit PLBranchTextTableView(const ui::Rect& frame = ui::Rect());
  // From an interface file: the same set-up.
  void awakeFromNib() override;

  bool isOnlyTitle() const { return isOnlyTitle_; }
  void setIsOnlyTitle(bool on) { isOnlyTitle_ = on; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  // Keeps the titles and makes the list as high as its rows; the rows are not reloaded.
  void setTitleArray(std::vector<std::string> titles);
  const std::vector<os::Value>& scoreArray() const { return scoreArray_; }
  // Keeps the scores and reloads the rows. A title without a score shows none.
  void setScoreArray(std::vector<os::Value> scores);
  // Set: titles black, left aligned, in this font. None: grey, right aligned, regular 14.
  const std::optional<ui::Font>& titleFont() const { return titleFont_; }
  void setTitleFont(std::optional<ui::Font> font) { titleFont_ = std::move(font); }
  double forFontRowHeight() const { return forFontRowHeight_; }
  void setForFontRowHeight(double height);

 private:
  class Rows;
  void setUp();
  void fill(PLBranchTableViewCell& cell, size_t row) const;

  bool isOnlyTitle_ = false;
  std::vector<std::string> titleArray_;
  std::vector<os::Value> scoreArray_;
  std::optional<ui::Font> titleFont_;
  double forFontRowHeight_ = 0;
  // Answers as the list's data source and delegate.
  std::shared_ptr<Rows> rows_;
};
