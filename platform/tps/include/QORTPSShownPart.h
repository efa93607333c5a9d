// The platform's stand-in of a product object shown in the 3D scene (a part,
// a product occurrence, a product), of the late type a test gives. It answers:
//   QORIBuildPath          Operation16(0, oPath): a new path from the objects
//                          above it (SetPathAbove, root first) down to itself;
//   QORI3DGeoVisu          its representation: by default a bag holding the
//                          tessellated faces of a box (MakeBox: a B-rep box
//                          meshed as a surface set's faces are), or a
//                          representation a test gives (SetRep, handed
//                          over); GetRep and GiveRep answer the kept one (none
//                          with SetShowsNothing), BuildRep a new box bag;
//                          BuildRepPath adds the kept representation;
//   QORILinkableObject     the document given (null handle when none);
//   QORIPLMNavRepOccurrence  once made an occurrence (SetOccurrence): the
//                          reference given.
// Every object given is kept by weak reference; the calls it receives are
// recorded. The module answers none of these interfaces on product objects.
#pragma once

#include <vector>

#include "QORMathPoint.h"
#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORWeakRef.h"

class QORRep;

class QORTPSShownPart : public QORObject {
 public:
  explicit QORTPSShownPart(const char* iLateType = "QORTestPart");
  ~QORTPSShownPart() override;

  // The box the default representation shows (a corner and the three sides;
  // [0, 10]^3 at start).
  void MakeBox(const QORMathPoint& iCorner, double iDx, double iDy, double iDz);
  // Keeps the representation (the caller's hold is handed over; null lets the kept one go).
  void SetRep(QORRep* iRep);
  void SetShowsNothing(bool iNothing) { showsNothing_ = iNothing; }
  void SetPathAbove(const std::vector<QORBaseUnknown*>& iRootFirst);
  void SetDocument(QORBaseUnknown* iDocument) { document_ = QORWeakRef<QORBaseUnknown>(iDocument); }
  void SetOccurrence(bool iOccurrence, QORBaseUnknown* iReference = nullptr) {
    occurrence_ = iOccurrence;
    reference_ = QORWeakRef<QORBaseUnknown>(iReference);
  }
  // Without it the object gives no path (E_FAIL).
  void SetBuildsPath(bool iBuilds) { buildsPath_ = iBuilds; }
  // How many more paths it gives before it gives none (-1: no end).
  void SetPathsLeft(int iLeft) { pathsLeft_ = iLeft; }

  // The kept representation (built on first need), no hold added.
  QORRep* Rep();
  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class BuildPathFacet;
  class VisuFacet;
  class LinkableFacet;
  class OccurrenceFacet;
  QORRep* MakeBoxRep() const;

  QORMathPoint corner_{0.0, 0.0, 0.0};
  double sides_[3] = {10.0, 10.0, 10.0};
  QORRep* rep_ = nullptr;  // one hold
  bool showsNothing_ = false;
  bool buildsPath_ = true;
  int pathsLeft_ = -1;
  bool occurrence_ = false;
  std::vector<QORWeakRef<QORBaseUnknown>> above_;
  QORWeakRef<QORBaseUnknown> document_, reference_;
  QORStandInCalls calls_;
};
