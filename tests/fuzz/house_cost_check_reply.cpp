// Answers of the problem-void cost check as the problem form takes them: the first element, when
// a dictionary, read as the check's outcome. Nothing without one; otherwise a confirmation only
// for a successful check with one of the confirm codes, and always a text to show except for a
// successful check whose unknown code comes without a message.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "platform/os/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = os::parseJSON(fuzz::bytes(data, size));
  if (!answer) return 0;
  using Kind = PLHouseNewProblemViewController::CostCheckOutcome::Kind;
  const auto outcome = PLHouseNewProblemViewController::costCheckOutcome(*answer);
  const bool dictionaryFirst = answer->is_array() && !answer->empty() && (*answer)[0].is_object();
  FUZZ_CHECK((outcome.kind == Kind::None) == !dictionaryFirst,
             "an outcome exactly when the first element is a dictionary");
  if (!dictionaryFirst) return 0;
  const auto model = PLHouseInvalidModel::fromDictionary((*answer)[0]);
  FUZZ_CHECK(model != nullptr, "a dictionary always maps");
  static const std::set<std::string> kConfirmCodes = {"10000", "100001", "100003", "100005",
                                                      "100007"};
  const bool confirms = model->success && kConfirmCodes.count(model->code.value_or("")) > 0;
  FUZZ_CHECK((outcome.kind == Kind::Confirm) == confirms, "a confirmation only for those codes");
  if (!model->success) FUZZ_CHECK(!outcome.text.empty(), "a refusal always says something");
  return 0;
}
