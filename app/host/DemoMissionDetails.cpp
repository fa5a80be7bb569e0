#include "app/host/DemoMissionDetails.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "missions/list/records/PLMissionListModel.h"

namespace DemoMissionDetails {

namespace {

std::string trimmed(std::string path) {
  path.erase(0, path.find_first_not_of('/'));
  return path;
}

// The member at a "/"-separated path; null when it is missing.
const os::Value& at(const os::Value& value, const std::string& path) {
  const os::Value* v = &value;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) v = &os::member(*v, part);
  return *v;
}

// A code's label from a table; the value itself when it is no known code (a label already).
template <size_t N>
std::string labelOf(const PLMissionCode (&table)[N], const std::string& value) {
  for (const auto& entry : table)
    if (value == entry.code) return entry.label;
  return value;
}

// Statuses before the work starts: such a mission has no progress report and no letter yet.
bool notStarted(const std::string& label) {
  static const std::set<std::string> early = {"待受理",     "待回复",     "待派单", "待报价",
                                              "工长待派单", "报价审批中", "被退回"};
  return early.count(label) > 0;
}

// A time stamp in milliseconds as text or number; nullopt when there is none.
std::optional<std::int64_t> millis(const os::Value& value) {
  const auto text = os::stringValue(value);
  if (!text || text->empty()) return std::nullopt;
  const std::int64_t ms = os::integerValue(value);
  return ms > 0 ? std::optional<std::int64_t>(ms) : std::nullopt;
}

// "yyyy-MM-dd HH:mm[:ss]" moved by `seconds`, read and written without a time zone; other texts
// stay as they are.
std::string shiftedText(const std::string& text, std::int64_t seconds) {
  std::tm tm{};
  int consumed = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &tm.tm_hour, &tm.tm_min, &consumed) != 5)
    return text;
  const bool withSeconds = text.size() > static_cast<size_t>(consumed) &&
                           std::sscanf(text.c_str() + consumed, ":%2d", &tm.tm_sec) == 1;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  const std::time_t moved = timegm(&tm) + static_cast<std::time_t>(seconds);
  std::tm out{};
  gmtime_r(&moved, &out);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, withSeconds ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d %H:%M", &out);
  return buffer;
}

// Every time of a progress report or letter moved by `ms`: stamps keep their type (text or
// number), date texts their format.
void shiftTimes(os::Value& value, std::int64_t ms) {
  if (value.is_array()) {
    for (auto& element : value) shiftTimes(element, ms);
    return;
  }
  if (!value.is_object()) return;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::string& key = it.key();
    os::Value& member = it.value();
    const bool stamp = key.find("TimeStamp") != std::string::npos || key == "implementDate" ||
                       key == "maintainDate";
    if (stamp) {
      if (const auto at = millis(member)) {
        if (member.is_string())
          member = std::to_string(*at + ms);
        else
          member = *at + ms;
      }
    } else if (member.is_string() && key.find("Time") != std::string::npos) {
      member = shiftedText(member.get<std::string>(), ms / 1000);
    } else {
      shiftTimes(member, ms);
    }
  }
}

// The room a "new task" from the detail starts from, read from a room name such as
// "示例花园1栋1单元101": project, building, unit, floor (the room number without its last two
// digits) and room. Nothing for a name of another shape.
std::optional<os::Value> roomPlace(const std::string& roomName, const os::Value& stageOf) {
  static const std::regex shape(R"(^(.+?)([0-9]+栋)([0-9]+)单元([0-9]{3,})$)");
  std::smatch m;
  if (!std::regex_match(roomName, m, shape)) return std::nullopt;
  const std::string room = m[4];
  const std::string floor = room.substr(0, room.size() - 2);
  os::Value place = stageOf.is_object() ? stageOf : os::Value::object();
  place["projectName"] = m[1].str();
  place["buildingName"] = m[2].str();
  place["unitName"] = m[3].str();
  place["unit"] = m[3].str();
  place["floor"] = std::stoll(floor);
  place["actualFloor"] = floor;
  place["houseNum"] = room;
  return place;
}

