#include "QORAnn3DLeaderToolbox.h"

#include "QOR2DBagRep.h"
#include "QOR2DCustomRep.h"
#include "QOR2DLineGP.h"
#include "QOR2DTo3DRep.h"
#include "QORAnn3DLeaderRep.h"

namespace {
QORStandInCalls& CallRecord() {
  static QORStandInCalls calls;
  return calls;
}

// One leader: its arrow head, a small 2D V placed in 3D at the leader's end.
QORAnn3DLeaderRep* MakeLeader(int iIndex) {
  QORAnn3DLeaderRep* leader = QORAnn3DLeaderRep::CreateRep();
  if (!leader) return nullptr;
  leader->SetLeaderIndex(iIndex);
  QOR2DBagRep* head = QOR2DBagRep::CreateRep();
  QOR2DCustomRep* lines = new QOR2DCustomRep();
  lines->AddGP(new QOR2DLineGP(0.0f, 0.0f, 1.0f, 0.5f));
  lines->AddGP(new QOR2DLineGP(0.0f, 0.0f, 1.0f, -0.5f));
  head->AddChild(lines);
  const float end[3] = {-10.0f * static_cast<float>(iIndex), -5.0f, 0.0f};
  const float first[3] = {1.0f, 0.0f, 0.0f};
  const float second[3] = {0.0f, 1.0f, 0.0f};
  if (QOR2DTo3DRep* placed = QOR2DTo3DRep::CreateRep(head, end, first, second, QOR2DTo3DRep::InPlane))
    leader->AddChild(placed);
  else
    head->Destroy();
  leader->ComputeBoundingElement(1);
  return leader;
}
}  // namespace

HRESULT QORAnn3DLeaderToolbox::BuildAnn3DLeaderRep(QORIAnnEltWith3DLeader* iElement, std::vector<QORRep*>& ioReps) {
  CallRecord().Record("QORAnn3DLeaderToolbox", "BuildAnn3DLeaderRep", iElement);
  if (!iElement) return E_INVALIDARG;
  const int count = iElement->Operation17();
  for (int index = 1; index <= count; ++index)
    if (QORAnn3DLeaderRep* leader = MakeLeader(index)) ioReps.push_back(leader);
  return S_OK;
}

const QORStandInCalls& QORAnn3DLeaderToolbox::Calls() { return CallRecord(); }

void QORAnn3DLeaderToolbox::ClearCalls() { CallRecord().Clear(); }
