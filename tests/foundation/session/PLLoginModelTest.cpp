#include <gtest/gtest.h>

#include "foundation/session/PLLoginModel.h"

namespace {

TEST(PLLoginModel, PasswordIsStoredAsItsDigestUnlessMarkedPrepared) {
  PLLoginModel body;
  body.setPassword("123456");
  EXPECT_EQ(body.password, "e10adc3949ba59abbe56e057f20f883e");
  body.setPassword("密码");  // UTF-8 bytes
  EXPECT_EQ(body.password, "a8105204604a0b11e916f3879aae3b0b");

  // The sign-in screen's sequence: prepared value through unchanged, then the rule again.
  body.needPasswordToMde = 9;
  body.setPassword("ENCRYPTED==");
  EXPECT_EQ(body.password, "ENCRYPTED==");
  body.needPasswordToMde.reset();
  body.setPassword("abc");
  EXPECT_EQ(body.password, "900150983cd24fb0d6963f7d28e17f72");
}

TEST(PLLoginModel, BodyCarriesOnlyTheFieldsThatHaveValues) {
  PLLoginModel body;
  body.loginType = 1;
  body.userName = "zhang";
  body.setPassword("abc");
  body.isPage = true;
  EXPECT_EQ(body.bodyDictionary(), (os::Value{{"loginType", 1},
                                              {"userName", "zhang"},
                                              {"password", "900150983cd24fb0d6963f7d28e17f72"}}));
}

}  // namespace
