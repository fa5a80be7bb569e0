#include "app/host/DemoIds.h"

#include <cerrno>
#include <cstdlib>

#include "platform/os/FileSystem.h"

DemoIds::DemoIds(std::string file, std::int64_t first) : file_(std::move(file)), last_(first - 1) {
  if (file_.empty()) return;
  const auto text = os::fs::readFile(file_);
  if (!text) return;
  errno = 0;
  char* end = nullptr;
  const long long kept = std::strtoll(text->c_str(), &end, 10);
  if (errno == 0 && end != text->c_str() && kept > last_) last_ = kept;
}

std::int64_t DemoIds::next() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++last_;
  // Kept before the id goes out: a run stopped right after it still goes on after this id.
  if (!file_.empty()) os::fs::writeFileAtomically(file_, std::to_string(last_) + "\n");
  return last_;
}
