#pragma once
// The served-project service of the dashboards: posts the project and list body as JSON to
// "/pc/report/api/report/pocketz/queryProjectInfo", whatever the request type (only the body's
// `paraType` tells the sections apart), and hands back the answer's rows as project records.
// Keeps no state. Called on the main thread; exactly one block runs, on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/PLHomePockertZServerProjectModel.h"
#include "analytics/PLHomePockertZServerProjectRequestModel.h"
#include "platform/os/Value.h"

class PLHomePockertZServerProjectHandel final {
 public:
  using Records = std::vector<std::shared_ptr<PLHomePockertZServerProjectModel>>;
  using Success = std::function<void(const Records& records)>;
  using Failed = std::function<void(const std::optional<std::string>& message)>;

  static void plHomePockertZServerProject(
      std::shared_ptr<PLHomePockertZServerProjectRequestModel> body, std::uint64_t requestType,
      Success success, Failed faild);

  // One record per object element of an array result (any thread).
  static Records recordsOf(const os::Value& result);
};
