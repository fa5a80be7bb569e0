#pragma once
// Digests, byte encodings and RSA encryption of texts. Text becomes bytes as UTF-8; digests and
// hexadecimal are lower case. The RSA operations work on keys given as text by the caller (the
// server's public key is deployment configuration, never a literal here). Callable from any
// thread.
#include <openssl/types.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace PLString {

// ---- digests and byte encodings ----

std::string md5String(const std::string& text);    // 32 hexadecimal digits
std::string sha_1String(const std::string& text);  // 40 hexadecimal digits
// Base64 (RFC 4648, "+" and "/", "=" padding, no line breaks) of a text of any length.
std::string base64String(const std::string& text);
// Percent-encodes what may not stand in a URL query (blanks and non-ASCII among it), then "&" as
// "%26" and "+" as "%2B".
std::string urlencodeString(const std::string& text);
std::string dataTohexString(const os::Data& data);
// Pairs of hexadecimal digits (either case) as bytes; nil for an odd length or another character.
std::optional<os::Data> hexStringToData(const std::string& hex);
// A plain 126 x 90 PNG image as Base64 text.
std::string base64ImageStr();

// ---- RSA ----

// An imported RSA key; released when the last holder lets go.
using RSAKeyRef = std::shared_ptr<EVP_PKEY>;

// The text's UTF-8 bytes encrypted with the public key (PKCS #1 v1.5, in chunks of the modulus
// size minus 11 bytes), as Base64 (isBase64) or lower-case hexadecimal; nil when the text or key
// is missing, the key cannot be imported or a chunk fails. The padding is random, so every call
// gives a different text.
std::optional<std::string> rsaEncryptString(const std::optional<std::string>& text,
                                            const std::optional<std::string>& publicKey,
                                            bool isBase64);
std::optional<os::Data> encryptData(const std::optional<os::Data>& data,
                                    const std::optional<std::string>& publicKey);
// Imports a public key given as Base64 of an X.509 SubjectPublicKeyInfo, with or without the PEM
// "PUBLIC KEY" header and footer lines, blanks and line breaks; only rsaEncryption keys.
RSAKeyRef addPublicKey(const std::string& key);
// The PKCS #1 RSAPublicKey inside a DER SubjectPublicKeyInfo; nil for anything else.
std::optional<os::Data> stripPublicKeyHeader(const os::Data& der);
std::optional<os::Data> encryptData(const os::Data& data, RSAKeyRef keyRef);

// Decrypts Base64 ciphertext (whatever the flag says) made by rsaEncryptString; nil for nil.
std::optional<std::string> rsaDecryptString(const std::optional<std::string>& text,
                                            const std::optional<std::string>& privateKey,
                                            bool isBase64);
std::optional<os::Data> decryptData(const std::optional<os::Data>& data,
                                    const std::optional<std::string>& privateKey, bool isBase64);
// Imports a private key given as Base64 of a DER PKCS #8 PrivateKeyInfo, with or without the PEM
// "RSA PRIVATE KEY" header and footer lines.
RSAKeyRef addPrivateKey(const std::string& key);
// The PKCS #1 RSAPrivateKey inside a DER PKCS #8 PrivateKeyInfo; nil when it does not fit.
std::optional<os::Data> stripPrivateKeyHeader(const os::Data& der);
// Raw RSA per block; the message of each block is what follows its padding's zero separator.
std::optional<os::Data> decryptData(const os::Data& data, RSAKeyRef keyRef);

}  // namespace PLString
