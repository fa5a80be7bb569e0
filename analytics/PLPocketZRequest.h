#pragma once
// The one request class of the owner dashboards: a body sent as JSON by its kind's path. Kinds
// 0 to 15 are the owner service's; a kind above 15 goes to the owner detail path; the project
// kind is the project service's. Serves one start.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/net/PLRequest.h"

class PLPocketZRequest final : public PLRequest {
 public:
  // Kind of the project service; any owner kind above 15 is sent as kOwnerDetailKind.
  static constexpr std::int64_t kOwnerDetailKind = 16;
  static constexpr std::int64_t kProjectKind = 100;

  PLPocketZRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind);
  // The owner service's kind that answers a survey statistic ("owner" 0, "zmwl" 1, "gender" 2,
  // "age" 3, "province" and "city" 4, "cusNum" 15); nullopt for a name the survey does not know.
  static std::optional<std::int64_t> surveyKindOf(std::string_view dimName);
  void send(Success success, Failure failure) { sendKind(std::move(success), std::move(failure)); }
};
