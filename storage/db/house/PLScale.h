#pragma once
// Image points per stored floor-plan unit, across and down.
struct PLScale {
  double horizontal = 0;
  double vertical = 0;
  bool operator==(const PLScale&) const = default;
};
