// The host program's scenario of restricted areas and dittos: a restricted
// area hatches the top face of the sample block around its round hole, a
// note with attributes shows its ditto in its text's place (older ditto
// visualization), and a construction point hangs under its set's sub-node.
// (The surface-set scenario shows surface sets.)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "QOR2DBagRep.h"
#include "QOR2DTo3DRep.h"
#include "QOR3DBagRep.h"
#include "QORAnnotation2DStandIn.h"
#include "QORDrwHatchingRep.h"
#include "QORDrwPatternStandIn.h"
#include "QORDrwShapeRep.h"
#include "QORETPSVisuUpdateAdapt.h"
#include "QORGeomShape.h"
#include "QORI2DGeoVisu.h"
#include "QORI3DGeoVisu.h"
#include "QORITPSVisuUpdate.h"
#include "QOROwnedRep.h"
#include "QORPathElement.h"
#include "QORRawCollPV.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORTPSSetObject.h"
#include "QORTTRSDisplayedSet.h"
#include "QORVisManager.h"
#include "Scenarios.h"

namespace {

// Sets up the area completely (surface set, pattern, levels) before asking for its representation,
// then walks the result: children of the bag first, then the hatchings under each placed face.
void PrintArea(QORTPSSampleModel& ioModel) {
  std::printf("-- a restricted area hatched on the holed top face of the sample block\n");
  // The block is 20 by 20 by 10 with its corner at (-10, -10, 0), which centres it on the z axis,
  // where the hole of radius 2 runs. The face is picked by its direction (0, 0, 1).
  const QORGeomShape block = QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2);
  QORTTRSDisplayedSet* set = QORTTRSDisplayedSet::CreateOnShape(block.PlanarFaceAlong(QORMathVector(0, 0, 1)), 2);
  // The model takes its hold before the creator's is dropped. The set is still needed for the area
  // below, and the pattern follows the same order.
  ioModel.Keep(set);
  set->Release();
  QORDrwPatternData hatching;
  hatching.kind = 1;
  // The two families differ only in their angle, 45 and 135, so their lines cross at right angles.
  for (float angle : {45.0f, 135.0f}) {
    QORDrwHatchingFamily family;
    family.first = angle;
    family.second = 2.5f;
    family.third = 0.0f;
    family.lineType = 1;
    family.thickness = 2;
    family.colour = 0x204080FFu;
    hatching.families.push_back(family);
  }
  auto* pattern = new QORDrwPatternStandIn(1);
  pattern->SetData(hatching);
  ioModel.Keep(pattern);
  pattern->Release();
  QORTPSModelNode* area = ioModel.AddNode("QORTPSRestrictedArea", QORTPSNodeRole::RestrictedArea | QORTPSNodeRole::TPS |
                                                                      QORTPSNodeRole::ActivateDeactivate);
  area->AddTPSTTRS(set);
  area->SetAreaPattern(pattern);
  area->SetVersioningLevels(52105, 19);
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(area);
  // The owner releases the representation on each way out, including the early return. A missing
  // interface gives an empty owner, so both failures end in the same message.
  QOROwnedRep<> bag(visu ? visu->BuildRep() : nullptr);
  if (!bag) {
    std::printf("  no representation\n");
    return;
  }
  for (int index = 0; index < bag->GetChildCount(); ++index) {
    QORRep* child = bag->GetChild(index);
    // The cast sorts the children: a 2D representation placed in space is a hatched face, and
    // anything else is reported as the set's own display.
    auto* placed = dynamic_cast<QOR2DTo3DRep*>(child);
    if (!placed) {
      std::printf("  the surface set's own display (%s, %d part(s))\n", child->GetMetaObject()->GetClassName(),
                  child->GetChildCount());
      continue;
    }
    float origin[3], first[3], second[3];
    placed->GetOrigin(origin);
    placed->GetDirections(first, second);
    std::printf("  face placed at (%g, %g, %g) along (%g, %g, %g), (%g, %g, %g)\n", origin[0], origin[1], origin[2],
                first[0], first[1], first[2], second[0], second[1], second[2]);
    QORRep* fills = placed->Get2DRep();
    // The null test sits in the loop condition, so a placed face without a 2D representation
    // prints its position and no hatchings.
    for (int fill = 0; fills && fill < fills->GetChildCount(); ++fill) {
      auto* rep = dynamic_cast<QORDrwHatchingRep*>(fills->GetChild(fill));
      // Skipped children still advance the counter, so the printed hatching number is the position
      // among all fills.
      if (!rep) continue;
      const QORDrwHatchingRep::Arguments& arguments = rep->GetArguments();
      std::printf("  hatching %d: polygons of", fill + 1);
      // One number is printed per polygon, so a face with a hole can be told from a plain one by
      // the count of numbers.
      for (int count : arguments.polygons.counts) std::printf(" %d", count);
      std::printf(" points, angle %g, pitch %g, attributes (0x%08X, 0x%08X), last family %d\n", arguments.c,
                  arguments.a, arguments.attributes.GetFirstWord(), arguments.attributes.GetSecondWord(),
                  arguments.familiesIn);
    }
  }
}

