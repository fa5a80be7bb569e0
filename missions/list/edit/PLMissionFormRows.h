#pragma once
// Steps the mission forms share: their tappable rows tagged by position, and text inputs whose
// growth scrolls the form along. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/text/PLTextView.h"

namespace PLMissionFormRows {

// Tags each row with its index and makes a tap on it call `tapped` with the tag, replacing the
// tap handling of an earlier call.
void wireTaps(const std::vector<std::shared_ptr<ui::View>>& rows,
              const std::function<void(long tag)>& tapped);

// An input now needs `height`: the form's content moves down by the growth over `constraint`
// (not animated) and the constraint takes the height.
void grow(ui::ScrollView& form, double& constraint, double height);

// A delegate for the form's inputs that passes height changes and ends of editing to the form
// while it lives.
template <typename Form>
std::shared_ptr<PLTextViewDelegate> inputDelegate(std::weak_ptr<Form> weak) {
  auto delegate = std::make_shared<PLTextViewDelegate>();
  delegate->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto form = weak.lock()) form->plTextViewHeightChanged(height, tag);
  };
  delegate->plTextViewResignFirstResponderWithTag = [weak](long tag) {
    if (auto form = weak.lock()) form->plTextViewResignFirstResponderWithTag(tag);
  };
  return delegate;
}

}  // namespace PLMissionFormRows
