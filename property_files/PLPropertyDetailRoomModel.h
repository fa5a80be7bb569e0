/*
 * Holds the details of one room as optional texts, so a value that was not set stays distinct from
 * an empty one, and lists them in fields().
 */
#pragma once
// The room of the room detail. The three dates are shown as the server sends them.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyDetailRoomModel final : public PLModel<PLPropertyDetailRoomModel> {
 public:
  std::optional<std::string> blrhDate;
  std::optional<std::string> contractSignatureDate;
  std::optional<std::string> launchDate;
  std::optional<std::string> qrContentUrl;
  std::optional<std::string> roomNo;
  std::optional<std::string> clientName;
  std::optional<std::string> phoneNum;
  std::optional<std::string> roomCoding;
  std::optional<std::string> roomName;

  // Declaring a member does not add it to this list; add or rename both together.
  static Fields fields() {
    return {PL_FIELD(blrhDate),   PL_FIELD(contractSignatureDate),
            PL_FIELD(launchDate), PL_FIELD(qrContentUrl),
            PL_FIELD(roomNo),     PL_FIELD(clientName),
            PL_FIELD(phoneNum),   PL_FIELD(roomCoding),
            PL_FIELD(roomName)};
  }
};
