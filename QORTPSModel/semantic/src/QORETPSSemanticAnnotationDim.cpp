/*
 * Chooses one update per dimension: an answer to QORITPSDimVisu comes first, and otherwise the
 * semantic type separates basic, non-semantic and remaining dimensions. The helpers query what
 * they need on each call and mostly work on the main component of the drafting value, with its
 * tolerance and texts. A failed update returns its error and skips the closing refresh.
 */
#include "QORETPSSemanticAnnotationDim.h"

#include <cstdio>
#include <memory>

#include "QORComponentFactory.h"
#include "QORDrwDimValueInterfaces.h"
#include "QORIAnnDimension.h"
#include "QORIDrwDimDimension.h"
#include "QORIDrwProperties.h"
#include "QORIDrwTextProperties.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSBasicDim.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSSemanticAnnotation.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSTTRSElements.h"
#include "QORTPSSemanticDimensionBuilder.h"
#include "QORTPSTypeInterfaces.h"
#include "QORZEKComputeServerServices.h"

QOR_DEFINE_CLASS(QORETPSSemanticAnnotationDim, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSDimension", "QORTPSBasicDim", "QORTPSNonSemanticDimension")
QOR_DEFINE_TIE(QORITPSSemanticAnnotation, QORETPSSemanticAnnotationDim, QORTieNew)

namespace {

const QORUnicodeString kNoTolerance("(no tolerance)");

// The objects answering iid that the dimension's attribute access lists.
std::unique_ptr<QORListValQORBaseUnknown_var> ListPointing(QORBaseUnknown* iDimension, const QORIID& iid) {
  // The caller owns the returned list, and the unique_ptr deletes it. Null can mean that there is
  // no attribute access or no list, so callers test it first.
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iDimension);
  if (!access) return nullptr;
  return std::unique_ptr<QORListValQORBaseUnknown_var>(access->ListPointingObjects(iid, 0, 0));
}

// Either handle may be null, and component is set only when value is. Callers therefore need to
// test component alone.
struct MainComponent {
  QORIDrwDimValue_var value;
  QORIDrwDimValueComponent_var component;
};

MainComponent FindMainComponent(QORBaseUnknown* iDimension) {
  MainComponent found;
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iDimension);
  if (!dimension) return found;
  found.value = dimension->GetValue();
  if (found.value) found.component = found.value->GetMainComponent();
  return found;
}

// A size's display: emptied of tolerance, symbol and texts, unless a
// projected tolerance zone is listed for it.
HRESULT ResetVisualization(QORBaseUnknown* iDimension) {
  auto zones = ListPointing(iDimension, IID_QORITPSProjectedToleranceZone);
  if (zones && zones->Size() > 0) return S_OK;
  MainComponent main = FindMainComponent(iDimension);
  // A missing main component is no error for a size, whereas UpdateBasicDimension answers E_FAIL
  // for it.
  if (!main.component) return S_OK;
  if (QORIDrwDimTolerance_var tolerance = main.component->GetTolerance()) tolerance->SetFormatName(kNoTolerance);
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(iDimension)) {
    int style = 4;
    properties->SetDimensionTextMode(&style);
    properties->InsertSymbol(QORUnicodeString("NoSymbol"));
    int refresh = 0;
    properties->Operation110(&refresh);
  }
  if (QORIDrwDimTexts_var texts = main.component->GetTexts()) {
    const QORUnicodeString empty;
    texts->SetTexts(empty, empty, empty, empty);
    texts->SetValueTexts(empty, empty);
  }
  return S_OK;
}

// Whether an extended cylinder lists the dimension among its associated basic
// dimensions.
bool AssociatedWithExtendedCylinder(QORBaseUnknown* iDimension) {
  auto cylinders = ListPointing(iDimension, IID_QORIZEKExtendedCylinder);
  if (!cylinders) return false;
  for (const QORBaseUnknown_var& cylinder : *cylinders) {
    QORITPSAssociatedBasicDim_var associated = QORQuery<QORITPSAssociatedBasicDim>(cylinder.get());
    // A cylinder that cannot give its basic dimensions is passed over, so it does not end the
    // search for the others.
    if (!associated) continue;
    QORIUnknownList_var list;
    if (FAILED(associated->GetAssociatedBasicDims(list.Out())) || !list) continue;
    unsigned count = 0;
    list->Count(&count);
    for (unsigned index = 0; index < count; ++index) {
      QORBaseUnknown_var basic;
      // Both sides are taken to their implementation before the comparison, because two handles on
      // one object may be different interface pointers.
      if (SUCCEEDED(list->Item(index, basic.Out())) && basic && iDimension->GetImpl()->IsEqual(basic->GetImpl()))
        return true;
    }
  }
  return false;
}

// 1, or 0 for a basic dimension of an extended cylinder under ASME or ANSI.
int FrameValue(QORBaseUnknown* iDimension) {
  // The standard is tested first, so the search through the cylinders runs only under ASME or
  // ANSI.
  if (QORZEKComputeServerServices::IsAsmeOrAnsiStandard(iDimension) && AssociatedWithExtendedCylinder(iDimension))
    return 0;
  return 1;
}

