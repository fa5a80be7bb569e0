#pragma once
// The service of the builder chooser: keeps the local builder table up to date with an
// incremental download, reads it 50 rows at a time for the signed-in account and company (most
// chosen first), searches it by name, reads the chosen builders and counts each choice.
//
// Threads: called on the main thread; `dataArray`, the chooser kept by the session and every
// block are touched there only. Writes to the table run one after another on one background
// queue, each on its own connection, and work on copies of the records; reads run on the main
// thread, each on its own connection.
//
// Per account, two user-defaults dictionaries (account id to text) hold the time of the last
// download ("missionResponserUptime", "0" when none) and whether a full download was stored
// ("missionResponserDBTotal", "true" or "false").
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "platform/os/Value.h"

class PLMissionBuilderSelectionHandle final : public PLObject {
 public:
  using Record = std::shared_ptr<PLMissionCompanysDBModel>;
  using Records = std::vector<Record>;
  using Done = std::function<void()>;
  // The failure text; none when the failure was local (a table write), which shows no toast.
  using Failure = std::function<void(const std::optional<std::string>& message)>;
  using Page = std::function<void(const Records& page)>;
  // The chosen builders, or none for an empty id list.
  using Chosen = std::function<void(const std::optional<Records>& records)>;

  static constexpr const char* kUptimeKey = "missionResponserUptime";
  static constexpr const char* kTotalKey = "missionResponserDBTotal";
  static constexpr std::int64_t kPageSize = 50;

  const Records& dataArray() const { return dataArray_; }
  const std::optional<std::string>& serchKey() const { return serchKey_; }

  // The signed-in account's value in the dictionary stored under `key`.
  static std::optional<std::string> getUserDefaultsForKey(const std::string& key);
  // Sets the signed-in account's value in the dictionary under `key`, keeping the other
  // accounts' values, and writes the defaults through.
  static void saveUserDefaultsForKey(const std::string& key, const std::string& value);

  // The chooser opens: with a stored full download the first page is read into `dataArray`;
  // otherwise the download state is reset (time "0", flag "false"). Then `success`.
  void readHistorysuccess(const Done& success);
  // Downloads the builders changed since the stored time (everything when none is stored or
  // nothing is listed) and stores them. `success` runs after the list was read again; a request
  // failure clears the session's chooser, toasts the text and hands it to `failure`; a failed
  // write rolls the whole download back, keeps time and flag, reads the list again and calls
  // `failure` without a text.
  void fetchDataSuccess(Done success, Failure failure);
  // A page of `count` rows from `start` whose name contains `key` ("" for all). Start 0 replaces
  // `dataArray`, a later start appends to it. The key is kept as `serchKey`.
  void queryResponsiblesInfoByStart(std::int64_t start, const std::string& key, std::int64_t count,
                                    const Page& rz);
  // The builders with these ids, handed over at once; each one's `mark` then goes up by one in
  // the table, in the background.
  void queryResponsibleBySFIDS(const std::vector<std::string>& ids, const Chosen& rz);

  // The steps of the download.
  void resetZero();
  void configData(const os::Value& array, const std::string& lastTime, const std::string& nowTime,
                  Done success, Failure failure);
  // Reads the first page again, keeping the list's length when it is longer than a page.
  void fetchResponsibleAfterHandleDataSuccess(const Done& success);

 private:
  Records dataArray_;
  std::optional<std::string> serchKey_;
};
