#pragma once
// The data source of a one-section strip of tag chips: one chip per text of a list that its owner
// keeps, dequeued under the owner's identifier and coloured by the owner's rule (green by
// default). Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/CollectionView.h"

class PLTagChipSource final : public ui::CollectionViewDataSource,
                              public ui::CollectionViewDelegate {
 public:
  using Colour = std::function<ui::Color(const std::string& tag)>;

  // `tags` must outlive the source (the owner holds both).
  PLTagChipSource(const std::vector<std::string>& tags, std::string identifier,
                  Colour colour = nullptr);

  int64_t numberOfItemsInSection(ui::CollectionView& collectionView, int64_t section) override;
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;

 private:
  const std::vector<std::string>& tags_;
  std::string identifier_;
  Colour colour_;
};
