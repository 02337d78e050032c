/*
 * Runs a script line by line. A line loses its comment, its first word picks a command from the
 * map, and the command reads on from the same Arguments, which shrinks with each read. A
 * ScriptFailure thrown on the way ends up in Run, which turns it into a Failure and stops. Some
 * commands keep a reference to the script, so it must stay where it was built.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/Commands.h"

namespace orbitra::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // With nothing but blanks both searches give npos: min then removes the whole text, and npos + 1
  // wraps to 0, which leaves an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// A "#" inside a word, as in a link, starts no comment.
std::string_view WithoutComment(std::string_view line) {
  // Trimming first makes an indented "#" a comment line too. "tap Play # go" becomes "tap Play",
  // while "tap A#1" stays whole.
  line = Trimmed(line);
  return line.starts_with('#') ? "" : line.substr(0, line.find(" #"));
}

}  // namespace

bool Arguments::IsEmpty() const { return Trimmed(text_).empty(); }

std::string Arguments::Word() {
  text_ = Trimmed(text_);
  if (text_.empty()) throw ScriptFailure("an argument is missing");
  const std::string_view word = text_.substr(0, text_.find_first_of(kBlanks));
  text_.remove_prefix(word.size());
  return std::string(word);
}

std::string Arguments::Choice(std::initializer_list<std::string_view> choices) {
  // A missing word counts as the empty one, so a command makes the argument optional by listing ""
  // among its choices.
  std::string word = IsEmpty() ? "" : Word();
  if (std::ranges::count(choices, word) == 0) {
    throw ScriptFailure(fmt::format("expected {}, not \"{}\"", fmt::join(choices, "|"), word));
  }
  return word;
}

float Arguments::Number() {
  const std::string word = Word();
  const char* end = word.data() + word.size();
  float number = 0;
  // from_chars accepts no leading plus, so it is stepped over: "+2.5" gives 2.5.
  const auto [stop, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, number);
  // from_chars stops without an error at the first foreign character and accepts "inf" and "nan",
  // so "3x" and "nan" are caught only by the last two tests.
  if (error != std::errc() || stop != end || !std::isfinite(number)) {
    throw ScriptFailure(fmt::format("expected a number, not \"{}\"", word));
  }
  return number;
}

// Emptying text_ tells RunLine that nothing is left over.
std::string Arguments::Rest() { return std::string(Trimmed(std::exchange(text_, {}))); }

Script::Script(Driver& driver, std::ostream& output) : driver(driver), output(output) {
  AddAppCommands(*this);
  AddBackendCommands(*this);
  AddInputCommands(*this);
  AddPlayCommands(*this);
  AddMenuCommands(*this);
  AddMonkeyCommands(*this);
  AddScreenCommands(*this);
  AddStatusCommands(*this);
  AddOutsideCommands(*this);
}

void Script::RunLine(std::string_view line) {
  // Arguments only views the line, so the line must outlive the command's call.
  Arguments arguments(WithoutComment(line));
  if (arguments.IsEmpty()) return;
  const std::string name = arguments.Word();
  const auto command = commands_.find(name);
  if (command == commands_.end()) throw ScriptFailure(fmt::format("there is no command \"{}\"", name));
  command->second(arguments);
  // Checked after the command has run, so its effects remain although the line fails.
  if (!arguments.IsEmpty()) throw ScriptFailure(fmt::format("\"{}\" is too much for {}", arguments.Rest(), name));
}

Status Script::Run(std::istream& lines) {
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Blank and comment lines count too, so the number matches the script's own lines.
    ++number;
    try {
      RunLine(line);
    } catch (const ScriptFailure& failure) {
      return Failure{
          fmt::format("line {}: {}\n{}\n{}", number, Trimmed(line), failure.what(), DumpJson(CurrentStatus()))};
    }
  }
  return kOk;
}

Status Script::Run(const std::string& lines) {
  std::istringstream stream(lines);
  return Run(stream);
}

Json Script::CurrentStatus() const {
  driver.Start();
  Json status = Json::object();
  // Reports run in the order they were added, and a later one can overwrite an earlier one's key.
  for (const auto& report : reports_) report(status);
  return status;
}

}  // namespace orbitra::drive
