#pragma once
// A titled row with two exclusive options, each a mark and a short text; transparent covers over
// the options take the taps. The owner sets the three texts and the value (1 left, 0 right, any
// other none); a tap chooses the covered option and hands its text to the block, also when it was
// already chosen. Main thread only.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUpdateCIFSwitcherLikedTableViewCell : public ui::TableViewCell {
 public:
  using SwitcherBlock = std::function<void(const std::string& text)>;

  explicit PLUpdateCIFSwitcherLikedTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      std::string reuseIdentifier = "");
  ~PLUpdateCIFSwitcherLikedTableViewCell() override;

  long switcherValue() const { return switcherValue_; }
  // Re-marks the options at once.
  virtual void setSwitcherValue(long value);
  const SwitcherBlock& CIFSwitcherLikedBlock() const { return block_; }
  virtual void setCIFSwitcherLikedBlock(SwitcherBlock block) { block_ = std::move(block); }

  ui::Label& leftTitleLabel() const { return *leftTitleLabel_; }
  ui::Label& switcherLeftLabel() const { return *switcherLeftLabel_; }
  ui::Label& switcherRightLabel() const { return *switcherRightLabel_; }
  // Element 0 belongs to the left option (tag 1), element 1 to the right one (tag 0).
  const std::array<std::shared_ptr<ui::Button>, 2>& signButtons() const { return signButtons_; }
  const std::array<std::shared_ptr<ui::Button>, 2>& clikeCoverButtons() const {
    return clikeCoverButtons_;
  }

  // Fixed by the option labels, which span the row.
  double heightForWidth(double width) override;

 protected:
  virtual void setupUI();
  virtual void changeValueWithSender(ui::Button& sender);
  virtual void updateSignButtons();

 private:
  long switcherValue_ = 2;
  SwitcherBlock block_;
  std::shared_ptr<ui::Label> leftTitleLabel_;
  std::shared_ptr<ui::Label> switcherLeftLabel_;
  std::shared_ptr<ui::Label> switcherRightLabel_;
  std::array<std::shared_ptr<ui::Button>, 2> signButtons_;
  std::array<std::shared_ptr<ui::Button>, 2> clikeCoverButtons_;
};
