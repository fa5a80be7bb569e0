#include "foundation/session/PLLoginModel.h"

#include <openssl/evp.h>

namespace {

std::string md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xF];
  }
  return out;
}

}  // namespace

void PLLoginModel::setPassword(const std::string& text) {
  password = needPasswordToMde.value_or(0) == 9 ? text : md5Hex(text);
}
