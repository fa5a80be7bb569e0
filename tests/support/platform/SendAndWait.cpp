/*
 * Turns an asynchronous URL request into a plain return value: the callback stores the result
 * under a lock while the caller runs the main queue until it sees one.
 */
#include "tests/support/platform/SendAndWait.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>

#include "platform/os/MainQueue.h"

os::Value SentAnswer::json() const {
  return os::parseJSON(body).value_or(os::Value());
}

SentAnswer sendAndWait(const os::UrlRequest& request, double seconds) {
  struct Wait {
    std::mutex mutex;
    std::optional<os::UrlResult> result;
  };
  // Owned by the callback too, so an answer that comes after the timeout writes to live memory,
  // not to a frame that has ended.
  auto wait = std::make_shared<Wait>();
  os::UrlSession::shared().start(request, [wait](os::UrlResult result) {
    std::lock_guard<std::mutex> lock(wait->mutex);
    wait->result = std::move(result);
    os::MainQueue::async([] {});  // wakes runUntil
  });
  EXPECT_TRUE(os::MainQueue::runUntil(
      [&] {
        std::lock_guard<std::mutex> lock(wait->mutex);
        return wait->result.has_value();
      },
      seconds))
      << request.method << " " << request.url << " got no answer";
  std::lock_guard<std::mutex> lock(wait->mutex);
  SentAnswer a;
  if (wait->result && wait->result->response) a.status = wait->result->response->statusCode;
  if (wait->result) a.body = wait->result->body;
  return a;
}
