// The host's toolbox of 3D leaders: the 3D representations of the leaders
// of a 2D annotation element that carries 3D leaders.
//
// BuildAnn3DLeaderRep appends to the list one new QORAnn3DLeaderRep per
// leader of the element (QORIAnnEltWith3DLeader::GetLeaderCount), in leader
// order, each held by the caller as its creator: a leader line in space from
// the annotation plane's origin, and the leader's arrow head, a 2D line placed
// in 3D (a QOR2DTo3DRep child). E_INVALIDARG for a null element, E_FAIL when
// the element gives no count. Every call is recorded.
#pragma once

#include <vector>

#include "QORIAnnEltWith3DLeader.h"
#include "QORStandInCalls.h"

class QORRep;

class QORAnn3DLeaderToolbox {
 public:
  static HRESULT BuildAnn3DLeaderRep(QORIAnnEltWith3DLeader* iElement, std::vector<QORRep*>& ioReps);

  static const QORStandInCalls& Calls();
  static void ClearCalls();
};
