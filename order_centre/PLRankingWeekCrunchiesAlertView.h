#pragma once
// The weekly champion greeting: for now a white card with its greeting text, which the ranking
// writes into alertTitleLab. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class PLRankingWeekCrunchiesAlertView : public ui::View {
 public:
  explicit PLRankingWeekCrunchiesAlertView(const ui::Rect& frame);
  ui::Label& alertTitleLab() const { return *alertTitleLab_; }

 private:
  std::shared_ptr<ui::Label> alertTitleLab_;
};
