#include "foundation/net/PLNetworkingManager.h"

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/net/PLDictionary.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLPushServiceHook.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"

namespace {

// A whole number of milliseconds since 1970, as the timing log stores it.
std::string nowMillisecondsText() {
  return os::format("%.0f", PLCurrentTimeInterval() * 1000);
}

void recordStart(const std::string& url, const std::string& reqId) {
  PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(url, reqId, nowMillisecondsText());
}

void recordEnd(const std::string& reqId) {
  PLRequestStatusSaveHandle::plRequestIdStatusSaveHandle(reqId, nowMillisecondsText());
}

os::Value errorWithMessage(const os::Value& message) {
  os::Value error = os::Value::object();
  error["msg"] = message;
  return error;
}

int statusOf(const std::optional<os::UrlResponse>& response) {
  return response ? response->statusCode : 0;
}

}  // namespace

PLNetworkingManager::PLNetworkingManager(const std::optional<std::string>& path)
    : url_(setupUrl(path)) {}

std::optional<std::string> PLNetworkingManager::setupUrl(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  const std::string base = PLHTTPManager::shareManager().baseUrl();
  if (base.empty()) return *path;
  std::string joined = base;
  while (!joined.empty() && joined.back() == '/') joined.pop_back();
  size_t start = 0;
  while (start < path->size() && (*path)[start] == '/') ++start;
  return joined + "/" + path->substr(start);
}

void PLNetworkingManager::setupParameters(const os::Value& parameters) {
  if (!parameters.is_object()) return;
  for (const auto& item : parameters.items()) dic_[item.key()] = item.value();
}

std::string PLNetworkingManager::requestId() {
  return PLString::randomStringWithLength(8);
}

std::optional<std::string> PLNetworkingManager::requestIdFromTask(
    const std::optional<os::UrlResponse>& response) {
  if (!response) return std::nullopt;
  return response->headers.get("reqid");
}

os::HttpHeaders PLNetworkingManager::commonHeaders(const std::string& reqId) const {
  auto& session = PLSingleton::shareInstance();
  auto user = session.user();
  const std::optional<std::string> company = user ? user->companyCode() : std::nullopt;
  os::HttpHeaders headers;
  headers.set("version", PLString::versionString());
  headers.set("clientType", "iOS");
  headers.set("Authorization", os::format("AppToken %@", session.userToken()));
  headers.set("currCompanyId", os::format("%@", company));
  headers.set("reqid", reqId);
  return headers;
}

// A request with no path cannot be sent; it still ends, once, in the failure block without text.
bool PLNetworkingManager::refuseWithoutUrl(const Block& block) {
  if (url_) return false;
  os::logWarning("request without a path not sent");
  os::MainQueue::async([block] {
    if (block) block(std::nullopt, os::Value::object());
  });
  return true;
}

void PLNetworkingManager::postRequestWithParameters(const os::Value& parameters, Block block) {
  sendForm("POST", parameters, std::move(block));
}

void PLNetworkingManager::getRequestWithParameters(const os::Value& parameters, Block block) {
  sendForm("GET", parameters, std::move(block));
}

void PLNetworkingManager::sendForm(const std::string& method, const os::Value& parameters,
                                   Block block) {
  if (refuseWithoutUrl(block)) return;
  if (parameters.is_array()) {
    // Only a JSON body can carry a list; sending the request without it would lose the data.
    os::logWarning("%@ %@: a list body cannot travel as form parameters; not sent", method, url_);
    os::MainQueue::async([block] {
      if (block) block(std::nullopt, os::Value::object());
    });
    return;
  }
  setupParameters(parameters);
  const std::string reqId = requestId();
  auto& http = PLHTTPManager::shareManager();
  os::UrlRequest request = http.requestWithMethod(method, *url_, dic_, commonHeaders(reqId));
  recordStart(*url_, reqId);
  auto self = this->self<PLNetworkingManager>();
  http.dataTask(std::move(request),
                [self, block = std::move(block), reqId](
                    const std::optional<os::UrlResponse>& response, const std::string& body,
                    const std::optional<os::UrlError>& error) {
                  if (!error) {
                    recordEnd(reqId);
                    auto decoded = decodeResponse(body);
                    self->dealWithSystemMaintenance(decoded, statusOf(response));
                    self->setupSuccessBlock(block, decoded, requestIdFromTask(response));
                    return;
                  }
                  if (error->code == 1000) return;
                  if (!self->dealWithSystemMaintenance(std::nullopt, statusOf(response))) return;
                  self->setupFailureBlock(block, *error, requestIdFromTask(response));
                });
  dic_ = os::Value::object();
}

