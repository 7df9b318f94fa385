/*
 * Hides the console, then picks the launcher's mode from its arguments. Only the self test and the
 * normal start return their own exit codes; the other modes return 0.
 */
#include "command_line.h"
#include "constants.h"
#include "normal_start.h"
#include "platform/platform.h"
#include "self_test.h"

namespace kfn {

int launcherMain(const std::vector<std::string>& arguments) {
  platform::hideConsole();
  switch (chooseMode(arguments)) {
    case Mode::selfTest:
      return runSelfTest();
    case Mode::serverOnly:
      serveOnly();
      return 0;
    case Mode::updateRefused:
      platform::messageBox(kUpdateMessage);
      return 0;
    case Mode::normal:
      break;
  }
  return normalStart();
}

}  // namespace kfn
