#pragma once
// The object-storage credential request: reuses the session's stored credential while more than
// 600 seconds of it remain, else fetches a new one ("uaa/app/base/auth/getOssAccessToken", GET),
// stores it in the session (PLSingleton::ossToken) and answers with a client built from it.
//
// Threads: a reused credential answers at once on the calling thread (any thread); a fetched one
// answers on the main queue, where the session's credential is then written. Two calls made while
// no valid credential is stored each send their own request; the later reply wins the session.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRequest.h"
#include "foundation/storage_client/PLOSSManager.h"

class PLTokenRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { AccessToken = 1 };

  using TokenSuccess = std::function<void(std::shared_ptr<PLOSSManager> manager)>;
  using TokenFailure = std::function<void(const std::optional<std::string>& message)>;

  static constexpr const char* kPath = "uaa/app/base/auth/getOssAccessToken";
  // A credential closer to its expiry than this is replaced before use.
  static constexpr double kRefreshMargin = 600;

  // Always made without a body model; takes its one kind.
  explicit PLTokenRequest(std::shared_ptr<PLRequestRootModel> bodyModel = nullptr);

  // Exactly one block runs, except when the request layer answers neither (an answer that ends
  // the session). A reply without "securityToken" fails with "token为空" and stores nothing.
  void tokenRequest(TokenSuccess success, TokenFailure failure);
  // YES when the stored credential expires in less than 600 seconds, has expired, or has no
  // readable expiry.
  bool isTokenRefreshNeeded() const;

  // Every fetch first empties the caches of the remote-image loader, which lives in the layers
  // above; it installs how (an empty function removes it). Survives a process reset.
  static void setRemoteImageCacheClearer(std::function<void()> clear);

 private:
  static constexpr PLRequestKind kKinds[] = {{AccessToken, kPath, PLRequestVerb::Get}};
};
