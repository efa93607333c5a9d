// The host's standard service, component 0 of QORZEKInstantiateComponent: the
// drafting standard that applies to an object of the model.
//
//   GetObjectStandard(object, oStandard, oIsoFlag, oVersion)
//       the standard's number, its ISO flag and its version for the object;
//       E_FAIL (outputs untouched) for an object the service knows no
//       standard of, E_INVALIDARG for null. A null output is skipped. Its
//       first output is the standard's first flag where callers read it so.
//   Operation36(annotation)              yes (1) or no (0): the standard's
//                                        management of dimension modifiers.
//   Operation37(dimension)               the common-feature mode of a dimension.
//   Operation39(annotation, question)    yes (1) or no (0) to a question of the
//                                        standard (0 the ASME question of the
//                                        tangent-plane and run-out rules, 1
//                                        that of the tolerance dialog).
// The answers are what a test gave the object (QORZEKStandardService), 0 else.
#pragma once

#include "QORInterface.h"

#define QORIZEKStandardServices_OPERATIONS(OP)                                                                       \
  OP(HRESULT, GetObjectStandard, (QORBaseUnknown * iObject, int* oStandard, unsigned char* oIsoFlag, int* oVersion), \
     (iObject, oStandard, oIsoFlag, oVersion))                                                                       \
  OP(int, Operation36, (QORBaseUnknown * iAnnotation), (iAnnotation))                                                \
  OP(int, Operation37, (QORBaseUnknown * iDimension), (iDimension))                                                  \
  OP(int, Operation39, (QORBaseUnknown * iAnnotation, int iQuestion), (iAnnotation, iQuestion))
QOR_DECLARE_INTERFACE(QORIZEKStandardServices, QORBaseUnknown, "QORTPSInterfaces", QORIZEKStandardServices_OPERATIONS)
