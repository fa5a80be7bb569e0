/*
 * Sends two kinds of order queries through one shared routine, which turns the answered rows into
 * models and stores them in the left or right list. Each list has its own counter; a request
 * remembers the counter's value when sent, and its answer counts only if the value is unchanged.
 * Rows are stored before the success block runs, so the block can read them.
 */
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

#include <cstdlib>

#include "foundation/text/PLStringDate.h"
#include "missions/list/records/PLMissionRoomTexts.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Value.h"

namespace {

// The body's `type` read as an integer is odd.
bool isOddType(const std::optional<std::string>& type) {
  // No type counts as even, and so does text that is not a number, since strtoll gives 0 for it.
  // Comparing with 0 also covers negative odd numbers, whose remainder is -1.
  if (!type) return false;
  return std::strtoll(type->c_str(), nullptr, 10) % 2 != 0;
}

}  // namespace

PLHomeOrderActiveOutTimeHandel::Rows PLHomeOrderActiveOutTimeHandel::dealListInfo(
    const os::Value& rows) {
  Rows out;
  if (!rows.is_array()) return out;
  for (const auto& dictionary : rows) {
    // Entries that are not objects are skipped, so the result can be shorter than the input.
    if (!dictionary.is_object()) continue;
    auto row = PLMissionListModel::fromDictionary(dictionary);
    PLFillMissionRoomTexts(*row, dictionary);
    // Comes after the room texts are filled in, so the creator is the name that remains.
    if (!os::member(dictionary, "roomList").is_array()) row->servicerFullName = row->creator;
    row->acceptDate = PLString::formateTimeInterval(row->orderHandleTime, "yyyy-MM-dd HH:mm:ss");
    out.push_back(std::move(row));
  }
  return out;
}

void PLHomeOrderActiveOutTimeHandel::homeOrderActiveHandel(
    const std::shared_ptr<PLHaveDoneListRequestModel>& body, Done success, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  const Side side = body && isOddType(body->type) ? Side::Left : Side::Right;
  send(body, "/app/home/queryOrder", true, side, "maxList", std::move(success), std::move(faild));
}

void PLHomeOrderActiveOutTimeHandel::homeOrderNotProcessedYet(
    const std::shared_ptr<PLHaveDoneListRequestModel>& body, Done success, Failure faild) {
  OS_ASSERT_MAIN_THREAD();
  // Shares the left list with odd-type queries, so a first page from either supersedes the other's
  // unanswered requests.
  send(body, "/app/home/getCsNoHandle", false, Side::Left, "resultList", std::move(success),
       std::move(faild));
}

void PLHomeOrderActiveOutTimeHandel::send(const std::shared_ptr<PLHaveDoneListRequestModel>& body,
                                          const char* path, bool json, Side side,
                                          const char* listKey, Done success, Failure failure) {
  const bool firstPage = !body || !body->isPage || body->pageNo <= 1;
  std::uint64_t& latest = generation_[side];
  if (firstPage) ++latest;
  // Page 1 and page 2 may both be sent under 1; a reload then raises the counter to 2, and both
  // older answers are dropped.
  const std::uint64_t sentUnder = latest;

  auto request = std::make_shared<PLRequest>(body);
  request->setUrl(std::string(path));
  request->setIsNeedBodyToSendParas(json);
  // The weak pointer keeps a pending request from holding the service alive; once the service is
  // gone, answers are ignored.
  std::weak_ptr<PLHomeOrderActiveOutTimeHandel> weak = self<PLHomeOrderActiveOutTimeHandel>();
  const std::string key = listKey;
  request->startRequest(
      [weak, side, sentUnder, key, success](const os::Value& result) {
        auto service = weak.lock();
        if (!service || service->generation_[side] != sentUnder) return;
        const os::Value rows = os::member(result, key);
        // An answer without a row array keeps the stored rows, yet still counts as a success.
        if (rows.is_array())
          (side == Side::Left ? service->dataLeftArrary_ : service->dataRightArrary_) =
              dealListInfo(rows);
        if (success) success();
      },
      [weak, side, sentUnder, failure](const std::optional<std::string>& message) {
        auto service = weak.lock();
        if (!service || service->generation_[side] != sentUnder) return;
        if (failure) failure(message);
      });
}
