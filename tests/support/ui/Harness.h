#pragma once
// Drives the system's screens as a person would (ScreenHarness) with what every screen test needs
// besides: the fake back-end as the shared HTTP client's API root, and the process-wide toast and
// loading indicator on the harness's window. Toasts of every layer show there from the harness's
// start.
#include <string>

#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/ScreenHarness.h"

class Harness : public ScreenHarness {
 public:
  Harness();
  ~Harness() override;

  // The back-end the shared HTTP client talks to (connect it again after a simulated restart:
  // connectBackend(backend), tests/support/foundation/Session.h).
  FakeBackend backend;

  // The process-wide toast, read after running the main queue: its text while it is on screen,
  // "" when none is.
  std::string toast();
  bool toastVisible();
};
