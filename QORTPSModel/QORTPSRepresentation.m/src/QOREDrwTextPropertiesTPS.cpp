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

template <class Operation, class... Args>
HRESULT QOREDrwTextPropertiesTPS::ComponentOnlyOnSubString(Operation iOperation, Args&... iArgs) {
  if (!QORQuery<QORIDrwSubString>(Annotation())) return E_FAIL;
  return ComponentOnly(iOperation, iArgs...);
}

bool QOREDrwTextPropertiesTPS::IsDimension() const { return static_cast<bool>(QORQuery<QORITPSDimVisu>(Annotation())); }

HRESULT QOREDrwTextPropertiesTPS::Operation16(QORUnicodeString* oFontName) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation16, oFontName);
}

HRESULT
QOREDrwTextPropertiesTPS::Operation17(const QORUnicodeString& iFontName) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation17, iFontName);
}

HRESULT QOREDrwTextPropertiesTPS::GetTextHeight(double* oHeight) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetTextHeight, oHeight);
}

HRESULT QOREDrwTextPropertiesTPS::SetTextHeight(double iHeight) {
  return WriteToBothComponentsAndAssociatedText(&QORIDrwTextProperties::SetTextHeight, iHeight);
}

HRESULT QOREDrwTextPropertiesTPS::GetTextColor(int* oRed, int* oGreen, int* oBlue, int* oAlpha) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetTextColor, oRed, oGreen, oBlue, oAlpha);
}

HRESULT QOREDrwTextPropertiesTPS::GetAnchorPosition(int* oPosition) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetAnchorPosition, oPosition);
}

HRESULT QOREDrwTextPropertiesTPS::Operation25(int iPosition) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation25, iPosition);
}

HRESULT QOREDrwTextPropertiesTPS::GetTextInFront(int* oInFront) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetTextInFront, oInFront);
}

HRESULT QOREDrwTextPropertiesTPS::Operation27(int iInFront) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation27, iInFront);
}

HRESULT QOREDrwTextPropertiesTPS::GetBlankingMode(int* oMode) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetBlankingMode, oMode);
}

HRESULT QOREDrwTextPropertiesTPS::Operation29(int iMode) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation29, iMode);
}

HRESULT QOREDrwTextPropertiesTPS::Operation30(int* oMode) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation30, oMode);
}

HRESULT QOREDrwTextPropertiesTPS::SetTextMode(int iMode) {
  return WriteToBothComponents(&QORIDrwTextProperties::SetTextMode, iMode);
}

HRESULT QOREDrwTextPropertiesTPS::Operation32(int* oCode) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation32, oCode);
}

HRESULT QOREDrwTextPropertiesTPS::SetPlacementCode(int* iCode) {
  return WriteToBothComponents(&QORIDrwTextProperties::SetPlacementCode, iCode);
}

