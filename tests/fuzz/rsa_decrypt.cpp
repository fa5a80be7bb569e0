// RSA decryption of outside text: Base64 ciphertext, raw blocks, and the DER key readers, with a
// key pair made for this fuzzer alone (1024 bits, generated with OpenSSL; it protects nothing).
#include <string>

#include "FuzzCheck.h"
#include "foundation/text/PLStringCrypto.h"

namespace {

// PKCS #8 PrivateKeyInfo and X.509 SubjectPublicKeyInfo, DER in Base64.
const char* const kPrivateKey =
    "MIICdQIBADANBgkqhkiG9w0BAQEFAASCAl8wggJbAgEAAoGBAMahCo+ZCzh2Vs26Xpy94JHSDN9Pl0bY2fZu8MH3"
    "Ujpo0GLUnbXc7sIAvWp1rFkttpbS5WS6Zm8Icuw3kQvi0M4qUZlSLpMi6mpcvuiaGkzhtab9RrIpEcjR7uw7sVQ2"
    "ApdCMS/YhW0ARcxBZHTPP+93ddj7KLm2Er8mmMhl+mozAgMBAAECgYBB4iTIoLDyF36PWqQLRYf5ljyizZmV7FPP"
    "w9ij3c8uhJmqTm/JZPDk9K3fZAy4v8rymB1ynclgRuMnqv63fJJZWmH7TIOT9UTjgLF5QcO50tyz4DZT92S60VFt"
    "2yFwI7j67Lj1/TggQ7ZC0SnN2+Xh+gwReO9vxAvjt0Qxz0wPEQJBAOQATqLiYRN9eP0qiXuDFAxFO5JIFMyJHqOF"
    "Lg2BtjkHXO4V3cEquafPs6VgNabMeHOW6VHDLkMWekCugWjruf8CQQDfBVwhwYg7RY2DOkfzvF7LbD3zDyWewd+B"
    "V095QimA++c8e/N/1cWyBy2CB7JuViSCTdSWVNZUuT1M5BHz34fNAkA9jautI8qrdVtdlcdKFggqi+JaSqV61qXz"
    "5XeaY+NrIAbBrBuTE9LNcDCCvCef4WG/awWQck4iBIZ6weHkDofHAkAErBsTBffxrfJaBnWNcKvXvSvLFM0n903U"
    "atzaYH14G07r4Hjoe7UJlsboS3r8fseDB1hl0d8vpTXYj4qkvlEdAkAeup7np23GlJ0dY0VOOa8AtaU5UYovEAHC"
    "7TSyUcQElVofrpm9P+pLuXu4od61zv++5Q2WCXD8EEwkTPFDEipM";
const char* const kPublicKey =
    "MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDGoQqPmQs4dlbNul6cveCR0gzfT5dG2Nn2bvDB91I6aNBi1J21"
    "3O7CAL1qdaxZLbaW0uVkumZvCHLsN5EL4tDOKlGZUi6TIupqXL7omhpM4bWm/UayKRHI0e7sO7FUNgKXQjEv2IVt"
    "AEXMQWR0zz/vd3XY+yi5thK/JpjIZfpqMwIDAQAB";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PLString::RSAKeyRef privateKey = PLString::addPrivateKey(kPrivateKey);
  FUZZ_CHECK(privateKey != nullptr, "the fuzzer's own private key imports");
  const std::string input = fuzz::bytes(data, size);
  const os::Data raw(data, data + size);

  (void)PLString::rsaDecryptString(input, std::string(kPrivateKey), true);
  (void)PLString::decryptData(raw, privateKey);

  // The key readers take keys from settings: any bytes, any text.
  (void)PLString::stripPrivateKeyHeader(raw);
  (void)PLString::stripPublicKeyHeader(raw);
  (void)PLString::addPrivateKey(input);
  (void)PLString::addPublicKey(input);

  // What was encrypted with the public key decrypts to the same text. A text ends at NUL: the
  // decryption reads each block's message up to the next zero byte, as the server's texts expect.
  if (size <= 256 && input.find('\0') == std::string::npos) {
    if (const auto sealed = PLString::rsaEncryptString(input, std::string(kPublicKey), true)) {
      const auto opened = PLString::rsaDecryptString(*sealed, std::string(kPrivateKey), true);
      FUZZ_CHECK(opened && *opened == input, "decryption undoes encryption");
    }
  }
  return 0;
}
