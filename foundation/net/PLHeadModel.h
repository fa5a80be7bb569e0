#pragma once
// The head record every request creates: the facts that also travel as the request headers
// (encoding, login phone, version, client type, token). Nothing sends or reads it, so a request
// makes it only when asked for it.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLHeadModel : public PLModel<PLHeadModel, PLRequestRootModel> {
 public:
  // Filled from the session and the bundle when created.
  PLHeadModel();

  std::string encoding = "utf-8";
  std::optional<std::string> login_phone;
  std::string version;
  std::string client_type = "2";
  std::string token;

  static Fields fields() {
    return {
        PL_FIELD(encoding),    PL_FIELD(login_phone), PL_FIELD(version),
        PL_FIELD(client_type), PL_FIELD(token),
    };
  }
};
