#include "foundation/session/PLLoginModel.h"

#include "foundation/text/PLStringCrypto.h"

void PLLoginModel::setPassword(const std::string& text) {
  password = needPasswordToMde.value_or(0) == 9 ? text : PLString::md5String(text);
}
