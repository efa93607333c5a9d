// Work containers of the geometric modeler: a geometry factory made for one
// computation, with its resolution (the tolerance of what it holds).
//
//   QORCreateWQZContainer(resolution)   a new container (one reference for
//                                       the caller); null for a resolution
//                                       that is not above 0.
//   QORCloseWQZContainer(container)     forgets everything the container
//                                       holds and releases the caller's
//                                       reference; nothing for null.
//   QORWQZContainerCount()              containers created since the last
//                                       reset (QORWQZResetContainerCount, in
//                                       QORResetPlatform).
#pragma once

#include "QORBody.h"

QORGeoFactory* QORCreateWQZContainer(double iResolution);
void QORCloseWQZContainer(QORGeoFactory* iContainer);
int QORWQZContainerCount();
void QORWQZResetContainerCount();
