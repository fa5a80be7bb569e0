#pragma once
// A fresh sandbox per test, dropped afterwards; restart() simulates a relaunch that keeps files.
#include <gtest/gtest.h>

#include <string>

#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"

class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override { root_ = os::Sandbox::useTemporaryRoot(); }
  void TearDown() override {
    os::resetProcess();
    os::fs::removeItem(root_);
  }
  void restart() { os::resetProcess(); }
  std::string root_;
};
