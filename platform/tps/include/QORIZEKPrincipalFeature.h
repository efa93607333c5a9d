// An annotation that is the principal feature of a group: its complementary
// features are shown with it.
//
//   IsPrincipal(oPrincipal)                  1 when it is the principal one.
//   GetComplementaryFeatures(oFeatures)      the complementary features, in order.
#pragma once

#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"

#define QORIZEKPrincipalFeature_OPERATIONS(OP)              \
  OP(HRESULT, IsPrincipal, (int* oPrincipal), (oPrincipal)) \
  OP(HRESULT, GetComplementaryFeatures, (QORListValQORBaseUnknown_var * oFeatures), (oFeatures))
QOR_DECLARE_INTERFACE(QORIZEKPrincipalFeature, QORBaseUnknown, "QORTPSInterfaces", QORIZEKPrincipalFeature_OPERATIONS)
