/*
 * Checks the path from text to protected text and back, through gzip, encryption and Base64, and
 * the hash and random tokens beside it. The failure tests damage one layer at a time, because
 * callers can tell a cipher failure from the others by its error.
 */
#include <gtest/gtest.h>

#include "platform/storage/Secrets.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

using namespace TextCipher;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

TEST(TextCipher, ReadsWhatGzipAndOpensslWrote) {
  // A fixed input, not one made by Protect, so a change made alike to both directions still shows.
  const auto text = Unprotect("ddimNTAMzL4u/R8WkTfIoPYt6xBOXgN3g47S/53JBuI=", kKey);
  ASSERT_TRUE(text) << text.Error();
  EXPECT_EQ(*text, R"({"coins":7})");
}

TEST(TextCipher, ReadsBackAnyText) {
  for (const std::string& text : {std::string(), std::string("Grüße, 世界"), RandomToken(100001)}) {
    EXPECT_EQ(*Unseal(Seal(text, kKey), kKey), text);
  }
  // Gzip data may consist of several members in a row; reading must go on after the first one
  // ends.
  EXPECT_EQ(*Unzip(Zip("two ") + Zip("members")), "two members");
}

TEST(TextCipher, TellsACipherFailureFromTheOthers) {
  const std::string good = Protect("a text of some length, to fill several blocks", kKey);
  // Four Base64 characters carry up to three bytes, so the last cipher block is incomplete.
  EXPECT_EQ(Unprotect(good.substr(0, good.size() - 4), kKey).Error(), kCipherFailure);
  EXPECT_EQ(Unprotect("", kKey).Error(), kCipherFailure);

  const std::string zipped = Zip("cut short");
  // The first four are not valid Base64. The last two decrypt properly and fail at the unzipping,
  // one for not being gzip and one for lacking its final byte.
  for (const std::string& bad :
       {std::string("no*t"), std::string("A=AA"), std::string("===="), std::string("AAA"),
        ToBase64(Encrypt("not gzip", kKey)), ToBase64(Encrypt(zipped.substr(0, zipped.size() - 1), kKey))}) {
    const auto text = Unprotect(bad, kKey);
    EXPECT_FALSE(text) << bad;
    EXPECT_NE(text.Error(), kCipherFailure) << bad;
  }
  EXPECT_FALSE(Unseal("{}", kKey));
}

TEST(TextCipher, RefusesToInflateBeyondTheLimit) {
  // The limit counts the inflated bytes and is itself still allowed.
  EXPECT_TRUE(Unzip(Zip(std::string(50000, 'x')), 50000));
  EXPECT_FALSE(Unzip(Zip(std::string(50001, 'x')), 50000));
}

TEST(Secrets, HashesAndDrawsTokens) {
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // An odd length shows that the size counts characters.
  EXPECT_EQ(RandomToken(31).size(), 31U);
  EXPECT_NE(RandomToken(32), RandomToken(32));
}

}  // namespace
}  // namespace orbitra