// The detail body of one listed mission, made from the fixtures' detail.
os::Value detailOf(const os::Value& row, const std::string& id, const os::Value& pattern) {
  os::Value body = pattern;
  os::Value& result = body["result"];
  os::Value& info = result["InfoMap"];
  const std::optional<std::int64_t> patternCreated = millis(os::member(info, "createdTimeStamp"));

  info["orderId"] = id;
  info["orderCode"] = os::stringValue(os::member(row, "orderCode")).value_or(id);
  // A member the row has not, or has as null (not sent), the detail has not either.
  auto copy = [&](const char* from, const char* to) {
    if (row.contains(from) && !row[from].is_null())
      info[to] = row[from];
    else
      info.erase(to);
  };
  copy("orderTitle", "orderTitle");
  if (const auto status = os::stringValue(os::member(row, "orderStatus")))
    info["orderStatus"] = labelOf(kPLMissionStatusCodes, *status);
  if (const auto type = os::stringValue(os::member(row, "orderType")))
    info["orderType"] = labelOf(kPLMissionTypeCodes, *type);
  if (row.contains("maintenanceType")) info["maintenanceType"] = row["maintenanceType"];
  if (row.contains("requestSource")) info["requestSourceType"] = row["requestSource"];
  // Whose it is and where its process stands, where the row says (the detail's own otherwise:
  // the signed-in engineer's): a pool order is nobody's until it is grabbed.
  for (const char* member : {"tag",
                             "isActivate",
                             "singleTime",
                             "orderRemainTime",
                             "engineerName",
                             "engineerNameId",
                             "builderEngineerName",
                             "builderEngineerId",
                             "foremanReceiveTimeStamp",
                             "isSupportFee",
                             "isTherePlan",
                             "notDeal",
                             "approverName",
                             "notHandleApproval",
                             "abnormalityApproval",
                             "acceptPeople",
                             "firstAcceptPeople",
                             "isGrabSheet",
                             "orderWayStr",
                             "resAccountTimeStamp",
                             "orderAssignmentTimeStamp"})
    if (row.contains(member)) info[member] = row[member];
  if (row.contains("isMnOpen") && result["noticeList"].is_object())
    result["noticeList"]["isMnOpen"] = row["isMnOpen"];
  copy("createdTimeStamp", "createdTimeStamp");
  copy("expectVisitTimeStamp", "expectVisitTimeStamp");
  copy(row.contains("acceptTimeStamp") ? "acceptTimeStamp" : "orderAcceptTime", "acceptTimeStamp");
  copy("stageName", "stageName");
  copy("projectName", "projectName");
  copy("replyDeadline", "replyDeadline");
  copy(row.contains("handleTimeStamp") ? "handleTimeStamp" : "orderHandleTime", "handleTimeStamp");
  copy("contactPhone", "contactPhone");
  if (row.contains("creator")) copy("creator", "createdByName");
  // The problem and the companies it was made with (the detail's builder is the responsible
  // party, its repair business the maintenance party).
  for (const char* member :
       {"positionId", "positionName", "posProductionId", "posProductionName", "problemId",
        "problemName", "builderId", "builderName", "repairBusinessId", "repairBusinessName"})
    copy(member, member);

  // Its own description: the one it was made or listed with, else one of its own title.
  const char* described = row.contains("orderDescrible")     ? "orderDescrible"
                          : row.contains("orderDescription") ? "orderDescription"
                                                             : nullptr;
  if (described)
    copy(described, "orderDescrible");
  else if (os::stringValue(os::member(at(pattern, "result/InfoMap"), "orderId")) != id)
    info["orderDescrible"] = "示例数据：" + os::stringOr(os::member(row, "orderTitle"));
  // The photos it was made with, where its row lists them (its engineer is copied above).
  if (os::member(row, "problemImgList").is_array()) info["problemImgList"] = row["problemImgList"];

  // Rooms as the row lists them; a public area names its stage only. Both carry the ids of their
  // place, which a new task from the detail starts from.
  const os::Value& rooms = os::member(row, "roomList");
  const bool hasRooms = rooms.is_array() && !rooms.empty();
  const os::Value patternPlace = os::member(result, "roomDetailMap");
  auto idOf = [&](const char* member, const os::Value& fallback) -> os::Value {
    const os::Value& own = hasRooms ? os::member(rooms[0], member) : os::Value();
    const os::Value& listed = os::member(row, member);
    for (const os::Value* v : {&own, &listed})
      if (!os::stringOr(*v).empty()) return os::stringOr(*v);
    return os::member(fallback, member);
  };
  info["projectId"] = idOf("projectId", info);
  info["stageId"] = idOf("stageId", info);
  if (hasRooms) {
    info["roomList"] = rooms;
    info["isProprietor"] = "2";
    info.erase("serviceRequester");
  } else {
    info["roomList"] = os::Value::array();
    info["isProprietor"] = "1";
    copy("serviceRequester", "serviceRequester");
  }
  if (hasRooms) {
    auto place = roomPlace(os::stringOr(os::member(rooms[0], "roomName")), patternPlace);
    if (!place) {
      // A room named otherwise (one made while the host runs): the names the row gives.
      place = patternPlace.is_object() ? patternPlace : os::Value::object();
      for (const char* member : {"projectName", "buildingName", "unitName", "houseNum"})
        if (!os::stringOr(os::member(row, member)).empty()) (*place)[member] = row[member];
      const std::string stage = os::stringOr(os::member(row, "stageName"));
      if (const size_t dash = stage.find('-'); dash != std::string::npos)
        (*place)["stageName"] = stage.substr(dash + 1);
    }
    (*place)["projectId"] = info["projectId"];
    (*place)["stageId"] = info["stageId"];
    (*place)["buildingId"] = idOf("buildingId", patternPlace);
    (*place)["roomId"] = idOf("roomId", patternPlace);
    info["buildingId"] = (*place)["buildingId"];
    result["roomDetailMap"] = std::move(*place);
  } else {
    info.erase("buildingId");
    result["roomDetailMap"] = os::Value::object();
  }

  // Its reports and letters: none before the work starts (but those made while the host runs),
  // the row's own where it has some, else the detail's on the mission's own dates.
  const std::string status = os::stringOr(os::member(info, "orderStatus"));
  auto keptOnly = [](os::Value& list, const os::Value& own) {
    os::Value kept = os::Value::array();
    for (const auto& element : list)
      if (element.is_object() && element.contains("demoEachKept")) kept.push_back(element);
    for (const auto& element : own) kept.push_back(element);
    list = std::move(kept);
  };
  const bool ownReports = row.contains("progressReportList");
  if (ownReports || notStarted(status))
    keptOnly(result["progressReportList"], os::member(row, "progressReportList"));
  if (notStarted(status)) {
    if (result.contains("noticeList") && result["noticeList"].is_object())
      result["noticeList"]["list"] = os::Value::array();
  } else if (const auto created = millis(os::member(row, "createdTimeStamp"));
             created && patternCreated) {
    const std::int64_t moved = *created - *patternCreated;
    if (result.contains("progressReportList")) shiftTimes(result["progressReportList"], moved);
    if (result.contains("noticeList")) shiftTimes(result["noticeList"], moved);
  }
  return body;
}

}  // namespace

