#pragma once
// The project selection of the owner dashboards: a white screen with the step column of the
// scope levels along its left edge, 93 wide. Group and area users (a permission text of exactly
// "AP03" or "AP04") get three steps, "公司", the project and "分期"; every other user, and no user,
// the project and "分期". The first step is selected. The screen asks for nothing and hands no
// choice back: a tap on a step changes nothing. No screen of the application opens it; it is
// created by name ("PLHomePocketZSelectProjectViewController"), as from an archive. Main thread
// only.
#include <memory>

#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLFloorButoonView.h"

class PLHomePocketZSelectProjectViewController : public PLRootBackViewController {
 public:
  PLHomePocketZSelectProjectViewController();
  ~PLHomePocketZSelectProjectViewController() override;

  // Null until the view has loaded.
  const std::shared_ptr<PLFloorButoonView>& leftView() const { return leftView_; }

  void viewDidLoad() override;
  // Builds the step column for the signed-in user's role and keeps it in leftView.
  void setupLeftView();

 private:
  std::shared_ptr<PLFloorButoonView> leftView_;
};
