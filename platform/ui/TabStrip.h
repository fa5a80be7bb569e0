#pragma once
// A strip of tab titles over a paged list container: a tap on a title selects it, moves the line
// indicator under it, shows the container's page of that index at once and tells the delegate; a
// swipe of the container that settles on another page selects that title the same way. The
// selected title takes its own colour and, with the zoom on, a larger font. Titles share the
// width evenly, or sit side by side at their own width plus the cell spacing when the even
// spacing is off. With the colour blending on, the two titles either side of a swipe's position
// blend between the two colours as the pages move. A title may carry a dot at the top right of
// its text. reloadData takes the titles afresh and has the container ask for its pages again.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

namespace ui {

class PagedListContainer;
class TabStrip;

// Every call is optional.
class TabStripDelegate {
 public:
  virtual ~TabStripDelegate() = default;
  // A title was selected, by a tap or by a swipe of the container.
  virtual void tabStripDidSelectItemAtIndex(TabStrip& strip, int64_t index) {
    (void)strip, (void)index;
  }
  // A title was tapped (after the selection moved to it).
  virtual void tabStripDidClickSelectedItemAtIndex(TabStrip& strip, int64_t index) {
    (void)strip, (void)index;
  }
};

class TabStrip : public View {
 public:
  static constexpr double kIndicatorHeight = 3;

  explicit TabStrip(const Rect& frame = Rect());
  ~TabStrip() override;

  void setDelegate(std::weak_ptr<TabStripDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::vector<std::string>& titles() const { return titles_; }
  void setTitles(std::vector<std::string> titles);

  // ---- looks (each applies at once) ----
  void setTitleColor(Color color);
  void setTitleSelectedColor(Color color);
  void setTitleFont(Font font);
  void setTitleLabelZoomEnabled(bool on);
  void setTitleLabelZoomScale(double scale);
  void setAverageCellSpacingEnabled(bool on);
  void setCellSpacing(double spacing);
  void setTitleColorGradientEnabled(bool on) { gradient_ = on; }
  bool titleColorGradientEnabled() const { return gradient_; }
  void setIndicatorLineColor(Color color);
  // A fixed width of the line under the selected title; 0 (the default) follows the title's text.
  void setIndicatorLineWidth(double width);
  double indicatorLineWidth() const { return indicatorWidth_; }
  Color titleColor() const { return titleColor_; }
  Color titleSelectedColor() const { return titleSelectedColor_; }
  bool titleLabelZoomEnabled() const { return zoom_; }
  double titleLabelZoomScale() const { return zoomScale_; }
  bool averageCellSpacingEnabled() const { return average_; }

  // ---- dots: one per title, shown where the state is on (missing states are off) ----
  void setDotStates(std::vector<bool> states);
  const std::vector<bool>& dotStates() const { return dotStates_; }
  void setDotSize(Size size);
  void setDotColor(Color color);
  // The dot of the title at `index`, nullptr for none.
  View* dotAtIndex(int64_t index) const;

  // Builds the titles again and has the list container ask for its pages again.
  void reloadData();

  // The container whose pages the titles stand for: taps show its pages, its swipes select.
  void setListContainer(const std::shared_ptr<PagedListContainer>& container);
  void setDefaultSelectedIndex(int64_t index);
  int64_t selectedIndex() const { return selected_; }
  // Selects as a tap would, without telling the delegate of a tap.
  void selectItemAtIndex(int64_t index);

  // The title at `index` (a tap target), nullptr for none; the line under the selected one.
  Button* itemAtIndex(int64_t index) const;
  View& indicatorLine() const { return *indicator_; }

  void layoutSubviews() override;

 private:
  void rebuild();
  void refreshItems();
  void select(int64_t index, bool tapped, bool fromContainer);
  void containerScrolled(double position);

  std::weak_ptr<TabStripDelegate> delegate_;
  std::weak_ptr<PagedListContainer> container_;
  std::vector<std::string> titles_;
  std::vector<std::shared_ptr<Button>> items_;
  std::vector<std::shared_ptr<View>> dots_;
  std::vector<bool> dotStates_;
  Size dotSize_{10, 10};
  Color dotColor_ = Color::redColor();
  bool gradient_ = false;
  std::shared_ptr<View> indicator_;
  Color titleColor_ = Color::rgba255(51, 51, 51);
  Color titleSelectedColor_ = Color::rgba255(255, 0, 0);
  Font titleFont_ = Font::systemFont(15);
  bool zoom_ = false;
  double zoomScale_ = 1.2;
  bool average_ = true;
  double cellSpacing_ = 20;
  double indicatorWidth_ = 0;
  int64_t selected_ = 0;
};

}  // namespace ui
