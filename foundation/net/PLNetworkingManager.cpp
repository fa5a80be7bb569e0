#include "foundation/net/PLNetworkingManager.h"

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLPushServiceHook.h"
#include "foundation/net/PLRequestIdentity.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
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

// The form and GET roads accept only what the HTTP client validates; the JSON road reads every
// status through the envelope.
bool validates(PLNetworkingManager::Road road) {
  return road != PLNetworkingManager::Road::Json;
}

const char* methodOf(PLNetworkingManager::Road road) {
  return road == PLNetworkingManager::Road::Get ? "GET" : "POST";
}

// What a send answers with: a result, or an error dictionary {"msg": text} (empty without text).
using Pair = std::pair<std::optional<os::Value>, std::optional<os::Value>>;

// PLDictionary::changeType done on the value itself: nulls at any depth become "".
void changeTypeInPlace(os::Value& value) {
  if (value.is_null()) {
    value = "";
  } else if (value.is_structured()) {
    for (auto& member : value) changeTypeInPlace(member);
  }
}

// Takes the decoded answer apart: the envelope is converted where it lies and its result moved
// out, not copied (an answer can be a long list).
Pair envelopePair(std::optional<os::Value>&& info, const std::optional<std::string>& reqId) {
  if (!info) return {std::nullopt, errorWithMessage(os::format("%@(%@)", "未知错误", reqId))};
  os::Value& envelope = *info;
  changeTypeInPlace(envelope);
  const bool hasResult = envelope.is_object() && envelope.contains("result");
  if (os::integerValue(os::member(envelope, "success")) == 1) {
    // Success without a result: the caller gets its failure block, without a message.
    if (hasResult) return {std::move(envelope["result"]), std::nullopt};
    return {std::nullopt, os::Value::object()};
  }
  if (envelope.is_object() && envelope.contains("error"))
    return {std::nullopt, errorWithMessage(envelope["error"])};
  return {std::nullopt, os::Value::object()};
}

Pair envelopePair(const std::optional<os::Value>& info, const std::optional<std::string>& reqId) {
  return envelopePair(std::optional<os::Value>(info), reqId);
}

Pair failurePair(const os::UrlError& error, const std::optional<std::string>& reqId) {
  std::string text = error.localizedDescription;
  if (error.code == os::UrlErrorCode::BadServerResponse) text = "服务器数据异常!";
  if (error.code == os::UrlErrorCode::TimedOut) text = "请求超时，请稍后再试！";
  if (error.code == 3840) text = "数据解析异常！";
  if (!PLString::isNilOrEmpty(reqId))
    text = os::format("%@(%@)", error.localizedDescription, reqId);
  return {std::nullopt, errorWithMessage(text)};
}

// A transfer that ended with this code owes no answer.
constexpr std::int64_t kSilentErrorCode = 1000;

}  // namespace

// A finished transfer as the main queue needs it; made on the session's worker.
struct PLNetworkingManager::Reply {
  std::optional<os::UrlError> error;  // transport error, or the road's validation failure
  std::optional<os::Value> decoded;   // the body, when there is no error
  int status = 0;
  std::optional<std::string> reqId;  // the response's "reqid" header
};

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
  os::HttpHeaders headers;
  headers.set("version", PLString::versionString());
  headers.set("clientType", "iOS");
  headers.set("Authorization", os::format("AppToken %@", PLRequestIdentity::currentToken()));
  headers.set("currCompanyId", os::format("%@", PLRequestIdentity::currentCompanyCode()));
  headers.set("reqid", reqId);
  return headers;
}

void PLNetworkingManager::postRequestWithParameters(const os::Value& parameters, Block block) {
  send(Road::Form, parameters, std::move(block));
}

void PLNetworkingManager::getRequestWithParameters(const os::Value& parameters, Block block) {
  send(Road::Get, parameters, std::move(block));
}

