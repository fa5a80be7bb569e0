#pragma once
// The full-screen maintenance notice: made the window's root while the back-end is being updated,
// it tells when the update runs ("start" and "end" of the back-end's answer). It has no actions
// of its own and stays until the process ends or a session notification replaces the root.
// Registered in the class registry as "PLSystemMaintenanceViewController". Main thread only.
#include <memory>

#include "foundation/session/PLViewController.h"
#include "platform/os/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "ui/base/PLRootViewController.h"

class PLSystemMaintenanceViewController : public PLRootViewController,
                                          public PLSystemMaintenanceScreen {
 public:
  PLSystemMaintenanceViewController();
  ~PLSystemMaintenanceViewController() override;

  // Keeps a copy of the maintenance answer's "result" (null when none).
  void setTimeDictionary(const os::Value& dictionary) override { timeDictionary_ = dictionary; }
  const os::Value& timeDictionary() const { return timeDictionary_; }
  ui::Label& contentLabel() const { return *contentLabel_; }

  void viewDidLoad() override;

 private:
  os::Value timeDictionary_;
  std::shared_ptr<ui::Label> contentLabel_;
};
