#pragma once
// The movie output of a capture session. A headless host encodes no video: a recording writes an
// os::MovieFile whose length is the clock time between the reported start and the stop, with the
// camera's scene at its start as its one frame. The start is reported `startDelay` seconds after
// it was asked for (the session warming up) and the finished file `finishDelay` seconds after the
// stop (the writer closing it), both on the main queue, so a caller can act in between. A start
// asked for while a recording starts or runs is ignored, as is a stop without one. Main thread
// only.
#include <functional>
#include <optional>
#include <string>

#include "platform/device/Capture.h"

namespace os {

class CaptureMovieFileOutput final : public CaptureOutput {
 public:
  using Started = std::function<void(const std::string& fileURL)>;
  using Finished =
      std::function<void(const std::string& fileURL, const std::optional<std::string>& error)>;

  // Records into the file at `path`; its address ("file://" and the path) is what both reports
  // carry. A start that fails (no active camera connection, or `startFails`) reports only the
  // finish, with an error, and writes nothing.
  void startRecording(const std::string& path, Started started, Finished finished);
  void stopRecording();
  // From the reported start until the stop.
  bool isRecording() const { return state_ == State::Recording; }

  // What the host or a test sets.
  bool startFails = false;
  double startDelay = 0.1;
  double finishDelay = 0.1;

  // How often each was asked for, ignored ones included.
  int startRequests() const { return startRequests_; }
  int stopRequests() const { return stopRequests_; }

 private:
  enum class State { Idle, Starting, Recording };
  void finish(const std::optional<std::string>& error, double length);

  State state_ = State::Idle;
  std::string path_;
  std::optional<Data> frame_;
  double began_ = 0;
  unsigned generation_ = 0;
  Started started_;
  Finished finished_;
  int startRequests_ = 0;
  int stopRequests_ = 0;
};

}  // namespace os
