/*
 * Leader operations that arrive on a 3D annotation are turned into calls on its drawing component.
 * A leader argument is first narrowed to QORIDrwLeader, before the component is searched for, so
 * an object of another kind ends the call without a lookup. The caller gets no result either way:
 * a missing leader and a missing component both leave things as they were.
 */
#include "QOREDrwEltWithLeaderTPS.h"

QOR_DEFINE_CLASS(QOREDrwEltWithLeaderTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSNoa", "QORTPSNonSemanticDatum", "QORTPSNonSemanticGDT",
                 "QORTPSNonSemanticTarget", "QORTPSWeld", "QORTPSRoughness", "QORTPSDatum", "QORTPSTarget",
                 "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSCoordDim", "QORTPSUndefinedEdgeSymbol",
                 "QORTPSBalloon", "QORTPSTable", "QORTPSTransitionSpecification", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSLabel")
QOR_DEFINE_TIE(QORIDrwEltWithLeader, QOREDrwEltWithLeaderTPS, QORTieNew)

namespace {

// The argument as a leader handle, null when it is no drafting leader.
QORBaseUnknown_var LeaderOf(QORBaseUnknown_var& ioArgument) {
  QORBaseUnknown_var leader(QORQuery<QORIDrwLeader>(ioArgument.get()));
  // The caller's own handle is emptied here, so only the returned leader may be used afterwards.
  ioArgument = nullptr;
  return leader;
}

}  // namespace

void QOREDrwEltWithLeaderTPS::Operation3(QORBaseUnknown_var iLeader) {
  QORBaseUnknown_var leader = LeaderOf(iLeader);
  if (!leader) return;
  if (QORIDrwEltWithLeader_var element = QueryDrawingComponent<QORIDrwEltWithLeader>(this)) element->Operation3(leader);
}

void QOREDrwEltWithLeaderTPS::RemoveLeader(QORBaseUnknown_var iLeader) {
  QORBaseUnknown_var leader = LeaderOf(iLeader);
  if (!leader) return;
  if (QORIDrwEltWithLeader_var element = QueryDrawingComponent<QORIDrwEltWithLeader>(this))
    element->RemoveLeader(leader);
}

void QOREDrwEltWithLeaderTPS::RemoveLeaderAt(int iIndex) {
  QORIDrwEltWithLeader_var element = QueryDrawingComponent<QORIDrwEltWithLeader>(this);
  if (!element) return;
  if (iIndex == 0) {
    element->RemoveLeaderAt(0);
    return;
  }
  // Index 2, for example, asks GetLeader(2) and removes that very leader; a null answer changes
  // nothing.
  if (QORIDrwLeader_var leader = element->GetLeader(iIndex)) element->RemoveLeader(QORBaseUnknown_var(leader));
}
