#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The developer log, on standard error. Colour markup in a line ("<color=red>") is dropped on the way out.
/// Keys, device ids, tokens and tickets must never be passed to it.
namespace orbitra::Log {

enum class Level { Info, Warning, Error };

void SetEnabled(bool enabled);
void SetMinimumLevel(Level level);
bool Accepts(Level level);
void Write(Level level, std::string_view line);

/// Sends the lines to `sink` in place of standard error; an empty one undoes that.
void Redirect(std::function<void(Level, std::string_view)> sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (Accepts(Level::Info)) Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  if (Accepts(Level::Warning)) Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (Accepts(Level::Error)) Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Bad input that whoever runs the game must hear of (a damaged file, a full disk): written even with the log off.
template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace orbitra::Log
