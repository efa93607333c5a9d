// The base services of annotations: the arrow representation of the shift
// arrows of a shifted profile tolerance (the same operation as
// QORITPSAnnotationServices::CreateArrowReps).
#pragma once

#include "QORInterface.h"

class QOR3DCustomRep;

#define QORITPSAnnotationServicesBase_OPERATIONS(OP)                                               \
  OP(HRESULT, CreateArrowReps, (QORBaseUnknown * iAnnotation, QOR3DCustomRep * *oRep, int iForce), \
     (iAnnotation, oRep, iForce))
QOR_DECLARE_INTERFACE(QORITPSAnnotationServicesBase, QORBaseUnknown, "QORTPSInterfaces",
                      QORITPSAnnotationServicesBase_OPERATIONS)
