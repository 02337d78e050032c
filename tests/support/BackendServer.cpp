/*
 * Starts the backend program on a port it picks itself and waits for the first line it prints,
 * which becomes the URL that tests use.
 */
#include "support/BackendServer.h"

#include <stdexcept>

#include "platform/storage/Assets.h"

namespace orbitra {

BackendServer::BackendServer(const std::string& contentKey, const Path& contentFolder)
    : process_({"ORBITRA_CONTENT_KEY=" + contentKey, BuiltProgram("orbitra-backend"), "--port", "0", "--data-dir",
                folder_.path(), "--content-dir", contentFolder.empty() ? Assets::Root() / "content" : contentFolder}),
      url_(process_.ReadLine()) {
  // ReadLine gives an empty string when the output ends, so a program that exits before it prints
  // its address is caught here.
  if (url_.empty()) throw std::runtime_error("orbitra-backend did not start");
}

}  // namespace orbitra
