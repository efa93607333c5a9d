#include "QORETPSExtractedViewUpToDate.h"

#include <memory>

#include "QORIEarlySpec.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPSExtractedViewUpToDate.h"
#include "QORITPSExtractionView.h"
#include "QORITPSView.h"

QOR_DEFINE_CLASS(QORETPSExtractedViewUpToDate, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSView", "QORTPSExtractionView")
QOR_DEFINE_TIE(QORITPSExtractedViewUpToDate, QORETPSExtractedViewUpToDate, QORTieNew)

namespace {

const char* const kStampName = "ViewTS";
const char* const kStampBlock = "QORTPSViewTSData";

// Raises the view's stamp by one: the attribute's value when it holds one,
// else the view's stamp for views, in an attribute created for it.
HRESULT RaiseViewStamp(QORBaseUnknown* iView) {
  QORISpecObject_var spec = QORQuery<QORISpecObject>(iView);
  if (!spec) return E_FAIL;
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(spec.get());
  if (!access) return E_FAIL;
  int key = 0;
  if (SUCCEEDED(access->GetAttrKey(kStampName, &key)) && key > 0 && access->TestAttributeValue(key) == S_OK) {
    int value = 0;
    const HRESULT read = access->GetIntegerByKey(key, &value);
    if (FAILED(read)) return read;
    const HRESULT written = access->SetInteger(key, value + 1, 0);
    return FAILED(written) ? written : S_OK;
  }
  QORIEarlySpec_var early = QORQuery<QORIEarlySpec>(iView);
  if (!early) return E_FAIL;
  int stamp = 0;
  if (FAILED(spec->GetStampForView(&stamp))) return E_FAIL;
  // An attribute that exists without a value is written as it is.
  early->CreateAttribute(kStampBlock, kStampName, 1, 0, 1);
  if (FAILED(early->Select(kStampName))) return E_FAIL;
  const HRESULT written = early->WriteInteger(stamp + 1, 1);
  return FAILED(written) ? written : S_OK;
}

// Hands the mark on to the first extraction view the view lists, when its
// yes/no state says so: true with that view's answer, false when not handed on.
bool HandOnToExtractionView(QORBaseUnknown* iView, unsigned char iFlag, HRESULT& oResult) {
  QORITPSView_var view = QORQuery<QORITPSView>(iView);
  unsigned char handsOn = 0;
  if (!view || FAILED(view->Operation22(&handsOn)) || !handsOn) return false;
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iView);
  if (!access) return false;
  std::unique_ptr<QORListValQORBaseUnknown_var> shown(access->ListPointingObjects(IID_QORITPSExtractionView, 0, 0));
  if (!shown || shown->Size() == 0) return false;
  QORITPSExtractedViewUpToDate_var next = QORQuery<QORITPSExtractedViewUpToDate>((*shown)[1].get());
  if (!next) return false;
  oResult = next->SetUpToDate(iFlag);
  return true;
}

}  // namespace

HRESULT QORETPSExtractedViewUpToDate::SetUpToDate(unsigned char iFlag) {
  const HRESULT raised = RaiseViewStamp(GetImpl());
  if (FAILED(raised)) {
    if (QORISpecObject_var spec = QORQuery<QORISpecObject>(this)) {
      int upToDate = 0;
      if (SUCCEEDED(spec->IsUpToDate(&upToDate))) spec->SetUpToDate(upToDate);
    }
  }
  HRESULT handed = S_OK;
  const bool handedOn = HandOnToExtractionView(GetImpl(), iFlag, handed);
  if (FAILED(raised)) return raised;
  return handedOn ? handed : S_OK;
}

HRESULT QORETPSExtractedViewUpToDate::Operation17() { return E_FAIL; }
