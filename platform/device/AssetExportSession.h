#pragma once
// Exports a recorded movie (os::MovieFile, by path or "file://" address) to a file, with a preset
// and an output file type, as the platform's media stack would re-encode it. A headless host
// re-encodes nothing: the export writes the movie's content to the output as it is, the file
// appearing whole (written beside it, then moved into place). The export runs on a queue of its
// own and reports its end there; the caller moves to the main queue itself. A test can hold the
// exports (they wait until released) and make them fail. Reset with the process.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Object.h"

namespace os {

inline constexpr const char* kAssetExportPresetHighestQuality = "AVAssetExportPresetHighestQuality";
inline constexpr const char* kFileTypeMPEG4 = "public.mpeg-4";

enum class AssetExportSessionStatus { Unknown, Waiting, Exporting, Completed, Failed, Cancelled };

class AssetExportSession final : public Object {
 public:
  // nullptr when the address holds no movie or the preset is not the highest quality one (the
  // only one the stand-in knows).
  static std::shared_ptr<AssetExportSession> make(const std::string& assetURL,
                                                  const std::string& preset);
  AssetExportSession(std::string assetURL, std::string preset);

  const std::string& presetName() const { return preset_; }
  std::string outputURL;  // a path or a "file://" address
  std::string outputFileType;
  bool shouldOptimizeForNetworkUse = false;

  // Starts the export; `completion` runs once, on the export queue, after status() is final.
  // A second call does nothing.
  void exportAsynchronously(std::function<void()> completion);
  void cancelExport();
  AssetExportSessionStatus status() const;
  std::optional<std::string> error() const;

  // Tests: exports started while held wait until released; a failure reason makes the following
  // exports fail with it (nullopt: they work again).
  static void hold();
  static void release();
  static void setFailure(std::optional<std::string> reason);

 private:
  void run();

  std::string assetURL_;
  std::string preset_;
  mutable std::mutex mutex_;
  AssetExportSessionStatus status_ = AssetExportSessionStatus::Unknown;
  std::optional<std::string> error_;
  bool cancelled_ = false;
  std::function<void()> completion_;
};

}  // namespace os
