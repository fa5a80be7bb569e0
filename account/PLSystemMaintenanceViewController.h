#pragma once
// The full-screen maintenance notice. For now a minimal screen that shows the maintenance window
// from the "start" and "end" members of its time dictionary; the finished notice comes with the
// account screens. Registered in the class registry as "PLSystemMaintenanceViewController".
// Main thread only.
#include "foundation/session/PLViewController.h"
#include "platform/os/Value.h"
#include "platform/ui/ViewController.h"

class PLSystemMaintenanceViewController : public ui::ViewController,
                                          public PLSystemMaintenanceScreen {
 public:
  // Keeps a copy of the dictionary the maintenance notification carried (null when none).
  void setTimeDictionary(const os::Value& dictionary) override { timeDictionary_ = dictionary; }
  const os::Value& timeDictionary() const { return timeDictionary_; }
  void viewDidLoad() override;

 private:
  os::Value timeDictionary_;
};
