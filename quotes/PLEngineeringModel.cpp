/*
 * Converts a classification tree to the JSON text a quote stores and back, skipping null nodes and
 * giving an empty tree for unparsable text.
 */
#include "quotes/PLEngineeringModel.h"

std::string PLEngineeringModel::offerDetailJson(const Tree& tree) {
  os::Value array = os::Value::array();
  for (const auto& node : tree)
    if (node) array.push_back(node->toDictionary());
  return os::toJSON(array);
}

PLEngineeringModel::Tree PLEngineeringModel::treeFromOfferDetailJson(const std::string& text) {
  const auto value = os::parseJSON(text);
  if (!value) return {};
  return fromArray(*value);
}
