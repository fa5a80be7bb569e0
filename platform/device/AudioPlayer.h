#pragma once
// Audio playback: the shared audio session and a queue player of clips (player items). A headless
// host decodes nothing: an item stays "unknown" until the host's media stack, or a test, reports
// it ready with its length or failed. Playing time is virtual: while the player plays (rate 1)
// a ready item's time advances with os::Clock; at its end the item stays there (the player does
// not move on) and kPlayerItemDidPlayToEndTimeNotification is posted with the item as sender.
// Periodic time observers run every interval of clock time while the player plays, on the main
// thread. Main thread only; reset with the process.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/Object.h"
#include "platform/os/Timer.h"

namespace os {

inline constexpr const char* kPlayerItemDidPlayToEndTimeNotification =
    "AVPlayerItemDidPlayToEndTimeNotification";
inline constexpr const char* kAudioSessionCategoryPlayback = "AVAudioSessionCategoryPlayback";

class AudioSession final {
 public:
  static AudioSession& sharedInstance();

  // Each answers whether it worked; on failure `error` (when given) receives the reason.
  bool setCategory(const std::string& category, std::string* error = nullptr);
  bool setActive(bool active, std::string* error = nullptr);
  const std::string& category() const { return category_; }
  bool isActive() const { return active_; }
  // Makes the following calls fail with this reason (nullopt: they work again).
  void setFailure(std::optional<std::string> reason) { failure_ = std::move(reason); }

 private:
  std::string category_ = "AVAudioSessionCategorySoloAmbient";
  bool active_ = false;
  std::optional<std::string> failure_;
};

class QueuePlayer;

enum class PlayerItemStatus { Unknown = 0, ReadyToPlay = 1, Failed = 2 };

class PlayerItem final : public Object {
 public:
  using StatusObserver = std::function<void(PlayerItemStatus now, PlayerItemStatus old)>;

  explicit PlayerItem(std::string url) : url_(std::move(url)) {}
  const std::string& url() const { return url_; }
  PlayerItemStatus status() const { return status_; }
  // Seconds; not a number until the item is ready.
  double duration() const { return duration_; }

  std::uint64_t addStatusObserver(StatusObserver observer);
  void removeStatusObserver(std::uint64_t id);
  size_t statusObserverCount() const { return observers_.size(); }

  // What loading reports (the host's media stack or a test).
  void makeReady(double duration);
  void fail();

 private:
  friend class QueuePlayer;
  void setStatus(PlayerItemStatus status);

  std::string url_;
  PlayerItemStatus status_ = PlayerItemStatus::Unknown;
  double duration_ = std::numeric_limits<double>::quiet_NaN();
  double position_ = 0;  // seconds into the clip
  QueuePlayer* player_ = nullptr;
  std::map<std::uint64_t, StatusObserver> observers_;
  std::uint64_t nextObserver_ = 1;
};

class QueuePlayer final : public Object {
 public:
  using TimeObserver = std::function<void(double seconds)>;

  QueuePlayer() = default;
  ~QueuePlayer() override;
  // A player of the movie file at the path or "file://" address (os::MovieFile): its item is
  // ready at once with the movie's length, or failed when the file holds no movie.
  static std::shared_ptr<QueuePlayer> playerWithMovieFile(const std::string& pathOrFileURL);

  double volume() const { return volume_; }
  void setVolume(double volume) { volume_ = volume; }
  std::shared_ptr<PlayerItem> currentItem() const { return item_; }
  void replaceCurrentItem(std::shared_ptr<PlayerItem> item);

  void play();
  void pause();
  double rate() const { return rate_; }
  // The current item's time in seconds (0 without an item).
  double currentTime();
  // Moves the current item to the time (kept within the clip once its length is known).
  void seekTo(double seconds);

  std::uint64_t addPeriodicTimeObserver(double interval, TimeObserver observer);
  void removeTimeObserver(std::uint64_t id);
  size_t timeObserverCount() const { return timeObservers_.size(); }

 private:
  friend class PlayerItem;
  struct Periodic {
    double interval;
    std::shared_ptr<TimeObserver> block;
    std::shared_ptr<Timer> timer;
  };
  // Brings the item's time up to the clock.
  void sync();
  void itemStatusWillChange();
  void itemStatusDidChange();
  void reschedule();
  void schedulePeriodic(Periodic& p);
  void reachedEnd();

  double volume_ = 1.0;
  double rate_ = 0;
  double anchor_ = 0;  // clock time up to which the item's time is counted
  std::shared_ptr<PlayerItem> item_;
  std::shared_ptr<Timer> endTimer_;
  std::map<std::uint64_t, Periodic> timeObservers_;
  std::uint64_t nextObserver_ = 1;
};

}  // namespace os
