#include "platform/ui/Transaction.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace ui {

namespace {

struct TransactionState {
  std::vector<double> open;
  std::vector<double> committed;
};

TransactionState& state() {
  return os::Singleton<TransactionState>::get();
}

constexpr double kDefaultDuration = 0.25;

}  // namespace

void Transaction::begin() {
  OS_ASSERT_MAIN_THREAD();
  state().open.push_back(kDefaultDuration);
}

void Transaction::setAnimationDuration(double seconds) {
  OS_ASSERT_MAIN_THREAD();
  if (!state().open.empty()) state().open.back() = seconds;
}

void Transaction::commit() {
  OS_ASSERT_MAIN_THREAD();
  auto& s = state();
  if (s.open.empty()) return;
  s.committed.push_back(s.open.back());
  s.open.pop_back();
}

const std::vector<double>& Transaction::committedDurations() {
  return state().committed;
}

}  // namespace ui
