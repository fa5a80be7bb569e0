// XML bodies of the object-storage service: listing pages and error documents.
#include <string>

#include "FuzzCheck.h"
#include "platform/device/ObjectStorageClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string body = fuzz::bytes(data, size);

  const os::ObjectListing listing = os::objectstorage::readListingBody(body);
  // A refused body must leave no objects behind, so a caller never gets an error together with
  // part of a page.
  if (listing.error) {
    FUZZ_CHECK(listing.objects.empty(), "a refused listing lists nothing");
    FUZZ_CHECK(listing.error->code == os::ObjectStorageErrorCode::InvalidResponse,
               "a body that is no listing is an invalid response");
  }

  // The same bytes are read again as an error document under a fixed status, so domain, code and a
  // non-empty message have to hold even for bytes that are not XML.
  const os::ObjectStorageError error = os::objectstorage::readErrorBody(403, body);
  FUZZ_CHECK(error.domain == os::kObjectStorageServerErrorDomain, "a server error");
  FUZZ_CHECK(error.code == 403, "the status is the code");
  FUZZ_CHECK(!error.message.empty(), "every error has a message");
  return 0;
}
