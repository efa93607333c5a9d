// The annotation model's leader service, component 28 of
// QORTPSInstantiateComponent.
//
//   AttachLeader(annotation, anchor, code, markupable, context, leader, first, flag)
//                       attaches a leader of the annotation at the 2D anchor
//                       (two doubles) to the markupable element (or the
//                       leader given) with the symbol code.
//   AttachLeaderToElement(annotation, first, second, third, markupable, context,
//                         ioFirst, ioSecond, flag)
//                       attaches the annotation's leader to the element; the
//                       two in/out ints are the drafting model's.
//   ListLeaders(element, oLeaders)
//                       the leaders of an element with leaders, in order
//                       (a list from 1, each entry a reference).
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

// clang-format off
#define QORITPSLeaderServices_OPERATIONS(OP)                                                              \
  OP(HRESULT, AttachLeader, (QORBaseUnknown * iAnnotation, const double* iAnchor, int iCode,             \
     QORBaseUnknown* iMarkupable, QORBaseUnknown* iContext, QORBaseUnknown* iLeader, int iFirst,          \
     unsigned char iFlag), (iAnnotation, iAnchor, iCode, iMarkupable, iContext, iLeader, iFirst, iFlag))  \
  OP(HRESULT, AttachLeaderToElement, (QORBaseUnknown * iAnnotation, int iFirst, int iSecond, int iThird,  \
     QORBaseUnknown* iMarkupable, QORBaseUnknown* iContext, int* ioFirst, int* ioSecond,                  \
     unsigned char iFlag), (iAnnotation, iFirst, iSecond, iThird, iMarkupable, iContext, ioFirst,         \
     ioSecond, iFlag))                                                                                     \
  OP(HRESULT, ListLeaders, (QORBaseUnknown * iElement, QORListValQORBaseUnknown_var& oLeaders),          \
     (iElement, oLeaders))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSLeaderServices, QORBaseUnknown, "QORTPSInterfaces", QORITPSLeaderServices_OPERATIONS)
