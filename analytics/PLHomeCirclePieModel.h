#pragma once
// One slice of a distribution chart: a category's name, its owner count, its share of the total
// (0 ... 1) and the top of the chart's percentage axis (10, 20, ... 100). Slices are shared: the
// chart that owns them changes them in place and the cell showing one holds the same object.
#include <string>

class PLHomeCirclePieModel final {
 public:
  PLHomeCirclePieModel() = default;
  PLHomeCirclePieModel(std::string pieName, float valueNumber, float valuePercent)
      : pieName(std::move(pieName)), valueNumber(valueNumber), valuePercent(valuePercent) {}

  std::string pieName;
  float valueNumber = 0;
  float valuePercent = 0;
  float maxPercent = 100;
};
