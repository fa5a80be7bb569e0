#pragma once
// The customer-visit request service: a value without state. One operation sends the shared body
// by the kind's path and verb and hands the success block the result in the kind's form: the new
// visit's id as text, the visit list as it came, or the change log as records (changeData left
// raw). A failure calls only the failure block, with the request layer's text or "请求失败".
// Also holds the one summary of a change log that the visit detail and the progress-report result
// show. Requests start on the main thread and answer on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLCustomerVisitCommonRequestModel.h"
#include "customers/portrait/PLCustomerVisitUpdateModel.h"
#include "platform/os/Value.h"

class PLPropertyFileCustomerVisitHandel final {
 public:
  enum class RequestType : std::uint8_t {
    AddCustomerVisitRequest,    // POST, JSON body: the new visit's id
    QueryVistCustListRequest,   // GET, fields as query: the visit records as they came
    GetTagOperLogByCustomerId,  // POST, JSON body: the change log
  };
  using Entries = std::vector<std::shared_ptr<PLCustomerVisitUpdateModel>>;

  // The result of one reply in its kind's form; only the kind's member is filled.
  struct Result {
    // Add: the new visit's id; a number gives its decimal text, anything else "".
    std::string visitId;
    // List: the reply's result untouched.
    os::Value list;
    // Change log: one record per object of the list; nullopt when the result is not a list.
    std::optional<Entries> changeLog;
  };
  using Success = std::function<void(const Result& result)>;
  using Failure = std::function<void(const std::string& message)>;

  static const char* pathOf(RequestType type);

  void requestWithModel(const std::shared_ptr<PLCustomerVisitCommonRequestModel>& model,
                        RequestType type, Success success, Failure failure) const;

  // The reply step of a kind, any thread.
  static Result resultOf(RequestType type, const os::Value& result);

  // What a change log shows: the first entry's time ("yyyy-MM-dd HH:mm:ss" in the device's zone),
  // every entry's customer in order, duplicates kept, and the distinct tag names in set order,
  // each joined by "、", "无" for a missing name. nullopt for no entries.
  struct Summary {
    std::string updateTime;
    std::string customers;
    std::string content;
  };
  static std::optional<Summary> changeLogSummary(const Entries& entries);
};
