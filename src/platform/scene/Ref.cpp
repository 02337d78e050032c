/*
 * Logs which type an empty `Ref` was meant to reach, then aborts without unwinding.
 */
#include "platform/scene/Ref.h"

#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"

namespace orbitra {

void AbortOnEmptyRef(const std::type_info& type) {
  Log::Alert("followed an empty Ref to a {}", TypeName(type));
  std::abort();
}

}  // namespace orbitra
