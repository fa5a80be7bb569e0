#pragma once
// One room of the property file's searches and location lists, with its owners.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLPropertyFileSearchKeywordModel final : public PLModel<PLPropertyFileSearchKeywordModel> {
 public:
  std::optional<std::string> clientName;
  std::optional<std::string> ownerName;
  std::optional<std::int64_t> roomId;
  // The room's full address.
  std::optional<std::string> roomFullName;
  // Read as a boolean: the room is bound to a registered user.
  std::optional<std::string> registerUser;
  std::optional<std::string> unitNo;
  std::optional<std::string> roomNo;
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;

  static Fields fields() {
    return {PL_FIELD(clientName),   PL_FIELD(ownerName), PL_FIELD(roomId), PL_FIELD(roomFullName),
            PL_FIELD(registerUser), PL_FIELD(unitNo),    PL_FIELD(roomNo), PL_FIELD(ownerList)};
  }
};
