// The drafting dimension adapter of the three dimension types: each operation
// of QORIDrwDimDimension and QORIDftDimCumulate handed to the same operation
// of the drawing component's interface, with the exceptions that keep the 3D
// annotation in step: the placement with a mode (Operation26) places a size's
// display in mode 2 and refreshes the drafting properties; the flag setter
// (Operation22) is vetoed for some advanced dimensions; Operation34 is
// followed by an update of the component's feature. Operations 49 to 52 and
// 54 to 57 are refused, Operation53 answers false, without looking for the
// component.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDftDimCumulate.h"
#include "QORIDrwDimDimension.h"
#include "QueryDrawingComponentInterface.h"

class QOREDrwDimDimensionTPS : public QORETPSExtensionBase,
                               public QORDelegation<QORIDrwDimDimension, QOREDrwDimDimensionTPS> {
  QOR_DECLARE_CLASS(QOREDrwDimDimensionTPS)
 public:
  // QORIDrwDimDimension: the drawing component's (without it: 0, a null
  // handle, E_FAIL or nothing, by result), except these.
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDrwDimDimension>(this), E_FAIL)
  void Operation22(int iFlag);
  HRESULT Operation26(const QORMathPoint2D& iPoint, int iMode, int iThird);
  void Operation34(int iValue);
  HRESULT Operation49();
  HRESULT Operation50();
  HRESULT Operation51();
  HRESULT Operation52();
  unsigned char Operation53();
  HRESULT Operation54();
  HRESULT Operation55();
  HRESULT Operation56();
  HRESULT Operation57();

  // QORIDftDimCumulate: the drawing component's, E_FAIL without it.
  using CumulateImplementation = QORDrawingComponentDelegation<QORIDftDimCumulate, E_FAIL>;
  QOR_IMPLEMENTATION_FOR(QOREDrwDimDimensionTPS, QORIDftDimCumulate, CumulateImplementation)
};
