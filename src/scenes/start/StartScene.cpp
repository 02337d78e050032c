#include "scenes/Scenes.h"

namespace orbitra {

void BuildStartScene(Object& /*root*/, const Settings& /*settings*/) {}

}  // namespace orbitra
