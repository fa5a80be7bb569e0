#pragma once
// One choice of the problem filter panel: a rounded button whose selected state is the chosen
// look. From the layout file "PLHouseProblemsFiltersViewCell". Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"

class PLHouseProblemsFiltersViewCell : public ui::CollectionViewCell {
 public:
  static constexpr const char* kNib = "PLHouseProblemsFiltersViewCell";
  PLHouseProblemsFiltersViewCell();

  const std::shared_ptr<ui::Button>& fliterButton() const { return fliterButton_; }
  // Title with tail truncation, its insets, and the rounded border.
  void configureButtonText(const std::string& text);
  // Chosen: selected, green border on a faint green; plain: white with a grey border.
  void setChosen(bool chosen);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Button> fliterButton_;
};
