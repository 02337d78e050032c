/*
 * Joins a fixed name and identifier to the version macros of the build.
 */
#include "app/Version.h"

namespace orbitra {

AppInfo ThisApp() {
  return {.productName = "Orbitra",
          .identifier = "com.example.orbitra",
          .version = ORBITRA_VERSION,
          .versionCode = ORBITRA_VERSION_CODE};
}

}  // namespace orbitra
