#include "shell/upgrade/PLVersionUpgradeUtil.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "foundation/text/PLStringCrypto.h"
#include "platform/os/TextNumber.h"

namespace {

// The platform's JSON reader makes true and false numbers too, so they read as 1 and 0.
bool isNumber(const os::Value& v) {
  return v.is_number() || v.is_boolean();
}

const os::Value* valueFor(const os::Value& dic, const std::string& key) {
  if (!dic.is_object() || key.empty()) return nullptr;
  auto it = dic.find(key);
  return it == dic.end() ? nullptr : &*it;
}

}  // namespace

std::string PLVersionUpgradeUtil::safeStringValueWithDic(const os::Value& dic,
                                                         const std::string& key) {
  const os::Value* v = valueFor(dic, key);
  if (!v) return "";
  if (v->is_string()) return v->get<std::string>();
  if (isNumber(*v)) return os::stringValue(*v).value_or("");
  return "";
}

std::int64_t PLVersionUpgradeUtil::safeIntegerValueWithDic(const os::Value& dic,
                                                           const std::string& key) {
  const os::Value* v = valueFor(dic, key);
  if (!v) return 0;
  if (v->is_string()) return os::textIntegerValue(v->get_ref<const std::string&>());
  return isNumber(*v) ? os::integerValue(*v) : 0;
}

bool PLVersionUpgradeUtil::safeBoolValueWithDic(const os::Value& dic, const std::string& key) {
  const os::Value* v = valueFor(dic, key);
  if (!v || !isNumber(*v)) return false;
  return os::boolValue(*v);
}

std::optional<std::string> PLVersionUpgradeUtil::getMD5(const std::string& filePath) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(filePath.c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  unsigned char piece[256];
  for (;;) {
    size_t n = std::fread(piece, 1, sizeof piece, file.get());
    if (n == 0) break;
    EVP_DigestUpdate(ctx.get(), piece, n);
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
  return PLString::dataTohexString(os::Data(digest, digest + length));
}
