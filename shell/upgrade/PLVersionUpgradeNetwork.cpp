#include "shell/upgrade/PLVersionUpgradeNetwork.h"

#include <memory>
#include <mutex>

#include "foundation/text/PLStringURL.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "shell/upgrade/PLVersionUpgradeUtil.h"

namespace {

const char* const kRequestFailed = "请求失败";
const char* const kDownloadFailed = "下载失败";
// Used when the suggested name cannot be a file name of the Caches folder.
const char* const kFallbackName = "PatchPackage.zip";

}  // namespace

std::pair<os::Value, std::optional<PLVersionUpgradeError>> PLVersionUpgradeNetwork::readAnswer(
    const std::string& body) {
  auto json = os::parseJSON(body);
  if (json && json->is_object()) {
    const os::Value& ret = os::member(*json, "ret");
    if (ret.is_string() && ret.get<std::string>() == "0") return {os::member(*json, "data"), {}};
    return {os::Value(),
            PLVersionUpgradeError{0, PLVersionUpgradeUtil::safeStringValueWithDic(*json, "msg")}};
  }
  return {os::Value(), PLVersionUpgradeError{0, ""}};
}

void PLVersionUpgradeNetwork::requestWithUrl(const std::string& url, const os::Value& parameter,
                                             RequestCompletion completionHandler) {
  os::UrlRequest request;
  request.url = url;
  request.method = "POST";
  request.headers.set("Content-Type", "application/json");
  request.headers.set("Accept-Language", "zh-Hans-US;q=1, en;q=0.9");
  request.body = os::toJSON(parameter.is_null() ? os::Value::object() : parameter);
  // Completions are move-only; the session's block must be copyable.
  auto completion = std::make_shared<RequestCompletion>(std::move(completionHandler));
  os::UrlSession::shared().start(std::move(request), [completion](os::UrlResult result) {
    if (result.error) {
      (*completion)(os::Value(), PLVersionUpgradeError{0, kRequestFailed});
      return;
    }
    auto [data, error] = readAnswer(result.body);
    (*completion)(std::move(data), std::move(error));
  });
}

void PLVersionUpgradeNetwork::downloadFileWithUrl(const std::string& url,
                                                  DownloadHandler completionHandler) {
  // Shared by the progress steps and the end, which run one after another on the worker.
  struct State {
    DownloadHandler handler;
    std::optional<Progress> latest;
  };
  auto state = std::make_shared<State>();
  state->handler = std::move(completionHandler);

  os::UrlRequest request;
  request.url = PLString::encodeURLDisallowedCharacters(url);
  request.timeoutInterval = 0;  // a large package may take long; a stall still ends it
  os::UrlSession::shared().download(
      std::move(request),
      [state](std::int64_t written, std::int64_t expected) {
        state->latest = Progress{written, expected > 0 ? expected : 0};
        state->handler(std::nullopt, std::nullopt, state->latest, std::nullopt);
      },
      [state](os::UrlDownloadResult result) {
        if (result.error || !result.location) {
          state->handler(std::nullopt, result.response, std::nullopt,
                         PLVersionUpgradeError{0, kDownloadFailed});
          return;
        }
        std::string name = result.response ? result.response->suggestedFilename() : "";
        auto target = os::fs::confinedJoin(os::Sandbox::caches(), name);
        // A folder of that name belongs to someone else: never replace it.
        if (!target || os::fs::isDirectory(*target))
          target = os::fs::join(os::Sandbox::caches(), kFallbackName);
        os::fs::removeItem(*target);
        if (!os::fs::moveItem(*result.location, *target)) {
          os::fs::removeItem(*result.location);
          state->handler(std::nullopt, result.response, std::nullopt,
                         PLVersionUpgradeError{0, kDownloadFailed});
          return;
        }
        state->handler(*target, result.response, state->latest, std::nullopt);
      });
}
