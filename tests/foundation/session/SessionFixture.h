#pragma once
// A fresh sandbox per test (TestFixture), dropped afterwards; restart() simulates a relaunch that
// keeps files.
#include <string>

#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/TestFixture.h"

class SessionFixture : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
  }
  std::string root_;
};
