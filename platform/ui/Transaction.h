#pragma once
// Implicit-animation transactions of layer changes. Changes take effect at once, as every
// animation of the stand-in does; the animation duration of each committed transaction is
// recorded for tests. Main thread only; reset with the process.
#include <vector>

namespace ui {

class Transaction final {
 public:
  static void begin();
  static void setAnimationDuration(double seconds);
  static void commit();
  // The duration of each transaction committed, in order (0.25 where none was set).
  static const std::vector<double>& committedDurations();
};

}  // namespace ui
