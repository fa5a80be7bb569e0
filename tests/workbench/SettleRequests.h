#pragma once
// Waits, in a screen test, until `count` requests of the path reached the fake back-end and every
// answer has been handled (those the back-end holds back excepted), then lets half a second pass
// so that a screen an answer opened is in place.
#include <gtest/gtest.h>

#include <string>

#include "platform/os/MainQueue.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"

inline void settleRequests(Harness& h, const std::string& path, size_t count) {
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return h.backend.requests(path).size() >= count; }))
      << path;
  ASSERT_TRUE(waitUntilQuiet(h.backend));
  h.advance(0.5);
}
