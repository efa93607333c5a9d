#include "QOROMModule.h"

int QOROMModule::WalkRegistrations(int* oMismatches) const {
  int called = 0;
  int mismatches = 0;
  if (info_.first && info_.last) {
    for (const QORRegistrationFunction* slot = info_.first + 1; slot < info_.last; ++slot) {
      if (!*slot) continue;
      if ((*slot)() != this) ++mismatches;
      ++called;
    }
  }
  if (oMismatches) *oMismatches = mismatches;
  return called;
}