// Searches the tree depth first and compares addresses, not contents. A null tree holds nothing:
// Holds(nullptr, dittoRep) fails the comparison, skips the loop and returns false, which the
// caller relies on when no representation was built.
bool Holds(const QORRep* iRep, const QORRep* iWanted) {
  if (iRep == iWanted) return true;
  for (int index = 0; iRep && index < iRep->GetChildCount(); ++index)
    if (Holds(iRep->GetChild(index), iWanted)) return true;
  return false;
}

void PrintDitto(QORTPSSampleModel& ioModel) {
  std::printf("-- a note with attributes shown by its ditto (older ditto visualization)\n");
  // The variable is set before the note is built and removed at the end, since the environment
  // belongs to the whole process and would otherwise reach later scenarios.
  setenv("QOR_ZEK_OLD_NoaDitto_Visu", "1", 1);
  auto* ditto = new QORAnnotation2DStandIn(QORAnnotation2DRole::Visu2D, "HostDitto");
  ioModel.Keep(ditto);
  ditto->Release();
  // One run of two points: the four numbers are read in pairs as (-6, -1) and (2, 2.5).
  const int counts[1] = {2};
  const double corners[4] = {-6, -1, 2, 2.5};
  QORRep* dittoRep = QORDrwShapeRep::CreateRep(1, counts, corners, 0);
  // The ditto must hold the representation before the creator's hold goes, because the bare
  // pointer is compared again in Holds after the build.
  ditto->SetKeptRep(dittoRep);
  dittoRep->ReleaseCreatorHold();
  QORTPSAnnotation* note = ioModel.AddDrawnAnnotation("QORTPSNoa", "NOTE", 1);
  QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
  component->Give(QORDrwRole::TextProperties);
  // This is the starting height. Printing the heights written during the build and the height left
  // afterwards shows whether 3.5 was changed and put back.
  component->SetOutReal("GetTextHeight", 3.5);
  note->SetRepresentationMode(2, ditto);
  auto* set = new QORTPSSetObject();
  ioModel.Keep(set);
  set->Release();
  set->SetVersioningLevels(51803, 19);
  // The note is tied to a set that carries the levels, and this has to happen before BuildRep is
  // called.
  set->AddVersionedObject(note);
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(note);
  QOROwnedRep<> rep(visu ? visu->BuildRep() : nullptr);
  std::printf("  representation %s, shows the ditto: %s, ditto attached: %s\n", rep ? "built" : "none",
              Holds(rep.get(), dittoRep) ? "yes" : "no",
              QORVisManager::GetVisManager()->GetAttachedCount() ? "yes" : "no");
  std::printf("  text heights written:");
  for (const QORStandInCall& call : component->Calls().All())
    if (call.operation == "SetTextHeight") std::printf(" %s", call.arguments[0].c_str());
  std::printf("; the text after the build: \"%s\", height %g\n", component->String().ToUTF8().c_str(),
              component->OutReal("GetTextHeight"));
  // The representation goes first, then the interface that built it, both while the variable is
  // still set. Left to their destructors, they would outlive the unsetenv call.
  rep.Reset();
  visu = QORI3DGeoVisu_var();
  unsetenv("QOR_ZEK_OLD_NoaDitto_Visu");
}

// Builds a root, product and set chain, hangs a point under the set's sub-node, and prints each
// path the point reports as type names joined by slashes.
void PrintPointPath(QORTPSSampleModel& ioModel) {
  std::printf("-- a construction point's display path\n");
  QORTPSModelNode* root = ioModel.AddNode("HostRoot");
  QORTPSModelNode* product = ioModel.AddNode("HostProduct");
  QORTPSModelNode* set = ioModel.AddNode("QORTPSSet", QORTPSNodeRole::SubNodeManager | QORTPSNodeRole::PathAccess);
  QORTPSModelNode* subNode = ioModel.AddNode("QORTPSSubNode");
  // The set's path ends with the set itself.
  set->SetPath({root, product, set});
  QORTPSModelNode* point = ioModel.AddNode("TPSCGPoint", QORTPSNodeRole::ZEKGeometry);
  point->SetGeometryType(1);
  point->SetGeometrySet(set);
  set->SetSubNode(point, subNode);
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(point);
  QORRawCollPV* paths = nullptr;
  if (!update || FAILED(update->GetAllPaths(&paths)) || !paths) {
    std::printf("  no path\n");
    return;
  }
  // Two index bases meet here: the collection of paths counts from 1, the elements within a path
  // from 0.
  for (int index = 1; index <= paths->Size(); ++index) {
    // The collection stores untyped pointers, so this cast is unchecked and depends on GetAllPaths
    // filling it with path elements only.
    auto* path = static_cast<QORPathElement*>((*paths)[index]);
    std::printf("  ");
    for (int element = 0; element < path->GetSize(); ++element)
      std::printf("%s%s", element ? " / " : "", (*path)[element]->IsA());
    std::printf("\n");
  }
  // The collection and its paths are handed back to the adapter's own function, so nothing from
  // them may be used after this call.
  QORETPSVisuUpdateAdapt::DeletePaths(paths);
}

}  // namespace

// The three parts share one model, so objects kept by an earlier part stay alive until the
// function returns.
void RunAreasAndDittosScenario() {
  std::printf("== Restricted areas and dittos scenario\n");
  QORTPSSampleModel model;
  PrintArea(model);
  PrintDitto(model);
  PrintPointPath(model);
}
