#include "platform/os/Completion.h"

#include "platform/os/DebugReport.h"
#include "platform/os/Log.h"

namespace os {

namespace {
DebugReport gDropped;
}  // namespace

void setDroppedCompletionHandler(std::function<void(const SourceLocation& made)> handler) {
  gDropped.setHandler(std::move(handler));
}

void reportDroppedCompletion(const SourceLocation& made) {
  if (gDropped.report(made)) return;
  logError("Completion dropped without being run (made at %s:%u in %s)", made.file_name(),
           static_cast<unsigned>(made.line()), made.function_name());
}

}  // namespace os
