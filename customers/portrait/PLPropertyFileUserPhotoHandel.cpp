/*
 * Sends the portrait requests and converts each reply by its kind. request passes the kind on to
 * handleReply, which either builds a list of records at once or hands over to buildUserInforModel
 * for the customer information record. That record is put together by userInforOf, which reads the
 * identity document through maskedIdCard and genderOf and then maps tags to fields by their
 * number. The conversion steps are static and depend only on their arguments, so the current date
 * is passed in as text.
 */
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "analytics/PLHomePocketZUserTagResultModel.h"
#include "customers/portrait/PLHomeRecommendResultModel.h"
#include "customers/portrait/PLMoreContactListModel.h"
#include "customers/portrait/PLPortraitPaths.h"
#include "foundation/net/PLRequest.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"

namespace {

using Kind = PLPropertyFileUserPhotoHandel::photoType;

// The text split into its characters (UTF-8 sequences).
std::vector<std::string> characters(const std::string& text) {
  // A byte of the form 10xxxxxx continues a UTF-8 sequence and joins the character before it; any
  // other byte starts a new one. A continuation byte at the very start has nothing to join and
  // becomes an entry of its own.
  std::vector<std::string> out;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80 && !out.empty())
      out.back() += static_cast<char>(c);
    else
      out.emplace_back(1, static_cast<char>(c));
  }
  return out;
}

