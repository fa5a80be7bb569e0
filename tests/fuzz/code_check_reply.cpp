// Code-check replies: any result decides without stopping the program, and only the JSON true or a
// number equal to 1 accepts the code.
#include <cstdint>

#include "FuzzCheck.h"
#include "account/PLUpdateUserInforHandel.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto result = os::parseJSON(fuzz::bytes(data, size));
  if (!result) return 0;
  const bool accepted = PLUpdateUserInforHandel::codeAccepted(*result);
  const bool expected = result->is_boolean() ? result->get<bool>()
                                             : result->is_number() && result->get<double>() == 1.0;
  FUZZ_CHECK(accepted == expected, "accepted exactly for true or the number 1");
  return 0;
}
