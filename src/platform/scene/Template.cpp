#include "platform/scene/Template.h"

#include "platform/scene/Engine.h"

namespace orbitra {

Object& BuildSpecimen(const std::string& name, const Object::Builder& build) {
  // On the current scene's shelf a specimen goes when that scene does; a template that outlives it builds another.
  constexpr const char* kShelf = "Specimens";
  Object& scene = Engine::Get().ActiveScene();
  Object* shelf = scene.Find(kShelf);
  if (shelf == nullptr) {
    shelf = &scene.AddChild(kShelf);
    shelf->SetActive(false);
  }
  return shelf->BuildChild(name, build);
}

}  // namespace orbitra
