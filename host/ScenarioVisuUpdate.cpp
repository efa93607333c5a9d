// The visu-update scenario of the host program: a note and a datum of the
// sample model placed in an annotation set and a view of the tree. The note's
// colour is changed, then the note is hidden, through its visual properties
// (answered by the module); after each change the host rebuilds it through
// its visu update, and the representation rebuilt and the requests the
// visu-update adapter recorded are printed. Last, each annotation's display
// paths in the tree, with the annotations shown under both their set and
// their view.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "QORETPSVisuUpdateAdapt.h"
#include "QORI3DGeoVisu.h"
#include "QORITPSVisuUpdate.h"
#include "QORIVisProperties.h"
#include "QORMathPlane.h"
#include "QORPathElement.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "Scenarios.h"

namespace {

// Names of the scenario's objects, by identity.
class Names {
 public:
  // Keyed by identity, so naming the same object twice keeps only the later name.
  void Add(QORBaseUnknown* iObject, const std::string& iName) { names_[Identity(iObject)] = iName; }
  // Takes an address that is already an identity, such as a request's object or father; one never
  // named gives "?" instead of failing, so an unexpected object still shows in the output.
  std::string Of(const void* iIdentity) const {
    auto found = names_.find(iIdentity);
    return found == names_.end() ? std::string("?") : found->second;
  }
  std::string Of(QORBaseUnknown* iObject) const { return Of(Identity(iObject)); }

 private:
  // Asks the object for its base interface so that whichever interface pointer a caller holds, the
  // same object gives the same key. The handle is a temporary, so the address returned carries no
  // reference: it serves for comparison only and must not be dereferenced.
  static const void* Identity(QORBaseUnknown* iObject) { return QORQuery<QORBaseUnknown>(iObject).get(); }
  std::map<const void*, std::string> names_;
};

// The enumerator's value is the index, so the twelve names must stay in the order of the
// enumeration, from 0 to 11; a kind added there needs its name added here at the same position.
const char* KindName(QORVisuUpdateRequest::Kind iKind) {
  static const char* const names[] = {"create visu", "modify visu", "show/no show", "delete visu",
                                      "connect",     "deconnect",   "create 2D",    "modify 2D",
                                      "delete 2D",   "create node", "redraw node",  "delete node"};
  return names[iKind];
}

// Prints what was recorded since the last clearing, then empties the record, so each step of the
// scenario shows only its own requests.
void PrintRequests(const Names& iNames) {
  for (const QORVisuUpdateRequest& request : QORETPSVisuUpdateAdapt::Requests()) {
    std::string fathers;
    // The separator goes before each father but the first: "Set.1" then "Front View.1" gives
    // "Set.1, Front View.1". An empty result also drops the ", fathers: " label below.
    for (const void* father : request.fathers) fathers += (fathers.empty() ? "" : ", ") + iNames.Of(father);
    std::printf("  %-13s %-6s (%s) mode %d%s%s%s\n", KindName(request.kind), iNames.Of(request.object).c_str(),
                request.lateType.c_str(), request.mode, fathers.empty() ? "" : ", fathers: ", fathers.c_str(),
                request.rebuilt ? ", representation rebuilt" : "");
  }
  QORETPSVisuUpdateAdapt::ClearRequests();
}

// Tells a rebuilt representation from a kept one by address alone: ioLast carries the pointer from
// the previous call and is never dereferenced. With no previous representation, or none now, no
// remark is added. As ioLast takes the current pointer even when null, a representation that
// follows "none" is not called new.
void PrintRep(const char* iWhen, QORBaseUnknown* iAnnotation, QORRep*& ioLast) {
  QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iAnnotation);
  QORRep* rep = visu ? visu->GiveRep() : nullptr;
  std::printf("  representation %s: %s%s\n", iWhen, rep ? "kept" : "none",
              rep && ioLast && rep != ioLast ? " (a new one, rebuilt)" : (rep && rep == ioLast ? " (unchanged)" : ""));
  ioLast = rep;
}

// The component's values are keyed by a pair, the property and the geometry type it applies to.
// Entries of properties other than colour and show are passed over in silence.
void PrintComponent(const QORDrwComponent* iComponent) {
  for (const auto& [key, values] : iComponent->VisProperties().values) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    values.GetColor(red, green, blue, alpha);
    if (key.first == QORVPColor)
      std::printf("  drawing component: colour (%d, %d, %d) on geometry type %d\n", red, green, blue, key.second);
    if (key.first == QORVPShow)
      std::printf("  drawing component: show attribute %d (%s)\n", values.GetShowAttr(),
                  values.GetShowAttr() ? "hidden" : "shown");
  }
}

// The heading depends on the result and the listing on the pointer, so a success without a list
// prints a bare heading. An annotation that does not answer the interface is reported as "no
// path", like a failed call.
void PrintPaths(const char* iWhat, QORBaseUnknown* iAnnotation, const Names& iNames) {
  QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(iAnnotation);
  QORRawCollPV* paths = nullptr;
  const HRESULT result = update ? update->GetAllPaths(&paths) : E_NOINTERFACE;
  std::printf("  %s: %s\n", iWhat, SUCCEEDED(result) ? "" : "no path");
  if (!paths) return;
  // The collection counts its positions from 1 to Size() inclusive, while the path inside it is
  // indexed from 0; the two loops are not interchangeable.
  for (int position = 1; position <= paths->Size(); ++position) {
    const QORPathElement& path = *static_cast<QORPathElement*>((*paths)[position]);
    std::string text;
    // Names are joined from the first element on: Part1, Set.1 and Set.1/note give "Part1 / Set.1
    // / Set.1/note", where the spaces tell a path step from the slash inside a sub-node's name.
    for (int index = 0; index < path.GetSize(); ++index) text += (index ? " / " : "") + iNames.Of(path[index]);
    std::printf("    %s\n", text.c_str());
  }
  // Must come after the loop, whose path references point at elements the list holds.
  QORETPSVisuUpdateAdapt::DeletePaths(paths);
}

}  // namespace

