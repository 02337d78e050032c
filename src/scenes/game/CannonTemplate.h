#pragma once

#include "platform/scene/Template.h"

namespace orbitra {

class Cannon;

/// The cannon with that id, as the play field and the store show it.
Template<Cannon> CannonTemplate(int id);

}  // namespace orbitra
