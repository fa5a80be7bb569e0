#pragma once
// The upgrade service's transport: JSON requests to the upgrade server and patch downloads.
// Completions and handlers run on the URL session's worker thread; callers move them to the
// queue they need. Each call is one transfer: nothing is kept between calls.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/os/Completion.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "shell/upgrade/PLVersionUpgradeError.h"

class PLVersionUpgradeNetwork {
 public:
  // The answer's "data" when its "ret" is the text "0" (null otherwise), or the error.
  using RequestCompletion = os::Completion<os::Value, std::optional<PLVersionUpgradeError>>;
  // Bytes so far and the size the server stated (0 while it states none).
  struct Progress {
    std::int64_t completed = 0;
    std::int64_t total = 0;
  };
  // Called for every progress step (no file, no answer) and once at the end: on success with the
  // downloaded file and the answer, on failure with the error "下载失败".
  using DownloadHandler = std::function<void(
      const std::optional<std::string>& location, const std::optional<os::UrlResponse>& response,
      const std::optional<Progress>& progress, const std::optional<PLVersionUpgradeError>& error)>;

  // POST of the parameters as compact JSON with only the JSON content type and the language
  // header; no token, no cookie.
  static void requestWithUrl(const std::string& url, const os::Value& parameter,
                             RequestCompletion completionHandler);
  // GET of the address (characters a URL does not allow are encoded) into the Caches folder,
  // under the bare file name the answer suggests; an older file of that name is replaced.
  static void downloadFileWithUrl(const std::string& url, DownloadHandler completionHandler);

  // The envelope's reading, apart for the fuzz target: "data" or the error of the answer body.
  static std::pair<os::Value, std::optional<PLVersionUpgradeError>> readAnswer(
      const std::string& body);
};
