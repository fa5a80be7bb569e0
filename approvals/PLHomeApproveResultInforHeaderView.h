#pragma once
// The head of a settlement quote's approval trail: seven rows of caption and value (task number,
// estate, property, responsible unit, cause of the cost, settlement period, approval state) over
// a grey band. The value labels carry the tags 1 to 7, by which the screen fills them; they read
// "--" until it does. Built in code only. Main thread only.
#include <memory>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLHomeApproveResultInforHeaderView : public ui::View {
 public:
  static constexpr long kFirstValueTag = 1;
  static constexpr long kLastValueTag = 7;
  static constexpr const char* kPendingValue = "--";

  explicit PLHomeApproveResultInforHeaderView(const ui::Rect& frame);
  ~PLHomeApproveResultInforHeaderView() override;

  // The value label of a tag from 1 to 7; nullptr for any other tag.
  ui::Label* valueLabel(long tag) const;

 private:
  std::vector<std::shared_ptr<ui::Label>> values_;
};
