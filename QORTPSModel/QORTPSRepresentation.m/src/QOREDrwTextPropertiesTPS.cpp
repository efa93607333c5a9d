#include "QOREDrwTextPropertiesTPS.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "QORCallbackManager.h"
#include "QORComponentFactory.h"
#include "QORIDftGDT.h"
#include "QORIDrwAnnotation.h"
#include "QORIDrwEltWithLeader.h"
#include "QORIDrwLeader.h"
#include "QORIDrwText.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORITPSLeaderServices.h"
#include "QORITPSOperatorClash.h"
#include "QORDrwTextNotifications.h"
#include "QORIDftAnnDataFromStd.h"
#include "QORIDftElementWithStandard.h"
#include "QORIDrwSubString.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDrawable.h"
#include "QORITPSExtractedViewUpToDate.h"
#include "QORITPSModifiable.h"
#include "QORITPSVisuUpdate.h"
#include "QORIZEKDrawable.h"
#include "QueryDrawingComponentInterface.h"
#include "UpdateInCompatibilityContext.h"

QOR_DEFINE_CLASS(QOREDrwTextPropertiesTPS, QORCacheExtension, QORIDrwTextProperties::MetaObject(), QORTracked,
                 "QORTPSText", "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticGDT", "QORTPSNonSemanticTarget", "QORTPSNonSemanticDimension", "QORTPSDatum",
                 "QORTPSTarget", "QORTPSDimension", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF",
                 "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSCapture", "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon",
                 "QORTPSTable", "QORTPSTransitionSpecification", "QORTPSNonSemanticGroupOfDims", "QORTPSLabel")
QOR_DEFINE_BOA(QORIDrwTextProperties, QOREDrwTextPropertiesTPS)

QORIDrwTextProperties_var QOREDrwTextPropertiesTPS::ComponentProperties() const {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(Annotation());
  if (!drawable) return nullptr;
  return QORIDrwTextProperties_var::Adopt(static_cast<QORIDrwTextProperties*>(
      QueryDrawingComponentInterface(Annotation(), IID_QORIDrwTextProperties, drawable.get())));
}

QORIDrwTextProperties_var QOREDrwTextPropertiesTPS::FirstComponentProperties() const {
  return QORIDrwTextProperties_var::Adopt(static_cast<QORIDrwTextProperties*>(
      QueryFirstDrawingComponentInterface(Annotation(), IID_QORIDrwTextProperties, nullptr)));
}

QORIDrwTextProperties_var QOREDrwTextPropertiesTPS::AssociatedTextProperties() const {
  QORITPSAssociatedTextVisu_var associated = QORQuery<QORITPSAssociatedTextVisu>(Annotation());
  if (!associated) return nullptr;
  QORBaseUnknown_var text;
  QORUnicodeString string;
  associated->GetAssociatedText(text.Out(), &string);
  if (text) return QORQuery<QORIDrwTextProperties>(text);
  QORBaseUnknown_var object;
  associated->GetAssociatedObject(object.Out());
  return object ? QORQuery<QORIDrwTextProperties>(object) : nullptr;
}

HRESULT QOREDrwTextPropertiesTPS::ModifiableResult(HRESULT iReadResult) const {
  bool modifiable = false;
  if (QORITPSModifiable_var modifiableItf = QORQuery<QORITPSModifiable>(Annotation()))
    modifiableItf->IsModifiable(&modifiable);
  return modifiable ? iReadResult : QORTPSNotModifiableResult;
}

bool QOREDrwTextPropertiesTPS::AnswersSubString() const {
  return static_cast<bool>(QORQuery<QORIDrwSubString>(Annotation()));
}

bool QOREDrwTextPropertiesTPS::IsDimension() const { return static_cast<bool>(QORQuery<QORITPSDimVisu>(Annotation())); }

HRESULT QOREDrwTextPropertiesTPS::SetTextColor(int* iRed, int* iGreen, int* iBlue, int* iAlpha) {
  QORIDrwTextProperties_var associated = AssociatedTextProperties();
  HRESULT result = E_FAIL;
  if (QORIDrwTextProperties_var component = ComponentProperties()) {
    result = component->SetTextColor(iRed, iGreen, iBlue, iAlpha);
    // A drawing component without a frame colour: the associated text takes
    // the colour as its frame colour.
    int red = 0, green = 0, blue = 0, alpha = 0;
    if (FAILED(component->Operation53(&red, &green, &blue, &alpha)) && associated)
      associated->Operation54(iRed, iGreen, iBlue, iAlpha);
  }
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) first->SetTextColor(iRed, iGreen, iBlue, iAlpha);
  if (associated) associated->SetTextColor(iRed, iGreen, iBlue, iAlpha);
  return result;
}

