/*
 * Packs texts into the protected form and back. Protect chains Zip, Encrypt and ToBase64,
 * Unprotect undoes them in reverse, and Seal and Unseal add the JSON wrapper. Compression has to
 * come before encryption, since enciphered bytes hardly shrink. Malformed input comes back as a
 * Failure with its reason, while a key of the wrong length throws. No state is shared between
 * calls.
 */
#include "platform/storage/TextCipher.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/storage/Record.h"

namespace orbitra::TextCipher {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kBlockSize = 16;

// The member is optional so that Unseal can tell a wrapper without "data" from one whose text is
// empty.
struct Wrapper {
  std::optional<std::string> data;
  ORBITRA_RECORD(data)
};

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The values are passed on as the `enc` argument of EVP_CipherInit_ex, where 1 encrypts and 0
// decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

Result<std::string> RunCipher(std::string_view input, std::string_view key, Direction direction) {
  if (key.size() != kKeySize) throw std::invalid_argument("the content key must be 32 characters long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds between 1 and 16 bytes: 32 bytes in give 48 out. The real size is known only
  // after the final step, so the buffer starts at the upper bound and is cut down.
  std::string output(input.size() + kBlockSize, '\0');
  int bodySize = 0;
  int tailSize = 0;
  // The order matters: the final step writes behind the `bodySize` bytes of the update. When
  // decrypting, it also checks the padding, which is where a wrong key usually shows.
  const bool isDone =
      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), WritableBytes(output), &bodySize, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), WritableBytes(output) + bodySize, &tailSize);
  if (!isDone) return Failure{std::string(kCipherFailure)};
  output.resize(static_cast<std::size_t>(bodySize) + static_cast<std::size_t>(tailSize));
  return output;
}

}  // namespace

std::string Protect(std::string_view text, std::string_view key) { return ToBase64(Encrypt(Zip(text), key)); }

// A wrong key can by chance yield valid padding and pass Decrypt; the gzip checks in Unzip then
// stand in the way.
Result<std::string> Unprotect(std::string_view protectedText, std::string_view key) {
  auto enciphered = FromBase64(protectedText);
  if (!enciphered) return enciphered;
  const auto zipped = Decrypt(*enciphered, key);
  return zipped ? Unzip(*zipped) : zipped;
}

std::string Seal(std::string_view text, std::string_view key) { return ToJson(Wrapper{Protect(text, key)}); }

Result<std::string> Unseal(std::string_view wrapper, std::string_view key) {
  const auto read = FromJson<Wrapper>(wrapper);
  if (!read) return Failure{read.Error()};
  if (!read->data) return Failure{"no \"data\" in the wrapper"};
  return Unprotect(*read->data, key);
}

// Needs no key, as it looks only at the size: padded output is at least one block and always whole
// blocks, so 48 bytes pass while 0 and 47 do not.
bool LooksSealed(std::string_view wrapper) {
  const auto read = FromJson<Wrapper>(wrapper);
  const auto enciphered = read && read->data ? FromBase64(*read->data) : Result<std::string>(Failure{});
  return enciphered && !enciphered->empty() && enciphered->size() % kBlockSize == 0;
}

std::string Zip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  // deflateBound gives room for the worst case, so a single call with Z_FINISH completes the
  // stream.
  std::string zipped(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = WritableBytes(zipped);
  stream.avail_out = static_cast<uInt>(zipped.size());
  deflate(&stream, Z_FINISH);
  zipped.resize(stream.total_out);
  deflateEnd(&stream);
  return zipped;
}

Result<std::string> Unzip(std::string_view bytes, std::size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
  stream.next_in = Bytes(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string text;
  std::string chunk(16384, '\0');
  while (true) {
    stream.next_out = WritableBytes(chunk);
    stream.avail_out = static_cast<uInt>(chunk.size());
    const int outcome = inflate(&stream, Z_NO_FLUSH);
    // Input that ends early, or is empty, leaves inflate unable to go on; it then returns
    // Z_BUF_ERROR and the loop ends here.
    if (outcome != Z_OK && outcome != Z_STREAM_END) return Failure{"not a whole gzip stream"};
    text.append(chunk, 0, chunk.size() - stream.avail_out);
    // Tested after each chunk, so at most one chunk beyond `maxSize` is ever held.
    if (text.size() > maxSize) return Failure{"the text is too large"};
    if (outcome == Z_STREAM_END) {
      // Input left over is taken as a further gzip member. inflateReset keeps the input position,
      // so reading goes on right behind the last member, and bytes that start no member fail
      // above.
      if (stream.avail_in == 0) return text;
      inflateReset(&stream);
    }
  }
}

std::string Encrypt(std::string_view bytes, std::string_view key) { return *RunCipher(bytes, key, Direction::Encrypt); }

Result<std::string> Decrypt(std::string_view bytes, std::string_view key) {
  return RunCipher(bytes, key, Direction::Decrypt);
}

std::string ToBase64(std::string_view bytes) {
  // Four letters for each group of three bytes begun: 5 bytes give 8. EVP_EncodeBlock also writes
  // a final NUL, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  return text;
}

Result<std::string> FromBase64(std::string_view text) {
  std::string groups(text);
  std::erase_if(groups, [](unsigned char letter) { return std::isspace(letter) != 0; });
  // Counts from the first "=" to the end, or 0 without one. "QQ==" gives 2 and is sound; "Q=I="
  // gives 3 and "QQ=I" does not end in "==", so both are refused.
  const std::size_t padding = groups.size() - std::min(groups.find('='), groups.size());
  const bool isPaddingSound = padding <= 2 && groups.ends_with(std::string(padding, '='));

  std::string bytes(groups.size() / 4 * 3, '\0');
  if (!isPaddingSound || groups.size() % 4 != 0 ||
      EVP_DecodeBlock(WritableBytes(bytes), Bytes(groups), static_cast<int>(groups.size())) !=
          static_cast<int>(bytes.size())) {
    return Failure{"not Base64"};
  }
  // EVP_DecodeBlock turns padding into zero bytes and counts them: "QQ==" decodes to 3 bytes, of
  // which 1 is real.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace orbitra::TextCipher
