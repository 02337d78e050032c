#include "scenes/Scenes.h"

namespace orbitra {

void BuildGameScene(Object& /*root*/, const Settings& /*settings*/) {}

}  // namespace orbitra
