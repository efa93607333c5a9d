// Stand-in of the annotation set of the exposed annotation model (late type
// "QORTPSDifAnnotationSet"): answers QORIDifAnnotationSet with the saved views
// a test adds (in order) and QORITPSAnnotSet3DDefaultSVFactory with its
// default saved view (none: E_FAIL). A failing read of the saved views is
// configurable (SetSavedViewsResult). Saved views are kept by weak reference;
// calls are recorded (Calls).
#pragma once

#include <vector>

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORWeakRef.h"

class QORTPSDifAnnotationSetObject : public QORObject {
 public:
  QORTPSDifAnnotationSetObject() : QORObject("QORTPSDifAnnotationSet") {}

  void AddSavedView(QORBaseUnknown* iSavedView) { savedViews_.emplace_back(iSavedView); }
  void SetDefaultSavedView(QORBaseUnknown* iSavedView) { default_ = QORWeakRef<QORBaseUnknown>(iSavedView); }
  void SetSavedViewsResult(HRESULT iResult) { savedViewsResult_ = iResult; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class AnnotationSetFacet;
  class DefaultSavedViewFacet;
  QORStandInCalls calls_;
  std::vector<QORWeakRef<QORBaseUnknown>> savedViews_;
  QORWeakRef<QORBaseUnknown> default_;
  HRESULT savedViewsResult_ = S_OK;
};
