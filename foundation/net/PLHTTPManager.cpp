#include "foundation/net/PLHTTPManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace {

// Query-text characters that stay as they are: letters, digits, "-._~" and "/?".
bool isUnreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == '?';
}

std::string percentEscaped(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (isUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// A scalar as the text a form carries: numbers in decimal (whole doubles without a fraction),
// booleans as 1 and 0.
std::string scalarText(const os::Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "1" : "0";
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15)
      return std::to_string(static_cast<long long>(d));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
  }
  return os::stringValue(v).value_or(v.dump());
}

void appendPairs(const std::string& key, const os::Value& value, std::vector<std::string>& pairs) {
  if (value.is_object()) {
    std::vector<std::string> keys;
    for (const auto& item : value.items()) keys.push_back(item.key());
    std::sort(keys.begin(), keys.end());
    for (const auto& sub : keys)
      appendPairs(key.empty() ? sub : key + "[" + sub + "]", value.at(sub), pairs);
  } else if (value.is_array()) {
    for (const auto& element : value) appendPairs(key + "[]", element, pairs);
  } else if (value.is_null()) {
    pairs.push_back(percentEscaped(key));
  } else {
    pairs.push_back(percentEscaped(key) + "=" + percentEscaped(scalarText(value)));
  }
}

// The reason phrase the platform gives a status code, lower case.
std::string statusText(int status) {
  static const std::map<int, std::string> texts = {
      {400, "bad request"},
      {401, "unauthorized"},
      {402, "payment required"},
      {403, "forbidden"},
      {404, "not found"},
      {405, "method not allowed"},
      {408, "request timed out"},
      {409, "conflict"},
      {410, "no longer exists"},
      {413, "request too large"},
      {415, "unsupported media type"},
      {429, "too many requests"},
      {500, "internal server error"},
      {501, "unimplemented"},
      {502, "bad gateway"},
      {503, "service unavailable"},
      {504, "gateway timed out"},
  };
  if (auto it = texts.find(status); it != texts.end()) return it->second;
  if (status >= 100 && status < 200) return "informational";
  if (status >= 200 && status < 300) return "success";
  if (status >= 300 && status < 400) return "redirected";
  if (status >= 400 && status < 500) return "client error";
  return "server error";
}

const char* const kAcceptableContentTypes[] = {"application/json", "text/json", "text/javascript",
                                               "text/html", "text/plain"};

}  // namespace

PLHTTPManager& PLHTTPManager::shareManager() {
  return os::Singleton<PLHTTPManager>::get();
}

PLHTTPManager::PLHTTPManager() : baseUrl_(baseUrlForConfig(os::Bundle::main().config())) {}

std::string PLHTTPManager::baseUrlForConfig(const os::Value& config) {
  // The endpoints (scheme and host) belong to the deployment and live in the same resource.
  auto endpoint = [&](const char* key) {
    std::string root = os::stringOr(os::member(config, key));
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root;
  };
  const std::string env = os::stringOr(os::member(config, "PackageEnv"));
  if (env == "dev") return endpoint("DevEndpoint") + "/v1/";
  if (env == "test") return endpoint("TestEndpoint") + "/outer/api/v1/";
  return endpoint("ProdEndpoint") + "/api/v1/";
}

std::string PLHTTPManager::productionBaseUrl() {
  os::Value config = os::Bundle::main().config();
  config["PackageEnv"] = "prod";
  return baseUrlForConfig(config);
}

std::string PLHTTPManager::baseUrl() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return baseUrl_;
}

void PLHTTPManager::setBaseUrl(const std::string& baseUrl) {
  std::lock_guard<std::mutex> lock(mutex_);
  baseUrl_ = baseUrl;
}

double PLHTTPManager::timeoutInterval() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return timeoutInterval_;
}

void PLHTTPManager::setTimeoutInterval(double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  timeoutInterval_ = seconds;
}

std::string PLHTTPManager::queryString(const os::Value& parameters) {
  std::vector<std::string> pairs;
  if (parameters.is_object()) appendPairs("", parameters, pairs);
  std::string out;
  for (const auto& p : pairs) {
    if (!out.empty()) out += '&';
    out += p;
  }
  return out;
}

os::UrlRequest PLHTTPManager::requestWithMethod(const std::string& method, const std::string& url,
                                                const os::Value& parameters,
                                                const os::HttpHeaders& fields) {
  os::UrlRequest request;
  request.method = method;
  request.url = url;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [name, value] : fields.fields()) headers_.set(name, value);
    request.headers = headers_;
    request.timeoutInterval = timeoutInterval_;
  }
  const std::string query = queryString(parameters);
  if (method == "GET" || method == "HEAD" || method == "DELETE") {
    if (!query.empty()) request.url += (url.find('?') == std::string::npos ? "?" : "&") + query;
  } else {
    if (!request.headers.get("Content-Type"))
      request.headers.set("Content-Type", "application/x-www-form-urlencoded");
    request.body = query;
  }
  return request;
}

std::optional<os::UrlError> PLHTTPManager::validate(const os::UrlResponse& response,
                                                    const std::string& body) {
  if (response.statusCode < 200 || response.statusCode > 299) {
    return os::UrlError{kPLResponseSerializationErrorDomain, os::UrlErrorCode::BadServerResponse,
                        os::format("Request failed: %@ (%d)", statusText(response.statusCode),
                                   response.statusCode)};
  }
  auto mime = response.mimeType();
  if (!mime && body.empty()) return std::nullopt;
  const bool accepted =
      mime && std::find(std::begin(kAcceptableContentTypes), std::end(kAcceptableContentTypes),
                        *mime) != std::end(kAcceptableContentTypes);
  if (!accepted) {
    return os::UrlError{kPLResponseSerializationErrorDomain, kPLCannotDecodeContentData,
                        os::format("Request failed: unacceptable content-type: %@", mime)};
  }
  return std::nullopt;
}

void PLHTTPManager::dataTask(os::UrlRequest request, Completion completion) {
  // Runs once: the worker hands everything it holds over to the main queue.
  os::UrlSession::shared().start(
      std::move(request), [completion = std::move(completion)](os::UrlResult r) mutable {
        std::optional<os::UrlError> error = r.error;
        if (!error && r.response) error = validate(*r.response, r.body);
        os::MainQueue::async([completion = std::move(completion), r = std::move(r), error] {
          completion(r.response, r.body, error);
        });
      });
}
