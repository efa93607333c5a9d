#include "QORTPSTreeAnnotation.h"

#include <new>

#include "QORITPSAssociatedDimVisu.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSDatumTarget.h"
#include "QORITPSList.h"
#include "QORITPSNavigateExposedModel.h"
#include "QORITPSTextVisu.h"
#include "QORIZEKComplementaryFeature.h"
#include "QORIZEKDimVisu.h"

namespace {
HRESULT GiveObject(const QORBaseUnknown_var& iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = QORBaseUnknown_var(iObject).Detach();
  return S_OK;
}
}  // namespace

class QORTPSTreeAnnotation::DatumTargetFacet : public QORFacet<QORITPSDatumTarget, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDatum(QORBaseUnknown** oDatum) override {
    owner().treeCalls_.Record("QORITPSDatumTarget", "GetDatum");
    if (!oDatum) return E_POINTER;
    *oDatum = nullptr;
    if (FAILED(owner().datumResult_)) return owner().datumResult_;
    return GiveObject(owner().datum_, oDatum);
  }
};

class QORTPSTreeAnnotation::ComplementaryFeatureFacet
    : public QORFacet<QORIZEKComplementaryFeature, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT IsComplementary(int* oComplementary) override {
    owner().treeCalls_.Record("QORIZEKComplementaryFeature", "IsComplementary");
    if (!oComplementary) return E_POINTER;
    *oComplementary = owner().complementary_ ? 1 : 0;
    return S_OK;
  }
  HRESULT GetFeature(QORBaseUnknown** oFeature) override {
    owner().treeCalls_.Record("QORIZEKComplementaryFeature", "GetFeature");
    return GiveObject(owner().feature_, oFeature);
  }
};

class QORTPSTreeAnnotation::NavigateExposedModelFacet
    : public QORFacet<QORITPSNavigateExposedModel, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetSupplementalGeometry(QORIDifSupplementalGeometry** oGeometry) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetSupplementalGeometry");
    if (!oGeometry) return E_POINTER;
    *oGeometry = QORQuery<QORIDifSupplementalGeometry>(owner().supplemental_).Detach();
    return S_OK;
  }
  HRESULT GetView(QORBaseUnknown** oView) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetView");
    return GiveObject(owner().exposedView_, oView);
  }
  HRESULT GetAnnotationSet(QORBaseUnknown** oSet) override {
    owner().treeCalls_.Record("QORITPSNavigateExposedModel", "GetAnnotationSet");
    return GiveObject(owner().annotationSet_, oSet);
  }
};

class QORTPSTreeAnnotation::AssociatedDimVisuFacet : public QORFacet<QORITPSAssociatedDimVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16(QORBaseUnknown** oObject) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "Operation16");
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return S_OK;
  }
  HRESULT GetDimensionComponents(QORITPSList** oList) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "GetDimensionComponents");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& component : owner().dimensionComponents_) list->AddTPS(index++, component.get());
    *oList = list;
    return S_OK;
  }
  HRESULT GetAssociatedDimensions(QORITPSList** oList) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "GetAssociatedDimensions");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (FAILED(owner().associatedResult_)) return owner().associatedResult_;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& dimension : owner().associatedDimensions_) list->AddTPS(index++, dimension.get());
    *oList = list;
    return S_OK;
  }
  HRESULT SetAssociatedDimension(QORITPS* iDimension) override {
    owner().treeCalls_.Record("QORITPSAssociatedDimVisu", "SetAssociatedDimension", QORIdentityOf(iDimension));
    owner().associatedDimensions_.Append(QORBaseUnknown_var(iDimension));
    return S_OK;
  }
};

class QORTPSTreeAnnotation::ZEKDimVisuFacet : public QORFacet<QORIZEKDimVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDimension(QORBaseUnknown** oDimension) override {
    owner().treeCalls_.Record("QORIZEKDimVisu", "GetDimension");
    return GiveObject(owner().dimension_, oDimension);
  }
};

class QORTPSTreeAnnotation::TextVisuFacet : public QORFacet<QORITPSTextVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetText(QORBaseUnknown** oText) override {
    owner().treeCalls_.Record("QORITPSTextVisu", "GetText");
    return GiveObject(owner().text_, oText);
  }
};

