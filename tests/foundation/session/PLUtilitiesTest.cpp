#include <gtest/gtest.h>

#include "foundation/session/PLUtilities.h"
#include "platform/os/Keychain.h"
#include "tests/foundation/session/SessionFixture.h"

namespace {

class UtilityStore : public SessionFixture {};

TEST_F(UtilityStore, HoldsOnlyTheEntrySavedLast) {
  EXPECT_TRUE(PLUtilities::readFromKeyChain("k1").is_null());
  PLUtilities::saveInfoInKeyChain({{"usertoken", "t1"}}, "k1");
  PLUtilities::saveInfoInKeyChain("v2", "k2");
  EXPECT_TRUE(PLUtilities::readFromKeyChain("k1").is_null());
  EXPECT_EQ(PLUtilities::readFromKeyChain("k2"), "v2");

  // One generic-password item whose service and account are the same fixed name.
  os::KeychainQuery query;
  query.service = query.account = "com.keychain.utilities.pelor";
  os::Data data;
  EXPECT_EQ(os::Keychain::standard().copyMatching(query, data), os::KeychainStatus::Success);

  restart();
  EXPECT_EQ(PLUtilities::readFromKeyChain("k2"), "v2");
  PLUtilities::deleteInfoInKeyChain();
  EXPECT_TRUE(PLUtilities::readFromKeyChain("k2").is_null());
  PLUtilities::deleteInfoInKeyChain();  // harmless
  EXPECT_TRUE(PLUtilities::load("com.keychain.utilities.pelor").is_null());
}

}  // namespace
