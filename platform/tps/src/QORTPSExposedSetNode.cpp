#include "QORTPSExposedSetNode.h"

#include <new>
#include <string>

#include "QORITPSNavigateExposedModel.h"
#include "QORITTRS.h"
#include "QORITPSViewFactory.h"
#include "QORIZEKSetSavedViewsReader.h"

class QORTPSExposedSetNode::NavigateFacet : public QORFacet<QORITPSNavigateExposedModel, QORTPSExposedSetNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSupplementalGeometry(QORIDifSupplementalGeometry** oGeometry) override {
    owner().setCalls_.Record("QORITPSNavigateExposedModel", "GetSupplementalGeometry");
    if (!oGeometry) return E_POINTER;
    *oGeometry = nullptr;
    return S_OK;
  }
  HRESULT GetView(QORBaseUnknown** oView) override {
    owner().setCalls_.Record("QORITPSNavigateExposedModel", "GetView");
    return QORHandOut(owner().mbdView_, oView);
  }
  HRESULT GetAnnotationSet(QORBaseUnknown** oSet) override {
    owner().setCalls_.Record("QORITPSNavigateExposedModel", "GetAnnotationSet");
    return QORHandOut(owner().annotationSet_, oSet);
  }
};

class QORTPSExposedSetNode::ReaderFacet : public QORFacet<QORIZEKSetSavedViewsReader, QORTPSExposedSetNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSavedViews(const int* iFilter, QORListValQORBaseUnknown_var& oSavedViews,
                        QORRawCollint& oKinds) override {
    if (iFilter)
      owner().setCalls_.Record("QORIZEKSetSavedViewsReader", "GetSavedViews", *iFilter);
    else
      owner().setCalls_.Record("QORIZEKSetSavedViewsReader", "GetSavedViews", std::string("null"));
    if (FAILED(owner().readerResult_)) return owner().readerResult_;
    for (std::size_t i = 0; i < owner().readerViews_.size(); ++i)
      if (QORBaseUnknown_var live = owner().readerViews_[i].Lock()) {
        oSavedViews.Append(live);
        oKinds.Append(owner().readerKinds_[i]);
      }
    return S_OK;
  }
};

class QORTPSExposedSetNode::FactoryFacet : public QORFacet<QORITPSViewFactory, QORTPSExposedSetNode> {
 public:
  using QORFacet::QORFacet;
  HRESULT CreateView(const QORMathPlane& iPlane, int iViewCode, QORITTRSList* iTTRS, int iOption1, int iOption2,
                     int iOption3, int iOption4, QORITPSView** oView) override {
    owner().setCalls_.Record("QORITPSViewFactory", "CreateView", iViewCode, iTTRS, iOption1, iOption2, iOption3,
                             iOption4);
    if (!oView) return E_POINTER;
    *oView = nullptr;
    if (FAILED(owner().createResult_)) return owner().createResult_;
    auto* view = new (std::nothrow) QORTPSViewObject(iPlane, iViewCode);
    if (!view) return E_OUTOFMEMORY;
    QORTPSViewObject::Creation& made = view->MadeWith();
    made.options[0] = iOption1;
    made.options[1] = iOption2;
    made.options[2] = iOption3;
    made.options[3] = iOption4;
    int count = 0;
    if (iTTRS) iTTRS->Count(&count);
    for (int index = 0; index < count; ++index) {
      QORITTRS* ttrs = nullptr;
      if (FAILED(iTTRS->Item(index, &ttrs)) || !ttrs) continue;
      made.ttrs.push_back(QORQuery<QORBaseUnknown>(ttrs).get());
      view->AddAssociatedTTRS(ttrs);
      ttrs->Release();
    }
    if (owner().hasNextAlias_) {
      view->SupportPlane()->SetAlias(owner().nextAlias_);
      owner().hasNextAlias_ = false;
    }
    view->SetSet(&owner());
    owner().AddView(view);
    owner().created_.push_back(view);
    *oView = QORQuery<QORITPSView>(view).Detach();
    return *oView ? S_OK : E_FAIL;
  }
};

QORTPSExposedSetNode::QORTPSExposedSetNode(std::uint64_t iRoles)
    : QORTPSModelNode("QORTPSSet", iRoles | QORTPSNodeRole::ZEKSet) {}

QORTPSExposedSetNode::~QORTPSExposedSetNode() {
  for (QORTPSViewObject* view : created_) view->Release();
}

void QORTPSExposedSetNode::SetExposedModel(QORBaseUnknown* iMBDView, QORBaseUnknown* iAnnotationSet) {
  exposed_ = true;
  mbdView_ = QORWeakRef<QORBaseUnknown>(iMBDView);
  annotationSet_ = QORWeakRef<QORBaseUnknown>(iAnnotationSet);
}

void QORTPSExposedSetNode::AddReaderSavedView(QORBaseUnknown* iSavedView, int iKind) {
  reader_ = true;
  readerViews_.emplace_back(iSavedView);
  readerKinds_.push_back(iKind);
}

HRESULT QORTPSExposedSetNode::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSNavigateExposedModel && exposed_) return ProvideFacet<NavigateFacet>(oObject);
  if (iid == IID_QORIZEKSetSavedViewsReader && reader_) return ProvideFacet<ReaderFacet>(oObject);
  if (iid == IID_QORITPSViewFactory && factory_) return ProvideFacet<FactoryFacet>(oObject);
  return QORTPSModelNode::QueryOwnInterface(iid, oObject);
}