const std::vector<MissionList>& missionLists() {
  static const std::vector<MissionList> lists = {
      {"cs/task/getNotHandled", "result/resultList"},
      {"cs/task/getCompletedList", "result/resultList"},
      {"cs/task/queryOrderKeyword", "result/resultList"},
      {"cs/task/getCreateRecord", "result/resultList"},
      {"app/home/queryOrder", "result/maxList"},
      {"app/home/getCsNoHandle", "result/resultList"},
      {"cs/task/getRoomOrder", "result/resultList"},
      {"cs/task/getOwnerOrder", "result/resultList"},
      {"app/task/getVisitOrder", "result/resultList"},
      {"app/task/getScrambleList", "result/resultList"},
  };
  return lists;
}

namespace {

// The fixtures' own detail: the detail reply without "when".
const os::Value* patternOf(const std::vector<os::Value>& replies) {
  for (const auto& reply : replies)
    if (trimmed(os::stringOr(os::member(reply, "path"))) == kDetailPath &&
        !reply.contains("when") && os::member(reply, "body").is_object())
      return &reply;
  return nullptr;
}

}  // namespace

ListedMissions::ListedMissions(const std::vector<os::Value>& replies) {
  const os::Value* pattern = patternOf(replies);
  if (!pattern || !at(os::member(*pattern, "body"), "result/InfoMap").is_object()) return;
  pattern_ = (*pattern)["body"];
  patternNames_ = os::member(*pattern, "names");
  for (const auto& list : missionLists())
    for (const auto& reply : replies) {
      if (trimmed(os::stringOr(os::member(reply, "path"))) != list.path) continue;
      for (const auto& element : at(os::member(reply, "body"), list.rows)) {
        if (!element.is_object()) continue;
        const auto id = os::stringValue(os::member(element, "orderId"));
        if (!element.contains("demoEachKept") && (!id || id->empty())) continue;
        elements_.push_back({os::Value::array({element}), os::member(reply, "names"),
                             element.contains("demoEachKept") ? "" : *id});
      }
    }
}

std::optional<os::Value> ListedMissions::detail(const std::string& id, const os::Value& asked,
                                                DemoKept& kept) const {
  // What the detail shows of the kept requests is the mission's own: its reply is made as if
  // the mission's id had been asked as "orderId", as its follow-up lists ask.
  os::Value sent = asked.is_object() ? asked : os::Value::object();
  sent["orderId"] = id;
  for (const auto& element : elements_) {
    if (!element.id.empty() && element.id != id) continue;
    for (const auto& row : kept.shown(element.rows, os::Value::object(), 0, element.names))
      if (os::stringValue(os::member(row, "orderId")) == id)
        return kept.shown(detailOf(row, id, pattern_), sent, 0, patternNames_);
  }
  return std::nullopt;
}

}  // namespace DemoMissionDetails
