#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

/// The protected-text format that the game's files and the backend's content share: Base64 of AES-256 (ECB, PKCS7) of
/// the gzip of a text. Pure functions, callable from any thread; bytes travel in strings. None returns a partial
/// result.
namespace orbitra::TextCipher {

/// A key is a text of exactly this many bytes. Passing any other is a programming error.
inline constexpr std::size_t kKeySize = 32;
/// A few kilobytes can inflate to gigabytes; nothing the game stores comes near this.
inline constexpr std::size_t kMaxTextSize = std::size_t{32} << 20;
/// The reason given when the cipher itself refuses its input (wrong key, cut short), and for nothing else.
inline constexpr std::string_view kCipherFailure = "File is corrupt.";

std::string Protect(std::string_view text, std::string_view key);
Result<std::string> Unprotect(std::string_view protectedText, std::string_view key);

/// The same two for the stored and sent form, the JSON object {"data": protected text}.
std::string Seal(std::string_view text, std::string_view key);
Result<std::string> Unseal(std::string_view wrapper, std::string_view key);
/// Whether a text has the form of a sealed one, whatever its key: a wrapper of whole cipher blocks.
bool LooksSealed(std::string_view wrapper);

/// These two take and give whole buffers: zlib needs no `CopyTo` of 4096-byte chunks from one stream to another, and
/// the bytes come out the same.
std::string Zip(std::string_view bytes);
/// Accepts any gzip stream, also one of several members.
Result<std::string> Unzip(std::string_view bytes, std::size_t maxSize = kMaxTextSize);

std::string Encrypt(std::string_view bytes, std::string_view key);
Result<std::string> Decrypt(std::string_view bytes, std::string_view key);

std::string ToBase64(std::string_view bytes);
/// Skips white space.
Result<std::string> FromBase64(std::string_view text);

}  // namespace orbitra::TextCipher
