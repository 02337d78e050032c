#pragma once

namespace orbitra {

class CoinAnimationParent;
class Object;

/// Adds the child "CoinAnimationParent" on top of a page. Its coins fly to `target`.
CoinAnimationParent& AddCoinFlyIn(Object& page, Object& target);

}  // namespace orbitra
