/*
 * Accepts a key only for app zv: it must start with zv_ and have more after it, avoid the
 * device-only exceptions, and hold no control bytes.
 */
#include "key_rule.h"

namespace kfs {

bool knownApp(std::string_view app) { return app == "zv"; }

bool keyFollowsAccount(std::string_view app, std::string_view key) {
  if (app != "zv") return false;
  if (!key.starts_with("zv_") || key.size() == 3) return false;
  if (key == "zv_open") return false;
  if (key.find("_ek20yd_") != std::string_view::npos) return false;
  for (unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace kfs
