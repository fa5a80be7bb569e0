#pragma once
// Reply texts of the chooser services' tests.
#include <string>

#include "tests/support/platform/FakeBackend.h"

namespace chooser_replies {

// A successful envelope around the result's JSON text.
inline std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

inline FakeBackend::Reply reply(const std::string& body) {
  FakeBackend::Reply r;
  r.body = body;
  return r;
}

}  // namespace chooser_replies
