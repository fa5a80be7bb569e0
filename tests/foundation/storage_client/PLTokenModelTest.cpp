/*
 * Builds a credential from the service's reply and checks how its expiry text becomes seconds
 * since 1970.
 */
#include <gtest/gtest.h>

#include "foundation/storage_client/PLTokenModel.h"

namespace {

TEST(PLTokenModel, ReadsTheCredentialReplyAndItsExpiry) {
  auto token = PLTokenModel::fromDictionary({{"accessKeyId", "STS.id"},
                                             {"accessKeySecret", "secret"},
                                             {"securityToken", "CAIS"},
                                             {"expiration", "2026-01-01T12:00:00Z"},
                                             {"OSSBucketName", "bucket"}});
  EXPECT_EQ(token->tAccessKey, "STS.id");
  EXPECT_EQ(token->tSecretKey, "secret");
  EXPECT_EQ(token->tToken, "CAIS");
  EXPECT_EQ(token->OSSBucketName, "bucket");
  // 2026-01-01 00:00 UTC is 1767225600; twelve hours add 43200.
  EXPECT_EQ(token->expirationDate(), 1767268800.0);

  struct Case {
    const char* text;
    std::optional<double> date;
  };
  // 20:00 at +0800 is the same instant as 12:00 UTC, and the offset may be written with or without
  // a colon. A blank in place of the "T" gives no date.
  for (const Case& c : {Case{"2026-01-01T20:00:00+0800", 1767268800.0},
                        Case{"2026-01-01T12:00:00+00:00", 1767268800.0}, Case{"", std::nullopt},
                        Case{"2026-01-01 12:00:00", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    // The date follows the text at each call, so changing the field on the same object is enough.
    token->expirationTimeInGMTFormat = c.text;
    EXPECT_EQ(token->expirationDate(), c.date);
  }
}

}  // namespace
