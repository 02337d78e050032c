#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>
#include <iterator>

#include "app/Settings.h"
#include "platform/storage/ContentKey.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

/// Converts a text by hand between its plain form and the protected one.
struct EncryptDecyptEditor {
  /// Reads the wrapper in `encryptData` back into `decryptedData`.
  Status GetDecryptData() {
    Result<std::string> text = TextCipher::Unseal(encryptData, key);
    if (!text) return Failure{text.Error()};
    decryptedData = std::move(*text);
    return kOk;
  }

  /// Protects `decryptedData` into the wrapper in `encryptData`, written with a blank on each side of the colon. Every
  /// reader takes it as it takes the game's own, which has none.
  void GetEncryptData() { encryptData = fmt::format(R"({{"data" : "{}"}})", TextCipher::Protect(decryptedData, key)); }

  std::string key;
  std::string encryptData;
  std::string decryptedData;
};

}  // namespace
}  // namespace orbitra

int main(int argc, char** argv) try {
  using namespace orbitra;

  std::string direction;
  Path dataFolder = DefaultDataFolder();
  CLI::App command("Converts standard input between plain text and the game's protected form.", "orbitra-cipher");
  command.add_option("direction", direction)->required()->check(CLI::IsMember({"protect", "read"}));
  command.add_option("--data-dir", dataFolder, "Whose key to use unless ORBITRA_CONTENT_KEY is set")
      ->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  const Result<std::string> key = FindContentKey("", dataFolder, KeyUse::OtherTexts);
  if (!key) {
    std::cerr << "orbitra-cipher: " << key.Error() << '\n';
    return 1;
  }
  EncryptDecyptEditor editor{.key = *key};
  std::string input(std::istreambuf_iterator<char>(std::cin), {});
  if (direction == "protect") {
    editor.decryptedData = std::move(input);
    editor.GetEncryptData();
    std::cout << editor.encryptData;
    return 0;
  }
  editor.encryptData = std::move(input);
  if (const Status read = editor.GetDecryptData(); !read) {
    std::cerr << "orbitra-cipher: " << read.Error() << '\n';
    return 1;
  }
  std::cout << editor.decryptedData;
  return 0;
} catch (const std::exception& error) {
  // A failure nobody caught still gets a message, not an unexplained abort.
  std::cerr << "orbitra-cipher: " << error.what() << '\n';
  return 1;
}
