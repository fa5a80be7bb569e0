#pragma once
// A drop-down filter menu: a bar of section titles, each with an arrow, that scrolls sideways
// when the titles do not fit; a tap on a title opens that section's option list on the key
// window below `listTop` (window coordinates) over a shade, a second tap or a tap on the shade
// closes it. One option per section may be chosen. A section may put a header view above its
// options and a reset / confirm footer below them: then a tap only marks an option, "confirm"
// chooses it and closes, "reset" clears the mark and the choice. Without a footer a tap chooses
// at once. A chosen option's text replaces the section's title until the menu is reset. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

namespace ui {

struct DropDownMenuSection {
  std::string title;
  std::string arrowImage;          // image name while closed
  std::string selectedArrowImage;  // image name while its list is open
  std::vector<std::string> options;
  std::shared_ptr<View> headerView;  // shown above the options at its own height
  bool hasFooter = false;
  // Told after the footer's reset or confirm did its own work; a section without options has
  // no choice for them to report, so its owner learns of the buttons only here.
  std::function<void()> didReset;
  std::function<void()> didConfirm;
  // Replaces the title's colour while no option is chosen (a section that keeps its choice
  // elsewhere).
  std::optional<Color> titleColor;
};

class DropDownMenu : public View, public TableViewDataSource, public TableViewDelegate {
 public:
  // (section, chosen row); row -1 when a reset cleared the section's choice.
  using Selection = std::function<void(int64_t section, int64_t row)>;
  static constexpr double kFooterHeight = 44;
  static constexpr double kMinimumTitleWidth = 80;

  explicit DropDownMenu(const Rect& frame);
  ~DropDownMenu() override;

  void setSections(std::vector<DropDownMenuSection> sections);
  const std::vector<DropDownMenuSection>& sections() const { return sections_; }
  void setDidSelect(Selection selection) { didSelect_ = std::move(selection); }
  // Told before a section's list opens, so that its owner can build the options it offers only
  // now (setOptions); the list then shows the section's options as they are.
  void setWillOpen(std::function<void(int64_t section)> willOpen) {
    willOpen_ = std::move(willOpen);
  }
  // Restyles a title after the bar laid it out (its view, label and arrow, in their slot): the
  // owner's chips, pills and frames. Its frames stand until the next layout.
  using TitleStyle =
      std::function<void(int64_t section, View& item, Label& label, ImageView& arrow)>;
  void setTitleStyle(TitleStyle style) {
    titleStyle_ = std::move(style);
    setNeedsLayout();
  }
  // Replaces a section's options; a choice the new list no longer holds is dropped.
  void setOptions(int64_t section, std::vector<std::string> options);

  // ---- settings ----
  double cornerRadius = 0;  // of the open list's lower corners
  // The open panel's share of the window's width; a narrower panel lies under its title, kept
  // inside the window.
  double maxWidthRatio = 1.0;
  Color textColor = Color::rgba255(51, 51, 51);
  Color selectedTextColor = Color::rgba255(0, 186, 145);
  Font titleFont = Font::systemFont(15);
  Font optionFont = Font::systemFont(15);
  double optionHeight = 44;
  bool showsCheckMark = true;
  bool closesOnSelect = true;
  double listTop = 0;  // window y of the open list's top
  std::string resetTitle = "重置";
  std::string confirmTitle = "确定";
  std::string resetImage;                // left of the reset title, none when empty
  std::string confirmImage;              // left of the confirm title, none when empty
  std::optional<Color> resetTitleColor;  // the text colour when unset
  // How many titles share the bar's width; the others are reached by scrolling. 0: all.
  int64_t visibleTitles = 0;
  // A fixed width for every title's slot, from the bar's left (the rest reached by scrolling);
  // 0: the slots share the bar's width as visibleTitles says.
  double titleWidth = 0;
  // The lines a title may take in its slot: a longer title wraps (by character for Chinese)
  // before it ends in "…".
  int64_t titleLines = 1;

  // ---- state ----
  // The chosen row of the section, -1 when none.
  int64_t selectedRow(int64_t section) const;
  std::optional<int64_t> openSection() const { return open_; }
  bool isOpen() const { return open_.has_value(); }
  ScrollView& titleBar() const { return *titleBar_; }
  // The title view of a section (a tap target) and its label.
  View* titleItem(int64_t section) const;
  Label* titleLabel(int64_t section) const;
  ImageView* arrowView(int64_t section) const;
  // The option list while open.
  TableView* optionsTable() const { return table_.get(); }

  // ---- actions ----
  void open(int64_t section);
  void close();
  // No option chosen in any section; the titles come back.
  void reset();
  // No option chosen in the section, without telling the owner (who unchose it).
  void deselect(int64_t section);
  void setTitleColor(int64_t section, std::optional<Color> color);

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(TableView& tableView, int64_t section) override;
  std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& tableView,
                                                       const IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) override;

 private:
  struct Item {
    std::shared_ptr<View> view;
    std::shared_ptr<Label> label;
    std::shared_ptr<ImageView> arrow;
  };
  void buildTitles();
  void refreshTitle(int64_t section);
  void choose(int64_t section, int64_t row);
  void titleTapped(int64_t section);

  std::vector<DropDownMenuSection> sections_;
  std::vector<int64_t> selected_;
  int64_t pending_ = -1;
  std::optional<int64_t> open_;
  Selection didSelect_;
  std::function<void(int64_t)> willOpen_;
  TitleStyle titleStyle_;
  std::shared_ptr<ScrollView> titleBar_;
  std::vector<Item> items_;
  std::shared_ptr<View> panel_;
  std::shared_ptr<TableView> table_;
};

}  // namespace ui