// The first advanced component always takes the value 3, whatever the caller
// gave.
HRESULT QOREDrwTextPropertiesTPS::Operation46(int iValue) {
  HRESULT result = E_FAIL;
  if (QORIDrwTextProperties_var component = ComponentProperties()) result = component->Operation46(iValue);
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) first->Operation46(3);
  return result;
}

// The frame code is given by its name in the drafting standard of the drawing
// component when the standard names it; otherwise as the code itself.
HRESULT QOREDrwTextPropertiesTPS::Operation50(int* iFrameType) {
  QORIDrwTextProperties_var component = ComponentProperties();
  if (!component) return E_FAIL;
  QORUnicodeString frameName;
  bool translated = false;
  if (QORIDftElementWithStandard_var element = QORQuery<QORIDftElementWithStandard>(component)) {
    QORBaseUnknown_var standard;
    if (SUCCEEDED(element->GetStandard(standard.Out())) && standard) {
      QORIDftAnnDataFromStd_var standardData = QORQuery<QORIDftAnnDataFromStd>(standard);
      if (standardData && iFrameType) translated = SUCCEEDED(standardData->GetValueName(*iFrameType, &frameName));
    }
  }
  if (translated && !frameName.IsEmpty()) return component->Operation52(frameName);
  return component->Operation50(iFrameType);
}

// Listeners of the annotation learn of the insertion whatever the drawing
// component answered.
HRESULT
QOREDrwTextPropertiesTPS::InsertSymbol(const QORUnicodeString& iSymbol) {
  const HRESULT result =
      ComponentOnly([&](QORIDrwTextProperties* iProperties) { return iProperties->InsertSymbol(iSymbol); });
  if (QORCallbackManager* manager = GetDefaultCallbackManager(Annotation()))
    manager->DispatchCallbacks(QORDrwTextNotifications::OnAfterSymbolInsertion, nullptr, Annotation());
  return result;
}

// The first advanced component follows only a successful write, and its
// result is the answer then.
HRESULT QOREDrwTextPropertiesTPS::Operation83(int iValue) {
  QORIDrwTextProperties_var component = ComponentProperties();
  if (!component) return E_FAIL;
  HRESULT result = component->Operation83(iValue);
  if (SUCCEEDED(result)) {
    if (QORIDrwTextProperties_var first = FirstComponentProperties()) result = first->Operation83(iValue);
  }
  return result;
}

// Refused on dimensions.
HRESULT QOREDrwTextPropertiesTPS::Operation88(int iValue) {
  if (IsDimension()) return E_NOTIMPL;
  return WriteToBothComponents([&](QORIDrwTextProperties* iProperties) { return iProperties->Operation88(iValue); });
}

// A dimension keeps the text mode 4: any other mode is refused there.
HRESULT QOREDrwTextPropertiesTPS::SetDimensionTextMode(int* iMode) {
  if ((!iMode || *iMode != 4) && IsDimension()) return E_NOTIMPL;
  return ComponentOnly([&](QORIDrwTextProperties* iProperties) { return iProperties->SetDimensionTextMode(iMode); });
}

// The refresh after a change of the text: the drafting objects and the 3D
// visualization of the annotation are brought up to date, inside a
// modification of its associative placement. Every step that cannot be taken is
// skipped; the refresh itself always succeeds. Its argument is not read.
namespace {
// The drawing view that shows an annotation drawn in a sketch must be
// generated again: it is marked out of date.
void MarkDrawingViewOutOfDate(QORBaseUnknown* iAnnotation) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return;
  QORBaseUnknown_var sketch;
  if (FAILED(drawable->GetSketch(sketch.Out())) || !sketch) return;
  sketch.Reset();
  QORBaseUnknown_var view;
  if (FAILED(drawable->GetView(view.Out())) || !view) return;
  if (QORITPSExtractedViewUpToDate_var upToDate = QORQuery<QORITPSExtractedViewUpToDate>(view))
    upToDate->SetUpToDate(0);
}
}  // namespace

