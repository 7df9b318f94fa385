// Which storage keys of which application follow an account. Everything else stays on the
// device that wrote it, and the service refuses to hold it.
#pragma once

#include <string_view>

namespace kfs {

bool knownApp(std::string_view app);

// "zv": keys beginning with zv_, except the page's open-category list (zv_open) and the
// device-backup snapshot keys (containing _ek20yd_), which describe one device only.
bool keyFollowsAccount(std::string_view app, std::string_view key);

}  // namespace kfs
