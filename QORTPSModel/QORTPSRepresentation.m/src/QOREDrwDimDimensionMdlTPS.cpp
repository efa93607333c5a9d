#include "QOREDrwDimDimensionMdlTPS.h"

#include <memory>

#include "QORAnnDimensionSwap.h"
#include "QORAssertion.h"
#include "QORComponentFactory.h"
#include "QORIDftAnnotation.h"
#include "QORIDrwAssociativeReference.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwLeader.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSAnnotationServices.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSDirectionTTRS.h"
#include "QORITPSVisuUpdate.h"
#include "QORITTRS.h"
#include "QORIZEKDimensionConversion.h"
#include "QORIZEKDrawable.h"
#include "QORTPSReturnBodies.h"
#include "QORTPSTypeInterfaces.h"
#include "UpdateInCompatibilityContext.h"

QOR_DEFINE_CLASS(QOREDrwDimDimensionMdlTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim")
QOR_DEFINE_TIE(QORIDrwDimDimensionMdl, QOREDrwDimDimensionMdlTPS, QORTieNew)
QOR_DEFINE_TIE(QORIDrwDrwDimMdl, QOREDrwDimDimensionMdlTPS, QORTieNew)

namespace {

const char* const kSourceFile = "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwDimDimensionMdlTPS";

// The factor of a radius-diameter swap by drafting dimension type: a radius
// (5 to 8) becomes a diameter, a diameter (9 to 12) a radius.
double SwapFactor(int iDimensionType) {
  if (iDimensionType >= 5 && iDimensionType <= 8) return 2.0;
  if (iDimensionType >= 9 && iDimensionType <= 12) return 0.5;
  return 1.0;
}

// The object the specification object belongs to, or null.
QORBaseUnknown_var FatherOf(QORBaseUnknown* iObject) {
  QORBaseUnknown_var father;
  QORISpecObject_var spec = QORQuery<QORISpecObject>(iObject);
  if (spec && FAILED(spec->GetFather(father.Out()))) father = nullptr;
  return father;
}

// The objects answering iid that refer to iObject, as a new list (null when
// iObject has no attribute access or there is no list).
std::unique_ptr<QORListValQORBaseUnknown_var> ReferringObjects(QORBaseUnknown* iObject, const QORIID& iid) {
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iObject);
  if (!access) return nullptr;
  return std::unique_ptr<QORListValQORBaseUnknown_var>(access->ListPointingObjects(iid, 0, 0));
}

// Hands the dimension's "DirectionTTRS" surface set, when it has one, to
// model service 17. Any failure ends the step silently.
void ApplyDirectionTTRS(QORBaseUnknown* iDimension) {
  if (QORQuery<QORITPSDimUserDefined>(iDimension)) return;
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iDimension);
  if (!access) return;
  int key = 0;
  if (FAILED(access->GetAttrKey("DirectionTTRS", &key)) || key <= 0) return;
  if (access->TestAttributeValue(key) != S_OK) return;
  QORBaseUnknown_var held;
  if (FAILED(access->GetObjectByKey(key, held.Out())) || !held) return;
  QORBaseUnknown_var object;
  if (FAILED(access->GetObjectByKey(key, object.Out()))) return;
  QORITTRS_var ttrs = QORQuery<QORITTRS>(object.get());
  if (!ttrs) return;
  QORITPSDirectionTTRS_var service;
  if (FAILED(QORTPSInstantiateComponent(17, IID_QORITPSDirectionTTRS, service.OutPointer())) || !service) return;
  service->SetDirectionTTRS(ttrs.get());
}

}  // namespace

int QOREDrwDimDimensionMdlTPS::Operation1() {
  QORIDrwDimDimensionMdl_var model = QueryDrawingComponent<QORIDrwDimDimensionMdl>(this);
  return model ? model->Operation1() : 1;
}

// The annotation services prepare the drawable of a dimension (not of a
// basic dimension) before the component's Operation4; the 3D visualization
// is rebuilt afterwards.
void QOREDrwDimDimensionMdlTPS::Operation4() {
  QORIDrwDimDimensionMdl_var model = QueryDrawingComponent<QORIDrwDimDimensionMdl>(this);
  if (!model) return;
  if (QORQuery<QORITPSNonSemanticDimension>(this) || QORQuery<QORITPSDimension>(this)) {
    if (QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(this)) {
      QORITPSAnnotationServices_var services;
      if (SUCCEEDED(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, services.OutPointer())) && services)
        services->UpdateDraftingProperties(drawable.get(), 1);
    }
  }
  model->Operation4();
  if (QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(this)) update->ModifyVisu();
}

// The component's answer, whatever the steps after it do: the direction
// surface set re-applied, the dimension updated, then the annotations whose
// drafting leaders point at it.
int QOREDrwDimDimensionMdlTPS::Operation5(int iValue) {
  QORIDrwDimDimensionMdl_var model = QueryDrawingComponent<QORIDrwDimDimensionMdl>(this);
  if (!model) return 0;
  const int result = model->Operation5(iValue);
  ApplyDirectionTTRS(GetImpl());
  if (QORISpecObject_var spec = QORQuery<QORISpecObject>(this)) UpdateInCompatibilityContext(spec.get(), true);
  UpdateLeadingAnnotations();
  return result;
}

