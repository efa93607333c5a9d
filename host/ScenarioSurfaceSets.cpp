// The surface-set scenario of the host program: a datum shows the current
// representation of its target, a table decodes a pick to its own visu, a
// surface set answers its 3D visu (its elements have no visu of their own
// here, so its bag stays empty), and a surface set hangs under the sub-node
// that a private set of its container keeps for it.
#include <cstdio>

#include "QOR3DBagRep.h"
#include "QORI3DGeoVisu.h"
#include "QORITPS3DGeoVisu.h"
#include "QORITPSVisuUpdate.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTPSDatumObject.h"
#include "QORTPSModelNode.h"
#include "QORTPSPartObject.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

void RunSurfaceSetsScenario() {
  std::printf("== Surface-set scenario\n");
  QORTPSSampleModel model;
  QORMmrTTRSObject* plane = model.AddSurfaceSet(2);
  QORTPSSampleModel::AddFace(plane, QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1)));

  QORTPSDatumObject* datum = model.AddDatum(plane, u"A");
  QORTPSAnnotation* target = model.AddAnnotation("QORTPSText");
  QORI3DGeoVisu_var targetVisu = QORQuery<QORI3DGeoVisu>(target);
  if (targetVisu) targetVisu->SetVisuRep(QOR3DBagRep::CreateRep());
  datum->AddTarget(target);
  QORI3DGeoVisu_var datumVisu = QORQuery<QORI3DGeoVisu>(datum);
  QORRep* datumRep = datumVisu ? datumVisu->BuildRep() : nullptr;
  bool carriesTarget = false;
  for (int index = 0; datumRep && targetVisu && index < datumRep->GetChildCount(); ++index)
    carriesTarget = carriesTarget || datumRep->GetChild(index) == targetVisu->GiveRep();
  std::printf("datum A: visu %s, representation %s, carries its target's: %s\n", datumVisu ? "answered" : "missing",
              datumRep ? "built" : "none", carriesTarget ? "yes" : "no");
  if (datumRep) datumRep->Destroy();

  QORTPSAnnotation* table = model.AddAnnotation("QORTPSTable");
  QORI3DGeoVisu_var tableVisu = QORQuery<QORI3DGeoVisu>(table);
  QORPickPath pick;
  QORPathElement decoded;
  const HRESULT decodedResult = tableVisu ? tableVisu->DecodeGraphic(pick, decoded) : E_FAIL;
  std::printf("table pick: 0x%08X, %d element decoded\n", static_cast<unsigned>(decodedResult), decoded.GetSize());
  decoded.Empty();

  QORITPS3DGeoVisu_var setVisu = QORQuery<QORITPS3DGeoVisu>(plane);
  QORRep* setRep = setVisu ? setVisu->BuildRep() : nullptr;
  std::printf("surface set: visu %s, representation %s with %d parts\n", setVisu ? "answered" : "missing",
              setRep ? "built" : "none", setRep ? setRep->GetChildCount() : 0);
  if (setRep) setRep->Destroy();

  QORTPSModelNode* ttrs = model.AddNode("QORMmrTTRS", QORTPSNodeRole::SpecObject);
  QORTPSPartObject* container = new QORTPSPartObject("HostContainer", QORTPSPartRole::PrtContainer);
  QORTPSModelNode* privateSet =
      new QORTPSModelNode("HostPrivateSet", QORTPSNodeRole::PrivateSet | QORTPSNodeRole::SubNodeManager);
  QORTPSModelNode* subNode = model.AddNode("HostSubNode");
  privateSet->SetSubNode(ttrs, subNode);
  container->AddMember(privateSet);
  ttrs->SetContainer(container);
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(ttrs);
  QORBaseUnknown* father = nullptr;
  const HRESULT fatherResult = update ? update->GetGraphFather(&father) : E_FAIL;
  std::printf("surface set in a private set: graph father 0x%08X, %s\n", static_cast<unsigned>(fatherResult),
              father && QORComCmp(father, subNode) ? "the private set's sub-node" : "none");
  if (father) father->Release();
  update = QORITPSVisuUpdate_var();
  privateSet->Release();
  container->Release();
}
