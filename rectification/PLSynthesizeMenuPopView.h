#pragma once
// A pop-down menu of texts under a filter tab: the rows in a list over a faint shade that covers
// the screen from the menu's top down. The current choice shows a check. Choosing a row reports
// its text and hides the menu; a tap on the shade reports nil and hides it too. The opener
// removes it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLSynthesizeMenuPopView : public ui::View,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
 public:
  using Block = std::function<void(const std::optional<std::string>& chosen)>;
  static constexpr double kRowHeight = 40;

  // Builds the menu on the key window's first view, its top at toPoint.y, its list at toframe.
  static std::shared_ptr<PLSynthesizeMenuPopView> initWithPoint(ui::Point toPoint,
                                                                const ui::Rect& toframe);
  PLSynthesizeMenuPopView(ui::Point toPoint, const ui::Rect& toframe);

  ui::Point toPoint() const { return toPoint_; }
  const ui::Rect& toframe() const { return toframe_; }
  const std::vector<std::string>& dataArray() const { return dataArray_; }
  // The items; the list becomes 40 points a row high.
  void setDataArray(std::vector<std::string> dataArray);
  const std::optional<std::string>& CellText() const { return CellText_; }
  void setCellText(std::optional<std::string> text) { CellText_ = std::move(text); }
  void setBlock(Block block) { block_ = std::move(block); }
  ui::TableView& tableView() const { return *tableView_; }
  ui::View& shadeView() const { return *shadeView_; }

  // A shade tap: reports nil.
  void tapGesture();

  // Any touch that reaches the menu itself (the shade's included) shows or hides it.
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void initSubView();
  void addViews();

  ui::Point toPoint_;
  ui::Rect toframe_;
  std::vector<std::string> dataArray_;
  std::optional<std::string> CellText_;
  Block block_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> shadeView_;
};
