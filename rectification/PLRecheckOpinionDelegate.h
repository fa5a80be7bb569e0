#pragma once
// Receives what the user entered on the recheck result entry: the photos picked, the remark and
// the decision (0 not passed, 1 passed). Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"

class PLRecheckOpinionDelegate {
 public:
  virtual ~PLRecheckOpinionDelegate() = default;
  virtual void recheckOpinionHaveClickWithImagesArray(const std::vector<ui::ImagePtr>& images,
                                                      const std::optional<std::string>& remark,
                                                      std::uint64_t type) = 0;
};
