#pragma once
// A position chip of the position chooser: a rounded label that turns main green when chosen.
// Created by its grid only. Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PositionCell : public ui::CollectionViewCell {
 public:
  explicit PositionCell(const ui::Rect& frame = ui::Rect());

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

  void setSelected(bool selected) override;

 private:
  std::shared_ptr<ui::Label> titleLabel_ = std::make_shared<ui::Label>();
};
