#pragma once

#include <map>
#include <string_view>

/// Reads the digit strings in which the game reports changes. A malformed one is a `Refusal`.
namespace orbitra::local_backend {

/// Values by field number. A segment is the field number, the digit count, the digits and, in a signed field, 1 for
/// plus or 0 for minus. The two lists name the field numbers that may occur, as digits.
std::map<int, int> ReadFields(std::string_view digits, std::string_view unsignedFields, std::string_view signedFields);

/// The signed amount of a currency change, which must be one of coins.
int ReadCoinChange(std::string_view digits);

}  // namespace orbitra::local_backend