void PLNetworkingManager::postRequestWithBodyStyle(const os::Value& body, Block block) {
  send(Road::Json, body, std::move(block));
}

os::UrlRequest PLNetworkingManager::buildRequest(Road road, const os::Value& parameters,
                                                 const std::string& reqId) {
  auto& http = PLHTTPManager::shareManager();
  if (road != Road::Json) {
    setupParameters(parameters);
    return http.requestWithMethod(methodOf(road), *url_, dic_, commonHeaders(reqId));
  }
  os::UrlRequest request = http.requestWithMethod("POST", *url_, os::Value());
  request.headers.set("Content-Type", "application/json");
  request.headers.set("Accept", "application/json");
  const os::HttpHeaders common = commonHeaders(reqId);
  for (const auto& [name, value] : common.fields()) request.headers.set(name, value);
  request.body = os::toJSON(parameters);
  return request;
}

void PLNetworkingManager::send(Road road, const os::Value& parameters, Answer answer) {
  // Completions are move-only and queued blocks are copied: the answer travels behind one pointer.
  auto pending = std::make_shared<Answer>(std::move(answer));
  const bool listOnFormRoad = road != Road::Json && parameters.is_array();
  if (!url_ || listOnFormRoad) {
    if (!url_) {
      os::logWarning("request without a path not sent");
    } else {
      // Only a JSON body can carry a list; sending the request without it would lose the data.
      os::logWarning("%@ %@: a list body cannot travel as form parameters; not sent",
                     methodOf(road), url_);
    }
    os::MainQueue::async([pending] { (*pending)(std::nullopt, os::Value::object()); });
    return;
  }
  const std::string reqId = requestId();
  os::UrlRequest request = buildRequest(road, parameters, reqId);
  recordStart(*url_, reqId);
  dic_ = os::Value::object();

  auto self = this->self<PLNetworkingManager>();
  // Runs once on the session's worker: validates, stamps the end and decodes, then hands the
  // reply to the main queue for the session checks and the answer.
  os::UrlSession::shared().start(std::move(request), [self, road, reqId,
                                                      pending](os::UrlResult r) mutable {
    Reply reply;
    reply.error = r.error;
    if (!reply.error && validates(road) && r.response)
      reply.error = PLHTTPManager::validate(*r.response, r.body);
    // Roads that validate stamp only the answers they accept.
    if (!reply.error || !validates(road)) recordEnd(reqId);
    if (!reply.error) reply.decoded = decodeResponse(r.body);
    reply.status = statusOf(r.response);
    reply.reqId = requestIdFromTask(r.response);
    // Moved, not copied: the caller's blocks are let go on the main thread, never on this worker.
    os::MainQueue::async([self = std::move(self), pending = std::move(pending),
                          reply = std::move(reply)]() mutable { self->deliver(reply, *pending); });
  });
}

void PLNetworkingManager::deliver(Reply& reply, Answer& answer) {
  OS_ASSERT_MAIN_THREAD();
  if (reply.error && reply.error->code == kSilentErrorCode) {
    answer.dismiss();
    return;
  }
  // A maintenance body only counts on a road that read it.
  if (!dealWithSystemMaintenance(reply.error ? std::nullopt : reply.decoded, reply.status)) {
    answer.dismiss();
    return;
  }
  auto [result, error] = reply.error ? failurePair(*reply.error, reply.reqId)
                                     : envelopePair(std::move(reply.decoded), reply.reqId);
  answer(result, error);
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
  OS_ASSERT_MAIN_THREAD();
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
  OS_ASSERT_MAIN_THREAD();
  if (!block) return;
  auto [result, error] = envelopePair(info, reqId);
  block(result, error);
}

void PLNetworkingManager::setupFailureBlock(const Block& block, const os::UrlError& error,
                                            const std::optional<std::string>& reqId) {
  OS_ASSERT_MAIN_THREAD();
  if (!block) return;
  auto [result, failure] = failurePair(error, reqId);
  block(result, failure);
}