// The steps build on each other: the note must have a representation before a change can show it
// as new or unchanged, and the colour set in the second step is still on the component in the
// third.
void RunVisuUpdateScenario() {
  std::printf("== Visu-update scenario\n");
  // The record is shared by the whole process; requests left by an earlier scenario would
  // otherwise be printed as the note's.
  QORETPSVisuUpdateAdapt::ClearRequests();
  Names names;
  {
    QORTPSSampleModel model;
    const QORMathPlane front(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    QORTPSAnnotation* note = model.AddDrawnAnnotation("QORTPSText", "DEBURR", 0, front);
    QORTPSAnnotation* datum = model.AddDrawnAnnotation("QORTPSNonSemanticDatum", "A", 1, front);
    QORDrwComponent* component = QORTPSSampleModel::ComponentOf(note);
    component->Give(QORDrwRole::VisProperties);

    // The tree: the product, the annotation set with a sub-node per
    // annotation, the view with its own sub-nodes.
    const QORTPSSampleTree tree = model.AddTree();
    names.Add(tree.product, "Part1");
    names.Add(tree.set, "Set.1");
    names.Add(tree.view, "Front View.1");
    QORTPSModelNode* view = tree.view;
    names.Add(note, "note");
    names.Add(datum, "datum");
    // Each annotation gets one sub-node under the set and one under the view, so it can be reached
    // by two paths. Both annotations must be named before this loop, since the sub-nodes' names
    // are made from theirs.
    for (QORTPSAnnotation* annotation : {note, datum}) {
      const std::string name = names.Of(annotation);
      QORTPSModelNode* setNode = model.AddSetSubNode(tree);
      QORTPSModelNode* viewNode = model.AddViewSubNode(tree);
      names.Add(setNode, "Set.1/" + name);
      names.Add(viewNode, "Front View.1/" + name);
      QORTPSSampleModel::Place(annotation, tree, setNode, viewNode);
    }

    std::printf("-- the note is presented\n");
    QORITPSVisuUpdate_var update = QORQuery<QORITPSVisuUpdate>(note);
    if (!update) {
      std::printf("  no visu update answered for this type\n");
      return;
    }
    update->CreateNode();
    update->CreateVisu(0, nullptr);
    // Null at first, so the representation made at creation is printed without a remark.
    QORRep* last = nullptr;
    PrintRep("after creation", note, last);
    PrintRequests(names);

    QORVar<QORIVisProperties> properties = QORQuery<QORIVisProperties>(note);
    if (!properties) {
      std::printf("  no visual properties answered for this type\n");
      return;
    }
    std::printf("-- the note turns red\n");
    QORVisPropertiesValues red;
    red.SetColor(255, 0, 0);
    // The cast lets the result print as eight hexadecimal digits, failures included, whose top bit
    // is set; S_OK shows as 0x00000000.
    std::printf("  SetPropertiesAtt(colour, line) -> 0x%08X\n",
                static_cast<unsigned>(properties->SetPropertiesAtt(red, QORVPColor, QORVPLine, 0, 0)));
    update->ModifyVisu();
    update->RedrawNode(0);
    PrintComponent(component);
    PrintRep("after the colour change", note, last);
    PrintRequests(names);

    std::printf("-- the note is hidden\n");
    QORVisPropertiesValues hidden;
    hidden.SetShowAttr(1);
    std::printf("  SetPropertiesAtt(show, global) -> 0x%08X\n",
                static_cast<unsigned>(properties->SetPropertiesAtt(hidden, QORVPShow, QORVPGlobalType, 0, 0)));
    // Read before the show/no show update, so calls that update may cause are not in the number.
    // Nothing here clears the view's record between steps, so calls from the earlier steps count
    // too.
    std::printf("  the view was told to rebuild: %d time(s)\n", view->Calls().Count("ModifyVisu"));
    update->ModifyVisuShowNoShow(QORNoShow);
    PrintComponent(component);
    PrintRep("after hiding", note, last);
    PrintRequests(names);

    std::printf("-- display paths, annotations under their set and their view\n");
    // The switches are static and outlive this scenario: they have to be set before the paths are
    // asked for, and reset before the last listing, which also leaves the defaults for the
    // scenarios that follow.
    QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(true, true, false);
    PrintPaths("note", note, names);
    PrintPaths("datum", datum, names);
    std::printf("-- display paths with the default switches (set only)\n");
    QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
    PrintPaths("note", note, names);
    // Both handles let go of the note while the model is still there; the model goes at the
    // closing brace.
    update = nullptr;
    properties = nullptr;
  }
  // Placed after the block so that anything recorded while the model is destroyed is dropped as
  // well.
  QORETPSVisuUpdateAdapt::ClearRequests();
}
