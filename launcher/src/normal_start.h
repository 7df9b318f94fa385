#pragma once

namespace kfn {

// The launcher without arguments: one instance per logon, serve, open the window, end with it.
int normalStart();

}  // namespace kfn
