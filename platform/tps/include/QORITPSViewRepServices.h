// The host's view representation service (component 26 of
// QORTPSInstantiateComponentBase).
//
//   IsSetShown(set, oShown)     the service's yes/no answer about a set.
//   AddViewRep(view, bag, frame, mode, viewFlag, setFlag, context)
//                               adds what the service shows of the view to
//                               the bag (and the frame, when not null).
#pragma once

#include "QORInterface.h"

class QORRep;

// clang-format off
#define QORITPSViewRepServices_OPERATIONS(OP)                                                            \
  OP(HRESULT, IsSetShown, (QORBaseUnknown* iSet, unsigned char* oShown), (iSet, oShown))                 \
  OP(HRESULT, AddViewRep, (QORBaseUnknown* iView, QORRep* iBag, QORRep* iFrame, int iMode,              \
                           unsigned char iViewFlag, unsigned char iSetFlag, QORBaseUnknown* iContext),   \
     (iView, iBag, iFrame, iMode, iViewFlag, iSetFlag, iContext))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSViewRepServices, QORBaseUnknown, "QORTPSInterfaces", QORITPSViewRepServices_OPERATIONS)
