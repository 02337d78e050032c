/*
 * Reads the command line, builds a driver and a script on it, and runs commands from a file or
 * from standard input. What commands print goes to standard output, the failure to standard error.
 * The exit code is 0 when the script held or help was asked for, and 1 otherwise.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Script.h"
#include "platform/desktop/Window.h"

namespace {

using namespace orbitra;

Status Drive(drive::DriverOptions options, const Path& settingsFile, const std::string& scriptFile) {
  if (!settingsFile.empty()) {
    Result<Settings> settings = LoadSettings(settingsFile);
    if (!settings) return Failure{settings.Error()};
    // Must come before the next line, which replaces the settings wholesale: an address from the
    // command line wins over the file's, and nothing else in the old settings survives.
    if (!options.settings.backend.url.empty()) settings->backend.url = options.settings.backend.url;
    options.settings = std::move(*settings);
  }

  drive::Driver driver(std::move(options));
  // Declared after the driver, to which it keeps a reference, and so destroyed before it.
  drive::Script script(driver, std::cout);
  // Standard input is run as its lines arrive, whereas a file is read whole before its first
  // command.
  if (scriptFile == "-") return script.Run(std::cin);
  const Result<std::string> lines = ReadFile(scriptFile);
  if (!lines) return Failure{lines.Error()};
  return script.Run(*lines);
}

}  // namespace

int main(int argc, char** argv) try {
  drive::DriverOptions options;
  Path settingsFile;
  std::string scriptFile;
  std::string size = "540x960";

  CLI::App command("Plays Orbitra from a script, on a virtual clock and without a window.", "orbitra-drive");
  command.add_option("--data-dir", options.dataFolder, "The player's files (default: a fresh temporary folder)");
  command.add_option("--settings", settingsFile, "A settings file (default: none)");
  command.add_option("--backend", options.settings.backend.url, "A backend's address (default: the local backend)");
  command.add_option("--seed", options.seed, "The seed of every random choice");
  // CLI11 takes an empty string as approval and any other as the error message.
  command.add_option("--size", size, "The screen in pixels")->capture_default_str()->check([](const std::string& text) {
    return ParseWindowSize(text) ? "" : "expected a size such as 540x960";
  });
  command.add_option("script", scriptFile, "One command a line; - reads standard input")->required();
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, with exit code 0; all other codes are
    // folded into 1.
    return command.exit(error) == 0 ? 0 : 1;
  }
  // The check has vetted a size from the command line, but not the default, which must therefore
  // itself be one that parses.
  options.screenSize = *ParseWindowSize(size);

  const Status outcome = Drive(std::move(options), settingsFile, scriptFile);
  if (!outcome) std::cerr << outcome.Error() << '\n';
  return outcome ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "orbitra-drive: " << error.what() << '\n';
  return 1;
}
