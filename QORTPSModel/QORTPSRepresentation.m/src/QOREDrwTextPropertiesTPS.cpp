#include "QOREDrwTextPropertiesTPS.h"

#include "QORCallbackManager.h"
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

HRESULT QOREDrwTextPropertiesTPS::Operation110(int*) {
  QORBaseUnknown* annotation = Annotation();

  // The placement is changed inside a modification of the associative
  // visualization.
  QORITPSAssociativeVisu_var associative = QORQuery<QORITPSAssociativeVisu>(annotation);
  if (associative) associative->BeginModification(0);

  int flag = 0;
  if (QORIDrwTextProperties_var component = ComponentProperties()) component->Operation110(&flag);
  flag = 0;
  if (QORIDrwTextProperties_var first = FirstComponentProperties()) first->Operation110(&flag);

  MarkDrawingViewOutOfDate(annotation);

  if (QORITPSVisuUpdate_var visuUpdate = QORQuery<QORITPSVisuUpdate>(annotation)) visuUpdate->ModifyVisu();

  if (associative) associative->EndModification();

  flag = 0;
  if (QORIDrwTextProperties_var associated = AssociatedTextProperties()) associated->Operation110(&flag);
  return S_OK;
}
