#include "QOREDrwDimDimensionTPS.h"

#include "QORError.h"
#include "QORIDrwProperties.h"
#include "QORISpecObject.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORTPSReturnBodies.h"

QOR_DEFINE_CLASS(QOREDrwDimDimensionTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim")
QOR_DEFINE_TIE(QORIDftDimCumulate, QOREDrwDimDimensionTPS, QORTieNew)
QOR_DEFINE_TIE(QORIDrwDimDimension, QOREDrwDimDimensionTPS, QORTieNew)

// The placement with a mode: a size's display (QORITPSDimVisu) asked for mode
// 0 is placed in mode 2; a successful placement refreshes the drafting
// properties of the annotation.
HRESULT QOREDrwDimDimensionTPS::Operation26(const QORMathPoint2D& iPoint, int iMode, int iThird) {
  QORIDrwDimDimension_var dimension = QueryDrawingComponent<QORIDrwDimDimension>(this);
  if (!dimension) return E_FAIL;
  const int mode = (iMode == 0 && QORQuery<QORITPSDimVisu>(this)) ? 2 : iMode;
  const HRESULT result = dimension->Operation26(QORMathPoint2D(iPoint), mode, iThird);
  if (SUCCEEDED(result)) {
    if (QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(this)) {
      int refresh = 0;
      properties->Refresh(refresh);
    }
  }
  return result;
}

// The flag setter: an advanced dimension of kind 1 or 5 in mode 2 or 3 (or in
// mode 1 on a drafting dimension of type 0) gets the flag cleared.
void QOREDrwDimDimensionTPS::Operation22(int iFlag) {
  QORIDrwDimDimension_var dimension = QueryDrawingComponent<QORIDrwDimDimension>(this);
  if (!dimension) return;
  int flag = iFlag;
  QORITPSAdvDim_var advanced = QORQuery<QORITPSAdvDim>(this);
  if (flag != 0 && advanced) {
    int kind = 0;
    if (SUCCEEDED(advanced->GetKind(&kind)) && (kind == 1 || kind == 5)) {
      int mode = 0;
      if (SUCCEEDED(advanced->GetMode(&mode))) {
        if (mode == 2 || mode == 3) flag = 0;
        if (mode == 1 && dimension->GetDimensionType() == 0) flag = 0;
      }
    }
  }
  dimension->Operation22(flag);
}

// After the forwarding, the component's own feature is marked for
// recomputation and updated.
void QOREDrwDimDimensionTPS::Operation34(int iValue) {
  QORIDrwDimDimension_var dimension = QueryDrawingComponent<QORIDrwDimDimension>(this);
  if (!dimension) return;
  dimension->Operation34(iValue);
  if (QORISpecObject_var feature = QORQuery<QORISpecObject>(dimension.get())) {
    feature->SetUpToDate(0);
    // The host's update may throw: it runs in the exception frame.
    try {
      feature->Update(nullptr);
    } catch (QORError& error) {
      error.Flush();
    }
  }
}

HRESULT QOREDrwDimDimensionTPS::Operation49() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation50() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation51() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation52() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation54() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation55() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation56() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionTPS::Operation57() { return ReturnNotImplemented(); }
unsigned char QOREDrwDimDimensionTPS::Operation53() { return 0; }
