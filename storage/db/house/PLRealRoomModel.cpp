/*
 * Turns a room row into the records and ids that hang on it, and problem state codes into texts
 * and icons. The two creators copy the room's keys into a fresh model and return it without
 * storing it.
 */
#include "storage/db/house/PLRealRoomModel.h"

#include <random>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLReceptioninfoModel.h"

std::shared_ptr<PLProblemlogModel> PLRealRoomModel::createAProblemlogModel() const {
  auto problem = PLProblemlogModel::model();
  problem->batch_id = batch_id;
  problem->room_id = room_id;
  problem->inspection_room_id = ID;
  return problem;
}

std::shared_ptr<PLUnacceptedReasonModel> PLRealRoomModel::createAnUnacceptedReasonModel() const {
  auto reason = PLUnacceptedReasonModel::model();
  reason->inspection_room_id = ID;
  reason->room_id = room_id;
  reason->batch_id = batch_id;
  return reason;
}

std::string PLRealRoomModel::createAResourceID() const {
  // One engine per thread, seeded on that thread's first call, so concurrent callers need no lock.
  static thread_local std::mt19937 engine{std::random_device{}()};
  // Both bounds are inclusive; 99 is the largest draw, so the number fits the two digits of
  // "%02d".
  return createAResourceID(std::uniform_int_distribution<int>(0, 99)(engine));
}

std::string PLRealRoomModel::createAResourceID(int randomNumber) const {
  return os::format("%ld", ID) + PLString::currentDateTransformToTimeSp() +
         os::format("%02d", randomNumber);
}

std::string PLProblemlogModel::problemStatus(const std::optional<std::string>& code) {
  // An absent code equals no literal, so it falls through to the last return without a check.
  if (code == "ZT10") return "待派单";
  if (code == "ZT20") return "待整改";
  if (code == "ZT30") return "已整改";
  if (code == "ZT40") return "已通过";
  if (code == "ZT50") return "已作废";
  return "非正常关闭";
}

std::string PLProblemlogModel::imageNameForProblemStatus(const std::optional<std::string>& code) {
  if (code == "ZT20") return "house_repairimage";
  if (code == "ZT30") return "house_haveRepairimage";
  if (code == "ZT40") return "house_passimage";
  // "ZT10", "ZT50" and an absent code share this icon.
  return "house_sendimage";
}
