/*
 * Creates and closes geometry containers and counts the successful creations.
 */
#include "QORWQZContainer.h"

#include <new>

namespace {
int containerCount = 0;
}

QORGeoFactory* QORCreateWQZContainer(double iResolution) {
  // The negated test also refuses NaN, for which every comparison is false.
  if (!(iResolution > 0.0)) return nullptr;
  auto* container = new (std::nothrow) QORGeoFactory(iResolution);
  if (container) ++containerCount;
  return container;
}

void QORCloseWQZContainer(QORGeoFactory* iContainer) {
  if (!iContainer) return;
  // Clear must come first, as Release may destroy the container.
  iContainer->Clear();
  iContainer->Release();
}

// Closing does not lower the count: three created and two closed still give 3.
int QORWQZContainerCount() { return containerCount; }
void QORWQZResetContainerCount() { containerCount = 0; }
