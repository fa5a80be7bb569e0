#include "foundation/storage_client/PLTokenModel.h"

#include "foundation/text/PLStringDate.h"

std::optional<double> PLTokenModel::expirationDate() const {
  if (expirationTimeInGMTFormat.empty()) return std::nullopt;
  return PLString::dateWithDateString(expirationTimeInGMTFormat, "yyyy-MM-dd'T'HH:mm:ssZ");
}

os::ObjectStorageCredential PLTokenModel::credential() const {
  return os::ObjectStorageCredential{tAccessKey, tSecretKey, tToken};
}
