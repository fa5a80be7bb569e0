#pragma once
// The page-runtime upgrade service, which the page-script delegate sets up first at launch and
// page scripts reach through the module "xog_updateModule". "ServerEnv" "test", "prod" and
// "prep" name their servers and other values none; only "updated" 1 counts as an offer; the
// check sends the stored device id; gray-release tags of the device are reported.
//
// Class operations: those of PLVersionUpgradeClassOperations and the base (see
// PLVersionUpgradeManager.h), and the gray-tag report with its device id.
#include <string>

#include "platform/os/Value.h"
#include "shell/upgrade/PLVersionUpgradeClassOperations.h"

class XOGPLWXVersionUpgradeManager final
    : public PLVersionUpgradeClassOperations<XOGPLWXVersionUpgradeManager> {
 public:
  XOGPLWXVersionUpgradeManager();

  // Stores the info's "alias" and "tags", makes the device id once, then reports them. An info
  // that is not a dictionary ends the operation without a completion.
  static void reportAppInfo(const os::Value& info, PLVersionUpgradeErrorCompletion completion);
  // A device id: the time in whole milliseconds since 1970 followed by generateTradeNO().
  static std::string createUDID();
  // Eight characters of 0-9 and A-Z from the C library's generator, seeded with the time.
  static std::string generateTradeNO();

  // The gray-tag path: the application id precondition, then the report.
  void requsetAppInfo(PLVersionUpgradeErrorCompletion completion);
};
