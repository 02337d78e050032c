#pragma once

#include <optional>
#include <string_view>

namespace orbitra {

/// Without the blanks at its ends.
std::string_view Trimmed(std::string_view text);

/// The whole text, blanks around it aside, as a decimal number that fits an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace orbitra
