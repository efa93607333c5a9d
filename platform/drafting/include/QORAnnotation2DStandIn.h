// The platform's stand-in of a 2D annotation object of the drafting model:
// the 2D element an annotation of the annotation model is drawn with. Also
// used for drawing components that draw themselves. A test gives it its
// roles, and it answers their interfaces only, through facets:
//   Leaders3D   QORIAnnEltWith3DLeader: the number of its 3D leaders.
//   Visu2D      QORI2DGeoVisu: builds its 2D representation.
//   VisuServices  QORIAnnVisuServices: the highlight look of a text bag of
//               its representation: a closed QOR2DLineRep over the text bag's
//               box added to the highlight representation.
// The setters of a role's data give the role.
//
// The 2D representation is made by a builder a test sets (each build makes
// a new tree, held by the caller as its creator); the default builder makes
// a drafting complex-text bag holding one complex text "TEXT" at the origin,
// 2.5 wide per character and 5 high. Every call received is recorded.
#pragma once

#include <functional>
#include <string>

#include "QORObject.h"
#include "QORStandInCalls.h"

class QORRep;

namespace QORAnnotation2DRole {
enum : unsigned {
  Leaders3D = 1u << 0,
  Visu2D = 1u << 1,
  VisuServices = 1u << 2,
};
}  // namespace QORAnnotation2DRole

class QORAnnotation2DStandIn : public QORObject {
 public:
  using Builder = std::function<QORRep*()>;

  explicit QORAnnotation2DStandIn(unsigned iRoles = 0, const char* iLateType = "QORAnnotation2D");
  ~QORAnnotation2DStandIn() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  // Leaders3D.
  void SetLeaderCount(int iCount) {
    leaderCount_ = iCount;
    Give(QORAnnotation2DRole::Leaders3D);
  }
  // Visu2D: the builder of the 2D representation (an empty one builds nothing).
  void SetBuilder(Builder iBuilder) {
    builder_ = std::move(iBuilder);
    Give(QORAnnotation2DRole::Visu2D);
  }
  // Visu2D: the representation GiveRep answers, as a visualization manager
  // keeps it for the object (a reference is held; null: none, the default).
  void SetKeptRep(QORRep* iRep);
  // The default 2D representation, a new tree held by the caller.
  static QORRep* BuildDefaultRep(const std::string& iText = "TEXT");

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  static QORAnnotation2DStandIn* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LeadersFacet;
  class VisuFacet;
  class VisuServicesFacet;

  unsigned roles_ = 0;
  int leaderCount_ = 0;
  Builder builder_;
  QORStandInCalls calls_;
  QORRep* kept_ = nullptr;
};
