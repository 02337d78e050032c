#pragma once

namespace orbitra {

class Object;

/// Adds the HUD, the pause page and the result pages to the game scene's canvas, hidden.
void BuildGamePages(Object& overlay);

/// Adds the tutorial hints and the rating dialog, which outlive the scenes that show them, to the common canvas.
void BuildLastingGamePages(Object& canvas);

}  // namespace orbitra
