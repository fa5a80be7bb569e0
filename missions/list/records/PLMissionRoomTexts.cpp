#include "missions/list/records/PLMissionRoomTexts.h"

#include <string>

#include "platform/os/Format.h"

std::shared_ptr<PLMissionListModel> PLFillMissionRoomTexts(PLMissionListModel& row,
                                                           const os::Value& dictionary) {
  row.roomFullName = std::string();
  row.servicerFullName = std::string();
  row.roomNum = std::string();
  if (!os::member(dictionary, "roomList").is_array() || !row.roomList || row.roomList->empty())
    return nullptr;
  const auto& rooms = *row.roomList;
  // A room without a value adds an empty text: a row never shows "(null)".
  auto text = [](const std::optional<std::string>& v) { return v.value_or(std::string()); };
  const auto& first = rooms.front();
  if (rooms.size() == 1) {
    row.roomFullName = text(first->roomName);
    row.servicerFullName = text(first->serviceRequester);
    row.roomNum = text(first->roomNo);
    return first;
  }
  row.roomFullName = os::format("%@,等%zd个房间", text(first->roomName), rooms.size());
  std::string servicers = text(first->serviceRequester);
  std::string numbers = text(first->roomNo);
  for (size_t i = 1; i < rooms.size(); ++i) {
    servicers = os::format("%@;%@", servicers, text(rooms[i]->serviceRequester));
    numbers = os::format("%@;%@", numbers, text(rooms[i]->roomNo));
  }
  row.servicerFullName = servicers;
  row.roomNum = numbers;
  return first;
}
