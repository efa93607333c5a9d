#include "QORTPSDifAnnotationSetObject.h"

#include "QORIDifAnnotationSet.h"
#include "QORITPSAnnotSet3DDefaultSVFactory.h"

class QORTPSDifAnnotationSetObject::AnnotationSetFacet
    : public QORFacet<QORIDifAnnotationSet, QORTPSDifAnnotationSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSavedViews(QORListValQORBaseUnknown_var& oSavedViews) override {
    owner().calls_.Record("QORIDifAnnotationSet", "GetSavedViews");
    if (FAILED(owner().savedViewsResult_)) return owner().savedViewsResult_;
    for (const auto& savedView : owner().savedViews_)
      if (QORBaseUnknown_var live = savedView.Lock()) oSavedViews.Append(live);
    return S_OK;
  }
};

class QORTPSDifAnnotationSetObject::DefaultSavedViewFacet
    : public QORFacet<QORITPSAnnotSet3DDefaultSVFactory, QORTPSDifAnnotationSetObject> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDefaultSavedView(QORBaseUnknown** oSavedView) override {
    owner().calls_.Record("QORITPSAnnotSet3DDefaultSVFactory", "GetDefaultSavedView");
    if (!oSavedView) return E_POINTER;
    *oSavedView = owner().default_.Lock().Detach();
    return *oSavedView ? S_OK : E_FAIL;
  }
};

HRESULT QORTPSDifAnnotationSetObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIDifAnnotationSet) return ProvideFacet<AnnotationSetFacet>(oObject);
  if (iid == IID_QORITPSAnnotSet3DDefaultSVFactory) return ProvideFacet<DefaultSavedViewFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
