#pragma once
// A drop-down list over a dimmed backdrop that covers the key window below a top offset: titles
// with a check mark on the current choice. A tap on another row records it and calls back with
// its index; a tap on the checked row only closes; a tap on the backdrop calls back with -1. It
// leaves the window after each, once the callback has returned. Its caller keeps it while it is
// open and may show it again. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Constraint.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLHomeScambleRankListSiftView : public ui::View {
 public:
  using Result = std::function<void(int64_t index)>;
  static constexpr double kRowHeight = 48;

  PLHomeScambleRankListSiftView(const ui::Rect& frame, float topYPoint);
  ~PLHomeScambleRankListSiftView() override;

  float topYPoint() const { return topYPoint_; }
  void setTopYPoint(float top) { topYPoint_ = top; }
  ui::TableView& siftTableView() const { return *siftTableView_; }
  const std::vector<std::string>& dataArrary() const { return dataArrary_; }
  void setDataArrary(std::vector<std::string> titles) { dataArrary_ = std::move(titles); }
  int64_t lastSelectIndex() const { return lastSelectIndex_; }
  void setLastSelectIndex(int64_t index) { lastSelectIndex_ = index; }
  const Result& didSelectResult() const { return didSelectResult_; }
  void setDidSelectResult(Result result) { didSelectResult_ = std::move(result); }

  // Stores the titles and the callback and sizes the list: 48 per row while they fit below the
  // top offset, else the whole area, scrolling.
  void setSiftData(std::vector<std::string> titles, Result didSelectResult);
  // Adds the drop-down to the key window below its top offset (nothing without a key window).
  void show();
  // The backdrop's tap: calls back with -1, then closes.
  void removeItemView();

 private:
  class Source;
  friend class Source;

  void didSelectRow(int64_t row);

  float topYPoint_ = 0;
  std::shared_ptr<ui::TableView> siftTableView_;
  std::vector<std::string> dataArrary_;
  int64_t lastSelectIndex_ = -1;
  Result didSelectResult_;
  std::shared_ptr<Source> source_;
};
