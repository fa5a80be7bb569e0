#pragma once
// For now a stand-in for the online-check container: a screen that holds the online-check batch
// lists of its segments once they come. Main thread only.
#include "platform/ui/ViewController.h"

class PLCheckOnlineContainerViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
};
