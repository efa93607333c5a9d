// The dimension models of the three dimension types: QORIDrwDimDimensionMdl
// and QORIDrwDrwDimMdl, each operation handed to the same operation of the
// drawing component's interface (without it: the answer of the operation's
// kind, E_FAIL for a result code), except these:
//  - the dimension model's Operation1 answers 1 without component; 24 to 31
//    and 33 to 35 are refused, 32 answers S_OK, without looking for it;
//  - its Operation4 lets the annotation services prepare the drawable of a
//    dimension first and rebuilds the 3D visualization afterwards;
//  - its Operation5 re-applies the dimension's direction surface set and
//    updates the dimension, then the annotations whose drafting leaders
//    point at it;
//  - the drafting model's Operation4 swaps radius and diameter (limits,
//    advanced mode, drafting annotation); its 1, 2, 8 and 9 are refused.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIDrwDimDimensionMdl.h"
#include "QORIDrwDrwDimMdl.h"
#include "QueryDrawingComponentInterface.h"

class QOREDrwDimDimensionMdlTPS : public QORETPSExtensionBase,
                                  public QORDelegation<QORIDrwDimDimensionMdl, QOREDrwDimDimensionMdlTPS> {
  QOR_DECLARE_CLASS(QOREDrwDimDimensionMdlTPS)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIDrwDimDimensionMdl>(this), E_FAIL)
  int Operation1();
  void Operation4();
  int Operation5(int iValue);
  HRESULT Operation24();
  HRESULT Operation25();
  HRESULT Operation26();
  HRESULT Operation27();
  HRESULT Operation28();
  HRESULT Operation29();
  HRESULT Operation30();
  HRESULT Operation31();
  HRESULT Operation32();
  HRESULT Operation33();
  HRESULT Operation34();
  HRESULT Operation35();

  // QORIDrwDrwDimMdl: the drawing component's, E_FAIL without it, except these.
  class DrawingModel : public QORDrawingComponentDelegation<QORIDrwDrwDimMdl, E_FAIL> {
   public:
    explicit DrawingModel(QOREDrwDimDimensionMdlTPS& iOwner)
        : QORDrawingComponentDelegation<QORIDrwDrwDimMdl, E_FAIL>(iOwner), owner_(iOwner) {}
    HRESULT Operation1();
    HRESULT Operation2();
    HRESULT Operation4();
    HRESULT Operation8();
    HRESULT Operation9();

   private:
    QOREDrwDimDimensionMdlTPS& owner_;
  };
  QOR_IMPLEMENTATION_FOR(QOREDrwDimDimensionMdlTPS, QORIDrwDrwDimMdl, DrawingModel)

 private:
  HRESULT SwapRadiusDiameter();
  void UpdateLeadingAnnotations();
};
