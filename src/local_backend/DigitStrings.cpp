/*
 * Parses digit strings from left to right: TakeNumber eats digits off the front of the caller's
 * view, Require turns a mismatch into a Refusal, and ReadCoinChange narrows ReadFields to the
 * signed field 1.
 */
#include "local_backend/DigitStrings.h"

#include "local_backend/Refusal.h"

namespace orbitra::local_backend {
namespace {

void Require(bool holds) {
  if (!holds) throw Refusal("malformed digit string");
}

int TakeNumber(std::string_view& digits, int count) {
  int number = 0;
  for (int place = 0; place < count; ++place) {
    Require(!digits.empty() && digits[0] >= '0' && digits[0] <= '9');
    number = number * 10 + (digits[0] - '0');
    digits.remove_prefix(1);
  }
  return number;
}

}  // namespace

// With field 3 signed, "32150" reads as field 3, two digits, 15, minus, which gives {3: -15}.
std::map<int, int> ReadFields(std::string_view digits, std::string_view unsignedFields, std::string_view signedFields) {
  std::map<int, int> fields;
  while (!digits.empty()) {
    const bool isSigned = signedFields.find(digits[0]) != std::string_view::npos;
    Require(isSigned || unsignedFields.find(digits[0]) != std::string_view::npos);
    const int field = TakeNumber(digits, 1);
    // A single digit caps the magnitude at 999999999, which fits an int.
    const int count = TakeNumber(digits, 1);
    Require(count > 0 && !digits.starts_with('0'));
    const int magnitude = TakeNumber(digits, count);
    const int sign = isSigned ? TakeNumber(digits, 1) : 1;
    Require(sign <= 1 && fields.emplace(field, sign == 1 ? magnitude : -magnitude).second);
  }
  return fields;
}

int ReadCoinChange(std::string_view digits) {
  // It is one signed segment whose field number is the currency, except that 0 is written out.
  if (digits == "1000" || digits == "1001") return 0;
  // Without this, empty input would give an empty map, and at(1) would throw std::out_of_range
  // instead of a Refusal.
  Require(!digits.empty());
  return ReadFields(digits, "", "1").at(1);
}

}  // namespace orbitra::local_backend
