#pragma once
// What the two state filter cells of the building pages share: the building name, the unit switch
// with its arrow, and one white column per room state (tags from 10), each with its button drawn
// as a short bar under the state's title (the title is the button's, above it) and answering
// touches on the whole column. The chosen column's bar takes its state colour and the title that
// colour; the others have white bars and grey titles. Built in code, 96 points high. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableViewCell.h"

class PLRoomStateFilterCell : public ui::TableViewCell {
 public:
  using UnitSelectBlock = std::function<void(bool selectState)>;
  using StateBlock = std::function<void(int64_t tag)>;
  static constexpr double kHeight = 96;

  bool selectState() const { return selectState_; }
  void setSelectState(bool state) { selectState_ = state; }
  const std::vector<std::shared_ptr<ui::View>>& stateView() const { return stateView_; }
  const std::vector<std::shared_ptr<ui::Label>>& stateLabel() const { return stateLabel_; }
  const std::vector<std::shared_ptr<ui::Button>>& btnArray() const { return btnArray_; }
  ui::Label& propertyLabel() const { return *propertyLabel_; }
  ui::Label& unitLabel() const { return *unitLabel_; }
  ui::ImageView& arrowImgView() const { return *arrowImgView_; }
  ui::Button& unitButton() const { return *unitButton_; }
  int64_t lastTag() const { return lastTag_; }
  const UnitSelectBlock& unitSelectBlock() const { return unitSelectBlock_; }
  void setUnitSelectBlock(UnitSelectBlock block) { unitSelectBlock_ = std::move(block); }
  const StateBlock& block() const { return block_; }

  // Keeps the block, then shows the titles.
  void setLabelTextWithArray(const std::vector<std::string>& titles, StateBlock block);
  // Column i gets title i; columns beyond the list are left empty.
  void setStateLabelTextWithTextArray(const std::vector<std::string>& titles);
  // The arrow shows only with more than one unit, and the switch takes touches only then. State
  // YES (list closed): the closed arrow, and a non-empty text replaces the unit text; NO: the
  // open arrow. The switch reads selected while the list is open.
  void configUnitComponentWithState(bool state, const std::optional<std::string>& unitText,
                                    std::size_t unitCount);

  // A tap on another state than the chosen one: the block, then the new colours.
  void btnClick(ui::Button& button);
  // The block with the state before the tap, then the state flips.
  void unitButtonClick(ui::Button& button);
  void dealUIChangeWithSelectTag(int64_t tag);

  void layoutSubviews() override;

 protected:
  explicit PLRoomStateFilterCell(std::size_t stateCount);
  // The colours of the chosen state for a column's button and title; nullopt leaves it as it is.
  virtual std::optional<std::string> selectedBackgroundColor(int64_t tag) const = 0;
  virtual std::optional<std::string> selectedTextColor(int64_t tag) const = 0;
  // Width of one state column.
  virtual double columnWidth() const = 0;
  // The y of a column's title; the mark lies under it.
  virtual double titleTop() const;
  // Lays out a column's icon, when the cell has icons.
  virtual void layoutColumn(std::size_t index, ui::View& column);
  void setLastTag(int64_t tag) { lastTag_ = tag; }

 private:
  bool selectState_ = false;
  std::shared_ptr<ui::ScrollView> stateStrip_;
  std::vector<std::shared_ptr<ui::View>> stateView_;
  std::vector<std::shared_ptr<ui::Label>> stateLabel_;
  std::vector<std::shared_ptr<ui::Button>> btnArray_;
  std::shared_ptr<ui::Label> propertyLabel_;
  std::shared_ptr<ui::Label> unitLabel_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::Button> unitButton_;
  UnitSelectBlock unitSelectBlock_;
  int64_t lastTag_ = 0;
  StateBlock block_;
};
