#pragma once
// Implicit-animation transactions of layer changes. Changes take effect at once, as every
// animation of the stand-in does; the animation duration and the disable-actions flag of each
// committed transaction are recorded for tests. Main thread only; reset with the process.
#include <vector>

namespace ui {

class Transaction final {
 public:
  static void begin();
  static void setAnimationDuration(double seconds);
  // Whether the innermost open transaction runs its layer changes without implicit animations
  // (false outside any transaction).
  static void setDisableActions(bool disable);
  static bool disableActions();
  static void commit();
  // The duration of each transaction committed, in order (0.25 where none was set).
  static const std::vector<double>& committedDurations();
  // The disable-actions flag of each transaction committed, in order.
  static const std::vector<bool>& committedDisableActions();
};

}  // namespace ui
