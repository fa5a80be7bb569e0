#pragma once
// A row of text tabs over a paging area, with a pill-shaped underline that follows the page
// position. The owner builds the tabs and the underline, hears taps through the block (1-based
// tags) and reports its paging view's position back. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/View.h"

class PLMenuView : public ui::View {
 public:
  using MenuBlock = std::function<void(int64_t tag)>;

  explicit PLMenuView(const ui::Rect& frame = ui::Rect());

  // Builds the tabs, replacing earlier ones; tab i has the tag i + 1.
  void setItemLeftMargin(double leftMargin, double centerMargin, const std::vector<double>& widths,
                         const std::vector<std::string>& names, const std::string& norColor,
                         const std::string& selColor, const ui::Font& font, int64_t showIndex,
                         MenuBlock lastMenuChooseBlock);
  // Builds the underline under the tab selected at build time; call after the tabs exist.
  void setLineBottomMargin(double bottomMargin, double width, double height,
                           const std::string& color);
  void addBottomLineMarginLeft(double left, double right, double height, const std::string& color);

  // Selects the tab of a 0-based page and puts the underline under it.
  void makeButtonsSelectedChangingWithResultPage(int64_t page);
  // Selects the tab of a page and leaves the underline where it is.
  void makeButtonsSelectedChangingWithResultScrollViewPage(int64_t page);
  // Places the underline for a horizontal content offset divided by the width of all pages.
  void makeBottomLineMovingWithScrollViewRatio(double ratio);

  const std::vector<std::shared_ptr<ui::Button>>& buttons() const { return buttons_; }
  const std::vector<double>& widths() const { return widths_; }
  double totalWidth() const { return totalWidth_; }
  int64_t showIndex() const { return showIndex_; }
  const std::string& sting() const { return sting_; }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  const MenuBlock& menuBlcok() const { return menuBlcok_; }
  int64_t oldTag() const { return oldTag_; }
  const std::shared_ptr<ui::View>& line() const { return line_; }
  ui::View* bottomLine() const { return bottomLine_.lock().get(); }

 private:
  std::shared_ptr<ui::Button> makeButtonTitle(const std::string& title, const std::string& norColor,
                                              const std::string& selColor, const ui::Font& font);
  void click(ui::Button& tab);
  void buttonsChanged(ui::Button& tab);

  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::vector<double> widths_;
  double totalWidth_ = 0;
  int64_t showIndex_ = 0;
  std::string sting_;
  std::shared_ptr<ui::Button> rightButton_;
  MenuBlock menuBlcok_;
  // Compared with a tapped tag but never changed, so every tap selects and calls the block.
  int64_t oldTag_ = 0;
  std::shared_ptr<ui::View> line_;
  std::weak_ptr<ui::View> bottomLine_;
};
