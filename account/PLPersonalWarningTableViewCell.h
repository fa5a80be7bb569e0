#pragma once
// A settings row with a switch: a band at the top, an icon, a title and the switch at the right.
// When a touch on the switch ends (inside or outside it) the cell hands its row and the switch's
// state at that moment to didSelectIndexRowSwitch. Reuse identifier "cellWarning"; no selection
// highlight. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TableViewCell.h"

class PLPersonalWarningTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "cellWarning";
  using SwitchBlock = std::function<void(uint64_t row, bool on)>;

  PLPersonalWarningTableViewCell();

  ui::View& topLineLab() const { return *topLineLab_; }
  ui::ImageView& seetImgView() const { return *seetImgView_; }
  ui::Label& seetWarnRingLab() const { return *seetWarnRingLab_; }
  ui::Switch& seetSwitch() const { return *seetSwitch_; }
  uint64_t indexRow() const { return indexRow_; }
  void setIndexRow(uint64_t row) { indexRow_ = row; }
  void setDidSelectIndexRowSwitch(SwitchBlock block) {
    didSelectIndexRowSwitch_ = std::move(block);
  }
  // The band's height and how far below the row's centre the icon sits.
  void setTopBand(double height, double iconOffset);

  // The switch's action.
  void didSelectCellIndexPath(ui::Switch& sender);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> topLineLab_;
  std::shared_ptr<ui::ImageView> seetImgView_;
  std::shared_ptr<ui::Label> seetWarnRingLab_;
  std::shared_ptr<ui::Switch> seetSwitch_;
  uint64_t indexRow_ = 0;
  SwitchBlock didSelectIndexRowSwitch_;
  double bandHeight_ = 0;
  double iconOffset_ = 0;
};
