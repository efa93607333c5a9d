/*
 * Extends a TTRS object with a display interface that can be switched off, returning either a kept
 * representation or a bag built on request for a mode.
 */
#include "QORTTRSDisplayedSet.h"

#include "QOR3DBagRep.h"
#include "QORITTRS3DGeoVisu.h"
#include "QOROwnedRep.h"
#include "QORTPSModelToolBox.h"

class QORTTRSDisplayedSet::DisplayFacet : public QORFacet<QORITTRS3DGeoVisu, QORTTRSDisplayedSet> {
 public:
  using QORFacet::QORFacet;
  // No reference is added, so the set still owns the result.
  QORRep* GiveRep() override { return owner().kept_; }
  QORRep* GetRepForMode(int iMode) override {
    // Noted even when nothing is built.
    owner().modes_.push_back(iMode);
    if (!owner().buildsForModes_) return nullptr;
    QOROwnedRep<QOR3DBagRep> bag(QOR3DBagRep::CreateRep());
    if (!bag) return nullptr;
    QORTPSModelToolBox::GetTTRSRep(&owner(), bag.get());
    // Ownership passes to the caller.
    return bag.Release();
  }
};

QORTTRSDisplayedSet::~QORTTRSDisplayedSet() { SetKeptRep(nullptr); }

QORTTRSDisplayedSet* QORTTRSDisplayedSet::CreateOnShape(const QORGeomShape& iShape, int iClass) {
  auto* set = new QORTTRSDisplayedSet(iClass);
  set->AddBRepFaces(iShape);
  return set;
}

void QORTTRSDisplayedSet::SetKeptRep(QORRep* iRep) {
  // Taken before the old one is released, so that setting the same representation again cannot
  // destroy it.
  if (iRep) iRep->AddRef();
  if (kept_) kept_->Release();
  kept_ = iRep;
}

HRESULT QORTTRSDisplayedSet::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITTRS3DGeoVisu && answersDisplay_) return ProvideFacet<DisplayFacet>(oObject);
  return QORMmrTTRSObject::QueryOwnInterface(iid, oObject);
}
