/*
 * Drives a recording from Idle through Starting to Recording and back, with both reports sent by
 * main-queue timers. startRecording takes the picture at once and queues the start report; finish
 * is the one way out of Starting and Recording, writes the movie and queues the end report. A
 * generation number ties a queued start to the recording that queued it.
 */
#include "platform/device/CaptureMovieFileOutput.h"

#include "platform/device/MovieFile.h"
#include "platform/os/Clock.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"

namespace os {

void CaptureMovieFileOutput::startRecording(const std::string& path, Started started,
                                            Finished finished) {
  OS_ASSERT_MAIN_THREAD();
  ++startRequests_;
  // An ignored start drops both its callbacks: neither is ever called.
  if (state_ != State::Idle) return;
  const std::string url = "file://" + path;
  auto connection = connectionWithMediaTypeVideo();
  if (startFails || !connection || !connection->isActive()) {
    // The failure report carries its own copies instead of the object, so it arrives even if the
    // output is gone by then. The state stays Idle, so another start may follow at once.
    MainQueue::after(startDelay, [finished = std::move(finished), url] {
      if (finished) finished(url, std::string("Cannot Record"));
    });
    return;
  }
  state_ = State::Starting;
  path_ = path;
  frame_ = shoot();
  started_ = std::move(started);
  finished_ = std::move(finished);
  const unsigned generation = ++generation_;
  std::weak_ptr<CaptureMovieFileOutput> weak = weakSelf<CaptureMovieFileOutput>();
  MainQueue::after(startDelay, [weak, generation, url] {
    auto self = weak.lock();
    // The state alone can't tell a restart within the delay: start gives generation 1, stop 2, a
    // second start 3. The first timer still holds 1 and does nothing, though the state is Starting
    // again.
    if (!self || self->generation_ != generation || self->state_ != State::Starting) return;
    self->state_ = State::Recording;
    self->began_ = Clock::now();
    if (self->started_) self->started_(url);
  });
}

void CaptureMovieFileOutput::stopRecording() {
  OS_ASSERT_MAIN_THREAD();
  ++stopRequests_;
  if (state_ == State::Idle) return;
  if (state_ == State::Starting) {
    finish(std::string("Recording stopped before it began"), 0);
    return;
  }
  finish(std::nullopt, Clock::now() - began_);
}

void CaptureMovieFileOutput::finish(const std::optional<std::string>& error, double length) {
  state_ = State::Idle;
  ++generation_;
  // Taken out of the member now because the report runs later: a new recording may begin before
  // then and store its own callback.
  auto finished = std::move(finished_);
  finished_ = nullptr;
  started_ = nullptr;
  const std::string path = path_;
  const std::string url = "file://" + path;
  std::optional<std::string> outcome = error;
  // A stop before the start was reported comes in with an error, so no file is written for it.
  if (!outcome) {
    MovieFile movie;
    movie.duration = length;
    if (frame_) movie.frames.push_back({0, *frame_});
    if (!movie.writeToFile(path)) outcome = std::string("The movie could not be written.");
  }
  frame_.reset();
  if (outcome) os::logWarning("capture: recording ended: %s", outcome->c_str());
  MainQueue::after(finishDelay, [finished = std::move(finished), url, outcome] {
    if (finished) finished(url, outcome);
  });
}

}  // namespace os
