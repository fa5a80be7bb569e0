#pragma once
// The portrait profile of one customer as the server sends it: activity on the chat service, the
// latest complaint and repair orders, and the portrait's contact points, shared-recommendation
// statistics and tags. Texts are never absent (empty by default), counts 0, lists empty; the two
// orders are absent unless sent. The portrait service completes it after mapping.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLMoreContactListModel.h"
#include "foundation/net/PLRootModel.h"

// Activity on the chat service's articles and events.
class PLHomePhotoCustActModel final : public PLModel<PLHomePhotoCustActModel> {
 public:
  std::int64_t wechatRegisterNum = 0;
  std::int64_t wechatCommentNum = 0;
  std::int64_t wechatPraiseNum = 0;

  static Fields fields() {
    return {PL_FIELD(wechatRegisterNum), PL_FIELD(wechatCommentNum), PL_FIELD(wechatPraiseNum)};
  }
};

// Shared-recommendation statistics, shown unchanged.
class PLQBIShareModel final : public PLModel<PLQBIShareModel> {
 public:
  std::string shareCount;
  std::string recommendCount;
  std::string recommendLastdate;
  std::string shareRate;
  std::string recommendSuccessCustnum;

  static Fields fields() {
    return {PL_FIELD(shareCount), PL_FIELD(recommendCount), PL_FIELD(recommendLastdate),
            PL_FIELD(shareRate), PL_FIELD(recommendSuccessCustnum)};
  }
};

// Flags ("1" when set) and texts of the portrait tags; allTagNames is built on the device.
class PLHomePhotoPocketTagModel final : public PLModel<PLHomePhotoPocketTagModel> {
 public:
  std::string zmwl;
  std::string ISDiffModel;
  std::string isRecommend;
  std::string isEmployee;
  std::string isDeduction;
  std::string isMultiple;
  std::string isRecommended;
  std::string custAge;
  std::vector<std::string> allTagNames;

  static Fields fields() {
    return {PL_FIELD(zmwl),          PL_FIELD(ISDiffModel), PL_FIELD(isRecommend),
            PL_FIELD(isEmployee),    PL_FIELD(isDeduction), PL_FIELD(isMultiple),
            PL_FIELD(isRecommended), PL_FIELD(custAge),     PL_FIELD(allTagNames)};
  }
};

// One order of the customer (a repair or a complaint); an empty taskNo means there is none.
class PLHomePhotoCuseModel final : public PLModel<PLHomePhotoCuseModel> {
 public:
  std::string latestDate;
  std::string taskNo;
  std::string taskName;
  std::string taskId;

  static Fields fields() {
    return {PL_FIELD(latestDate), PL_FIELD(taskNo), PL_FIELD(taskName), PL_FIELD(taskId)};
  }
};

class PLHomePhotoPortraitModel final : public PLModel<PLHomePhotoPortraitModel> {
 public:
  std::vector<PLMoreContactListModel> qbiPelorContact;
  std::vector<PLQBIShareModel> qbiSharere;
  std::vector<PLHomePhotoPocketTagModel> qbiPocketzTag;

  static Fields fields() {
    return {PL_FIELD(qbiPelorContact), PL_FIELD(qbiSharere), PL_FIELD(qbiPocketzTag)};
  }
};

class PLUserPhotoWechatModel final : public PLModel<PLUserPhotoWechatModel> {
 public:
  PLHomePhotoCustActModel custAct;
  std::optional<PLHomePhotoCuseModel> complaint;
  std::optional<PLHomePhotoCuseModel> cuse;
  PLHomePhotoPortraitModel portrait;

  static Fields fields() {
    return {PL_FIELD(custAct), PL_FIELD(complaint), PL_FIELD(cuse), PL_FIELD(portrait)};
  }
};
