// Sign-in replies: the user record an "engineer" is stored as, the accounts of a "list", and the
// builder records of a "builderList", read from any shape.
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "account/PLLoginViewModel.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/Value.h"

namespace {

// Both values go through text into plain nlohmann::json, whose objects are kept sorted by key, so
// {"a":1,"b":2} equals {"b":2,"a":1}. Array order still counts.
bool sameMembers(const os::Value& a, const os::Value& b) {
  return nlohmann::json::parse(os::toJSON(a)) == nlohmann::json::parse(os::toJSON(b));
}

void checkStored(const os::Value& engineer) {
  // Passed by reference next to the engineer value; the written record must not have a token
  // member, whatever the reply held.
  std::string token;
  auto user = PLLoginViewModel::signedInUser(engineer, token);
  FUZZ_CHECK(user, "a record for any shape");
  const os::Value stored = user->toDictionary();
  FUZZ_CHECK(!stored.contains("token"), "the token never goes into the stored record");
  FUZZ_CHECK(user->accountId && *user->accountId != "(null)", "an account id is always there");
  // The comparison is between written forms: the stored object is read into a new record, and that
  // record written again.
  const auto again = PLUserModel::fromDictionary(stored);
  FUZZ_CHECK(sameMembers(again->toDictionary(), stored), "a stored record reads back to itself");
  (void)user->companyCode();
  (void)user->permission();
  (void)user->permissionName();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = os::parseJSON(fuzz::bytes(data, size));
  if (!input) return 0;
  checkStored(*input);
  // The whole reply was tried as an engineer just before, so inputs without this member still
  // exercise the record with their own fields.
  checkStored(os::member(*input, "engineer"));

  const auto accounts = PLLoginViewModel::listedAccounts(*input, "13800000000", "88");
  // Elements that are not objects must be skipped: [{}, 3, {}] calls for two accounts. Without an
  // array under "list" the count stays 0, and so must the accounts.
  size_t objects = 0;
  if (os::member(*input, "list").is_array())
    for (const auto& element : os::member(*input, "list")) objects += element.is_object() ? 1 : 0;
  FUZZ_CHECK(accounts.size() == objects, "one account per object of the list");
  for (const auto& account : accounts)
    FUZZ_CHECK(account->phone == "13800000000" && account->enterpriseId == "88",
               "every account carries the form's numbers");

  for (const auto& builder : PLCompanyModel::fromArray(os::member(*input, "builderList"))) {
    const os::Value written = builder->toDictionary();
    FUZZ_CHECK(sameMembers(PLCompanyModel::fromDictionary(written)->toDictionary(), written),
               "a builder reads back to itself");
  }
  return 0;
}
