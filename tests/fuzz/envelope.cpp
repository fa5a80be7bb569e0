// Reply bodies of the back-end: decoding, null normalisation and the envelope's reading.
#include <memory>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "ValueWalk.h"
#include "foundation/net/PLDictionary.h"
#include "foundation/net/PLNetworkingManager.h"

namespace {

// Normalisation keeps the shape: containers stay containers with the same keys in the same
// order, a null becomes "", every other value is kept.
bool normalisedFrom(const os::Value& original, const os::Value& normal) {
  return fuzz::walkTogether(original, normal, [](const os::Value& a, const os::Value& b) {
    if (a.is_null()) return b.is_string() && b.get_ref<const std::string&>().empty();
    if (a.is_structured()) return a.type() == b.type();
    return a == b;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto manager = std::make_shared<PLNetworkingManager>(std::string("fuzz/envelope"));
  const auto decoded = PLNetworkingManager::decodeResponse(fuzz::bytes(data, size));
  if (decoded) {
    FUZZ_CHECK(decoded->is_object() || decoded->is_array(), "a reply decodes to a container");
    const os::Value normal = PLDictionary::changeType(*decoded);
    FUZZ_CHECK(normalisedFrom(*decoded, normal), "null normalisation keeps the reply's shape");
    FUZZ_CHECK(fuzz::walkTogether(PLDictionary::changeType(normal), normal,
                                  [](const os::Value& a, const os::Value& b) {
                                    return a.is_structured() ? a.type() == b.type() : a == b;
                                  }),
               "normalising twice changes nothing");
  }

  // Every envelope, readable or not, ends in exactly one call: a result or an error dictionary.
  // A 503 reads the body's "code" for the maintenance notice.
  manager->dealWithSystemMaintenance(decoded, 503);
  int calls = 0;
  bool exclusive = true;
  manager->setupSuccessBlock(
      [&](const std::optional<os::Value>& result, const std::optional<os::Value>& error) {
        ++calls;
        exclusive = result.has_value() != error.has_value();
        if (error) exclusive = exclusive && error->is_object();
      },
      decoded, std::string("ifuzzing"));
  FUZZ_CHECK(calls == 1, "the block runs exactly once");
  FUZZ_CHECK(exclusive, "either a result or an error dictionary");
  return 0;
}
