/*
 * Presents a box-shaped part to the path-building, display, document and occurrence interfaces.
 * MakeBox stores the dimensions, and Rep() turns them into a graphic on first demand and caches it
 * in rep_ until the box changes or the rep is replaced. SetRep swaps the cached pointer and keeps
 * its reference count balanced. The facets hold no state of their own but read and change the
 * owner's fields.
 */
#include "QORTPSShownPart.h"

#include <new>

#include "QOR3DBagRep.h"
#include "QORGeomShape.h"
#include "QORI3DGeoVisu.h"
#include "QORIBuildPath.h"
#include "QORILinkableObject.h"
#include "QORIPLMNavRepOccurrence.h"
#include "QORMmrTTRSObject.h"
#include "QORModifyVisProperties.h"
#include "QORTPSModelToolBox.h"

class QORTPSShownPart::BuildPathFacet : public QORFacet<QORIBuildPath, QORTPSShownPart> {
 public:
  using QORFacet::QORFacet;
  HRESULT Operation16(int iMode, QORPathElement** oPath) override {
    owner().calls_.Record("QORIBuildPath", "Operation16", iMode);
    if (!oPath) return E_POINTER;
    *oPath = nullptr;
    // Modes other than 0 are refused before the countdown, so they use up no path; the output is
    // already null by then.
    if (iMode != 0) return E_INVALIDARG;
    // A negative pathsLeft_ means no limit. Starting from 2, two calls get a path and the third
    // gets E_FAIL; starting from -1, the count is never lowered. An attempt that then runs out of
    // memory still counts.
    if (!owner().buildsPath_ || owner().pathsLeft_ == 0) return E_FAIL;
    if (owner().pathsLeft_ > 0) --owner().pathsLeft_;
    QORPathElement* path = new (std::nothrow) QORPathElement();
    if (!path) return E_OUTOFMEMORY;
    // The objects above are held weakly, and one that can no longer be locked is skipped, which
    // shortens the path. The part itself goes last.
    for (const QORWeakRef<QORBaseUnknown>& above : owner().above_)
      if (QORBaseUnknown_var object = above.Lock()) path->AddChild(object.get());
    path->AddChild(&owner());
    *oPath = path;
    return S_OK;
  }
};

class QORTPSShownPart::VisuFacet : public QORFacet<QORI3DGeoVisu, QORTPSShownPart> {
 public:
  using QORFacet::QORFacet;
  // Makes a new rep on each call and does not cache it, unlike GetRep.
  QORRep* BuildRep() override {
    owner().calls_.Record("QORI3DGeoVisu", "BuildRep");
    return owner().showsNothing_ ? nullptr : owner().MakeBoxRep();
  }
  // Hands out the cached rep without building one, so it is null until GetRep, BuildRepPath or
  // SetVisuRep has filled the cache.
  QORRep* GiveRep() override {
    owner().calls_.Record("QORI3DGeoVisu", "GiveRep");
    return owner().showsNothing_ ? nullptr : owner().rep_;
  }
  QORRep* GiveContextualRep() override { return nullptr; }
  // A visual-property notification is recorded with what it is about, the
  // size of its path, its geometry type, property type and red value.
  int ModifyRep(QORNotification* iNotification) override {
    // The cast also gives null for a null notification, which then takes the short record below.
    if (auto* properties = dynamic_cast<QORModifyVisProperties*>(iNotification)) {
      int red = 0, green = 0, blue = 0, alpha = 0;
      properties->GetVisPropertiesValues().GetColor(red, green, blue, alpha);
      owner().calls_.Record("QORI3DGeoVisu", "ModifyRep", QORIdentityOf(properties->GetObject()),
                            properties->GetPathElement().GetSize(), properties->GetGeomType(),
                            properties->GetVisPropertyType(), red);
    } else {
      owner().calls_.Record("QORI3DGeoVisu", "ModifyRep");
    }
    return 0;
  }
  HRESULT UnreferenceRep() override {
    owner().SetRep(nullptr);
    return S_OK;
  }
  HRESULT BuildRepPath(const QORPathElement&, QORRepPath& oRepPath) override {
    owner().calls_.Record("QORI3DGeoVisu", "BuildRepPath");
    QORRep* rep = owner().showsNothing_ ? nullptr : owner().Rep();
    if (!rep) return E_FAIL;
    oRepPath.AddRep(rep);
    return S_OK;
  }
  // Takes the same route as the plain path, so the log shows it as BuildRepPath.
  HRESULT BuildHighlightLook(const QORPathElement& iPath, QORRepPath& ioRepPath) override {
    return BuildRepPath(iPath, ioRepPath);
  }
  HRESULT DecodeGraphic(QORPickPath&, QORPathElement&) override { return S_OK; }
  QORRep* GetRep() override {
    owner().calls_.Record("QORI3DGeoVisu", "GetRep");
    return owner().showsNothing_ ? nullptr : owner().Rep();
  }
  HRESULT IsHighlightValid(int* oValid) override {
    if (!oValid) return E_POINTER;
    *oValid = owner().rep_ ? 1 : 0;
    return S_OK;
  }
  HRESULT SetVisuRep(QORRep* iRep) override {
    owner().SetRep(iRep);
    return S_OK;
  }
  HRESULT SetRepNotUpToDate() override { return S_OK; }
  HRESULT IsRepUpToDate(int* oUpToDate) override {
    if (!oUpToDate) return E_POINTER;
    *oUpToDate = 1;
    return S_OK;
  }
};

