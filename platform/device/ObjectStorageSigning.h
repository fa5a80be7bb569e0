#pragma once
// Request signing of the object-storage REST protocol, shared by the client and by anything that
// must check a signature (the test server). Header authorisation is
//   "OSS " + AccessKeyId + ":" + base64(HMAC-SHA1(AccessKeySecret, StringToSign))
// with StringToSign = VERB "\n" Content-MD5 "\n" Content-Type "\n" Date "\n"
//                     CanonicalizedOSSHeaders CanonicalizedResource.
// A signed URL puts the expiry (seconds since 1970) where the Date goes and carries the
// signature in its query instead of a header.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace os::objectstorage {

// Query parameters that name a sub-resource and so take part in the canonical resource; every
// other parameter (prefix, marker, max-keys, ...) does not.
bool isSubResource(const std::string& name);

// "/<bucket>/<key>" (or "/<bucket>/" without a key, "/" without a bucket), followed by the
// sub-resources among `query`, sorted by name, as "?a=v&b" with values as they are (not
// percent-encoded); an empty value gives the bare name.
std::string canonicalResource(const std::string& bucket, const std::string& key,
                              const std::map<std::string, std::string>& query);

// The "x-oss-" headers among `headers`, names in lower case, sorted by name, each written as
// "name:value\n" with the value trimmed.
std::string canonicalHeaders(const std::vector<std::pair<std::string, std::string>>& headers);

std::string stringToSign(const std::string& verb, const std::string& contentMd5,
                         const std::string& contentType, const std::string& dateOrExpires,
                         const std::vector<std::pair<std::string, std::string>>& headers,
                         const std::string& canonicalResource);

// base64(HMAC-SHA1(secret, text)).
std::string sign(const std::string& secret, const std::string& text);
// base64 of the MD5 digest of `bytes` (the Content-MD5 header).
std::string contentMd5(const std::string& bytes);
std::string base64(const std::string& bytes);

// RFC 1123 date in GMT ("Sun, 22 Nov 2015 08:16:38 GMT") and back.
std::string httpDate(double secondsSince1970);
std::optional<double> parseHttpDate(const std::string& text);

// Percent-encoding of a key or a query value: unreserved characters stay, "/" stays when
// `keepSlash` (object keys in a path), everything else becomes %XX.
std::string percentEncode(const std::string& text, bool keepSlash);
// Decodes %XX ("+" stays "+"); nullopt when an escape is malformed.
std::optional<std::string> percentDecode(const std::string& text);

}  // namespace os::objectstorage
