// Stand-in of a drafting leader (late type "QORDrwLeader"). A test gives it
// its polyline (AddPoint), kind, symbol code, first and second links (held
// with a reference), the object it is linked to, and, when it is also drawn
// in space, its 3D leader's own links (QORIAnn3DLeader, once Set3D... or
// SetAnswers3DLeader is called). What is written (points, symbol codes) is
// kept; every call it receives is recorded in order (Calls). It answers
// QORIDrwLeader unless a test withdraws it (SetAnswersDrwLeader(false)).
//
// As a specification object (QORISpecObject) it gives the father a test sets
// (the drafting annotation the leader belongs to, held with a reference;
// null: none) and records the calls it receives (SpecCalls, and Calls too).
#pragma once

#include <vector>

#include "DrwLinkA.h"
#include "DrwLinkB.h"
#include "QORMathPoint2D.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORDrwLeaderStandIn : public QORObject {
 public:
  QORDrwLeaderStandIn() : QORObject("QORDrwLeader") {}
  void SetSecondLink(DrwLinkB* iLink) { link_ = iLink; }
  void SetFirstLink(DrwLinkA* iLink) { firstLink_ = iLink; }
  void SetLinkedObject(QORBaseUnknown* iObject) { linked_ = iObject; }
  void AddPoint(double iX, double iY) { points_.emplace_back(iX, iY); }
  const std::vector<QORMathPoint2D>& Points() const { return points_; }
  void SetKind(int iKind) { kind_ = iKind; }
  // The symbol code of its 2D end and of its 3D end (-1: never written).
  void SetSymbolCode(int iCode) { symbolCode_ = iCode; }
  int SymbolCode() const { return symbolCode_; }
  int SymbolCode3D() const { return symbolCode3D_; }
  void SetAnswersDrwLeader(bool iAnswers) { answersDrwLeader_ = iAnswers; }
  void SetAnswers3DLeader(bool iAnswers) { answers3D_ = iAnswers; }
  void Set3DFirstLink(DrwLinkA* iLink) {
    answers3D_ = true;
    firstLink3D_ = iLink;
  }
  void Set3DSecondLink(DrwLinkB* iLink) {
    answers3D_ = true;
    secondLink3D_ = iLink;
  }
  int GetSecondLinkCalls() const { return calls_; }
  void SetFather(QORBaseUnknown* iFather) { father_ = iFather; }
  const QORStandInCalls& SpecCalls() const { return specCalls_; }
  const QORStandInCalls& Calls() const { return record_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LeaderFacet;
  class Leader3DFacet;
  class SpecObjectFacet;
  QORVar<DrwLinkB> link_;
  QORVar<DrwLinkA> firstLink_;
  QORVar<DrwLinkA> firstLink3D_;
  QORVar<DrwLinkB> secondLink3D_;
  QORBaseUnknown_var linked_;
  std::vector<QORMathPoint2D> points_;
  int kind_ = 0;
  int symbolCode_ = -1;
  int symbolCode3D_ = -1;
  bool answersDrwLeader_ = true;
  bool answers3D_ = false;
  int calls_ = 0;
  QORBaseUnknown_var father_;
  QORStandInCalls specCalls_;
  QORStandInCalls record_;
};
