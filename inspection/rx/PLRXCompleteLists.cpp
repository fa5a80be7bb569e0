/*
 * Checks on the caller's thread which of the control's two lists are empty, then queries and sorts
 * only those in one background block. The results travel by move into a main-queue block, which
 * stores them and then calls `done`.
 */
#include "inspection/rx/PLRXCompleteLists.h"

#include <algorithm>
#include <string>
#include <utility>

#include "inspection/rx/PLPinYinItemModel.h"
#include "inspection/rx/PLPinYinMajorModel.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"

namespace {

template <typename Order, typename Name>
PLRXBatchControl::MajorItems rxCompleteOrdered(const PLRXBatchControl::MajorItems& rows,
                                               Name name) {
  auto sorted = Order::PinYingData(rows);
  // The sort must be stable: names of equal length keep the pinyin order made above. Lengths 4, 2,
  // 2 become 2, 2, 4, with the two short names in their earlier order.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
    return os::utf16Length(name(*a)) < os::utf16Length(name(*b));
  });
  return sorted;
}

}  // namespace

void PLRXCompleteLists::fill(const std::shared_ptr<PLRXBatchControl>& control,
                             std::function<void()> done) {
  if (!control) return;
  const bool needMajors = control->completeMajor().empty();
  const bool needItems = control->completeItem().empty();
  if (!needMajors && !needItems) return;
  os::DispatchQueue::global()->async([control, needMajors, needItems, done = std::move(done)] {
    PLRXBatchControl::MajorItems majors, items;
    // The callbacks fill these locals by reference, so each query has to deliver its rows before
    // it returns.
    if (needMajors)
      control->queryCompleteMajorAndItemBytype("major_name", [&](const auto& rows) {
        majors = rxCompleteOrdered<PLPinYinMajorModel>(
            rows, [](const PLRXCkaAllMajorItem& row) { return row.major_name.value_or(""); });
      });
    if (needItems)
      control->queryCompleteItemBytype("item_name", [&](const auto& rows) {
        items = rxCompleteOrdered<PLPinYinItemModel>(
            rows, [](const PLRXCkaAllMajorItem& row) { return row.item_name.value_or(""); });
      });
    os::MainQueue::async(
        [control, done, majors = std::move(majors), items = std::move(items)]() mutable {
          // Checked again because another fill may have stored a list in the meantime. An empty
          // result is not stored, so a later call queries again.
          if (control->completeMajor().empty() && !majors.empty())
            control->setCompleteMajor(std::move(majors));
          if (control->completeItem().empty() && !items.empty())
            control->setCompleteItem(std::move(items));
          if (done) done();
        });
  });
}
