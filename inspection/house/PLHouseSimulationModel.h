#pragma once
// The rooms of a simulated-acceptance batch counted by room state YZ10 to YZ40. Unlike the other
// report records, a rate the server left out reads "0".
#include <cstdint>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLHouseSimulationModel final : public PLModel<PLHouseSimulationModel> {
 public:
  std::int64_t YZ10 = 0;
  std::string YZ10Rate = "0";
  std::int64_t YZ20 = 0;
  std::string YZ20Rate = "0";
  std::int64_t YZ30 = 0;
  std::string YZ30Rate = "0";
  std::int64_t YZ40 = 0;
  std::string YZ40Rate = "0";
  std::int64_t roomNum = 0;

  static Fields fields() {
    return {
        PL_FIELD(YZ10),     PL_FIELD(YZ10Rate), PL_FIELD(YZ20),
        PL_FIELD(YZ20Rate), PL_FIELD(YZ30),     PL_FIELD(YZ30Rate),
        PL_FIELD(YZ40),     PL_FIELD(YZ40Rate), PL_FIELD(roomNum),
    };
  }
};
