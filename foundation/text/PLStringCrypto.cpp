/*
 * Turns text and bytes into digests, hexadecimal, Base64 and URL-escaped text, and encrypts or
 * decrypts with RSA keys that arrive as text. Both RSA directions run through three layers: the
 * text function converts to and from bytes, the overload taking key text imports the key, and the
 * overload taking a key handle works block by block. Key import goes from PEM body to DER bytes,
 * cuts out the inner PKCS #1 key and hands that to OpenSSL. A key that cannot be imported or a
 * block that fails travels up as nil. Nothing here changes shared state after its first use.
 */
#include "foundation/text/PLStringCrypto.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace PLString {

namespace {

// The high half of each byte comes first, so 0x4F becomes "4f"; the output has two characters per
// byte, including leading zeros.
std::string hexOf(const unsigned char* bytes, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 0x0F];
  }
  return out;
}

// EVP_Digest reports the real digest length in size, so one buffer of the largest size serves
// every algorithm. A failed digest gives an empty string.
std::string digestOf(const std::string& text, const EVP_MD* md) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(text.data(), text.size(), out, &size, md, nullptr) != 1) return "";
  return hexOf(out, size);
}

std::string base64Of(const unsigned char* bytes, size_t size) {
  // Each started group of three bytes takes four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  // EVP_EncodeBlock also writes a NUL after the text, which lands on the string's own terminator,
  // so it needs no extra room.
  std::string out(4 * ((size + 2) / 3), '\0');
  int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(written < 0 ? 0 : static_cast<size_t>(written));
  return out;
}

// "=" is deliberately not accepted: the decoder drops any padding it finds and works out its own
// from the remaining length.
bool isBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Base64 decoding that skips characters outside the alphabet; padding is optional.
os::Data base64Decoded(const std::string& text) {
  std::string clean;
  std::copy_if(text.begin(), text.end(), std::back_inserter(clean), isBase64Character);
  if (clean.size() % 4 == 1) clean.pop_back();  // a lone trailing character carries no byte
  // The outer % 4 turns 4 into 0 for lengths that are already complete; remainders 2 and 3 give 2
  // and 1 padding characters.
  size_t padding = (4 - clean.size() % 4) % 4;
  clean.append(padding, '=');
  os::Data out(clean.size() / 4 * 3);
  int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (written < 0) return {};
  // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here. "QQ" is padded
  // to "QQ==", decodes to 3 bytes and keeps 3 - 2 = 1.
  out.resize(static_cast<size_t>(written) - padding);
  return out;
}

// The text between the PEM header and footer lines of the label when both are present.
std::string pemBody(const std::string& key, const std::string& label) {
  std::string header = "-----BEGIN " + label + "-----";
  std::string footer = "-----END " + label + "-----";
  size_t begin = key.find(header);
  size_t end = key.find(footer);
  // Without both marker lines the whole text is taken as bare Base64.
  if (begin == std::string::npos || end == std::string::npos) return key;
  begin += header.size();
  // A footer that starts before the header ends leaves an empty body, which yields no DER bytes
  // and so no key.
  return end > begin ? key.substr(begin, end - begin) : std::string();
}

os::Data keyBytes(const std::string& key, const std::string& label) {
  std::string body = pemBody(key, label);
  body.erase(std::remove_if(body.begin(), body.end(),
                            [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == ' '; }),
             body.end());
  return base64Decoded(body);
}

// Length of a DER element whose length octets start at index; advances index past them.
std::optional<size_t> derLength(const os::Data& der, size_t& index) {
  // On success index stands on the first content byte and is at most der.size(); callers rely on
  // this for their own range checks. The length itself is not compared with the buffer here.
  if (index >= der.size()) return std::nullopt;
  unsigned char first = der[index++];
  if (first < 0x81) return first;
  // Long form: the first octet tells how many big-endian length octets follow. 0x82 0x01 0x22
  // means two octets and a length of 0x0122 = 290.
  size_t count = first - 0x80;
  // More octets than a size_t holds would shift the upper ones out of the result.
  if (count > sizeof(size_t) || index + count > der.size()) return std::nullopt;
  size_t length = 0;
  for (size_t i = 0; i < count; ++i) length = (length << 8) | der[index++];
  return length;
}

// Ties EVP_PKEY_free to the last holder. A null key becomes an empty reference, so callers can
// test the import with a plain "if (!key)".
RSAKeyRef wrap(EVP_PKEY* key) {
  return key ? RSAKeyRef(key, EVP_PKEY_free) : nullptr;
}

// For RSA this is the modulus size in bytes, 256 for a 2048-bit key, which is also the size of one
// ciphertext block.
size_t modulusBytes(const RSAKeyRef& key) {
  return static_cast<size_t>(EVP_PKEY_get_size(key.get()));
}

using ContextRef = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

}  // namespace

// ---- digests and byte encodings ----

std::string md5String(const std::string& text) {
  return digestOf(text, EVP_md5());
}

