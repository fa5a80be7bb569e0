#pragma once
// One QR code of a room: the public account it belongs to and the content it encodes.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLPropertyDetailQrListModel final : public PLModel<PLPropertyDetailQrListModel> {
 public:
  std::optional<std::string> companyName;
  std::optional<std::int64_t> qrTimeOut;
  std::optional<std::string> officialAccountsName;
  std::optional<std::string> qrContentUrl;
  std::optional<std::string> url;

  static Fields fields() {
    return {PL_FIELD(companyName), PL_FIELD(qrTimeOut), PL_FIELD(officialAccountsName),
            PL_FIELD(qrContentUrl), PL_FIELD(url)};
  }
};