class QORTPSShownPart::LinkableFacet : public QORFacet<QORILinkableObject, QORTPSShownPart> {
 public:
  using QORFacet::QORFacet;
  // There is no linked object to give, and this refusal is not logged.
  HRESULT GetLinkedPLMObject(QORBaseUnknown** oObject) override {
    if (!oObject) return E_POINTER;
    *oObject = nullptr;
    return E_FAIL;
  }
  QORBaseUnknown_var GetDocument() override {
    owner().calls_.Record("QORILinkableObject", "GetDocument");
    return owner().document_.Lock();
  }
};

class QORTPSShownPart::OccurrenceFacet : public QORFacet<QORIPLMNavRepOccurrence, QORTPSShownPart> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetReference(QORBaseUnknown** oReference) override {
    if (!oReference) return E_POINTER;
    *oReference = owner().reference_.Lock().Detach();
    return *oReference ? S_OK : E_FAIL;
  }
};

QORTPSShownPart::QORTPSShownPart(const char* iLateType) : QORObject(iLateType) {}

QORTPSShownPart::~QORTPSShownPart() { SetRep(nullptr); }

void QORTPSShownPart::MakeBox(const QORMathPoint& iCorner, double iDx, double iDy, double iDz) {
  corner_ = iCorner;
  sides_[0] = iDx;
  sides_[1] = iDy;
  sides_[2] = iDz;
  // Drops the rep built from the old dimensions; the next Rep() builds one from the new ones.
  SetRep(nullptr);
}

void QORTPSShownPart::SetRep(QORRep* iRep) {
  QORRep* former = rep_;
  rep_ = iRep;
  if (rep_) {
    // The new rep is referenced before the former one is released, so setting the same rep again
    // cannot destroy it. The creator's hold is likewise given up only after this object has its
    // own reference.
    rep_->AddRef();
    if (rep_->IsHeldByCreator()) rep_->ReleaseCreatorHold();
  }
  if (former) former->Release();
}

// Gives null only when the bag cannot be created; if the box cannot be made, the bag comes back
// without it. The box is released here once the bag has been filled from it.
QORRep* QORTPSShownPart::MakeBoxRep() const {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  QORMmrTTRSObject* box =
      QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(corner_, sides_[0], sides_[1], sides_[2]), 0);
  if (box) {
    QORTPSModelToolBox::GetTTRSRep(box, bag);
    box->Release();
  }
  bag->ComputeBoundingElement(1);
  return bag;
}

// If building fails, rep_ stays null and the next call tries again. A rep cached earlier is
// returned even when showsNothing_ is set, so the facet tests that flag itself.
QORRep* QORTPSShownPart::Rep() {
  if (!rep_ && !showsNothing_) SetRep(MakeBoxRep());
  return rep_;
}

HRESULT QORTPSShownPart::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIBuildPath) return ProvideFacet<BuildPathFacet>(oObject);
  if (iid == IID_QORI3DGeoVisu) return ProvideFacet<VisuFacet>(oObject);
  if (iid == IID_QORILinkableObject) return ProvideFacet<LinkableFacet>(oObject);
  if (iid == IID_QORIPLMNavRepOccurrence && occurrence_) return ProvideFacet<OccurrenceFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
