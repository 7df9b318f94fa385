#include "key_rule.h"

#include <gtest/gtest.h>

namespace kfs {
namespace {

struct KeyCase {
  const char* app;
  const char* key;
  bool follows;
};

TEST(KeyRule, OnlyTheApplicationsTrackedKeysFollowTheAccount) {
  const KeyCase cases[] = {
      {"zv", "zv_profil_v1", true},
      {"zv", "zv_f_ogr_gorusme", true},
      {"zv", "zv_siniflar", true},
      {"zv", "zv_ozel", true},
      {"zv", "zv_ozb_lq3k9abcd", true},
      {"zv", "zv_' OR '1'='1", true},   // odd, but only a name: it is stored as given
      {"zv", "zv_open", false},         // which categories are open: this device only
      {"zv", "zv_ek20yd_once", false},  // the snapshot before a device-backup import
      {"zv", "zv_x_ek20yd_y", false},
      {"zv", "zv_", false},
      {"zv", "jx_acct", false},
      {"zv", "jx_meta_zv", false},
      {"zv", "jx_last_zv", false},
      {"zv", "meb_data", false},
      {"zv", "mz_data", false},
      {"zv", "wq_tema", false},
      {"zv", "ev_son", false},
      {"zv", "kfn_hedef", false},
      {"zv", "ZV_PROFIL", false},
      {"zv", " zv_profil", false},
      {"zv", "zv_line\nbreak", false},
      {"zv", std::string("zv_nul\0x", 8).c_str(), false},
      {"x", "zv_profil_v1", false},  // an application the service does not know
      {"", "zv_profil_v1", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(keyFollowsAccount(c.app, c.key), c.follows) << c.app << " / " << c.key;
}

TEST(KeyRule, AKeyWithAnEmbeddedNulIsRefused) {
  EXPECT_FALSE(keyFollowsAccount("zv", std::string_view("zv_a\0b", 6)));
  EXPECT_TRUE(keyFollowsAccount("zv", std::string_view("zv_ab", 5)));
}

}  // namespace
}  // namespace kfs
