#pragma once
// A signed-in user (account "A1") in a fresh sandbox (TestFixture), with the fake object-storage
// server as the endpoint of every client and a credential it accepts, and the fake back-end as the
// API root (it hands out that credential when asked). Background queues run inline; the transfers
// themselves still go over real HTTP.
#include <functional>
#include <memory>
#include <string>

#include "foundation/storage_client/PLOSSManager.h"
#include "foundation/storage_client/PLTokenModel.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestFixture.h"

class ObjectStorageSession : public TestFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A credential for the fake server expiring `expiresIn` seconds from now.
  std::shared_ptr<PLTokenModel> token(double expiresIn = 3600) const;
  std::shared_ptr<PLOSSManager> manager() const;
  // Scripts the back-end's credential reply: the fake server's credential expiring `expiresIn`
  // seconds from now.
  void replyCredential(double expiresIn = 3600);
  // How many credential requests the back-end received.
  size_t credentialRequests() const;
  // The signed-in user's Files folder.
  std::string filesFolder() const;
  // Pumps the main queue until `done` (answers come from the transfer thread).
  void waitFor(const std::function<bool()>& done);

  std::string root;
  std::string resources;  // the bundle's resources, empty at first
  FakeObjectStorage server;
  FakeBackend backend;
};
