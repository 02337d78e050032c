#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "platform/storage/Json.h"

namespace orbitra::drive {

/// The words after a command's name. Whatever is missing or malformed is a `ScriptFailure`.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : text_(text) {}

  bool IsEmpty() const;
  std::string Word();
  /// The next word, which must be one of `choices`.
  std::string Choice(std::initializer_list<std::string_view> choices);
  float Number();
  /// The rest of the line, blanks and all.
  std::string Rest();

 private:
  std::string_view text_;
};

/// Runs lines of commands against a driver. Each group of commands has a file of its own (Commands.h).
class Script {
 public:
  using Command = std::function<void(Arguments&)>;

  /// `status` and `widgets` print to `output`.
  Script(Driver& driver, std::ostream& output);

  /// Throws a `ScriptFailure` when the line does not hold.
  void RunLine(std::string_view line);
  /// Stops at the first line that does not hold; the failure gives the line, the reason and the status.
  Status Run(std::istream& lines);
  Status Run(const std::string& lines);

  /// What the player sees, as one JSON object.
  Json CurrentStatus() const;

  void AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
  /// `report` adds its keys to the status.
  void AddStatus(std::function<void(Json&)> report) { reports_.push_back(std::move(report)); }

  Driver& driver;
  std::ostream& output;

 private:
  std::map<std::string, Command> commands_;
  std::vector<std::function<void(Json&)>> reports_;
};

}  // namespace orbitra::drive