namespace {

// Whether the annotation's placement follows a clash with its geometry: one
// of its drafting annotation's leaders is linked to an object, or, when none
// decides it, the drafting annotation's second link designates one. Only a
// drafting annotation with leaders is looked at.
bool NeedsClash(QORBaseUnknown* iAnnotation) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  if (!drawable) return false;
  QORIDftAnnotation* drafting = nullptr;
  const HRESULT read = drawable->GetDraftingAnnotation(&drafting);
  QORBaseUnknown_var draftingAnnotation = QORBaseUnknown_var::Adopt(drafting);
  if (FAILED(read) || !draftingAnnotation) return false;
  QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(draftingAnnotation.get());
  if (!element) return false;
  if (element->GetLeaderCount() != 0) {
    QORITPSLeaderServices_var service;
    if (SUCCEEDED(QORTPSInstantiateComponent(28, IID_QORITPSLeaderServices, service.OutPointer())) && service) {
      QORListValQORBaseUnknown_var leaders;
      service->ListLeaders(draftingAnnotation.get(), leaders);
      for (const QORBaseUnknown_var& entry : leaders) {
        QORIDrwLeader_var leader = QORQuery<QORIDrwLeader>(entry.get());
        if (!leader) continue;
        QORBaseUnknown* linked = nullptr;
        leader->GetLinkedObject(&linked);
        if (linked) {
          linked->Release();
          return true;
        }
      }
    }
  }
  QORIDrwAnnotation_var annotation = QORQuery<QORIDrwAnnotation>(draftingAnnotation.get());
  if (!annotation) return false;
  DrwLinkB* second = nullptr;
  annotation->GetSecondLink(&second);
  if (!second) return false;
  second->Release();
  return true;
}

// The clash points of the annotation with its geometry (null when the clash
// operator cannot be made or fails); the caller deletes them.
QORMathSetOfPoints* ClashPoints(QORBaseUnknown* iAnnotation) {
  QORITPSOperatorClash_var clash;
  if (FAILED(QORTPSInstantiateComponent(5, IID_QORITPSOperatorClash, clash.OutPointer())) || !clash) return nullptr;
  QORITPS_var annotation = QORQuery<QORITPS>(iAnnotation);
  clash->SetAnnotation(annotation.get());
  if (FAILED(clash->Compute())) return nullptr;
  QORMathSetOfPoints* points = nullptr;
  if (FAILED(clash->GetPoints(&points))) {
    delete points;
    return nullptr;
  }
  return points;
}

// The leaders linked to an object are marked out of date and updated; each
// leader is then refreshed the same way as an element carrying leaders. An
// update that throws ends the walk of its element after that leader. A
// leader met again (one that carries itself, or carried twice) is refreshed
// once.
void RefreshLeaders(QORBaseUnknown* iElement, std::vector<const void*>& ioVisited) {
  QORIDrwEltWithLeader_var element = QORQuery<QORIDrwEltWithLeader>(iElement);
  if (!element) return;
  const int count = element->GetLeaderCount();
  for (int index = 1; index <= count; ++index) {
    QORIDrwLeader_var leader = element->GetLeader(index);
    if (!leader) continue;
    const void* identity = QORIdentityOf(leader.get());
    if (std::find(ioVisited.begin(), ioVisited.end(), identity) != ioVisited.end()) continue;
    ioVisited.push_back(identity);
    bool threw = false;
    QORBaseUnknown* linked = nullptr;
    leader->GetLinkedObject(&linked);
    if (linked) {
      linked->Release();
      QORISpecObject_var spec = QORQuery<QORISpecObject>(leader.get());
      threw = UpdateInCompatibilityContext(spec.get(), true);
    }
    RefreshLeaders(leader.get(), ioVisited);
    if (threw) break;
  }
}

}  // namespace

HRESULT QOREDrwTextPropertiesTPS::Operation110(int*) {
  QORBaseUnknown* annotation = Annotation();

  // The placement is changed inside a modification of the associative
  // visualization, which gets the clash points of the annotation's plane
  // with its geometry when the annotation points at geometry.
  QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(annotation);
  std::unique_ptr<QORMathSetOfPoints> clashPoints;
  if (associative) {
    associative->BeginModification(0);
    if (NeedsClash(annotation)) {
      clashPoints.reset(ClashPoints(annotation));
      if (clashPoints) associative->SetClashPoints(clashPoints.get());
    }
  }

  int flag = 0;
  if (QORIDrwTextProperties_var component = ComponentProperties()) component->Operation110(&flag);
  flag = 0;
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) first->Operation110(&flag);

  if (QORQuery<QORIDftGDT>(annotation) || QORQuery<QORIDrwText>(annotation)) {
    std::vector<const void*> visited;
    RefreshLeaders(annotation, visited);
  }

  MarkDrawingViewOutOfDate(annotation);

  if (QORITPSVisuUpdate_var visuUpdate = QORQuery<QORITPSVisuUpdate>(annotation)) visuUpdate->ModifyVisu();

  if (associative) {
    if (clashPoints) associative->SetClashPoints(nullptr);
    associative->EndModification();
  }
  clashPoints.reset();

  flag = 0;
  if (QORIDrwTextProperties_var associated = AssociatedTextProperties()) associated->Operation110(&flag);
  return S_OK;
}
