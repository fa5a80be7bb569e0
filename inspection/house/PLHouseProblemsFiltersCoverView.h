#pragma once
// The problem filter panel: a dimmed full-screen cover with a 300-point side view sliding in
// from the right, holding the choices and a reset and a confirm button. Closing without
// confirming returns the choices to the confirmed ones. Added once on top of the window and kept
// there, hidden, between uses. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseProblemsFiltersView.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "storage/db/house/PLQueryInfoControl.h"

class PLHouseProblemsFiltersCoverView : public ui::View {
 public:
  static constexpr double kSideWidth = 300;
  static constexpr double kBarHeight = 56;

  std::shared_ptr<PLQueryInfoControl> knowledgeControl;

  // Builds the views over the screen's bounds; once, after knowledgeControl is set.
  void layoutAllSubviews();

  void setTouchFlitersResult(PLHouseProblemsFiltersView::ResultBlock block);
  void setStatusArray(std::vector<std::string> statuses);
  void setPositionArray(PLHouseProblemsFiltersView::Positions positions);
  // Also lists the parts of a single given position.
  void setPosPositionArray(PLHouseProblemsFiltersView::PosProductions parts);

  void leftToScreenAnimation();
  void dismissContactView();
  void touchAction();
  void touchReset();

  ui::View& bgView() const { return *bgView_; }
  ui::View& oneView() const { return *oneView_; }
  const std::shared_ptr<PLHouseProblemsFiltersView>& problemsFiltersView() const {
    return problemsFiltersView_;
  }
  ui::Button& resetButton() const { return *resetButton_; }
  ui::Button& confirmButton() const { return *confirmButton_; }

 private:
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::View> oneView_;
  std::shared_ptr<PLHouseProblemsFiltersView> problemsFiltersView_;
  std::shared_ptr<ui::Button> resetButton_;
  std::shared_ptr<ui::Button> confirmButton_;
};
