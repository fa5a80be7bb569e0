#pragma once
// The process's one HTTP client: the base URL of the back-end API and what every request shares —
// the header set, the time-out, the form encoding of parameters and the answers it accepts.
// Created on first use from any thread and kept for the life of the process; every member may be
// called from any thread.
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"

// Domain of the validation failures (bad status, unacceptable content type).
inline constexpr const char* kPLResponseSerializationErrorDomain =
    "PLResponseSerializationErrorDomain";
// The answer's content type is not one the client accepts.
inline constexpr std::int64_t kPLCannotDecodeContentData = -1016;

class PLHTTPManager final : public PLObject {
 public:
  // Response, body and error of a validated transfer; runs on the main queue.
  using Completion =
      std::function<void(const std::optional<os::UrlResponse>& response, const std::string& body,
                         const std::optional<os::UrlError>& error)>;

  static PLHTTPManager& shareManager();
  // Chooses the base URL from "PackageEnv" of the "Config" resource.
  PLHTTPManager();

  // The root every relative request path is joined to; "" means paths are full URLs.
  std::string baseUrl() const;
  void setBaseUrl(const std::string& baseUrl);
  // Seconds before a request gives up; 60 unless changed.
  double timeoutInterval() const;
  void setTimeoutInterval(double seconds);

  // The base URL a "PackageEnv" value and a configuration dictionary give.
  static std::string baseUrlForConfig(const os::Value& config);
  // The production API base URL of the "Config" resource's endpoints, whatever "PackageEnv" says.
  static std::string productionBaseUrl();
  // Form encoding: "key=value" pairs joined by "&" in ascending key order; a nested dictionary
  // gives "key[sub]" pairs, an array one "key[]" pair per element; keys and values
  // percent-encoded as query text with ":#[]@!$&'()*+,;=" escaped too.
  static std::string queryString(const os::Value& parameters);

  // Writes `fields` into the shared header set and builds a request from it, as one step that no
  // other start can interleave with. GET carries the parameters in the query; other methods carry
  // them as a form body.
  os::UrlRequest requestWithMethod(const std::string& method, const std::string& url,
                                   const os::Value& parameters, const os::HttpHeaders& fields = {});
  // Sends through the shared URL session and accepts only status 200 to 299 with one of the
  // accepted content types (-1011 / -1016 otherwise; the response stays with the error).
  void dataTask(os::UrlRequest request, Completion completion);
  // The validation failure of an answer, nullopt when it is accepted.
  static std::optional<os::UrlError> validate(const os::UrlResponse& response,
                                              const std::string& body);

 private:
  mutable std::mutex mutex_;
  std::string baseUrl_;
  double timeoutInterval_ = 60;
  os::HttpHeaders headers_;  // the shared header set
};
