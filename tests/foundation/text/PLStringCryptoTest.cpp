/*
 * Checks digests, Base64, hex, URL escaping and RSA helpers against fixed vectors and against
 * OpenSSL. The RSA tests share one generated 1024-bit key pair: its two Base64 texts go into the
 * functions under test, and the OpenSSL key behind them judges the results independently.
 * Ciphertext is decrypted both by OpenSSL and by the library's own routine, so an error that
 * cancels itself out between the library's encryption and decryption still shows up. The last test
 * edits and cuts the DER bytes of the same keys to see them refused.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "foundation/media/PLSImageManager.h"
#include "foundation/text/PLStringCrypto.h"

using namespace PLString;

namespace {

// Goes through base64String, which is itself under test, so the key texts built from this rely on
// the fixed vectors in Base64AndHex. The std::string is built from iterators, so zero bytes in DER
// data do not end it early.
std::string base64(const os::Data& bytes) {
  return base64String(std::string(bytes.begin(), bytes.end()));
}

// Expects valid Base64 whose length is a multiple of four. An output as long as the text is more
// than enough, since four characters give at most three bytes.
os::Data base64Bytes(const std::string& text) {
  os::Data out(text.size());
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  // EVP_DecodeBlock counts padding as decoded zero bytes: "Zg==" returns 3, and taking off the two
  // '=' leaves the one real byte.
  out.resize(static_cast<size_t>(n) - std::count(text.begin(), text.end(), '='));
  return out;
}

// A key pair made for the test, with the public key in the server's wire form (Base64 of a
// SubjectPublicKeyInfo) and the private key as Base64 of a PKCS #8 PrivateKeyInfo.
struct KeyPair {
  // Owns the OpenSSL key. Copies of the pair share it, and EVP_PKEY_free runs when the last one
  // goes.
  std::shared_ptr<EVP_PKEY> key;
  std::string publicKey;
  std::string privateKey;

  explicit KeyPair(unsigned bits) : key(EVP_RSA_gen(bits), EVP_PKEY_free) {
    // A null pointer makes i2d_PUBKEY allocate the buffer itself and store its address here, so it
    // has to be released with OPENSSL_free.
    unsigned char* der = nullptr;
    int n = i2d_PUBKEY(key.get(), &der);
    publicKey = base64(os::Data(der, der + n));
    OPENSSL_free(der);
    PKCS8_PRIV_KEY_INFO* info = EVP_PKEY2PKCS8(key.get());
    // Must be null again, or the next i2d call would write into the buffer just freed instead of
    // allocating a new one.
    der = nullptr;
    n = i2d_PKCS8_PRIV_KEY_INFO(info, &der);
    privateKey = base64(os::Data(der, der + n));
    OPENSSL_free(der);
    PKCS8_PRIV_KEY_INFO_free(info);
  }

  // Decrypts with the private key by OpenSSL's own PKCS #1 v1.5, block by block.
  std::optional<std::string> decrypt(const os::Data& cipher) const {
    auto* ctx = EVP_PKEY_CTX_new(key.get(), nullptr);
    EVP_PKEY_decrypt_init(ctx);
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    // The modulus size in bytes, 128 for a 1024-bit key, which is also the length of one cipher
    // block.
    size_t k = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
    std::string plain;
    // A length that is not a whole number of blocks fails. Empty input passes, skips the loop and
    // gives an empty text, as the empty case of the round-trip test expects.
    bool ok = cipher.size() % k == 0;
    for (size_t at = 0; ok && at < cipher.size(); at += k) {
      unsigned char out[1024];
      // Passes the buffer's capacity in and receives the plain length back, so it has to be set
      // afresh for each block.
      size_t n = sizeof out;
      ok = EVP_PKEY_decrypt(ctx, out, &n, cipher.data() + at, k) == 1;
      plain.append(reinterpret_cast<char*>(out), n);
    }
    // Released before the result is checked, so that both returns below leave nothing allocated.
    EVP_PKEY_CTX_free(ctx);
    if (!ok) return std::nullopt;
    return plain;
  }
};

const KeyPair& pair1024() {
  // Built on first use and kept for the whole run, so key generation is paid for once. The tests
  // get a const reference and must not depend on which of them runs first.
  static const KeyPair pair(1024);
  return pair;
}

// Makes untidy PEM armor: CRLF after the first line, then a tab before and a blank after each
// 64-character piece. A key reader that drops only newlines would fail on it.
std::string wrapped(const std::string& base64Text, const std::string& label) {
  std::string out = "-----BEGIN " + label + "-----\r\n";
  for (size_t at = 0; at < base64Text.size(); at += 64)
    out += "\t" + base64Text.substr(at, 64) + " \n";
  return out + "-----END " + label + "-----\n";
}

}  // namespace

TEST(PLStringCrypto, DigestKnownVectors) {
  struct Case {
    const char* text;
    const char* md5;
    const char* sha1;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      // Every UTF-8 byte of the Chinese characters counts.
      {"中文", "a7bac2239fcdcb3a067903d8077c4a07", "7be2d2d20c106eee0836c9bc2b939890a78e8fb3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(md5String(c.text), c.md5) << c.text;
    EXPECT_EQ(sha_1String(c.text), c.sha1) << c.text;
  }
}

TEST(PLStringCrypto, Base64AndHex) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"中", "5Lit"},
  };
  for (const auto& [text, encoded] : vectors) EXPECT_EQ(base64String(text), encoded) << text;
  std::string longText(5000, 'x');  // well past any fixed buffer
  std::string encoded = base64String(longText);
  // 5000 bytes make 1667 groups of three, the last one padded, and 1667 x 4 = 6668. The exact size
  // also rules out inserted line breaks.
  EXPECT_EQ(encoded.size(), 6668u);
  EXPECT_EQ(base64Bytes(encoded), os::Data(longText.begin(), longText.end()));
  // These 24 bits split into the six-bit values 62, 63, 60 and 0, so the result shows the standard
  // alphabet with '+' and '/', and a trailing zero byte that is not lost.
  os::Data bytes{0xFB, 0xFF, 0x00};
  os::Data image = PLSImageManager::base64Encoded(bytes);
  EXPECT_EQ(std::string(image.begin(), image.end()), "+/8A");

  EXPECT_EQ(dataTohexString({0x0A, 0xFF}), "0aff");
  EXPECT_EQ(dataTohexString({}), "");
  for (const char* hex : {"0AFF", "0aff", "0aFf"})
    EXPECT_EQ(hexStringToData(hex), (os::Data{0x0A, 0xFF})) << hex;
  // Empty text is valid and gives empty data, whereas an odd length or a character that is no hex
  // digit gives no value.
  EXPECT_EQ(hexStringToData(""), os::Data{});
  EXPECT_EQ(hexStringToData("0AF"), std::nullopt);
  EXPECT_EQ(hexStringToData("0G"), std::nullopt);
}

TEST(PLStringCrypto, UrlEncoding) {
  // A space becomes %20 and never '+'. The characters ':', '/', '?' and '=' pass through, so a
  // whole address keeps its structure, while '&', '+', '#' and '%' are escaped.
  const std::pair<const char*, const char*> cases[] = {
      {"a b", "a%20b"},    {"x=1&y=a+b", "x=1%26y=a%2Bb"},
      {"中", "%E4%B8%AD"}, {"https://h/p?q=1#f", "https://h/p?q=1%23f"},
      {"100%", "100%25"},  {"-._~", "-._~"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(urlencodeString(text), expected) << text;
}

TEST(PLStringCrypto, FixedImageIsAPngOfItsSize) {
  os::Data png = base64Bytes(base64ImageStr());
  // Stops the test here if the data is too short, because the reads below go up to index 23.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(os::Data(png.begin(), png.begin() + 8),
            (os::Data{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
  // PNG stores integers with the high byte first. After the 8-byte signature come the length and
  // type of the IHDR chunk, 4 bytes each, which puts the width at 16 and the height at 20.
  auto be32 = [&](size_t at) {
    return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
  };
  EXPECT_EQ(be32(16), 126);
  EXPECT_EQ(be32(20), 90);
}

TEST(PLStringCrypto, RsaCiphertextDecryptsWithTheMatchingPrivateKey) {
  const auto& keys = pair1024();
  struct Case {
    std::string text;
    size_t cipherBytes;
  };
  // PKCS #1 v1.5 padding takes at least 11 of the 128 bytes, so a block carries up to 117. That is
  // why 117 characters fit one block and 118 need a second, giving 256 bytes. Empty text makes no
  // block.
  const Case cases[] = {
      {"", 0},
      {"e10adc3949ba59abbe56e057f20f883e", 128},
      {std::string(117, 'a'), 128},
      {std::string(118, 'a'), 256},
      {std::string(200, 'p'), 256},
      {"密码", 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    auto text64 = rsaEncryptString(c.text, keys.publicKey, true);
    ASSERT_TRUE(text64);
    // Padded Base64 length: 128 bytes give 4 x 43 = 172 characters, 256 give 4 x 86 = 344.
    EXPECT_EQ(text64->size(), 4 * ((c.cipherBytes + 2) / 3));
    EXPECT_EQ(text64->find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(keys.decrypt(base64Bytes(*text64)), c.text);

    auto hex = rsaEncryptString(c.text, keys.publicKey, false);
    ASSERT_TRUE(hex);
    EXPECT_EQ(hex->size(), 2 * c.cipherBytes);
    EXPECT_EQ(keys.decrypt(*hexStringToData(*hex)), c.text);
    // Our own decryption reads what the server would.
    EXPECT_EQ(rsaDecryptString(*text64, keys.privateKey, true), c.text);
  }
  EXPECT_EQ(rsaEncryptString(std::string(200, 'p'), keys.publicKey, true)->size(), 344u);
  // The padding is random, so equal texts must not give equal ciphertext. Two failures would
  // compare equal and be caught here as well.
  EXPECT_NE(rsaEncryptString("same", keys.publicKey, true),
            rsaEncryptString("same", keys.publicKey, true));
}

TEST(PLStringCrypto, KeyTextForms) {
  const auto& keys = pair1024();
  auto bare = addPublicKey(keys.publicKey);
  auto pem = addPublicKey(wrapped(keys.publicKey, "PUBLIC KEY"));
  ASSERT_TRUE(bare);
  ASSERT_TRUE(pem);
  // EVP_PKEY_eq returns 1 for equal keys, 0 for different ones and a negative number on error, so
  // the result is compared with 1 and not just tested for truth.
  EXPECT_EQ(EVP_PKEY_eq(bare.get(), pem.get()), 1);
  EXPECT_EQ(EVP_PKEY_eq(bare.get(), keys.key.get()), 1);

  auto cipher = encryptData(os::Data{'o', 'k'}, keys.publicKey);
  ASSERT_TRUE(cipher);
  // The label usually announces a PKCS #1 body, but the body here is PKCS #8, so reading the key
  // must not hinge on the label.
  EXPECT_EQ(decryptData(*cipher, wrapped(keys.privateKey, "RSA PRIVATE KEY"), false),
            (os::Data{'o', 'k'}));
  EXPECT_EQ(decryptData(*cipher, addPrivateKey(keys.privateKey)), (os::Data{'o', 'k'}));

  // A missing text, a missing key and an unreadable key each give no value. That differs from an
  // empty text, which encrypts successfully to an empty result.
  EXPECT_EQ(rsaEncryptString(std::nullopt, keys.publicKey, true), std::nullopt);
  EXPECT_EQ(rsaEncryptString("x", std::nullopt, true), std::nullopt);
  EXPECT_EQ(rsaEncryptString("x", "not a key", true), std::nullopt);
  EXPECT_EQ(encryptData(std::nullopt, keys.publicKey), std::nullopt);
  EXPECT_EQ(rsaDecryptString(std::nullopt, keys.privateKey, true), std::nullopt);
  EXPECT_EQ(decryptData(os::Data{1}, std::nullopt, true), std::nullopt);
}

TEST(PLStringCrypto, KeyUnwrappingRefusesOtherShapes) {
  const auto& keys = pair1024();
  os::Data spki = base64Bytes(keys.publicKey);
  auto inner = stripPublicKeyHeader(spki);
  ASSERT_TRUE(inner);
  EXPECT_EQ((*inner)[0], 0x30);  // the RSAPublicKey SEQUENCE

  // The same key under another algorithm identifier (rsaEncryption's last arc changed).
  os::Data other = spki;
  const uint8_t rsaEncryption[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x01, 0x01};
  auto oid =
      std::search(other.begin(), other.end(), std::begin(rsaEncryption), std::end(rsaEncryption));
  // Fatal, because the next statement writes through the iterator. Changing one byte keeps the DER
  // lengths right, so a refusal comes from the algorithm check and not from broken structure.
  ASSERT_NE(oid, other.end());
  *(oid + 8) = 0x0A;
  EXPECT_EQ(stripPublicKeyHeader(other), std::nullopt);
  EXPECT_EQ(rsaEncryptString("x", base64(other), true), std::nullopt);

  EXPECT_EQ(stripPublicKeyHeader({}), std::nullopt);
  // The outer DER length promises far more than the ten bytes left, so the length has to be
  // checked against the data before it is followed.
  EXPECT_EQ(stripPublicKeyHeader(os::Data(spki.begin(), spki.begin() + 10)), std::nullopt);
  os::Data pkcs8 = base64Bytes(keys.privateKey);
  EXPECT_TRUE(stripPrivateKeyHeader(pkcs8));
  EXPECT_EQ(stripPrivateKeyHeader(os::Data(pkcs8.begin(), pkcs8.begin() + 40)),
            std::nullopt);  // cut short
  EXPECT_EQ(stripPrivateKeyHeader(os::Data(20, 0)), std::nullopt);
}