void PLNetworkingManager::postRequestWithBodyStyle(const os::Value& body, Block block) {
  if (refuseWithoutUrl(block)) return;
  const std::string reqId = requestId();
  auto& http = PLHTTPManager::shareManager();
  os::UrlRequest request = http.requestWithMethod("POST", *url_, os::Value());
  request.timeoutInterval = http.timeoutInterval();
  request.headers.set("Content-Type", "application/json");
  request.headers.set("Accept", "application/json");
  recordStart(*url_, reqId);
  const os::HttpHeaders common = commonHeaders(reqId);
  for (const auto& [name, value] : common.fields()) request.headers.set(name, value);
  request.body = os::toJSON(body);

  auto self = this->self<PLNetworkingManager>();
  // Runs once on the session's worker: stamps the end and decodes, then hands everything it
  // holds to the main queue.
  os::UrlSession::shared().start(
      std::move(request), [self, block = std::move(block), reqId](os::UrlResult r) mutable {
        recordEnd(reqId);
        auto responseReqId = requestIdFromTask(r.response);
        const int status = statusOf(r.response);
        if (r.error) {
          os::MainQueue::async([self = std::move(self), block = std::move(block), error = *r.error,
                                status, responseReqId] {
            if (self->dealWithSystemMaintenance(std::nullopt, status))
              self->setupFailureBlock(block, error, responseReqId);
          });
          return;
        }
        auto decoded = decodeResponse(r.body);
        os::MainQueue::async([self = std::move(self), block = std::move(block),
                              decoded = std::move(decoded), status, responseReqId] {
          if (self->dealWithSystemMaintenance(decoded, status))
            self->setupSuccessBlock(block, decoded, responseReqId);
        });
      });
  dic_ = os::Value::object();
}

std::optional<os::Value> PLNetworkingManager::decodeResponse(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\t' && c != '\n' && c != '\r') text += c;
  if (text.empty()) return std::nullopt;
  auto parsed = os::parseJSON(text);  // refuses text that is not UTF-8
  if (!parsed || !(parsed->is_object() || parsed->is_array())) return std::nullopt;
  return parsed;
}

bool PLNetworkingManager::dealWithSystemMaintenance(const std::optional<os::Value>& body,
                                                    int statusCode) {
  const bool maintenance =
      statusCode == 503 && body && os::integerValue(os::member(*body, "code")) == 999999;
  if (statusCode != 403 && !maintenance) return true;
  if (auto push = PLPushServiceHook::shared()) push->cancelPushService();
  if (statusCode == 403) {
    os::NotificationCenter::defaultCenter().post(kPLTokenInvalidNotification);
  } else {
    os::NotificationCenter::defaultCenter().post(kPLSystemMaintenanceNotification,
                                                 os::member(*body, "result"));
  }
  return false;
}

void PLNetworkingManager::setupSuccessBlock(const Block& block,
                                            const std::optional<os::Value>& info,
                                            const std::optional<std::string>& reqId) {
  if (!block) return;
  if (!info) {
    block(std::nullopt, errorWithMessage(os::format("%@(%@)", "未知错误", reqId)));
    return;
  }
  const os::Value envelope = PLDictionary::changeType(*info);
  if (os::integerValue(os::member(envelope, "success")) == 1) {
    if (envelope.is_object() && envelope.contains("result")) {
      block(envelope["result"], std::nullopt);
    } else {
      // Success without a result: the caller gets its failure block, without a message.
      block(std::nullopt, os::Value::object());
    }
    return;
  }
  if (envelope.is_object() && envelope.contains("error")) {
    block(std::nullopt, errorWithMessage(envelope["error"]));
  } else {
    block(std::nullopt, os::Value::object());
  }
}

void PLNetworkingManager::setupFailureBlock(const Block& block, const os::UrlError& error,
                                            const std::optional<std::string>& reqId) {
  if (!block) return;
  std::string text = error.localizedDescription;
  if (error.code == os::UrlErrorCode::BadServerResponse) text = "服务器数据异常!";
  if (error.code == os::UrlErrorCode::TimedOut) text = "请求超时，请稍后再试！";
  if (error.code == 3840) text = "数据解析异常！";
  if (!PLString::isNilOrEmpty(reqId))
    text = os::format("%@(%@)", error.localizedDescription, reqId);
  block(std::nullopt, errorWithMessage(text));
}
