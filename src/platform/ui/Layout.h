#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Template.h"

/// Widget trees from the layout files in `assets/pages/`, which docs/pages.md describes. A layout is named
/// "pages/Pause"; "pages/Store#Cell" is the style "Cell" of that file. A fault in a file throws `AssetError`.
namespace orbitra {

/// A new last child of `parent`. `finish` adds the page's components before any hook runs.
Object& BuildLayout(Object& parent, std::string_view layout, const Object::Builder& finish = {});

/// Makes `object` itself the layout's top entry. It keeps its name.
void ApplyLayout(Object& object, std::string_view layout);

/// Like `BuildLayout`, from the text of a file called `fileName`.
Object& BuildLayoutFromText(Object& parent, std::string_view fileName, std::string_view text);

/// For rows and cells. Each copy has a `T` on top, which `finish` adds if it is given.
template <class T = Object>
Template<T> LayoutTemplate(std::string layout, Object::Builder finish = {}) {
  return {layout.substr(layout.find_last_of("/#") + 1), [layout, finish](Object& object) {
            ApplyLayout(object, layout);
            if (finish) return finish(object);
            if constexpr (!std::is_same_v<T, Object> && std::is_default_constructible_v<T>) {
              if (object.Get<T>() == nullptr) object.Add<T>();
            }
          }};
}

}  // namespace orbitra
