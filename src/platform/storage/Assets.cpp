#include "platform/storage/Assets.h"

#include <fmt/core.h>

#include <cstdlib>

namespace orbitra {

AssetError::AssetError(std::string_view name, std::string_view fault)
    : std::runtime_error(fmt::format("{}: {}", (Assets::Root() / name).string(), fault)) {}

const Path& Assets::Root() {
  static const Path root = []() -> Path {
    if (const char* chosen = std::getenv("ORBITRA_ASSETS")) return chosen;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Path installed = programFolder.parent_path() / "share/orbitra";
    return FileExists(installed) ? installed : programFolder / "assets";
  }();
  return root;
}

bool Assets::Exists(std::string_view name) { return FileExists(Root() / name); }

std::string Assets::Read(std::string_view name) {
  Result<std::string> content = ReadFile(Root() / name);
  if (!content) throw AssetError(name, Exists(name) ? content.Error() : "no such file");
  return std::move(*content);
}

}  // namespace orbitra