// For each drafting reference to the dimension whose father is a drafting
// leader: the first annotation referring to that leader's father is updated.
// Non-semantic dimensions are left alone.
void QOREDrwDimDimensionMdlTPS::UpdateLeadingAnnotations() {
  if (QORQuery<QORITPSNonSemantic>(this)) return;
  std::unique_ptr<QORListValQORBaseUnknown_var> references =
      ReferringObjects(GetImpl(), IID_QORIDrwAssociativeReference);
  if (!references) return;
  for (const QORBaseUnknown_var& reference : *references) {
    if (!reference) continue;
    QORBaseUnknown_var leader = FatherOf(reference.get());
    if (!leader || !QORQuery<QORIDrwLeader>(leader.get())) continue;
    QORBaseUnknown_var annotation = FatherOf(leader.get());
    if (!annotation) continue;
    std::unique_ptr<QORListValQORBaseUnknown_var> leading = ReferringObjects(annotation.get(), IID_QORITPS);
    if (!leading || leading->Size() == 0 || !(*leading)[1]) continue;
    if (QORISpecObject_var spec = QORQuery<QORISpecObject>((*leading)[1].get()))
      UpdateInCompatibilityContext(spec.get(), true);
  }
}

HRESULT QOREDrwDimDimensionMdlTPS::Operation24() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation25() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation26() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation27() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation28() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation29() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation30() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation31() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation32() { return ReturnOk(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation33() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation34() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::Operation35() { return ReturnNotImplemented(); }

HRESULT QOREDrwDimDimensionMdlTPS::DrawingModel::Operation1() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::DrawingModel::Operation2() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::DrawingModel::Operation4() { return owner_.SwapRadiusDiameter(); }
HRESULT QOREDrwDimDimensionMdlTPS::DrawingModel::Operation8() { return ReturnNotImplemented(); }
HRESULT QOREDrwDimDimensionMdlTPS::DrawingModel::Operation9() { return ReturnNotImplemented(); }

// The radius-diameter swap: the limits of size scaled by the drafting type's
// factor, the advanced-dimension mode flipped between 1 and 2, the drafting
// annotation exchanged for the swapped one, then the dimension updated.
//
// An advanced-dimension mode other than 1 or 2 refuses the swap before
// anything is changed (the mode is read first), so that the limits are never
// left scaled without the rest of the swap. The answer is S_OK once the
// swapped drafting annotation is installed.
HRESULT QOREDrwDimDimensionMdlTPS::SwapRadiusDiameter() {
  QORIDrwDimDimensionMdl_var model = QueryDrawingComponent<QORIDrwDimDimensionMdl>(this);
  if (!model) return E_FAIL;
  QORIDrwDrwDimMdl_var drawingModel = QORQuery<QORIDrwDrwDimMdl>(model.get());

  QORITPSAdvDim_var advanced = QORQuery<QORITPSAdvDim>(this);
  int mode = 0;
  const bool modeRead = advanced && SUCCEEDED(advanced->GetMode(&mode));
  if (modeRead && mode != 1 && mode != 2) return E_FAIL;

  if (QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(this)) {
    if (!QORQuery<QORITPSLinearDimension>(this) && !QORQuery<QORITPSSecondLinearDim>(this) &&
        !QORQuery<QORITPSNonSemanticDimension>(this))
      return E_FAIL;
    double factor = 1.0;
    bool typeRead = false;
    int kind = 0;
    if (SUCCEEDED(limits->GetLimitsKind(&kind))) {
      if (QORIDrwDimDimension_var drafting = QORQuery<QORIDrwDimDimension>(model.get())) {
        factor = SwapFactor(drafting->GetDimensionType());
        typeRead = true;
      }
      if (kind == 1) {
        double first = 0.0, second = 0.0;
        if (SUCCEEDED(limits->GetLimits(&first, &second))) limits->SetLimits(first * factor, second * factor);
      } else if (kind == 3) {
        double value = 0.0;
        if (SUCCEEDED(limits->GetSingleLimit(&value))) limits->SetSingleLimit(value * factor);
      }
    }
    QORIZEKDimensionConversion_var service;
    if (SUCCEEDED(QORZEKInstantiateComponent(82, IID_QORIZEKDimensionConversion, service.OutPointer())) && service &&
        advanced && typeRead) {
      if (factor == 2.0) service->ConvertDoubledValues(advanced.get());
      if (factor == 0.5) service->ConvertHalvedValues(advanced.get());
    }
  }

  if (modeRead) advanced->SetMode(mode == 1 ? 2 : 1);

  HRESULT result = E_FAIL;
  if (drawingModel) {
    QORIAnnDimension_var dimension = QORQuery<QORIAnnDimension>(model.get());
    if (!dimension) {
      result = drawingModel->Operation4();
    } else {
      QORIAnnDimension_var swapped;
      ann::dim::SwapRadiusDiameter(dimension.get(), swapped);
      if (swapped) {
        QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(this);
        if (!drawable) {
          QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, 680);
          return E_UNEXPECTED;
        }
        QORIDftAnnotation_var annotation = QORQuery<QORIDftAnnotation>(swapped.get());
        if (!annotation) {
          QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler, kSourceFile, 683);
          return E_UNEXPECTED;
        }
        result = drawable->SetDraftingAnnotation(annotation.get());
      }
    }
  }

  if (QORITPSGenerativeDimension_var generative = QORQuery<QORITPSGenerativeDimension>(this))
    generative->OnDimensionTypeChange();
  if (QORISpecObject_var spec = QORQuery<QORISpecObject>(this)) UpdateInCompatibilityContext(spec.get(), true);
  return result;
}
