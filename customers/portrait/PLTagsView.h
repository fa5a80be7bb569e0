#pragma once
// Selectable tag buttons that wrap into rows within the screen width. The user sets dataArray
// (and, if wanted, margins, font and colours), reads contentHeight() to size the view and reads
// selectArray for the choice: the titles of the selected buttons in the order they were selected.
// Changing a look property restyles and re-places the buttons; changing dataArray makes them
// again, unselected. With couldClick false the buttons are inert. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

class PLTagsView : public ui::View {
 public:
  explicit PLTagsView(const ui::Rect& frame = ui::Rect());

  double buttonHeight() const { return buttonHeight_; }
  void setButtonHeight(double v);
  double topMargin() const { return topMargin_; }
  void setTopMargin(double v);
  double bottomMargin() const { return bottomMargin_; }
  void setBottomMargin(double v);
  double horizantalMargin() const { return horizantalMargin_; }
  void setHorizantalMargin(double v);
  double verticalMargin() const { return verticalMargin_; }
  void setVerticalMargin(double v);
  const ui::Font& buttonFont() const { return buttonFont_; }
  void setButtonFont(const ui::Font& font);
  ui::Color buttonBackgroundColorNormal() const { return buttonBackgroundColorNormal_; }
  void setButtonBackgroundColorNormal(ui::Color c);
  ui::Color buttonBackgroundColorSelected() const { return buttonBackgroundColorSelected_; }
  void setButtonBackgroundColorSelected(ui::Color c);
  ui::Color buttonTitleColorNormal() const { return buttonTitleColorNormal_; }
  void setButtonTitleColorNormal(ui::Color c);
  ui::Color buttonTitleColorSelected() const { return buttonTitleColorSelected_; }
  void setButtonTitleColorSelected(ui::Color c);
  const std::vector<std::string>& dataArray() const { return dataArray_; }
  void setDataArray(std::vector<std::string> texts);
  const std::vector<std::string>& selectArray() const { return selectArray_; }
  void setSelectArray(std::vector<std::string> titles);
  bool couldClick() const { return couldClick_; }
  void setCouldClick(bool on) { couldClick_ = on; }
  const std::vector<std::shared_ptr<ui::Button>>& buttonsArray() const { return buttonsArray_; }

  // Makes one button per text, then places them.
  void reloadButtons();
  // Styles and places the buttons in rows from the top margin.
  void refreshButtons();
  // The bottom of the last placed button plus the bottom margin.
  double contentHeight() const;
  void removeAllButtons();
  // A tap on a button: flips its selection and updates selectArray.
  void toggle(ui::Button& button);
  // The text's width in the button font, within the screen width less the margins.
  double textWidth(const std::string& text) const;
  // An image of the rectangle's size filled with the colour; none for an empty rectangle.
  static ui::ImagePtr image(ui::Color color, const ui::Rect& rect);

 private:
  bool couldClick_ = true;
  double buttonHeight_ = 34;
  double topMargin_ = 10;
  double bottomMargin_ = 15;
  double horizantalMargin_ = 8;
  double verticalMargin_ = 10;
  ui::Font buttonFont_;
  ui::Color buttonBackgroundColorNormal_;
  ui::Color buttonBackgroundColorSelected_;
  ui::Color buttonTitleColorNormal_;
  ui::Color buttonTitleColorSelected_;
  std::vector<std::string> dataArray_;
  std::vector<std::string> selectArray_;
  std::vector<std::shared_ptr<ui::Button>> buttonsArray_;
  // A button never added to the view until the first placement.
  std::shared_ptr<ui::Button> lastItem_;
};
