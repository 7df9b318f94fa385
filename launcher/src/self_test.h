#pragma once

namespace kfn {

// Checks that this executable carries the right package and that its server answers as the
// window expects; one line per check on standard output. 0 when every check passed, else 1.
int runSelfTest();

// Serves on the first free port of the list without a window until the process ends.
void serveOnly();

}  // namespace kfn
