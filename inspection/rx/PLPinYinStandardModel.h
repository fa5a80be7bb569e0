/*
 * Sorts rows by `standard_name`, handing keys and order to PLPinYinMajorModel.
 */
#pragma once
// The alphabetical order of PLPinYinMajorModel, by `standard_name`.
#include <memory>
#include <string>
#include <vector>

#include "inspection/rx/PLPinYinMajorModel.h"

class PLPinYinStandardModel final {
 public:
  PLPinYinStandardModel() = delete;

  static std::string transform(const std::string& text) {
    return PLPinYinMajorModel::transform(text);
  }

  template <typename Row>
  static std::vector<std::shared_ptr<Row>> PinYingData(
      const std::vector<std::shared_ptr<Row>>& rows) {
    // Null rows are dropped, and rows with equal keys keep their incoming order.
    return PLPinYinMajorModel::order(rows,
                                     [](const Row& row) { return row.standard_name.value_or(""); });
  }
};
