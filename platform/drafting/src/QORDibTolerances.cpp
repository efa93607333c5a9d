/*
 * Holds one length tolerance (kind 1) and one angle tolerance (kind 2) for the whole process; any
 * other kind reads as 0.0 and is ignored when set.
 */
#include "QORDibTolerances.h"

#include <atomic>

namespace {
std::atomic<double> lengthTolerance{0.001};
std::atomic<double> angleTolerance{1e-5};
}  // namespace

double QORDibTolerances::GetTolerance(int iKind) const {
  if (iKind == 1) return lengthTolerance;
  if (iKind == 2) return angleTolerance;
  return 0.0;
}

void QORDibTolerances::SetTolerance(int iKind, double iValue) {
  if (iKind == 1) lengthTolerance = iValue;
  if (iKind == 2) angleTolerance = iValue;
}

void QORDibTolerances::Reset() {
  lengthTolerance = 0.001;
  angleTolerance = 1e-5;
}
