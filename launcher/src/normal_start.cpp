#include "normal_start.h"

#include "self_test.h"

namespace kfn {

int normalStart() {
  yalnizSunucu();
  return 0;
}

}  // namespace kfn
