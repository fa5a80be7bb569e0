#include "platform/os/Completion.h"

#include <mutex>

#include "platform/os/Log.h"

namespace os {

namespace {
std::mutex gHandlerMutex;
std::function<void(const SourceLocation&)> gHandler;
}  // namespace

void setDroppedCompletionHandler(std::function<void(const SourceLocation& made)> handler) {
  std::lock_guard lock(gHandlerMutex);
  gHandler = std::move(handler);
}

void reportDroppedCompletion(const SourceLocation& made) {
  std::function<void(const SourceLocation&)> handler;
  {
    std::lock_guard lock(gHandlerMutex);
    handler = gHandler;
  }
  if (handler) {
    handler(made);
    return;
  }
  logError("Completion dropped without being run (made at %s:%u in %s)", made.file_name(),
           static_cast<unsigned>(made.line()), made.function_name());
}

}  // namespace os
