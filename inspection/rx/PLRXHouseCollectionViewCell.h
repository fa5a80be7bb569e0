#pragma once
// One room of the second-line room grid: the house number over the kind of space, and a corner
// mark in the colour of the room's check state. Built in code; reuse identifier
// "PLRXHouseCollectionViewCell". Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"

class PLRXHouseCollectionViewCell final : public ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "PLRXHouseCollectionViewCell";

  PLRXHouseCollectionViewCell();

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& detailLabel() const { return *detailLabel_; }
  ui::ImageView& cornerImageView() const { return *cornerImageView_; }

  // Fills the labels and the mark ("1", "2", "3"; any other state shows none).
  void configWithRoom(const PLRXCkaBatchRoom& room);
  // The corner mark's image name of a check state; empty for none.
  static const char* cornerImageName(const std::optional<std::string>& checkStatus);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> detailLabel_;
  std::shared_ptr<ui::ImageView> cornerImageView_;
};
