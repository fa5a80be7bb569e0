#pragma once
// The landscape flag of the application's window, which the base screens clear so the window
// answers portrait. The application delegate owns the flag and installs itself here; the base
// layer cannot reach the shell. With none installed, setting the flag does nothing. Main thread.
#include <memory>

class PLStatusBarLandscapeHolder {
 public:
  virtual ~PLStatusBarLandscapeHolder() = default;
  virtual void setIsStatusBarLandscape(bool landscape) = 0;
};

// Held weakly; dropped by a process reset.
void PLInstallStatusBarLandscapeHolder(std::weak_ptr<PLStatusBarLandscapeHolder> holder);
void PLSetIsStatusBarLandscape(bool landscape);
