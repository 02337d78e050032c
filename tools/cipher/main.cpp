#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <iterator>

#include "app/Settings.h"
#include "platform/storage/ContentKey.h"
#include "platform/storage/TextCipher.h"

int main(int argc, char** argv) try {
  using namespace orbitra;

  std::string direction;
  Path dataFolder = DefaultDataFolder();
  CLI::App command("Converts standard input between plain text and the game's protected form.", "orbitra-cipher");
  command.add_option("direction", direction)->required()->check(CLI::IsMember({"protect", "read"}));
  command.add_option("--data-dir", dataFolder, "Whose key to use unless ORBITRA_CONTENT_KEY is set")
      ->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  Result<std::string> outcome = FindContentKey("", dataFolder, KeyUse::OtherTexts);
  if (outcome) {
    const std::string key = *outcome;
    const std::string input(std::istreambuf_iterator<char>(std::cin), {});
    outcome = direction == "protect" ? TextCipher::Seal(input, key) : TextCipher::Unseal(input, key);
  }
  if (!outcome) {
    std::cerr << "orbitra-cipher: " << outcome.Error() << '\n';
    return 1;
  }
  std::cout << *outcome;
  return 0;
} catch (const std::exception& error) {
  // A failure nobody caught still gets a message, not an unexplained abort.
  std::cerr << "orbitra-cipher: " << error.what() << '\n';
  return 1;
}