// A plain decimal number, else 0.
std::int64_t wholeNumber(const std::string& text) {
  // At most 18 digits are accepted, and the largest such number fits into 64 bits, so stoll cannot
  // go out of range. Signs and blanks are refused too: "05" gives 5, "-5" gives 0.
  if (text.empty() || text.size() > 18 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return 0;
  return std::stoll(text);
}

// Without the separator the whole text is returned: "1990-05-20 00:00:00" cut at the blank gives
// "1990-05-20", and "1990-05-20" stays as it is.
std::string before(const std::string& text, char separator) {
  const auto at = text.find(separator);
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string textOf(const os::Value& value) {
  return value.is_string() ? value.get<std::string>() : "";
}

// A result that is no array gives an empty list, so the success block still runs.
template <class Record>
PLPropertyFileUserPhotoHandel::Values listOf(const os::Value& result) {
  PLPropertyFileUserPhotoHandel::Values values;
  if (!result.is_array()) return values;
  for (auto& record : Record::fromArray(result)) values.push_back(std::move(record));
  return values;
}

// The tags that set one text field of the record.
using Field = std::string PLHomePocketZUserInforResultModel::*;
using OptionalField = std::optional<std::string> PLHomePocketZUserInforResultModel::*;

// Returns a pointer to the member a tag fills, so that userInforOf can store all these tags with a
// single assignment. nullptr means the tag is not a plain text field and must be looked for
// elsewhere.
Field textFieldOf(std::int64_t tagId) {
  using R = PLHomePocketZUserInforResultModel;
  switch (tagId) {
    case 114:
      return &R::constellationStr;
    case 166:
      return &R::marriageStr;
    case 168:
      return &R::masterNatureName;
    case 185:
      return &R::spouseOccupationName;
    case 186:
      return &R::familayStructureName;
    case 187:
      return &R::familayHaveElder;
    case 188:
      return &R::familayElderHealth;
    case 189:
      return &R::familayNurseName;
    case 201:
      return &R::vocationName;
    case 202:
      return &R::engagedIndustryName;
    case 203:
      return &R::enterpriseTypeName;
    case 204:
      return &R::ownertsHouseCount;
    case 206:
      return &R::jobUnitsName;
    case 207:
      return &R::jobAddressCountryName;
    case 209:
      return &R::ownersParkCount;
    case 210:
      return &R::ownersShopCount;
    case 212:
      return &R::ownersCarCount;
    case 214:
      return &R::ownersCarGrade;
    case 215:
      return &R::familayChildrenCondition;
    case 216:
      return &R::familayChildrenSchool;
    case 217:
      return &R::familyPetHave;
    case 220:
      return &R::familyPetName;
    case 221:
      return &R::familyMasterName;
    case 222:
      return &R::familyMonthlyIncome;
    case 223:
      return &R::familyYearIncom;
    case 224:
      return &R::masterHobbyName;
    case 225:
      return &R::masterSportsPreference;
    case 228:
      return &R::masterEducationTrain;
    case 231:
      return &R::masterLeisureName;
    case 235:
      return &R::jobAddressProvinceName;
    case 236:
      return &R::jobAddressCityName;
    case 237:
      return &R::jobAddressRegionName;
    case 238:
      return &R::jobAddressInforName;
    default:
      return nullptr;
  }
}

// Separate from textFieldOf because a pointer to an optional member is a different type. Storing a
// tag's empty text still leaves the optional holding a value, which differs from nullopt.
OptionalField optionalFieldOf(std::int64_t tagId) {
  using R = PLHomePocketZUserInforResultModel;
  switch (tagId) {
    case 164:
      return &R::nationName;
    case 172:
      return &R::addressCountryName;
    case 173:
      return &R::addressProvinceName;
    case 174:
      return &R::addressCityName;
    case 175:
      return &R::addressRegionName;
    case 177:
      return &R::addressComunityName;
    case 199:
      return &R::educationName;
    default:
      return nullptr;
  }
}

}  // namespace

// Several kinds share a path, so a reply's form cannot be told from its path; the kind has to
// travel along to handleReply.
const char* PLPropertyFileUserPhotoHandel::pathOf(photoType kind) {
  switch (kind) {
    case photoType::userPhoto:
      return PLQueryCustProfilePath;
    case photoType::userInfor:
    case photoType::userInfo:
      return PLPortraitObjTagsPath;
    case photoType::userPhotoWechet:
    case photoType::moreContact:
    case photoType::recommendShare:
      return PLAdvanceSearchPath;
  }
  return PLAdvanceSearchPath;
}

void PLPropertyFileUserPhotoHandel::request(const std::shared_ptr<PLRequestRootModel>& bodyModel,
                                            photoType kind, Success success,
                                            Failure failure) const {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>(bodyModel);
  request->setIsNeedBodyToSendParas(true);
  request->setUrl(std::string(pathOf(kind)));
  // The reply function holds its own copy of the service, so the caller's object may be gone when
  // the answer arrives.
  const PLPropertyFileUserPhotoHandel handel = *this;
  request->startRequest([handel, kind, success](
                            const os::Value& result) { handel.handleReply(result, kind, success); },
                        [failure](const std::optional<std::string>& message) {
                          if (failure) failure(message.value_or(""));
                        });
}

void PLPropertyFileUserPhotoHandel::handleReply(const os::Value& result, photoType kind,
                                                Success success) const {
  Values values;
  switch (kind) {
    case photoType::userInfor:
    case photoType::userInfo:
      // Must return here: buildUserInforModel calls the success block later. Going on to the end
      // would answer a second time, with an empty list.
      buildUserInforModel(result, std::move(success));
      return;
    case photoType::userPhoto:
      // A result that is no object gives no profile; the success block then receives an empty
      // list, not a failure.
      if (auto profile = completedProfile(result)) values.push_back(std::move(profile));
      break;
    case photoType::userPhotoWechet:
      values = listOf<PLUserPhotoWechatModel>(result);
      break;
    case photoType::moreContact:
      values = listOf<PLMoreContactListModel>(result);
      break;
    case photoType::recommendShare:
      values = listOf<PLHomeRecommendResultModel>(result);
      break;
  }
  if (success) success(values);
}

void PLPropertyFileUserPhotoHandel::buildUserInforModel(const os::Value& result,
                                                        Success success) const {
  // The result is copied into the task because the caller's reference may end before the task
  // runs. The lambda is mutable so that success can be moved on into the second task.
  os::DispatchQueue::global()->async([result, success = std::move(success)]() mutable {
    auto built = std::make_shared<PLHomePocketZUserInforResult>();
    built->record = userInforOf(result, PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd"));
    os::MainQueue::async([success = std::move(success), built = std::move(built)] {
      // The list holds exactly one record, even when the result was unusable and the record kept
      // its defaults.
      if (success) success(Values{built});
    });
  });
}

// ---- the steps ----

std::shared_ptr<PLUserPhotoWechatModel> PLPropertyFileUserPhotoHandel::completedProfile(
    const os::Value& result) {
  if (!result.is_object()) return nullptr;
  auto profile = PLUserPhotoWechatModel::fromDictionary(result);
  if (profile->complaint) profile->complaint->taskName = "投诉";
  if (profile->cuse) profile->cuse->taskName = "报修";
  // Entries without a task number are dropped, so a complaint or cuse that remains has both a
  // number and a title.
  if (profile->complaint && profile->complaint->taskNo.empty()) profile->complaint.reset();
  if (profile->cuse && profile->cuse->taskNo.empty()) profile->cuse.reset();
  auto& tags = profile->portrait.qbiPocketzTag;
  if (!tags.empty()) {
    // Only the first tag record receives the texts; any others stay as they were read.
    auto& first = tags.front();
    std::vector<std::string> names;
    // Only the exact text "1" sets a flag. The order of the calls below is the order of the names,
    // with zmwl added as its own text: ISDiffModel "1", isEmployee "0", zmwl "X" and isRecommended
    // "1" give {"多业态", "X", "被推荐购房"}.
    const auto flag = [&names](const std::string& value, const char* name) {
      if (value == "1") names.emplace_back(name);
    };
    flag(first.ISDiffModel, "多业态");
    flag(first.isRecommend, "推荐购房");
    flag(first.isEmployee, "佩洛员工");
    flag(first.isDeduction, "工程款抵房款");
    flag(first.isMultiple, "多套房");
    if (!first.zmwl.empty()) names.push_back(first.zmwl);
    flag(first.isRecommended, "被推荐购房");
    first.allTagNames = std::move(names);
  }
  return profile;
}

std::string PLPropertyFileUserPhotoHandel::maskedIdCard(const std::string& number) {
  const auto chars = characters(number);
  // Works on characters, not bytes, so a multi-byte character is never cut and counts as one.
  // Seven is the shortest length that leaves something between the two kept ends: "1234567" gives
  // "123*567", while "123456" is returned unmasked.
  if (chars.size() < 7) return number;
  std::string masked;
  for (size_t i = 0; i < chars.size(); ++i)
    masked += (i < 3 || i + 3 >= chars.size()) ? chars[i] : "*";
  return masked;
}

std::int64_t PLPropertyFileUserPhotoHandel::genderOf(const std::string& typeCode,
                                                     const std::string& number) {
  const auto chars = characters(number);
  if (typeCode != "身份证" || chars.size() != 18) return 0;
  // The 17th character decides: an odd digit gives 1, an even one 2, so '3' gives 1 and '4' gives
  // 2. The size check below rules out a multi-byte character before its first byte is tested as a
  // digit.
  const std::string& sex = chars[16];
  if (sex.size() != 1 || !std::isdigit(static_cast<unsigned char>(sex[0]))) return 0;
  return (sex[0] - '0') % 2 == 1 ? 1 : 2;
}

std::int64_t PLPropertyFileUserPhotoHandel::ageOn(const std::string& birthday,
                                                  const std::string& today) {
  // Year, month and day; a part that is no plain number reads 0.
  auto parts = [](const std::string& date) {
    std::vector<std::int64_t> out;
    std::size_t start = 0;
    for (;;) {
      const auto dash = date.find('-', start);
      // For the last part dash is npos, which makes the length very large; substr then stops at
      // the end of the text. At least one part is pushed for any input, so reading index 0 below
      // is valid.
      out.push_back(wholeNumber(date.substr(start, dash - start)));
      if (dash == std::string::npos) break;
      start = dash + 1;
    }
    return out;
  };
  const auto born = parts(before(birthday, ' '));
  const auto now = parts(today);
  std::int64_t age = now[0] - born[0];
  // Takes one year off while this year's birthday is still ahead. Born "1990-05-20", on
  // "2024-05-19": 2024 - 1990 = 34, and (5, 19) is before (5, 20), so the age is 33. One day later
  // the pairs are equal and it stays 34.
  if (born.size() >= 3 && now.size() >= 3 &&
      std::make_pair(now[1], now[2]) < std::make_pair(born[1], born[2]))
    --age;
  return age;
}

PLHomePocketZUserInforResultModel PLPropertyFileUserPhotoHandel::userInforOf(
    const os::Value& result, const std::string& today) {
  PLHomePocketZUserInforResultModel record;
  // Only the first entry is read; a missing, empty or differently shaped result gives the record
  // with its defaults.
  if (!result.is_array() || result.empty() || !result.at(0).is_object()) return record;
  const os::Value& entry = result.at(0);
  // The three identity fields are set together, and only when the entry has a typeCode. The full
  // number is used to find the gender, but only its masked form is stored.
  if (entry.contains("typeCode")) {
    // A value that is no text counts as missing.
    const std::string typeCode = textOf(entry.at("typeCode"));
    const std::string number = textOf(os::member(entry, "certificateNo"));
    record.ownerIdCard = maskedIdCard(number);
    record.ownerIdType = typeCode;
    record.genderStr = genderOf(typeCode, number);
  }
  if (!entry.contains("tagData")) return record;
  const os::Value& tagData = entry.at("tagData");
  if (!tagData.is_array()) return record;
  // Tags are applied in the order received. When a field's tag occurs twice, the later value
  // replaces the earlier one, whereas the label cases below add their text each time they match.
  for (const auto& tag : PLHomePocketZUserTagResultModel::fromArray(tagData)) {
    const std::string& value = tag->tagValue;
    if (auto field = textFieldOf(tag->tagId)) {
      record.*field = value;
      // The switch below sees only tags that neither lookup knows. A number added to a lookup
      // therefore hides a case with the same number.
      continue;
    }
    if (auto field = optionalFieldOf(tag->tagId)) {
      record.*field = value;
      continue;
    }
    switch (tag->tagId) {
      case 100:
        // The time part is cut off first, and the age is then computed from the stored date.
        record.birthdayStr = before(value, ' ');
        record.age = ageOn(record.birthdayStr, today);
        break;
      case 197:
        if (value == "同行") record.tags.push_back("同行");
        break;
      case 198:
        // The label differs from the value compared: "关系户" is stored as the shorter "关系". Any
        // other value adds no label.
        if (value == "关系户") record.tags.push_back("关系");
        break;
      case 234:
        if (value == "意见领袖") record.tags.push_back("意见领袖");
        break;
      case 200:
        // Every value other than "企业客户", including an empty one, reads as "个人". Without this tag
        // the field is not touched.
        record.customerTypeName = value == "企业客户" ? "企业" : "个人";
        break;
      default:
        break;
    }
  }
  return record;
}
