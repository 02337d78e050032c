/*
 * Reads a scene's description, gathers it into menu or game records and has them saved plain and
 * protected. The content key is found and put into the running services before any saving, because
 * the cipher works under it. A failure at any step skips the rest, so no layout file is written
 * unless the scene was parsed and the key found.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/Settings.h"
#include "layouts/CCreateMenuMapData.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/ContentKey.h"

namespace {

using namespace orbitra;
using namespace orbitra::CCreateMenuMapData;

Status Author(bool isMenu, const Path& sceneFile, const Path& project, const Path& dataFolder) {
  const Result<std::string> text = ReadFile(sceneFile);
  if (!text) return Failure{text.Error()};
  // Refusing unknown keys turns a misspelt "grond" into an error instead of a ground that is
  // silently absent.
  const Result<SceneNode> scene = FromJson<SceneNode>(*text, UnknownKeys::Refuse);
  if (!scene) return Failure{sceneFile.string() + ": " + scene.Error()};
  const Result<std::string> key = FindContentKey("", dataFolder, KeyUse::OtherTexts);
  if (!key) return Failure{key.Error()};
  Log::Info("{}", dataFolder.string());
  Services services;
  services.contentKey = *key;
  // Must last until the saving below is over; `services` is declared first so that it outlives the
  // scope.
  const ServicesScope scope(services);

  // Gathering the menu cannot fail, so only the game's result needs a check.
  if (isMenu) return SaveDataInJson(project, DataCategories::MenuMap, ToJson(setMenuMapData(*scene)));
  const Result<CGameEnvirnments> environments = setGameMapData(*scene);
  // The failure names only a position such as children[0].children[2], so the file is added here.
  if (!environments) return Failure{sceneFile.string() + ": " + environments.Error()};
  return SaveDataInJson(project, DataCategories::GameMapData, ToJson(*environments));
}

}  // namespace

int main(int argc, char** argv) try {
  std::string kind;
  Path sceneFile;
  Path project;
  // Set before the options are declared, because capture_default_str records the value held at
  // that moment.
  Path dataFolder = DefaultDataFolder();
  CLI::App command("Turns an authoring scene into layout records, plain and protected.", "orbitra-layouts");
  command.add_option("kind", kind, "The menu's map or the levels' sceneries")
      ->required()
      ->check(CLI::IsMember({"menu", "game"}));
  command.add_option("scene", sceneFile, "The scene's description")->required();
  command.add_option("project", project, "The files go into its folder Resources")->required();
  command.add_option("--data-dir", dataFolder, "Whose key to use unless ORBITRA_CONTENT_KEY is set")
      ->capture_default_str();
  // The macro itself returns from main on a bad command line or a request for help.
  CLI11_PARSE(command, argc, argv);

  // The check on `kind` leaves only two words, so whatever is not "menu" is "game".
  const Status outcome = Author(kind == "menu", sceneFile, project, dataFolder);
  if (!outcome) std::cerr << "orbitra-layouts: " << outcome.Error() << '\n';
  return outcome ? 0 : 1;
} catch (const std::exception& error) {
  // A failure nobody caught still gets a message, not an unexplained abort.
  std::cerr << "orbitra-layouts: " << error.what() << '\n';
  return 1;
}
