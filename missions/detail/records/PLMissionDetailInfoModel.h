#pragma once
// Everything the detail response tells about one mission (its "InfoMap"), and also the builder's
// assignment and quote ("offerMap"). Keys are the fields' own names. Status, type and maintenance
// kind stay the labels the server sends ("待受理", "维修", "专项维修"); readers compare labels.
// Setting roomList (the mapper does) builds the per-room phones, names, room names, the owners
// with an account and their room ids, and isProprietor ("2" with rooms, "1" without).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "missions/detail/records/PLMissionOwnerListModel.h"
#include "platform/os/Value.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLMissionDetailInfoModel final : public PLModel<PLMissionDetailInfoModel> {
 public:
  using Texts = std::vector<std::string>;

  // Identity, status and kind.
  std::optional<std::string> orderId;
  std::optional<std::string> orderCode;
  std::optional<std::string> orderTitle;
  std::optional<std::string> orderDescrible;
  std::optional<std::string> companyId;
  std::optional<std::string> productType;
  std::optional<std::string> tag;
  std::optional<std::string> orderStatus;
  std::optional<std::string> orderType;
  std::optional<std::string> maintenanceType;
  std::optional<std::string> requestSourceType;
  std::optional<std::string> orderWayStr;
  std::optional<std::string> isGrabSheet;
  std::optional<std::string> orderRemainTime;
  std::optional<std::string> singleTime;
  std::optional<std::string> progressId;
  std::optional<std::string> orderAppoverStatus;
  std::optional<std::string> earningsApproval;
  bool isSupportFee = false;
  std::optional<std::string> isTherePlan;
  std::optional<std::string> isActivate;
  std::optional<std::string> createdTimeStamp;
  std::optional<std::string> acceptTimeStamp;
  std::optional<std::string> resAccountTimeStamp;
  std::optional<std::string> handleTimeStamp;
  std::optional<std::string> expectVisitTimeStamp;
  std::optional<std::string> orderAssignmentTimeStamp;
  std::optional<std::string> foremanReceiveTimeStamp;
  std::optional<std::string> orderHandleTime;
  std::optional<std::string> replyTimeout;
  std::optional<std::string> assignBuilderWorkTime;
  std::optional<std::int64_t> replyDeadline;
  std::optional<std::int64_t> convenientManageTime;
  // Property and problem; a public area's stageName is "project-stage".
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> stageId;
  std::optional<std::string> stageName;
  std::optional<std::string> buildingId;
  std::optional<std::string> positionId;
  std::optional<std::string> positionName;
  std::optional<std::string> posProductionId;
  std::optional<std::string> posProductionName;
  std::optional<std::string> problemId;
  std::optional<std::string> problemName;
  // Rooms and customers.
  std::optional<std::vector<PLMissionOwnerListModel>> roomList;
  std::optional<Texts> phoneArray;
  std::optional<Texts> nameArray;
  std::optional<Texts> roomArray;
  std::optional<Texts> roomIDS;
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;
  std::optional<std::string> isProprietor;
  std::optional<std::string> serviceRequester;
  std::optional<std::string> contactPhone;
  os::Value owenerNames;
  os::Value owenerPhones;
  // People and postponement.
  std::optional<std::string> createdByName;
  std::optional<std::string> engineerName;
  std::optional<std::string> engineerNameId;
  std::optional<std::string> builderEngineerName;
  std::optional<std::string> builderEngineerId;
  std::optional<std::string> builderName;
  std::optional<std::string> builderId;
  std::optional<std::string> repairBusinessName;
  std::optional<std::string> repairBusinessId;
  std::optional<std::string> workerId;
  std::optional<std::string> workerName;
  std::optional<std::string> builderWorkName;
  std::optional<std::string> builderWorkId;
  std::optional<std::string> builderRemark;
  std::optional<std::string> builderRepairPrice;
  std::optional<std::string> acceptPeople;
  std::optional<std::string> firstAcceptPeople;
  std::optional<std::string> notDeal;
  std::optional<std::string> notHandleApproval;
  std::optional<std::string> abnormalityApproval;
  std::optional<std::string> nextVisitTimeStamp;
  std::optional<std::string> approvalTimeStamp;
  std::optional<std::string> activateTimeStamp;
  std::optional<std::string> notDealExplain;
  std::optional<std::string> notDealReason;
  std::optional<std::string> approvalStatus;
  std::optional<std::string> approverName;
  // Images: objects with "imgUrl" as received, their paths once the detail service has read them.
  os::Value problemImgList;
  os::Value activateImgList;
  os::Value imgUrls;
  // Evaluation and notice settings.
  std::optional<std::string> allEvaluate;
  std::optional<std::string> isReport;
  std::optional<std::string> isQuick;
  std::optional<std::string> isExplain;
  std::optional<std::string> isProtect;
  std::optional<std::string> isClean;
  std::optional<std::string> repurchase;
  std::optional<std::string> recommend;
  std::optional<std::string> additionalExplanation;
  std::optional<std::string> isMnOpen;
  std::optional<std::string> isDnOpen;
  std::optional<std::string> proCompanyName;
  // "1" when the user may update the customer file from the mission; set on the device only.
  std::optional<std::string> couldUpdateCustomerInfo;

  // Builds the room and customer fields from roomList.
  void roomListDidChange();
  // The watermark of the mission's photos: the problem and the room ("<first room>等房产" for
  // several), or without rooms the title and the stage.
  std::string photoWatermark() const;

  static Fields fields();
};
