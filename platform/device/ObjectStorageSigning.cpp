/*
 * Builds the exact text that both ends of a signed storage request must agree on byte for byte,
 * and turns it into a signature. The bucket, key and query become a canonical resource, which is
 * joined with the verb, digest, type, date and picked headers into one string; that string then
 * goes through HMAC-SHA1 and base64. The date and percent-encoding helpers convert values to and
 * from their wire form. The functions share no mutable state, so they can be called in any order.
 */
#include "platform/device/ObjectStorageSigning.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <ctime>
#include <set>

namespace os::objectstorage {

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 127 become where char is signed.
std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trim(const std::string& text) {
  size_t b = text.find_first_not_of(" \t");
  // Text that is empty or all blanks has no first character to keep, so it ends here, before npos
  // could reach substr.
  if (b == std::string::npos) return "";
  size_t e = text.find_last_not_of(" \t");
  return text.substr(b, e - b + 1);
}

// Indexed by tm_wday, where 0 is Sunday, so the order must stay.
constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexed by tm_mon, counted from 0; httpDate writes from this table and parseHttpDate searches
// it.
constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

bool isSubResource(const std::string& name) {
  // Built once, on the first call. Matching is case-sensitive, and adding or removing a name
  // changes the signed text of each request that carries it.
  static const std::set<std::string> names{"acl",
                                           "uploads",
                                           "location",
                                           "cors",
                                           "logging",
                                           "website",
                                           "referer",
                                           "lifecycle",
                                           "delete",
                                           "append",
                                           "tagging",
                                           "objectMeta",
                                           "uploadId",
                                           "partNumber",
                                           "security-token",
                                           "position",
                                           "img",
                                           "style",
                                           "styleName",
                                           "replication",
                                           "replicationProgress",
                                           "replicationLocation",
                                           "cname",
                                           "bucketInfo",
                                           "comp",
                                           "qos",
                                           "live",
                                           "status",
                                           "vod",
                                           "startTime",
                                           "endTime",
                                           "symlink",
                                           "x-oss-process",
                                           "response-content-type",
                                           "response-content-language",
                                           "response-expires",
                                           "response-cache-control",
                                           "response-content-disposition",
                                           "response-content-encoding",
                                           "restore"};
  return names.count(name) > 0;
}

std::string canonicalResource(const std::string& bucket, const std::string& key,
                              const std::map<std::string, std::string>& query) {
  std::string out = "/";
  // Without a bucket the key is ignored and the resource stays "/".
  if (!bucket.empty()) {
    out += bucket + "/";
    out += key;
  }
  // Becomes '&' only after a name has been written, so skipped parameters never use up the '?'.
  // With acl="", prefix="a" and uploadId="7" the result ends in "?acl&uploadId=7".
  char separator = '?';
  for (const auto& [name, value] : query) {  // std::map keeps names sorted
    if (!isSubResource(name)) continue;
    out += separator;
    out += name;
    if (!value.empty()) out += "=" + value;
    separator = '&';
  }
  return out;
}

std::string canonicalHeaders(const std::vector<std::pair<std::string, std::string>>& headers) {
  std::map<std::string, std::string> picked;
  for (const auto& [name, value] : headers) {
    std::string n = lower(trim(name));
    if (n.rfind("x-oss-", 0) != 0) continue;
    // When two names are equal after trimming and lowering, the later value replaces the earlier
    // one.
    picked[n] = trim(value);
  }
  std::string out;
  for (const auto& [name, value] : picked) out += name + ":" + value + "\n";
  return out;
}

std::string stringToSign(const std::string& verb, const std::string& contentMd5,
                         const std::string& contentType, const std::string& dateOrExpires,
                         const std::vector<std::pair<std::string, std::string>>& headers,
                         const std::string& resource) {
  // No newline is added between headers and resource because each header line already ends with
  // one; with no headers the resource directly follows the date line. An empty digest or type
  // still keeps its own line.
  return verb + "\n" + contentMd5 + "\n" + contentType + "\n" + dateOrExpires + "\n" +
         canonicalHeaders(headers) + resource;
}

std::string base64(const std::string& bytes) {
  // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
  // appends. A 20-byte digest needs 4 * 7 + 1 = 29; the call returns 28, and the resize drops the
  // NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string sign(const std::string& secret, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha1(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  // The digest is raw binary and may contain zero bytes, so its length is passed explicitly.
  return base64(std::string(reinterpret_cast<const char*>(digest), length));
}

std::string contentMd5(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  return base64(std::string(reinterpret_cast<const char*>(digest), length));
}

// Drops the fraction of a second and takes names from the tables, which keeps the text English in
// any locale. 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string httpDate(double secondsSince1970) {
  std::time_t t = static_cast<std::time_t>(secondsSince1970);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday],
                tm.tm_mday, kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min,
                tm.tm_sec);
  return buffer;
}

std::optional<double> parseHttpDate(const std::string& text) {
  char day[4] = {}, month[4] = {}, zone[4] = {};
  int dd = 0, yyyy = 0, hh = 0, mm = 0, ss = 0;
  // Each %3s fills at most three characters plus the NUL of its 4-byte buffer. All eight fields
  // must be read, and the zone must be GMT.
  if (std::sscanf(text.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", day, &dd, month, &yyyy, &hh, &mm,
                  &ss, zone) != 8 ||
      std::strcmp(zone, "GMT") != 0) {
    return std::nullopt;
  }
  // Stays -1 when the month name matches no table entry; the comparison is case-sensitive.
  int mon = -1;
  for (int i = 0; i < 12; ++i) {
    if (std::strcmp(kMonths[static_cast<size_t>(i)], month) == 0) mon = i;
  }
  // Second 60 is let through for leap seconds; timegm carries it into the next minute.
  if (mon < 0 || dd < 1 || dd > 31 || hh > 23 || mm > 59 || ss > 60) return std::nullopt;
  std::tm tm{};
  tm.tm_year = yyyy - 1900;
  tm.tm_mon = mon;
  tm.tm_mday = dd;
  tm.tm_hour = hh;
  tm.tm_min = mm;
  tm.tm_sec = ss;
  // timegm reads the fields as UTC, whereas mktime would shift the result by the local time zone.
  return static_cast<double>(timegm(&tm));
}

std::string percentEncode(const std::string& text, bool keepSlash) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works on bytes, not characters, so each byte of a multi-byte UTF-8 character gets its own
  // escape. Being unsigned keeps c >> 4 within 0 to 15: byte 0xC3 becomes "%C3".
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
        (keepSlash && c == '/')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> percentDecode(const std::string& text) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 rejects it, while "%41"
    // passes.
    if (i + 2 >= text.size()) return std::nullopt;
    int h = digit(text[i + 1]), l = digit(text[i + 2]);
    if (h < 0 || l < 0) return std::nullopt;
    // For "%2F" this is 2 * 16 + 15 = 47, the slash. The digits are then skipped by i += 2 and the
    // '%' by the loop's own step.
    out += static_cast<char>(h * 16 + l);
    i += 2;
  }
  return out;
}

}  // namespace os::objectstorage
