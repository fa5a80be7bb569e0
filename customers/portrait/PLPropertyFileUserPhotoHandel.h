#pragma once
// The customer portrait's request service: a value without state. One operation sends a body by
// the kind's path and turns the answer's "result" into portrait records for the success block:
// the profile (completed with its order titles and tag texts), plain record lists, or the
// customer information record built from the customer's identity document and tags.
//
// Requests start on the main thread. The record of kinds 1 and 3 is built on the global queue and
// handed over on the main queue; every other kind answers on the main queue as the reply arrives.
// A failure calls only the failure block, with the request layer's text or "".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "customers/portrait/PLHomePocketZUserInforResultModel.h"
#include "customers/portrait/PLUserPhotoWechatModel.h"
#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Object.h"
#include "platform/os/Value.h"

// The customer information record as one value of the success list.
class PLHomePocketZUserInforResult final : public os::Object {
 public:
  PLHomePocketZUserInforResultModel record;
};

class PLPropertyFileUserPhotoHandel final {
 public:
  enum class photoType : std::uint8_t {
    userPhoto = 0,        // the profile of a room's customer
    userInfor = 1,        // the customer information record (portrait)
    userPhotoWechet = 2,  // profiles from the search
    userInfo = 3,         // the customer information record (preview)
    moreContact = 4,      // contact points from the search
    recommendShare = 5,   // successful recommendations from the search
  };
  // A list of records: PLUserPhotoWechatModel, PLMoreContactListModel,
  // PLHomeRecommendResultModel or PLHomePocketZUserInforResult, as the kind says.
  using Values = std::vector<std::shared_ptr<os::Object>>;
  using Success = std::function<void(const Values& values)>;
  using Failure = std::function<void(const std::string& message)>;

  static const char* pathOf(photoType kind);

  void request(const std::shared_ptr<PLRequestRootModel>& bodyModel, photoType kind,
               Success success, Failure failure) const;
  // The reply step of a kind, for a successful answer's result.
  void handleReply(const os::Value& result, photoType kind, Success success) const;
  // Kinds 1 and 3: builds the record on the global queue and hands it over on the main queue.
  void buildUserInforModel(const os::Value& result, Success success) const;

  // The steps, any thread. The profile with its order titles and tag texts:
  static std::shared_ptr<PLUserPhotoWechatModel> completedProfile(const os::Value& result);
  // The record of the first entry of the result list. `today` is the device's date
  // ("yyyy-MM-dd" in its time zone): an age goes up on the birthday itself.
  static PLHomePocketZUserInforResultModel userInforOf(const os::Value& result,
                                                       const std::string& today);
  // Whole years from the birthday ("yyyy-MM-dd", anything after a blank ignored) to `today`;
  // a birthday without month and day counts by its year alone.
  static std::int64_t ageOn(const std::string& birthday, const std::string& today);
  // The identity number with all but its first and last 3 characters masked (under 7 kept).
  static std::string maskedIdCard(const std::string& number);
  // 1 male, 2 female from an 18-character resident identity number; 0 otherwise.
  static std::int64_t genderOf(const std::string& typeCode, const std::string& number);
};
