#include "scenes/Scenes.h"

namespace orbitra {

void BuildMenuScene(Object& /*root*/, const Settings& /*settings*/) {}

}  // namespace orbitra
