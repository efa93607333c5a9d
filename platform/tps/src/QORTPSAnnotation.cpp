#include "QORTPSAnnotation.h"

#include <new>

#include "QORIDftAnnotation.h"
#include "QORITPS.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDrawable.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"
#include "QORITPSRoughness.h"
#include "QORITTRS.h"
#include "QORIZEKDrawable.h"

class QORTPSAnnotation::DrawableFacet : public QORFacet<QORITPSDrawable, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetOffset(double* oOffset) override {
    owner().calls_.Record("QORITPSDrawable", "GetOffset");
    if (!oOffset) return E_POINTER;
    *oOffset = owner().offset_;
    return S_OK;
  }
  HRESULT GetDrawingComponent(QORBaseUnknown** oComponent) override {
    owner().calls_.Record("QORITPSDrawable", "GetDrawingComponent");
    if (!oComponent) return E_POINTER;
    *oComponent = nullptr;
    if (FAILED(owner().componentResult_)) return owner().componentResult_;
    if (QORBaseUnknown* component = owner().component_.get()) {
      component->AddRef();
      *oComponent = component;
    }
    return owner().componentResult_;
  }
  HRESULT GetPlane(QORMathPlane** oPlane) override {
    owner().calls_.Record("QORITPSDrawable", "GetPlane");
    if (!oPlane) return E_POINTER;
    *oPlane = new (std::nothrow) QORMathPlane(owner().plane_);
    return *oPlane ? S_OK : E_OUTOFMEMORY;
  }
};

class QORTPSAnnotation::DrawableAdvancedFacet : public QORFacet<QORITPSDrawableAdvanced, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16() override {
    owner().calls_.Record("QORITPSDrawableAdvanced", "Operation16");
    return S_OK;
  }
  HRESULT GetDrawingComponents(QORITPSList** oComponents) override {
    owner().calls_.Record("QORITPSDrawableAdvanced", "GetDrawingComponents");
    if (!oComponents) return E_POINTER;
    *oComponents = nullptr;
    if (FAILED(owner().componentsResult_)) return owner().componentsResult_;
    QORITPSList* list = nullptr;
    HRESULT result = QORCreateQORITPSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& component : owner().components_) list->AddTPS(index++, component.get());
    *oComponents = list;
    return owner().componentsResult_;
  }
};

class QORTPSAnnotation::AssociativeVisuFacet : public QORFacet<QORITPSAssociativeVisu, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT BeginModification(int iMode) override {
    owner().calls_.Record("QORITPSAssociativeVisu", "BeginModification", iMode);
    ++owner().modificationDepth_;
    return S_OK;
  }
  HRESULT EndModification() override {
    owner().calls_.Record("QORITPSAssociativeVisu", "EndModification");
    if (owner().modificationDepth_ == 0) return E_FAIL;
    --owner().modificationDepth_;
    return S_OK;
  }
};

class QORTPSAnnotation::ZEKDrawableFacet : public QORFacet<QORIZEKDrawable, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetDraftingAnnotation(QORIDftAnnotation** oAnnotation) override {
    owner().calls_.Record("QORIZEKDrawable", "GetDraftingAnnotation");
    if (!oAnnotation) return E_POINTER;
    *oAnnotation = nullptr;
    if (FAILED(owner().draftingResult_)) return owner().draftingResult_;
    *oAnnotation = QORQuery<QORIDftAnnotation>(owner().drafting_.get()).Detach();
    return owner().draftingResult_;
  }
};

class QORTPSAnnotation::TPSFacet : public QORFacet<QORITPS, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetTTRS(QORITTRSList** oList) override {
    owner().calls_.Record("QORITPS", "GetTTRS");
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (owner().givesNoTTRSList_) return S_OK;
    QORITTRSList* list = nullptr;
    HRESULT result = QORCreateQORITTRSList(&list);
    if (FAILED(result)) return result;
    int index = 0;
    for (const QORBaseUnknown_var& ttrs : owner().ttrs_) list->AddTTRS(index++, ttrs.get());
    *oList = list;
    return S_OK;
  }
  HRESULT SetTTRS(QORITTRSList* iList) override {
    owner().calls_.Record("QORITPS", "SetTTRS", iList);
    if (!iList) return E_INVALIDARG;
    int count = 0;
    if (FAILED(iList->Count(&count))) return E_FAIL;
    QORListValQORBaseUnknown_var ttrs;
    for (int index = 0; index < count; ++index) {
      QORITTRS_var item;
      if (FAILED(iList->Item(index, reinterpret_cast<QORITTRS**>(item.OutPointer()))) || !item) return E_FAIL;
      ttrs.Append(QORBaseUnknown_var(item));
    }
    owner().ttrs_ = ttrs;
    return S_OK;
  }
};

class QORTPSAnnotation::RoughnessFacet : public QORFacet<QORITPSRoughness, QORTPSAnnotation> {
 public:
  using QORFacet::QORFacet;
};

QORTPSAnnotation::QORTPSAnnotation(const char* iLateType, unsigned iRoles) : QORObject(iLateType), roles_(iRoles) {}

QORTPSAnnotation::~QORTPSAnnotation() = default;

void QORTPSAnnotation::SetDrawingComponent(QORBaseUnknown* iComponent) {
  Give(QORTPSRole::Drawable);
  component_ = iComponent;
}

void QORTPSAnnotation::AddDrawingComponent(QORBaseUnknown* iComponent) {
  Give(QORTPSRole::DrawableAdvanced);
  components_.Append(QORBaseUnknown_var(iComponent));
}

void QORTPSAnnotation::SetDraftingAnnotation(QORBaseUnknown* iAnnotation) {
  Give(QORTPSRole::ZEKDrawable);
  drafting_ = iAnnotation;
}

void QORTPSAnnotation::AddTTRS(QORBaseUnknown* iTTRS) {
  Give(QORTPSRole::TPS);
  ttrs_.Append(QORQuery<QORBaseUnknown>(iTTRS));
}

QORTPSAnnotation* QORTPSAnnotation::From(QORBaseUnknown* iObject) {
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(iObject);
  return dynamic_cast<QORTPSAnnotation*>(identity.get());
}

HRESULT QORTPSAnnotation::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSDrawable && Has(QORTPSRole::Drawable)) return ProvideFacet<DrawableFacet>(oObject);
  if (iid == IID_QORITPSDrawableAdvanced && Has(QORTPSRole::DrawableAdvanced))
    return ProvideFacet<DrawableAdvancedFacet>(oObject);
  if (iid == IID_QORITPSAssociativeVisu && Has(QORTPSRole::AssociativeVisu))
    return ProvideFacet<AssociativeVisuFacet>(oObject);
  if (iid == IID_QORIZEKDrawable && Has(QORTPSRole::ZEKDrawable)) return ProvideFacet<ZEKDrawableFacet>(oObject);
  if (iid == IID_QORITPS && Has(QORTPSRole::TPS)) return ProvideFacet<TPSFacet>(oObject);
  if (iid == IID_QORITPSRoughness && Has(QORTPSRole::Roughness)) return ProvideFacet<RoughnessFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
