#pragma once
// The top level of a quote's classification tree: an engineering classification and its
// sub-classifications. A quote stores its tree as compact JSON text (offerDetailJson).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "quotes/PLSubEngineeringModel.h"

class PLEngineeringModel final : public PLModel<PLEngineeringModel> {
 public:
  using Tree = std::vector<std::shared_ptr<PLEngineeringModel>>;

  // How many sub-classifications are selected; kept by the classification chooser.
  std::int64_t numSelect = 0;
  std::optional<std::string> title;
  // The name sent in queries and carried by line items.
  std::optional<std::string> key;
  std::vector<std::shared_ptr<PLSubEngineeringModel>> children;

  static Fields fields() {
    return {PL_FIELD(numSelect), PL_FIELD(title), PL_FIELD(key), PL_FIELD(children)};
  }

  // The tree as a quote stores it: a compact JSON array.
  static std::string offerDetailJson(const Tree& tree);
  // The tree of a stored quote; empty when the text is not a JSON array.
  static Tree treeFromOfferDetailJson(const std::string& text);
};
