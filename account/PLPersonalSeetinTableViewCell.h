#pragma once
// The plain row of the personal-centre lists: an icon, a title, an optional grey text at the right
// and a "New" badge left of that text. Reuse identifier "cellShow"; no selection highlight. Main
// thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/TableViewCell.h"

class PLPersonalSeetinTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "cellShow";

  PLPersonalSeetinTableViewCell();

  ui::ImageView& seetingImg() const { return *seetingImg_; }
  ui::Label& seetingLab() const { return *seetingLab_; }
  ui::Label& seetingInfoLab() const { return *seetingInfoLab_; }
  // The badge: 30 by 16 points, holding the text "New".
  ui::Label& isShowNew() const { return *isShowNew_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::ImageView> seetingImg_;
  std::shared_ptr<ui::Label> seetingLab_;
  std::shared_ptr<ui::Label> seetingInfoLab_;
  std::shared_ptr<ui::Label> isShowNew_;
  std::shared_ptr<ui::GradientLayer> badgeGradient_;
};
