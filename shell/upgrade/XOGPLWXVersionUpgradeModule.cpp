#include "shell/upgrade/XOGPLWXVersionUpgradeModule.h"

#include <optional>
#include <string>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeManager.h"

namespace {

os::RegisterClass<XOGPLWXVersionUpgradeModule> gClass("XOGPLWXVersionUpgradeModule");
os::ScriptRuntime::PluginRegistration gPlugin("module", "xog_updateModule",
                                              "XOGPLWXVersionUpgradeModule");

using Manager = XOGPLWXVersionUpgradeManager;
using Error = std::optional<PLVersionUpgradeError>;

// A text option: texts as they are, numbers as decimal text, anything else missing ("").
std::string textOption(const os::Value& options, const std::string& key) {
  const os::Value& v = os::member(options, key);
  if (v.is_string() || v.is_number()) return os::stringOr(v);
  return "";
}

std::string flagOption(const os::Value& options) {
  std::string flag = textOption(options, "isFindIncrement");
  return flag.empty() ? "0" : flag;
}

os::Value reply(const std::string& code, const std::string& msg) {
  os::Value r = os::Value::object();
  r["code"] = code;
  r["msg"] = msg;
  return r;
}

os::Value failureReply(const PLVersionUpgradeError& error) {
  return reply(std::to_string(error.code), error.message);
}

os::Value dataReply(const os::Value& data) {
  os::Value r = os::Value::object();
  r["code"] = "0";
  r["data"] = data;
  r["msg"] = "成功";
  return r;
}

// The answer of a list query or of the check: its "data", or the failure.
auto answerTo(os::ScriptCallbackPtr callback) {
  return [callback = std::move(callback)](const os::Value& data, const Error& error) {
    XOGPLWXVersionUpgradeModule::execBlockOnMainThread(
        callback, error ? failureReply(*error) : dataReply(data), false);
  };
}

void missing(const os::ScriptCallbackPtr& callback, const char* code, const char* msg) {
  XOGPLWXVersionUpgradeModule::execBlockOnMainThread(callback, reply(code, msg), false);
}

}  // namespace

std::vector<os::ScriptModule::ExportedOperation> XOGPLWXVersionUpgradeModule::exportedOperations()
    const {
  auto self = [](os::ScriptModule& module) -> XOGPLWXVersionUpgradeModule& {
    return static_cast<XOGPLWXVersionUpgradeModule&>(module);
  };
  return {
      {"reportAppInfo:callback:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).reportAppInfo(valueArgument(a, 0), callbackArgument(a, 1));
       }},
      {"checkVersion:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).checkVersion(callbackArgument(a, 0));
       }},
      {"performVersionUpgrade:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).performVersionUpgrade(callbackArgument(a, 0));
       }},
      {"getSpecificVersionInfoList:callback:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).getSpecificVersionInfoList(valueArgument(a, 0), callbackArgument(a, 1));
       }},
      {"getIntervalVersionInfoList:callback:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).getIntervalVersionInfoList(valueArgument(a, 0), callbackArgument(a, 1));
       }},
      {"getAfterVersionInfoList:callback:",
       [self](os::ScriptModule& m, const std::vector<os::ScriptArgument>& a) {
         self(m).getAfterVersionInfoList(valueArgument(a, 0), callbackArgument(a, 1));
       }},
  };
}

void XOGPLWXVersionUpgradeModule::reportAppInfo(const os::Value& info,
                                                const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  if (!info.is_object()) return;
  Manager::reportAppInfo(info, [callback](const Error& error) {
    os::Value r = error ? failureReply(*error) : reply("0", "成功");
    r["data"] = os::Value::object();
    execBlockOnMainThread(callback, r, false);
  });
}

void XOGPLWXVersionUpgradeModule::checkVersion(const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  Manager::checkVersion(answerTo(callback));
}

void XOGPLWXVersionUpgradeModule::performVersionUpgrade(const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  Manager::performVersionUpgrade([callback](std::int64_t percent, std::int64_t completed,
                                            std::int64_t total, const Error& error) {
    if (error) {
      execBlockOnMainThread(callback, failureReply(*error), true);
      return;
    }
    os::Value r = reply("0", "下载中");
    r["data"] = os::Value::object();
    r["data"]["process"] = std::to_string(percent);
    r["data"]["completedUnitCount"] = std::to_string(completed);
    r["data"]["totalUnitCount"] = std::to_string(total);
    execBlockOnMainThread(callback, r, true);
  });
}

void XOGPLWXVersionUpgradeModule::getSpecificVersionInfoList(
    const os::Value& options, const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  const std::string version = textOption(options, "appVersion");
  if (version.empty()) return missing(callback, "10000", "版本号为空，无法查询版本信息");
  Manager::getSpecificVersionInfoList(version, flagOption(options), answerTo(callback));
}

void XOGPLWXVersionUpgradeModule::getIntervalVersionInfoList(
    const os::Value& options, const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  const std::string start = textOption(options, "appVersionStart");
  if (start.empty()) return missing(callback, "10001", "起始版本号为空，无法查询版本信息");
  const std::string end = textOption(options, "appVersionEnd");
  if (end.empty()) return missing(callback, "10002", "截止版本号为空，无法查询版本信息");
  Manager::getIntervalVersionInfoListWithStartVer(start, end, flagOption(options),
                                                  answerTo(callback));
}

void XOGPLWXVersionUpgradeModule::getAfterVersionInfoList(const os::Value& options,
                                                          const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  const std::string version = textOption(options, "appVersionAfter");
  if (version.empty()) return missing(callback, "10003", "版本号为空，无法查询版本信息");
  Manager::getAfterVersionInfoList(version, flagOption(options), answerTo(callback));
}

void XOGPLWXVersionUpgradeModule::initEnv() {
  Manager::initSDK();
}

void XOGPLWXVersionUpgradeModule::execBlockOnMainThread(const os::ScriptCallbackPtr& callback,
                                                        const os::Value& params, bool alive) {
  if (!callback) return;
  if (os::MainQueue::isMainThread()) {
    (*callback)(params, alive);
    return;
  }
  os::MainQueue::async([callback, params, alive] { (*callback)(params, alive); });
}
