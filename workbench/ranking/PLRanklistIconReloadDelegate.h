#pragma once
// Told when a head image the ranking service loaded is in its cache. Main thread.
#include "platform/ui/Image.h"
#include "platform/ui/IndexPath.h"

class PLRanklistIconReloadDelegate {
 public:
  virtual ~PLRanklistIconReloadDelegate() = default;
  virtual void rankListReloadIconImageWithIndexPath(const ui::IndexPath& indexPath,
                                                    const ui::ImagePtr& image) {
    (void)indexPath, (void)image;
  }
};
