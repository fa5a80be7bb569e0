/*
 * Keeps a stack of open transactions and a record of the committed ones, both in one process-wide
 * state object. Opening pushes an entry, the setters change only the topmost one, and committing
 * pops it into the record. No layer is touched here.
 */
#include "platform/ui/Transaction.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace ui {

namespace {

struct OpenTransaction {
  double duration;
  bool disableActions = false;
};

// The two committed lists grow together, so the same index in both means the same transaction.
struct TransactionState {
  std::vector<OpenTransaction> open;
  std::vector<double> committed;
  std::vector<bool> committedDisableActions;
};

TransactionState& state() {
  return os::Singleton<TransactionState>::get();
}

constexpr double kDefaultDuration = 0.25;

}  // namespace

void Transaction::begin() {
  OS_ASSERT_MAIN_THREAD();
  state().open.push_back({kDefaultDuration});
}

void Transaction::setAnimationDuration(double seconds) {
  OS_ASSERT_MAIN_THREAD();
  if (!state().open.empty()) state().open.back().duration = seconds;
}

void Transaction::setDisableActions(bool disable) {
  OS_ASSERT_MAIN_THREAD();
  if (!state().open.empty()) state().open.back().disableActions = disable;
}

bool Transaction::disableActions() {
  return !state().open.empty() && state().open.back().disableActions;
}

// Nested transactions are recorded innermost first: begin, begin, set 0.5, commit, commit leaves
// 0.5, 0.25. A commit with nothing open records nothing.
void Transaction::commit() {
  OS_ASSERT_MAIN_THREAD();
  auto& s = state();
  if (s.open.empty()) return;
  s.committed.push_back(s.open.back().duration);
  s.committedDisableActions.push_back(s.open.back().disableActions);
  s.open.pop_back();
}

const std::vector<double>& Transaction::committedDurations() {
  return state().committed;
}

const std::vector<bool>& Transaction::committedDisableActions() {
  return state().committedDisableActions;
}

}  // namespace ui
