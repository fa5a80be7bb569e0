#pragma once
// The service through which feature screens put their photos and signatures into object storage
// before they submit a form, show such photos again, and read the details of voice recordings.
// A screen holds one handle, uploads the images of one business purpose under that purpose's key
// prefix, and on success sends the new keys, read from the handle's list for that prefix.
//
// Uploaded keys are "<business path>/<32 uppercase hex digits>.png"; the bytes are JPEG.
// Threads: main thread, except where an operation says otherwise.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRootModel.h"
#include "platform/ui/Image.h"

// One voice recording of a progress report.
class PLVidioMessagesModel : public PLModel<PLVidioMessagesModel> {
 public:
  std::string Key;           // object key of the recording
  std::string LastModified;  // "yyyy-MM-dd HH:mm:ss"
  std::string Size;          // megabytes, "%.2fM"
  std::uint64_t time = 0;    // whole seconds
  std::string timeString;    // minutes ' seconds "
  std::string url;           // signed link, valid 7200 seconds
  std::string name;          // file name of the key without extension
  bool isPlaying = false;    // kept by the screen

  static Fields fields() {
    return {PL_FIELD(Key),        PL_FIELD(LastModified), PL_FIELD(Size), PL_FIELD(time),
            PL_FIELD(timeString), PL_FIELD(url),          PL_FIELD(name), PL_FIELD(isPlaying)};
  }
};

class PLMissionOSSHandle final : public PLObject {
 public:
  using SuccessBlock = std::function<void(bool succeeded)>;
  using ImagesBlock = std::function<void(const std::vector<ui::ImagePtr>& images)>;
  using FailureBlock = std::function<void(const std::optional<std::string>& message)>;
  using VidiosBlock =
      std::function<void(const std::vector<std::shared_ptr<PLVidioMessagesModel>>& models)>;
  using Keys = std::optional<std::vector<std::string>>;

  // Reads the duration of a recording at a web address in whole seconds (0 when it cannot be
  // read). The media player lives outside this layer and installs it; without it durations are 0.
  using DurationReader = std::function<std::uint64_t(const std::string& url)>;
  static void setDurationReader(DurationReader reader);

  // Makes the keys (stored in the path's list before any transfer), gets a credential and puts
  // the images one at a time as JPEG of at most 512000 bytes. `success` runs once on the main
  // queue: YES when every image went up, NO at the first failure (the path's list is emptied
  // then). `needAnimation` only governs the failure toasts. No images succeed at once.
  void uploadMissionImageToOSS(const std::vector<ui::ImagePtr>& images, const std::string& path,
                               bool needAnimation, SuccessBlock success);
  // One new key per image, stored (as a copy) in the list of the path.
  std::vector<std::string> handelPathsWithImages(const std::vector<ui::ImagePtr>& images,
                                                 const std::string& path);
  // Empties (sets to none) the list of the path.
  void handlePathsToNilWhenFailureWithPath(const std::string& path);

  // Images of the keys for display: at once on the calling thread when every key is stored
  // locally; otherwise after the missing ones were fetched (resized) and stored, once per report
  // of the fetch (so once more for each key that failed), on the main queue. Each call carries one
  // image per displayable key, in key order. Works on a new handle each time.
  static void downloadMissionImageFromOSSByPath(const std::vector<std::string>& keys,
                                                ImagesBlock resultSuccess, FailureBlock faild);
  // The locally stored image of each key, or the placeholder image (`replaceImage`, "占位图"
  // when empty) for a key without a file; a file that does not decode gives no entry.
  static std::vector<ui::ImagePtr> catchLocalImagesToShowWithPaths(
      const std::vector<std::string>& keys, const std::string& replaceImage);
  // The first business path the text contains, in a fixed order; none when none does.
  static std::optional<std::string> returnLoaclPathByPath(const std::string& path);

  // Head fields and signed links of the recordings, then durations; the list is in order of the
  // answers and a failed key keeps an entry with its key and name ("音频获取失败" goes to `faild`
  // once per failed key). An empty list answers nothing. Answers on the main queue.
  void downloadVidoInfosFromOSSByPath(const std::vector<std::string>& keys,
                                      VidiosBlock resultSuccess, FailureBlock faild);
  // Fills `time` and `timeString` from the duration of each link and hands the list on.
  void toGetTimeAndSizesOfVidios(const std::vector<std::shared_ptr<PLVidioMessagesModel>>& models,
                                 VidiosBlock resultSuccess);
  std::uint64_t durationWithVideo(const std::optional<std::string>& url);

  // The seven lists, each holding the keys of the last upload to the paths that map to it.
  const Keys& ossSignArray() const { return ossSignArray_; }
  const Keys& ossImageArray() const { return ossImageArray_; }
  const Keys& ossBeforeImageArray() const { return ossBeforeImageArray_; }
  const Keys& ossSideImageArray() const { return ossSideImageArray_; }
  const Keys& ossMissionNewUpArray() const { return ossMissionNewUpArray_; }
  const Keys& ossNotDealArray() const { return ossNotDealArray_; }
  const Keys& ossHousePathsArray() const { return ossHousePathsArray_; }
  void setOssSignArray(Keys keys) { ossSignArray_ = std::move(keys); }
  void setOssImageArray(Keys keys) { ossImageArray_ = std::move(keys); }
  void setOssBeforeImageArray(Keys keys) { ossBeforeImageArray_ = std::move(keys); }
  void setOssSideImageArray(Keys keys) { ossSideImageArray_ = std::move(keys); }
  void setOssMissionNewUpArray(Keys keys) { ossMissionNewUpArray_ = std::move(keys); }
  void setOssNotDealArray(Keys keys) { ossNotDealArray_ = std::move(keys); }
  void setOssHousePathsArray(Keys keys) { ossHousePathsArray_ = std::move(keys); }

 private:
  // The list that the business path maps to; nullptr for a path outside the table.
  Keys* listForPath(const std::string& path);

  Keys ossSignArray_;
  Keys ossImageArray_;
  Keys ossBeforeImageArray_;
  Keys ossSideImageArray_;
  Keys ossMissionNewUpArray_;
  Keys ossNotDealArray_;
  Keys ossHousePathsArray_;
};
