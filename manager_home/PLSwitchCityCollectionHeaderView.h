#pragma once
// The section header of the city and company switch: a thin line along the top, the entry's name
// on the left and, on the right, the "全部数据" link with an arrow. Only the link's part reacts to
// taps: its button is invisible and spans from just left of the link to the right edge. The
// switch screen fills the name and gives the button its section's tag and action. Built in code
// only. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLSwitchCityCollectionHeaderView : public ui::CollectionReusableView {
 public:
  PLSwitchCityCollectionHeaderView();
  explicit PLSwitchCityCollectionHeaderView(const ui::Rect& frame);

  ui::Label& cityNameLab() const { return *cityNameLab_; }
  ui::Label& cityInfoLab() const { return *cityInfoLab_; }
  ui::Button& cityInfoButton() const { return *cityInfoButton_; }

 private:
  void build();

  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::Label> cityNameLab_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::Label> cityInfoLab_;
  std::shared_ptr<ui::Button> cityInfoButton_;
};