class QORTPSTreeAnnotation::AssociatedTextVisuFacet : public QORFacet<QORITPSAssociatedTextVisu, QORTPSTreeAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT AttachAssociatedText(const QORUnicodeString&, QORBaseUnknown* iText) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "AttachAssociatedText", iText);
    owner().associatedText_ = iText;
    return S_OK;
  }
  HRESULT GetAssociatedText(QORBaseUnknown** oText, QORUnicodeString* oString) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "GetAssociatedText");
    if (oString) *oString = QORUnicodeString();
    return GiveObject(owner().associatedText_, oText);
  }
  HRESULT GetAssociatedObject(QORBaseUnknown** oObject) override {
    owner().treeCalls_.Record("QORITPSAssociatedTextVisu", "GetAssociatedObject");
    return GiveObject(owner().associatedObject_, oObject);
  }
};

QORTPSTreeAnnotation::QORTPSTreeAnnotation(const char* iLateType, unsigned iRoles, unsigned iTreeRoles)
    : QORTPSAnnotation(iLateType, iRoles), treeRoles_(iTreeRoles) {}

QORTPSTreeAnnotation::~QORTPSTreeAnnotation() = default;

void QORTPSTreeAnnotation::SetDatum(QORBaseUnknown* iDatum) {
  GiveTree(QORTPSTreeRole::DatumTarget);
  datum_ = iDatum;
}

void QORTPSTreeAnnotation::SetComplementaryFeature(bool iComplementary, QORBaseUnknown* iFeature) {
  GiveTree(QORTPSTreeRole::ComplementaryFeature);
  complementary_ = iComplementary;
  feature_ = iFeature;
}

void QORTPSTreeAnnotation::SetExposedModel(QORBaseUnknown* iSupplementalGeometry, QORBaseUnknown* iView) {
  GiveTree(QORTPSTreeRole::NavigateExposedModel);
  supplemental_ = iSupplementalGeometry;
  exposedView_ = iView;
}

void QORTPSTreeAnnotation::SetAnnotationSet(QORBaseUnknown* iSet) {
  GiveTree(QORTPSTreeRole::NavigateExposedModel);
  annotationSet_ = iSet;
}

void QORTPSTreeAnnotation::AddAssociatedDimension(QORBaseUnknown* iDimension) {
  GiveTree(QORTPSTreeRole::AssociatedDimVisu);
  associatedDimensions_.Append(QORBaseUnknown_var(iDimension));
}

void QORTPSTreeAnnotation::AddDimensionComponent(QORBaseUnknown* iComponent) {
  GiveTree(QORTPSTreeRole::AssociatedDimVisu);
  dimensionComponents_.Append(QORBaseUnknown_var(iComponent));
}

void QORTPSTreeAnnotation::SetDimension(QORBaseUnknown* iDimension) {
  GiveTree(QORTPSTreeRole::ZEKDimVisu);
  dimension_ = iDimension;
}

void QORTPSTreeAnnotation::SetTextObject(QORBaseUnknown* iText) {
  GiveTree(QORTPSTreeRole::TextVisu);
  text_ = iText;
}

void QORTPSTreeAnnotation::SetAssociatedText(QORBaseUnknown* iText, QORBaseUnknown* iObject) {
  GiveTree(QORTPSTreeRole::AssociatedTextVisu);
  associatedText_ = iText;
  associatedObject_ = iObject;
}

QORTPSTreeAnnotation* QORTPSTreeAnnotation::FromTree(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSTreeAnnotation*>(identity.get());
}

HRESULT QORTPSTreeAnnotation::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace QORTPSTreeRole;
  if (iid == IID_QORITPSDatumTarget && HasTree(DatumTarget)) return ProvideFacet<DatumTargetFacet>(oObject);
  if (iid == IID_QORIZEKComplementaryFeature && HasTree(ComplementaryFeature))
    return ProvideFacet<ComplementaryFeatureFacet>(oObject);
  if (iid == IID_QORITPSNavigateExposedModel && HasTree(NavigateExposedModel))
    return ProvideFacet<NavigateExposedModelFacet>(oObject);
  if (iid == IID_QORITPSAssociatedDimVisu && HasTree(AssociatedDimVisu))
    return ProvideFacet<AssociatedDimVisuFacet>(oObject);
  if (iid == IID_QORIZEKDimVisu && HasTree(ZEKDimVisu)) return ProvideFacet<ZEKDimVisuFacet>(oObject);
  if (iid == IID_QORITPSTextVisu && HasTree(TextVisu)) return ProvideFacet<TextVisuFacet>(oObject);
  if (iid == IID_QORITPSAssociatedTextVisu && HasTree(AssociatedTextVisu))
    return ProvideFacet<AssociatedTextVisuFacet>(oObject);
  return QORTPSAnnotation::QueryOwnInterface(iid, oObject);
}