HRESULT QOREDrwTextPropertiesTPS::Operation34(double* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation34, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation35(double iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation35, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation36(double* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation36, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation37(double iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation37, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation38(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation38, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation39(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation39, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation40(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation40, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation41(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation41, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::GetWidthMode(int* oMode) {
  return ComponentOnly(&QORIDrwTextProperties::GetWidthMode, oMode);
}

HRESULT QOREDrwTextPropertiesTPS::SetWidthModeAndValue(int iMode, double iValue) {
  return ComponentOnly(&QORIDrwTextProperties::SetWidthModeAndValue, iMode, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::GetWidthValue(double* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::GetWidthValue, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation45(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation45, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation47(int* oFirst, int* oSecond) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation47, oFirst, oSecond);
}

HRESULT QOREDrwTextPropertiesTPS::GetFrameType(int* oFrameType) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::GetFrameType, oFrameType);
}

HRESULT QOREDrwTextPropertiesTPS::Operation51(QORUnicodeString* oFrameName) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation51, oFrameName);
}

HRESULT
QOREDrwTextPropertiesTPS::Operation52(const QORUnicodeString& iFrameName) {
  return ComponentOnly(&QORIDrwTextProperties::Operation52, iFrameName);
}

HRESULT QOREDrwTextPropertiesTPS::Operation53(int* oRed, int* oGreen, int* oBlue, int* oAlpha) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation53, oRed, oGreen, oBlue, oAlpha);
}

HRESULT QOREDrwTextPropertiesTPS::Operation54(int* iRed, int* iGreen, int* iBlue, int* iAlpha) {
  return WriteToBothComponentsAndAssociatedText(&QORIDrwTextProperties::Operation54, iRed, iGreen, iBlue, iAlpha);
}

HRESULT QOREDrwTextPropertiesTPS::Operation55(double* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation55, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation56(double iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation56, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation57(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation57, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation58(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation58, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation59(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation59, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation60(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation60, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation63(int iIndex, double* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation63, iIndex, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation64(int iIndex, double iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation64, iIndex, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation65(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation65, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation66(QORUnicodeString* ioSymbol) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation66, ioSymbol);
}

HRESULT QOREDrwTextPropertiesTPS::Operation68(int*) { return QORTPSNotModifiableResult; }

HRESULT QOREDrwTextPropertiesTPS::Operation69(int) { return E_FAIL; }

HRESULT QOREDrwTextPropertiesTPS::Operation70(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation70, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation71(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation71, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation72(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation72, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation73(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation73, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation74(int*) { return QORTPSNotModifiableResult; }

HRESULT QOREDrwTextPropertiesTPS::Operation75(int) { return E_FAIL; }

HRESULT QOREDrwTextPropertiesTPS::Operation76(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation76, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation77(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation77, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation78(double* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation78, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation79(double iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation79, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation80(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation80, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation81(int iValue) {
  return WriteToBothComponents(&QORIDrwTextProperties::Operation81, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation82(int* oValue) {
  return ReadWithModifiableCheck(&QORIDrwTextProperties::Operation82, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation84(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation84, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation85(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation85, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation86(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation86, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation87(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation87, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation89(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation89, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation91(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation91, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation92(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation92, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation93(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation93, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation94(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation94, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation95(double* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation95, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation96(double iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation96, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation97(int* iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation97, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation98(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation98, iValue);
}

// Handed to the same operation of the component properties (not to
// Operation97, which takes the same kind of argument).
HRESULT QOREDrwTextPropertiesTPS::Operation99(int* iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation99, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation100(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation100, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation101(int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation101, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation102(int iValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation102, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation103(int iIndex, int* oValue) {
  return ComponentOnly(&QORIDrwTextProperties::Operation103, iIndex, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation104(int* oStart, int* oEnd, int* oMode, int* oValue) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation104, oStart, oEnd, oMode, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation105(int iStart, int iEnd, int iMode, int iValue) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation105, iStart, iEnd, iMode, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation106(int* oValue) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation106, oValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation107(int iValue) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation107, iValue);
}

HRESULT QOREDrwTextPropertiesTPS::Operation108(QORUnicodeString* oText) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation108, oText);
}

HRESULT QOREDrwTextPropertiesTPS::Operation109(const QORUnicodeString& iText) {
  return ComponentOnlyOnSubString(&QORIDrwTextProperties::Operation109, iText);
}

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
  const HRESULT result = ComponentOnly(&QORIDrwTextProperties::InsertSymbol, iSymbol);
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
  return WriteToBothComponents(&QORIDrwTextProperties::Operation88, iValue);
}

// A dimension keeps the text mode 4: any other mode is refused there.
HRESULT QOREDrwTextPropertiesTPS::SetDimensionTextMode(int* iMode) {
  if ((!iMode || *iMode != 4) && IsDimension()) return E_NOTIMPL;
  return ComponentOnly(&QORIDrwTextProperties::SetDimensionTextMode, iMode);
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
