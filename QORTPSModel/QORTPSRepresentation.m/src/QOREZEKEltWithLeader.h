// The leaders of the leader-carrying annotation types as the annotation model
// handles them: every leader gathered depth first (2D leaders of the drafting
// component, 3D leaders, then the leaders each one carries), removals of both
// kinds, and, when asked, the surface sets a removed leader pointed at
// detached from the annotation.
//
// A leader already gathered is not gathered again (a leader that carries
// itself, or one reached twice, ends there). Detaching changes only the
// surface sets the leader pointed at: nothing without a drafting leader that
// points at surface sets; a pointed set itself leaves the annotation's list;
// of a composed set, the pointed components leave it (the remaining single
// component, when one is left, takes the set's place; none left, the set
// leaves the list).
#pragma once

#include "QORExtensionMacros.h"
#include "QORIZEKEltWithLeader.h"

class QOREZEKEltWithLeader : public QORIZEKEltWithLeader {
  QOR_DECLARE_CLASS(QOREZEKEltWithLeader)
 public:
  HRESULT GetLeaders(QOROmxBaseVector& oLeaders) override;
  HRESULT RemoveAllLeaders() override;
  HRESULT RemoveLeader(QORBaseUnknown* iLeader, unsigned char iDetachSurfaces) override;
  void RemoveLeaderAt(int iIndex, unsigned char iDetachSurfaces) override;
  unsigned char HasOnly3DLeaders() override;
};
