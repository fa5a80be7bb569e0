#pragma once
// The temporary object-storage credential the back-end hands to the signed-in user, read from the
// "result" of the credential reply. The session keeps one (PLSingleton::ossToken); every client
// built from it keeps its own reference, so a later credential does not change earlier clients.
// The secret and the token are never logged.
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/device/ObjectStorageClient.h"

class PLTokenModel : public PLModel<PLTokenModel> {
 public:
  std::string tAccessKey;                 // "accessKeyId"
  std::string tSecretKey;                 // "accessKeySecret"
  std::string tToken;                     // "securityToken"; a credential without it is refused
  std::string expirationTimeInGMTFormat;  // "expiration", "yyyy-MM-dd'T'HH:mm:ssZ"
  std::string OSSBucketName;              // the bucket of every transfer made with it

  static Fields fields() {
    return {
        PL_FIELD(tAccessKey, "accessKeyId"),
        PL_FIELD(tSecretKey, "accessKeySecret"),
        PL_FIELD(tToken, "securityToken"),
        PL_FIELD(expirationTimeInGMTFormat, "expiration"),
        PL_FIELD(OSSBucketName),
    };
  }

  // The expiry as seconds since 1970; nothing when the text does not parse.
  std::optional<double> expirationDate() const;
  // What the object-storage client signs with.
  os::ObjectStorageCredential credential() const;
};
