// The annotation-dimension adapter of the three dimension types: every
// operation of QORIAnnDimension handed to the drawing component's
// QORIAnnDimension. Without it each answers E_FAIL, 0, 0.0 or null by result,
// except Operation32, Operation33, Operation36 and Operation37 (S_OK, out value
// untouched) and Operation34 (20).
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIAnnDimension.h"
#include "QueryDrawingComponentInterface.h"

class QORETPSAnnDimensionTPS : public QORETPSExtensionBase,
                               public QORDelegation<QORIAnnDimension, QORETPSAnnDimensionTPS> {
  QOR_DECLARE_CLASS(QORETPSAnnDimensionTPS)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIAnnDimension>(this), E_FAIL)

  // The operations with answers of their own without component.
  HRESULT Operation32(int* oMode);
  HRESULT Operation33(int iMode);
  int Operation34();
  HRESULT Operation36(unsigned char iFlag);
  HRESULT Operation37(int iValue, void* iArgument);
};

// The condition of conditional QORIAnnDimension extensions: 1 when the
// object's drawing component answers QORIAnnDimension, else 0 (also for a
// null object, an object that is not drawable, or one without component).
extern "C" QOR_MODULE_EXPORT int QORTPSConditionQORIAnnDimension(QORBaseUnknown* iObject);
