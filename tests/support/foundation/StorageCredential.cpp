/*
 * Builds a success reply around the fake server's own keys and bucket, and can script the back-end
 * with it.
 */
#include "tests/support/foundation/StorageCredential.h"

#include "foundation/storage_client/PLTokenModel.h"
#include "platform/device/ObjectStorageClient.h"

os::Value objectStorageGrant(const FakeObjectStorage& storage) {
  auto token = std::make_shared<PLTokenModel>();
  token->tAccessKey = storage.accessKeyId();
  token->tSecretKey = storage.secret();
  token->tToken = storage.securityToken();
  token->OSSBucketName = storage.bucket();
  token->expirationTimeInGMTFormat = "2099-01-01T00:00:00+0000";
  return os::Value{{"success", 1}, {"result", token->toDictionary()}};
}

void grantObjectStorage(FakeBackend& backend, const FakeObjectStorage& storage) {
  // The endpoint and the grant must come from the same storage, since the keys belong to that
  // server.
  os::ObjectStorageClient::setDefaultEndpoint(storage.endpoint());
  backend.reply("uaa/app/base/auth/getOssAccessToken", objectStorageGrant(storage));
}
