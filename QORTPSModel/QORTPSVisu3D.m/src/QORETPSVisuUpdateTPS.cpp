#include "QORETPSVisuUpdateTPS.h"

#include <memory>
#include <new>

#include "QORIModelEvents.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORIZEKDrawable.h"
#include "QORIZEKReqIdentifier.h"
#include "QORIZEKSet.h"
#include "QORModify.h"

QOR_DEFINE_CLASS(QORETPSVisuUpdateTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNonSemanticDatum", "QORTPSNonSemanticGDT",
                 "QORTPSNonSemanticTarget", "QORTPSNonSemanticDimension", "QORTPSDatum", "QORTPSDimension",
                 "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSBasicDim", "QORTPSCoordDim",
                 "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon", "QORTPSTable", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSTransitionSpecification", "QORTPSLabel")
QOR_DEFINE_TIE(QORITPSVisuUpdate, QORETPSVisuUpdateTPS, QORTieNew)

namespace {
// Dispatches, on the model events, that the object changed.
bool DispatchModify(QORIModelEvents* iEvents, QORBaseUnknown* iObject) {
  QORBaseUnknown_var object = QORQuery<QORBaseUnknown>(iObject);
  if (!object) return false;
  QORModify* modify = new (std::nothrow) QORModify(object.get(), IID_QORBaseUnknown, 1);
  if (!modify) return false;
  iEvents->Dispatch(*modify);
  modify->Release();
  return true;
}

// The extraction view among the views of the set that holds iView whose
// shown views include iView, or null.
QORBaseUnknown_var ExtractionViewShowing(QORBaseUnknown* iView) {
  QORITPSView_var view = QORQuery<QORITPSView>(iView);
  if (!view) return nullptr;
  QORBaseUnknown_var holder;
  if (FAILED(view->GetSet(holder.Out())) || !holder) return nullptr;
  QORIZEKSet_var set = QORQuery<QORIZEKSet>(holder);
  if (!set) return nullptr;
  QORListValQORBaseUnknown_var views;
  if (FAILED(set->GetViews(0, &views))) return nullptr;
  for (const QORBaseUnknown_var& candidate : views) {
    QORITPSExtractionView_var extraction = QORQuery<QORITPSExtractionView>(candidate);
    if (!extraction) continue;
    QORListValQORBaseUnknown_var shown;
    if (FAILED(extraction->GetViews(&shown))) continue;
    for (const QORBaseUnknown_var& view : shown)
      if (QORComCmp(view.get(), iView)) return candidate;
  }
  return nullptr;
}
}  // namespace

QORETPSVisuUpdateTPS::QORETPSVisuUpdateTPS() = default;
QORETPSVisuUpdateTPS::~QORETPSVisuUpdateTPS() = default;

HRESULT QORETPSVisuUpdateTPS::DraftingGate(QORBaseUnknown* iAnnotation, bool* oGoOn) {
  *oGoOn = false;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return E_FAIL;
  QORIDftAnnotation* drafting = nullptr;
  const HRESULT result = drawable->GetDraftingAnnotation(&drafting);
  if (FAILED(result)) {
    if (drafting) drafting->Release();
    return result;
  }
  if (!drafting) return result;
  drafting->Release();
  *oGoOn = true;
  return S_OK;
}

HRESULT QORETPSVisuUpdateTPS::CreateVisu(unsigned char iMode, QORBaseUnknown* iContext) {
  bool goOn = false;
  const HRESULT gate = DraftingGate(GetImpl(), &goOn);
  if (!goOn) return gate;
  return QORETPSVisuUpdateBase::CreateVisu(iMode, iContext);
}

HRESULT QORETPSVisuUpdateTPS::ModifyVisu() {
  bool goOn = false;
  const HRESULT gate = DraftingGate(GetImpl(), &goOn);
  if (!goOn) return gate;
  return QORETPSVisuUpdateBase::ModifyVisu();
}

bool QORETPSVisuUpdateTPS::LinksDraftingEvents() {
  static const char* const kinds[] = {
      "QORTPSText", "QORTPSFlagNote", "QORTPSBalloon", "QORTPSTable", "QORTPSNonSemanticGroupOfDims", "QORTPSLabel"};
  QORBaseUnknown* implementation = GetImpl(0);
  if (!implementation) return false;
  for (const char* kind : kinds)
    if (implementation->IsAKindOf(kind)) return true;
  return false;
}

bool QORETPSVisuUpdateTPS::DraftingEventsOf(QORVar<QORIModelEvents>& oEvents, QORBaseUnknown_var& oDrafting) {
  oEvents = QORQuery<QORIModelEvents>(GetImpl());
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  if (!oEvents || !drawable) return false;
  QORIDftAnnotation* drafting = nullptr;
  if (FAILED(drawable->GetDraftingAnnotation(&drafting)) || !drafting) {
    if (drafting) drafting->Release();
    return false;
  }
  oDrafting = QORQuery<QORBaseUnknown>(drafting);
  drafting->Release();
  return static_cast<bool>(oDrafting);
}

HRESULT QORETPSVisuUpdateTPS::Connect(QORBaseUnknown* iObject) {
  const HRESULT result = QORETPSVisuUpdateBase::Connect(iObject);
  if (!LinksDraftingEvents()) return result;
  QORVar<QORIModelEvents> events;
  QORBaseUnknown_var drafting;
  if (!DraftingEventsOf(events, drafting)) return result;
  // Disconnecting first leaves one link, however often the annotation is connected.
  events->DeconnectFrom(drafting.get());
  events->ConnectTo(drafting.get());
  return result;
}

HRESULT QORETPSVisuUpdateTPS::Deconnect(QORBaseUnknown* iObject) {
  const HRESULT result = QORETPSVisuUpdateBase::Deconnect(iObject);
  if (!LinksDraftingEvents()) return result;
  QORVar<QORIModelEvents> events;
  QORBaseUnknown_var drafting;
  if (DraftingEventsOf(events, drafting)) events->DeconnectFrom(drafting.get());
  return result;
}

HRESULT QORETPSVisuUpdateTPS::ModifyVisuOfRelatedFeatures(QORIModelEvents* iEvents) {
  if (!iEvents) return E_FAIL;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(GetImpl());
  if (!drawable) return E_FAIL;
  QORBaseUnknown_var view;
  if (FAILED(drawable->GetView(view.Out()))) view = nullptr;
  bool sent = false;
  if (view) {
    sent = DispatchModify(iEvents, view.get());
  } else {
    QORIDibSupportPlane_var plane;
    if (SUCCEEDED(drawable->GetSupportPlane(plane.Out())) && plane) sent = DispatchModify(iEvents, plane.get());
  }
  if (view) {
    if (QORBaseUnknown_var extraction = ExtractionViewShowing(view.get())) DispatchModify(iEvents, extraction.get());
  }
  return sent ? S_OK : E_FAIL;
}

HRESULT QORETPSVisuUpdateTPS::RetrieveFathers(QORRawCollPV& oFathers) {
  if (QORIZEKComplementaryFeature_var complementary = QORQuery<QORIZEKComplementaryFeature>(GetImpl())) {
    int isComplementary = 0;
    QORBaseUnknown_var feature;
    if (SUCCEEDED(complementary->IsComplementary(&isComplementary)) && isComplementary &&
        SUCCEEDED(complementary->GetFeature(feature.Out())) && feature && AppendFather(feature.get(), oFathers))
      return S_OK;
  }
  if (QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(GetImpl())) {
    std::unique_ptr<QORListValQORBaseUnknown_var> pointing(access->ListPointingObjects(IID_QORIZEKReqIdentifier, 0, 0));
    QORITPS_var self = QORQuery<QORITPS>(GetImpl());
    if (pointing && self) {
      for (const QORBaseUnknown_var& object : *pointing) {
        QORIZEKReqIdentifier_var identifier = QORQuery<QORIZEKReqIdentifier>(object);
        QORBaseUnknown_var identified;
        if (!identifier || FAILED(identifier->GetAnnotation(identified.Out())) || !identified) continue;
        QORITPS_var identifiedTPS = QORQuery<QORITPS>(identified);
        if (identifiedTPS && self->IsEqual(identifiedTPS.get()) && AppendFather(object.get(), oFathers)) return S_OK;
      }
    }
  }
  return QORETPSVisuUpdateBase::RetrieveFathers(oFathers);
}
