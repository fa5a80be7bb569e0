// The replies behind the quote item choosers: the agreement list in groups (each line prepared as
// a pick is), the material categories and a page of materials.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "RecordRoundTrip.h"
#include "platform/os/Value.h"
#include "quotes/PLProjectClassifyModel.h"
#include "quotes/PLQuoteLinePricing.h"
#include "quotes/PLSearchMaterialViewController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzz::bytes(data, size);
  const auto reply = os::parseJSON(input);
  if (!reply) return 0;
  for (const auto& group : PLProjectClassifyModel::fromArray(*reply)) {
    FUZZ_CHECK(group != nullptr, "no empty groups");
    for (const auto& line : group->children) {
      FUZZ_CHECK(line != nullptr, "no empty lines");
      auto pick = line->copy();
      PLQuoteLine::applyStartingValues(*pick);
      if (pick->totalPrice)
        FUZZ_CHECK(pick->totalPrice == pick->sumUnitPrice, "a pick starts at its price");
      FUZZ_CHECK(pick->engineeringAmount == line->defaultCount, "and at its default count");
    }
  }
  const auto categories = PLSearchMaterialViewController::categoriesOf(*reply);
  FUZZ_CHECK(!categories.empty() && categories.front()->classify == "全部分类",
             "every category list starts with all");
  for (const auto& material : PLSearchMaterialViewController::materialsOfPage(*reply))
    FUZZ_CHECK(material != nullptr, "no empty materials");
  return 0;
}
