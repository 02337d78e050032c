#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbitra {

/// `length` lower-case hexadecimal digits from the system's secure random source: for keys, device ids and tickets.
std::string RandomToken(std::size_t length);

/// As 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace orbitra
