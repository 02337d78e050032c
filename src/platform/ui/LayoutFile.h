#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/storage/Json.h"

namespace orbitra {

/// A layout file with the shared skin behind it. It expands styles and their parameters; what the keys of an entry
/// mean is for Layout.cpp to say.
class LayoutFile {
 public:
  LayoutFile(std::string fileName, std::string_view text);
  ~LayoutFile();

  /// The top entry (or, given its name, a style) and all under it, with nothing left to look up.
  Json Expand(std::string_view style = {}) const;
  /// "#RRGGBB", "#RRGGBBAA" or a name, which may be followed by an opacity: "ink 0.5".
  std::optional<Color> ParseColor(std::string_view text) const;
  /// Throws `AssetError`. `place` is the path of the entry.
  [[noreturn]] void Refuse(std::string_view place, std::string_view fault) const;

 private:
  const Json* LookUp(const char* section, const std::string& name) const;
  Json WithStyles(const Json& entry, const std::string& place, int depth) const;
  void Merge(Json& base, const Json& over, const std::string& place, int depth) const;
  Json Expand(const Json& entry, const Json& outerParameters, const std::string& place, int depth) const;

  std::string fileName_;
  std::unique_ptr<Json> content_;
};

}  // namespace orbitra
