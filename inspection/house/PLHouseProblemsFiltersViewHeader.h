#pragma once
// The title of a group of the problem filter panel. From the layout file
// "PLHouseProblemsFiltersViewHeader". Main thread only.
#include <memory>

#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"

class PLHouseProblemsFiltersViewHeader : public ui::CollectionReusableView {
 public:
  static constexpr const char* kNib = "PLHouseProblemsFiltersViewHeader";
  PLHouseProblemsFiltersViewHeader();
  ui::Label& nameLab() const { return *nameLab_; }
  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> nameLab_;
};
