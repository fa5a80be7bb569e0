#pragma once
// The owner statistics service of the dashboards: sends a body (any of the three dashboard
// bodies) as JSON by the kind's path and hands back the answer's rows as records of the kind's
// class. Keeps no state. Called on the main thread; the blocks run on the main queue, exactly one
// of them, except that a kind above 15 that succeeds calls neither.
//
//   kind 0-4, 15   "/pc/report/api/report/pocketz/queryCustomerViewInfo"    statistic rows
//   kind 5         "/pc/report/api/report/pocketz/queryCustomerPropertyInfo" property counts
//   kind 6-14, 16+ "/pc/report/api/report/pocketz/queryCustomerDetailInfo"   owners
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

inline constexpr const char* PLPocketZViewInfoPath =
    "/pc/report/api/report/pocketz/queryCustomerViewInfo";
inline constexpr const char* PLPocketZPropertyInfoPath =
    "/pc/report/api/report/pocketz/queryCustomerPropertyInfo";
inline constexpr const char* PLPocketZDetailInfoPath =
    "/pc/report/api/report/pocketz/queryCustomerDetailInfo";
inline constexpr const char* PLPocketZProjectInfoPath =
    "/pc/report/api/report/pocketz/queryProjectInfo";

class PLHomePocketZServerOwnerHandel final {
 public:
  using Records = std::vector<std::shared_ptr<PLRootModel>>;
  using Success = std::function<void(const Records& records)>;
  using Failed = std::function<void(const std::optional<std::string>& message)>;

  static void homePocketZServerOwnerSurvey(std::shared_ptr<PLRequestRootModel> body,
                                           std::uint64_t handelType, Success success, Failed faild);

  // The records of a kind's answer (any thread): one per object element of an array result, of
  // the kind's class; none for a kind above 15 or a result that is no array.
  static Records recordsOf(std::uint64_t handelType, const os::Value& result);
};