HRESULT UpdateBasicDimension(QORBaseUnknown* iDimension) {
  // Here the mode alone is brought to 1, and only when it differs. The result is that of the read;
  // the outcome of the write is not reported.
  if (QORIAnnDimension_var annDimension = QORQuery<QORIAnnDimension>(iDimension)) {
    int mode = 0;
    const HRESULT read = annDimension->Operation32(&mode);
    if (SUCCEEDED(read) && mode != 1) annDimension->Operation33(1);
    return read;
  }
  MainComponent main = FindMainComponent(iDimension);
  if (!main.component) return E_FAIL;
  QORIDrwDimTolerance_var tolerance = main.component->GetTolerance();
  if (!tolerance) return E_FAIL;
  tolerance->SetFormatName(kNoTolerance);
  // Only Operation50 can turn this into a success. The text block step further down leaves the
  // result alone.
  HRESULT result = E_FAIL;
  if (QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(iDimension)) {
    int frame = FrameValue(iDimension);
    result = properties->Operation50(&frame);
  }
  if (QORIDrwDimTexts_var texts = main.component->GetTexts()) {
    if (QORIDrwDimTextBlock_var block = texts->GetBlock())
      if (QORIDrwDimTextBlock_var next = block->Operation23()) next->Operation22(1);
  }
  return result;
}

// Follows the dimension's first TTRS to its geometry, reads that as a curve and puts the curve's
// value into the substitute of the drafting value. A missing link gives E_FAIL, while a drafting
// type other than 3 is left alone with S_OK.
HRESULT UpdateNonSemanticDimension(QORBaseUnknown* iDimension) {
  QORIDrwDimDimension_var dimension = QORQuery<QORIDrwDimDimension>(iDimension);
  if (!dimension) return E_FAIL;
  if (dimension->GetDimensionType() != 3) return S_OK;

  QORITPS_var tps = QORQuery<QORITPS>(iDimension);
  QORITTRSList_var list;
  if (!tps || FAILED(tps->GetTTRS(list.Out())) || !list) return E_FAIL;
  int count = 0;
  list->Count(&count);
  QORITTRS_var ttrs;
  if (count <= 0 || FAILED(list->Item(0, ttrs.Out())) || !ttrs) return E_FAIL;
  QORITPSTTRSElements_var elements;
  QORTPSInstantiateComponent(1, IID_QORITPSTTRSElements, elements.OutPointer());
  if (!elements) return E_FAIL;
  QORBaseUnknown_var geometry;
  elements->GetTTRSGeometry(ttrs.get(), geometry.Out());
  QORITPSCurve_var curve = QORQuery<QORITPSCurve>(geometry.get());
  if (!curve) return E_FAIL;
  // With the flag at 0 the value is not used, and the substitute mode is switched to 0.
  unsigned char flag = 0;
  double value = 0.0;
  curve->GetCurveValue(&flag, &value);

  QORIDrwDimValue_var drwValue = dimension->GetValue();
  QORIDrwDimSubstituteValue_var substitute = drwValue ? drwValue->GetSubstitute() : QORIDrwDimSubstituteValue_var();
  if (!substitute) return E_FAIL;
  int kind = 0;
  substitute->GetSubstituteKind(&kind);
  // Tested before the mode is touched, so a substitute of kind 2 keeps both its mode and its text.
  if (kind == 2) return S_OK;
  if (flag) {
    substitute->SetSubstituteMode(1);
    char text[64];
    // "%g" gives at most six significant digits and drops trailing zeros: 12.50 becomes "12.5" and
    // 1234567 becomes "1.23457e+06". The result fits easily into 64 characters.
    std::snprintf(text, sizeof(text), "%g", value);
    substitute->SetSubstituteText(QORUnicodeString(text));
  } else {
    substitute->SetSubstituteMode(0);
  }
  return S_OK;
}

}  // namespace

HRESULT QORETPSSemanticAnnotationDim::UpdateDraftingRepresentation() {
  QORBaseUnknown* dimension = GetImpl();
  HRESULT result = S_OK;
  // Tested before the semantic type, so a dimension that answers this interface is only reset,
  // even if its type is basic.
  if (QORQuery<QORITPSDimVisu>(dimension)) {
    result = ResetVisualization(dimension);
  } else {
    QORIID type{};
    QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(dimension);
    // Without a readable type the dimension takes the same road as a type not named below, and its
    // texts are built from its semantic parameters.
    const bool typed = validity && SUCCEEDED(validity->GetSemanticType(&type));
    if (typed && type == IID_QORITPSBasicDim)
      result = UpdateBasicDimension(dimension);
    else if (typed && type == IID_QORITPSNonSemanticDimension)
      result = UpdateNonSemanticDimension(dimension);
    else
      result = BuildSemanticDimensionTexts(dimension);
    if (FAILED(result)) return result;
  }
  if (QORIDrwProperties_var properties = QORQuery<QORIDrwProperties>(dimension)) {
    int refresh = 0;
    properties->Refresh(refresh);
  }
  return result;
}
