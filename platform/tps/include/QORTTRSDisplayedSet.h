// A surface set of the model (QORMmrTTRSObject, late type "QORMmrTTRS") that
// also has the host's own display (QORITTRS3DGeoVisu):
//   GetRepForMode(mode)   a new bag holding the meshed faces of the set
//                         (QORTPSModelToolBox::GetTTRSRep), for the caller;
//                         each mode asked is recorded; null once a test says
//                         the set has no display for modes (SetBuildsForModes).
//   GiveRep()             the representation a test gave the set to keep
//                         (SetKeptRep), without a reference; null when none.
// The display can be taken away (SetAnswersDisplay(false)).
#pragma once

#include <vector>

#include "QORMmrTTRSObject.h"

class QORRep;

class QORTTRSDisplayedSet : public QORMmrTTRSObject {
 public:
  explicit QORTTRSDisplayedSet(int iClass = 6) : QORMmrTTRSObject(iClass) {}
  ~QORTTRSDisplayedSet() override;
  static QORTTRSDisplayedSet* CreateOnShape(const QORGeomShape& iShape, int iClass);

  void SetAnswersDisplay(bool iAnswers) { answersDisplay_ = iAnswers; }
  void SetBuildsForModes(bool iBuilds) { buildsForModes_ = iBuilds; }
  // Holds the rep (a reference taken; null lets the kept one go).
  void SetKeptRep(QORRep* iRep);
  const std::vector<int>& ModesAsked() const { return modes_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DisplayFacet;
  bool answersDisplay_ = true;
  bool buildsForModes_ = true;
  QORRep* kept_ = nullptr;
  std::vector<int> modes_;
};
