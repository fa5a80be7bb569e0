#pragma once
// A group of agreement items under a sub-classification of a quote's classification tree.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "quotes/PLSubClassifyModel.h"

class PLProjectClassifyModel final : public PLModel<PLProjectClassifyModel> {
 public:
  std::optional<std::string> key;
  std::optional<std::string> title;
  std::vector<std::shared_ptr<PLSubClassifyModel>> children;
  // Every item of the group is ticked.
  bool selected = false;
  // Shown expanded.
  bool expend = false;

  static Fields fields() {
    return {PL_FIELD(key), PL_FIELD(title), PL_FIELD(children), PL_FIELD(selected),
            PL_FIELD(expend)};
  }
};
