// The annotation model's service that component 23 of
// QORZEKInstantiateComponent gives.
//
//   AcceptsDraftingAnnotation(component)   1 when the drawing component takes
//                                          a 2D drafting annotation in place of
//                                          an object it is given, else 0 (also
//                                          for an object that is not one of the
//                                          drafting model's components).
//   IsToolboxPresentation(object)          1 when the host's annotation toolbox
//                                          presents the annotation (builds its
//                                          3D representation), else 0.
#pragma once

#include "QORInterface.h"

#define QORIZEKModelServices_OPERATIONS(OP)                                                 \
  OP(unsigned char, AcceptsDraftingAnnotation, (QORBaseUnknown * iComponent), (iComponent)) \
  OP(unsigned char, IsToolboxPresentation, (QORBaseUnknown * iObject), (iObject))
QOR_DECLARE_INTERFACE(QORIZEKModelServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKModelServices_OPERATIONS)
