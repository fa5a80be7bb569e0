#pragma once
// A position tile of the room detail: the position's icon and name over a "查看" button (with the
// number of problems recorded there) and an add button. Built in code under the interface file
// "PLHousePositionCollectionViewCell", which is also its reuse identifier. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

class PLHousePositionCollectionViewCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "PLHousePositionCollectionViewCell";
  PLHousePositionCollectionViewCell();

  ui::Label& positionName() const { return *positionName_; }
  ui::ImageView& positionImageView() const { return *positionImageView_; }
  const std::shared_ptr<ui::Button>& lookInfoButton() const { return lookInfoButton_; }
  const std::shared_ptr<ui::Button>& addButtion() const { return addButtion_; }
  ui::View& shadowView() const { return *shadowView_; }

  // "查看(n)" for a count above 0, else "查看".
  void configPositionProblemNumber(const std::string& number);

  void awakeFromNib() override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Label> positionName_;
  std::shared_ptr<ui::ImageView> positionImageView_;
  std::shared_ptr<ui::Button> lookInfoButton_;
  std::shared_ptr<ui::Button> addButtion_;
};
