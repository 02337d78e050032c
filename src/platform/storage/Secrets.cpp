/*
 * Turns bytes from OpenSSL, random ones or a SHA-256 digest, into lower-case hexadecimal text, two
 * digits to a byte.
 */
#include "platform/storage/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace orbitra {

std::string RandomToken(std::size_t length) {
  // Rounded up for odd lengths: 5 digits take 3 bytes, whose 6 digits are cut to 5.
  std::vector<unsigned char> bytes((length + 1) / 2);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system has no secure random source");
  }
  return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, length);
}

std::string Sha256Hex(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace orbitra