std::string sha_1String(const std::string& text) {
  return digestOf(text, EVP_sha1());
}

std::string base64String(const std::string& text) {
  return base64Of(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string urlencodeString(const std::string& text) {
  // What a URL query may hold as it is: the unreserved characters, the sub-delimiters and
  // ":", "@", "/" and "?".
  static const std::string allowed =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~!$&'()*+,;=:@/?";
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: bytes from 0x80 up would otherwise be negative and give a negative
  // index into digits. "中" becomes "%E4%B8%AD".
  for (unsigned char c : text) {
    if (allowed.find(static_cast<char>(c)) != std::string::npos && c != '\0') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += digits[c >> 4];
      out += digits[c & 0x0F];
    }
  }
  // The first pass lets "&" and "+" through as legal query characters; here they are escaped so
  // that they cannot act as a separator or a blank inside a value. A "%" in the input is already
  // "%25", so nothing is encoded twice: "a&b c" ends as "a%26b%20c".
  std::string escaped;
  for (char c : out) {
    if (c == '&') {
      escaped += "%26";
    } else if (c == '+') {
      escaped += "%2B";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string dataTohexString(const os::Data& data) {
  return hexOf(data.data(), data.size());
}

// An empty text is valid and gives empty data rather than nil.
std::optional<os::Data> hexStringToData(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto value = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  os::Data out;
  for (size_t i = 0; i < hex.size(); i += 2) {
    int high = value(hex[i]);
    int low = value(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the upper half: "4F" gives 4 << 4 | 15 = 79.
    out.push_back(static_cast<uint8_t>(high << 4 | low));
  }
  return out;
}

std::string base64ImageStr() {
  // Built on the first call and kept for the life of the process; initialisation of a local static
  // is thread-safe. A failed build is kept too, as an empty string.
  static const std::string image = [] {
    const int width = 126;
    const int height = 90;
    // libpng's simplified API expects a zeroed structure with the version set before use.
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_GRAY;
    // The grey format takes one byte per pixel, so the buffer holds 126 * 90 = 11340 bytes;
    // changing the format changes this size.
    std::vector<png_byte> pixels(static_cast<size_t>(width * height), 0xF5);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes into a buffer
    // of that size.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels.data(), 0, nullptr))
      return std::string();
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
      return std::string();
    return base64Of(bytes.data(), size);
  }();
  return image;
}

// ---- RSA ----

std::optional<std::string> rsaEncryptString(const std::optional<std::string>& text,
                                            const std::optional<std::string>& publicKey,
                                            bool isBase64) {
  if (!text) return std::nullopt;
  auto cipher = encryptData(os::Data(text->begin(), text->end()), publicKey);
  if (!cipher) return std::nullopt;
  return isBase64 ? base64Of(cipher->data(), cipher->size()) : dataTohexString(*cipher);
}

std::optional<os::Data> encryptData(const std::optional<os::Data>& data,
                                    const std::optional<std::string>& publicKey) {
  if (!data || !publicKey) return std::nullopt;
  RSAKeyRef key = addPublicKey(*publicKey);
  if (!key) return std::nullopt;
  return encryptData(*data, std::move(key));
}

RSAKeyRef addPublicKey(const std::string& key) {
  auto pkcs1 = stripPublicKeyHeader(keyBytes(key, "PUBLIC KEY"));
  if (!pkcs1) return nullptr;
  // The d2i functions advance the pointer they are given, so they get a separate one, and pkcs1
  // must stay alive until the call returns.
  const unsigned char* p = pkcs1->data();
  return wrap(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(pkcs1->size())));
}

// Walks the wrapper in order: outer sequence, the fixed algorithm bytes, then the bit string with
// its count of unused bits, which has to be 0. derLength serves to step over the length octets;
// the result is the rest of the buffer.
std::optional<os::Data> stripPublicKeyHeader(const os::Data& der) {
  static const unsigned char rsaEncryption[] = {0x30, 0x0D, 0x06, 0x09, 0x2A, 0x86, 0x48, 0x86,
                                                0xF7, 0x0D, 0x01, 0x01, 0x01, 0x05, 0x00};
  size_t index = 0;
  if (der.empty() || der[index++] != 0x30) return std::nullopt;
  if (!derLength(der, index)) return std::nullopt;
  if (index + sizeof rsaEncryption > der.size() ||
      !std::equal(std::begin(rsaEncryption), std::end(rsaEncryption),
                  der.begin() + static_cast<std::ptrdiff_t>(index))) {
    return std::nullopt;
  }
  index += sizeof rsaEncryption;
  if (index >= der.size() || der[index++] != 0x03) return std::nullopt;
  if (!derLength(der, index)) return std::nullopt;
  if (index >= der.size() || der[index++] != 0x00) return std::nullopt;
  return os::Data(der.begin() + static_cast<std::ptrdiff_t>(index), der.end());
}

std::optional<os::Data> encryptData(const os::Data& data, RSAKeyRef keyRef) {
  if (!keyRef) return std::nullopt;
  ContextRef context(EVP_PKEY_CTX_new(keyRef.get(), nullptr), EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1) {
    return std::nullopt;
  }
  size_t blockSize = modulusBytes(keyRef);
  if (blockSize <= 11) return std::nullopt;
  // PKCS #1 v1.5 padding takes at least 11 bytes of each block. A 256-byte modulus leaves 245, so
  // 300 bytes of data go out as chunks of 245 and 55 and give 512 bytes. Empty data skips the loop
  // and gives an empty result, not nil.
  size_t chunk = blockSize - 11;
  os::Data out;
  for (size_t at = 0; at < data.size(); at += chunk) {
    size_t length = std::min(chunk, data.size() - at);
    os::Data block(blockSize);
    // OpenSSL reads written as the buffer's capacity and stores the length produced in it, so it
    // has to be set anew for each block.
    size_t written = block.size();
    if (EVP_PKEY_encrypt(context.get(), block.data(), &written, data.data() + at, length) != 1)
      return std::nullopt;
    out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(written));
  }
  return out;
}

std::optional<std::string> rsaDecryptString(const std::optional<std::string>& text,
                                            const std::optional<std::string>& privateKey,
                                            bool isBase64) {
  if (!text) return std::nullopt;
  // Text that decodes to no bytes still needs a key that can be imported, and then gives an empty
  // string.
  auto plain = decryptData(base64Decoded(*text), privateKey, isBase64);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

std::optional<os::Data> decryptData(const std::optional<os::Data>& data,
                                    const std::optional<std::string>& privateKey, bool) {
  if (!data || !privateKey) return std::nullopt;
  RSAKeyRef key = addPrivateKey(*privateKey);
  if (!key) return std::nullopt;
  return decryptData(*data, std::move(key));
}

RSAKeyRef addPrivateKey(const std::string& key) {
  auto pkcs1 = stripPrivateKeyHeader(keyBytes(key, "RSA PRIVATE KEY"));
  if (!pkcs1) return nullptr;
  const unsigned char* p = pkcs1->data();
  return wrap(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(pkcs1->size())));
}

std::optional<os::Data> stripPrivateKeyHeader(const os::Data& der) {
  // A PrivateKeyInfo whose outer length takes two bytes puts the OCTET STRING at offset 22.
  if (der.size() < 24 || der[22] != 0x04) return std::nullopt;
  // Index 23 is the first length octet after the tag. With 0x82 0x04 0xA4 there, derLength returns
  // 1188 and moves index to 26, where the inner key starts.
  size_t index = 23;
  auto length = derLength(der, index);
  // Subtracting keeps a huge length from wrapping round, as index + *length could.
  if (!length || *length > der.size() - index) return std::nullopt;
  return os::Data(der.begin() + static_cast<std::ptrdiff_t>(index),
                  der.begin() + static_cast<std::ptrdiff_t>(index + *length));
}

std::optional<os::Data> decryptData(const os::Data& data, RSAKeyRef keyRef) {
  if (!keyRef) return std::nullopt;
  ContextRef context(EVP_PKEY_CTX_new(keyRef.get(), nullptr), EVP_PKEY_CTX_free);
  // Without a padding mode OpenSSL hands back the whole block, padding included; the end of the
  // loop strips it.
  if (!context || EVP_PKEY_decrypt_init(context.get()) != 1 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) != 1) {
    return std::nullopt;
  }
  size_t blockSize = modulusBytes(keyRef);
  if (blockSize == 0) return std::nullopt;
  os::Data out;
  for (size_t at = 0; at < data.size(); at += blockSize) {
    size_t length = std::min(blockSize, data.size() - at);
    // A short block is the same number with fewer leading zero bytes.
    os::Data input(blockSize - length, 0);
    input.insert(input.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                 data.begin() + static_cast<std::ptrdiff_t>(at + length));
    os::Data block(blockSize);
    size_t written = block.size();
    if (EVP_PKEY_decrypt(context.get(), block.data(), &written, input.data(), input.size()) != 1)
      return std::nullopt;
    block.resize(written);
    // The raw result as a number: without the leading zero bytes, so the first zero is the end
    // of the padding.
    auto begin = std::find_if(block.begin(), block.end(), [](uint8_t b) { return b != 0; });
    // Shortened example: 00 02 7A 31 00 48 69 starts at 02, finds its separator after 31 and keeps
    // 48 69. If there is no separator, everything from the first non-zero byte is kept.
    auto firstZero = std::find(begin, block.end(), 0);
    auto from = firstZero == block.end() ? begin : firstZero + 1;
    // The message ends at the next zero byte or at the end of the block. Appending the blocks in
    // order rejoins the chunks that encryptData made.
    auto to = std::find(from, block.end(), 0);
    out.insert(out.end(), from, to);
  }
  return out;
}

}  // namespace PLString
