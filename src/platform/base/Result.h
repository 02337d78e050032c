#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orbitra {

/// Why something could not be done, in words fit for a log line or a message.
struct Failure {
  std::string reason;
};

/// A value, or the reason why there is none.
template <class T = std::monostate>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.reason)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return value_.value(); }
  const T& operator*() const { return value_.value(); }
  T* operator->() { return &value_.value(); }
  const T* operator->() const { return &value_.value(); }
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

/// The outcome of an operation that yields nothing: `kOk` or a `Failure`.
using Status = Result<>;
inline constexpr std::monostate kOk;

}  // namespace orbitra
