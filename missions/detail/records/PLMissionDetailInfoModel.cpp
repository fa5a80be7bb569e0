/*
 * Maps a mission's detail to and from the server's keys, derives the per-room lists from the room
 * list and composes the photo watermark. When the mapper sets roomList, roomListDidChange()
 * rebuilds the phone, name, room, room id and owner lists together with isProprietor.
 * photoWatermark() later reads the derived room names, so its text depends on that rebuild having
 * run; without rooms it falls back to the title and the stage.
 */
#include "missions/detail/records/PLMissionDetailInfoModel.h"

#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "ui/base/PLLocalizedText.h"

// A key added here that roomListDidChange() also writes belongs above roomList, or the sent value
// would replace the derived one.
PLMissionDetailInfoModel::Fields PLMissionDetailInfoModel::fields() {
  return {
      PL_FIELD(orderId),
      PL_FIELD(orderCode),
      PL_FIELD(orderTitle),
      PL_FIELD(orderDescrible),
      PL_FIELD(companyId),
      PL_FIELD(productType),
      PL_FIELD(tag),
      PL_FIELD(orderStatus),
      PL_FIELD(orderType),
      PL_FIELD(maintenanceType),
      PL_FIELD(requestSourceType),
      PL_FIELD(orderWayStr),
      PL_FIELD(isGrabSheet),
      PL_FIELD(orderRemainTime),
      PL_FIELD(singleTime),
      PL_FIELD(progressId),
      PL_FIELD(orderAppoverStatus),
      PL_FIELD(earningsApproval),
      PL_FIELD(isSupportFee),
      PL_FIELD(isTherePlan),
      PL_FIELD(isActivate),
      PL_FIELD(createdTimeStamp),
      PL_FIELD(acceptTimeStamp),
      PL_FIELD(resAccountTimeStamp),
      PL_FIELD(handleTimeStamp),
      PL_FIELD(expectVisitTimeStamp),
      PL_FIELD(orderAssignmentTimeStamp),
      PL_FIELD(foremanReceiveTimeStamp),
      PL_FIELD(orderHandleTime),
      PL_FIELD(replyTimeout),
      PL_FIELD(assignBuilderWorkTime),
      PL_FIELD(replyDeadline),
      PL_FIELD(convenientManageTime),
      PL_FIELD(projectId),
      PL_FIELD(projectName),
      PL_FIELD(stageId),
      PL_FIELD(stageName),
      PL_FIELD(buildingId),
      PL_FIELD(positionId),
      PL_FIELD(positionName),
      PL_FIELD(posProductionId),
      PL_FIELD(posProductionName),
      PL_FIELD(problemId),
      PL_FIELD(problemName),
      PL_FIELD(phoneArray),
      PL_FIELD(nameArray),
      PL_FIELD(roomArray),
      PL_FIELD(roomIDS),
      PL_FIELD(ownerList),
      PL_FIELD(isProprietor),
      PL_FIELD(serviceRequester),
      PL_FIELD(contactPhone),
      PL_FIELD(owenerNames),
      PL_FIELD(owenerPhones),
      PL_FIELD(createdByName),
      PL_FIELD(engineerName),
      PL_FIELD(engineerNameId),
      PL_FIELD(builderEngineerName),
      PL_FIELD(builderEngineerId),
      PL_FIELD(builderName),
      PL_FIELD(builderId),
      PL_FIELD(repairBusinessName),
      PL_FIELD(repairBusinessId),
      PL_FIELD(workerId),
      PL_FIELD(workerName),
      PL_FIELD(builderWorkName),
      PL_FIELD(builderWorkId),
      PL_FIELD(builderRemark),
      PL_FIELD(builderRepairPrice),
      PL_FIELD(acceptPeople),
      PL_FIELD(firstAcceptPeople),
      PL_FIELD(notDeal),
      PL_FIELD(notHandleApproval),
      PL_FIELD(abnormalityApproval),
      PL_FIELD(nextVisitTimeStamp),
      PL_FIELD(approvalTimeStamp),
      PL_FIELD(activateTimeStamp),
      PL_FIELD(notDealExplain),
      PL_FIELD(notDealReason),
      PL_FIELD(approvalStatus),
      PL_FIELD(approverName),
      PL_FIELD(problemImgList),
      PL_FIELD(activateImgList),
      PL_FIELD(imgUrls),
      PL_FIELD(allEvaluate),
      PL_FIELD(isReport),
      PL_FIELD(isQuick),
      PL_FIELD(isExplain),
      PL_FIELD(isProtect),
      PL_FIELD(isClean),
      PL_FIELD(repurchase),
      PL_FIELD(recommend),
      PL_FIELD(additionalExplanation),
      PL_FIELD(isMnOpen),
      PL_FIELD(isDnOpen),
      PL_FIELD(proCompanyName),
      PL_FIELD(couldUpdateCustomerInfo, PLIgnored),
      // Last, so that what it builds stands over the same keys sent beside it.
      PL_FIELD(roomList, &PLMissionDetailInfoModel::roomListDidChange),
  };
}

// phoneArray, nameArray and roomArray get one entry per room and share their index. ownerList and
// roomIDS share another index, since rooms without an account are left out of both: with room A
// (account 7) and room B (no account), roomArray has two entries and roomIDS just A's id.
void PLMissionDetailInfoModel::roomListDidChange() {
  const std::string none = PLLocalizedText("pl_common_None");
  const auto orNone = [&none](const std::optional<std::string>& text) {
    return PLStringOrDefault(text, none);
  };
  Texts phones, names, rooms, roomIds;
  std::vector<PLPropertyFileSearchKeywordOwnerListModel> owners;
  // A missing room list is treated as an empty one, so the derived lists end up set but empty
  // instead of none.
  const auto& list = roomList ? *roomList : std::vector<PLMissionOwnerListModel>();
  for (const auto& room : list) {
    phones.push_back(orNone(room.contactPhone));
    names.push_back(orNone(room.serviceRequester));
    rooms.push_back(orNone(room.roomName));
    // Checked after the three pushes above, so that a room without an account still shows its
    // phone, customer and name.
    if (PLString::isIDEmpty(room.accountId)) continue;
    PLPropertyFileSearchKeywordOwnerListModel owner;
    owner.customerId = room.accountId;
    // The requester is handed over as received, without the placeholder word that nameArray gets
    // for a missing name.
    owner.ownerName = room.serviceRequester;
    owners.push_back(owner);
    roomIds.push_back(orNone(room.roomId));
  }
  // Assigned in one go at the end, which replaces what an earlier room list or the same keys in
  // the answer had left.
  ownerList = std::move(owners);
  phoneArray = std::move(phones);
  nameArray = std::move(names);
  roomArray = std::move(rooms);
  roomIDS = std::move(roomIds);
  isProprietor = list.empty() ? "1" : "2";
}

// With position 厨房, production 水管, problem 漏水 and room 101 the text is "厨房-水管-漏水", then "101" on a
// second line; with a second room that line becomes "101等房产".
std::string PLMissionDetailInfoModel::photoWatermark() const {
  if (roomArray && !roomArray->empty()) {
    const std::string room =
        roomArray->size() == 1 ? roomArray->front() : os::format("%@等房产", roomArray->front());
    return os::format("%@-%@-%@\n%@", positionName, posProductionName, problemName, room);
  }
  return os::format("%@\n%@", orderTitle, stageName);
}
