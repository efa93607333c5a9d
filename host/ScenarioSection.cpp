// The section scenario of the host program: a part showing the box
// [0, 10]^3 cut by the section operator ("QORZEKOperatorSect") with a view's
// plane moved by a transformation, then through a pick path by an extraction
// view (the path's root is cut); construction geometry coloured by status; an
// annotation set's visu with its sub-nodes and related surfaces; a tree path
// through the set's sub-nodes turned into the path of the 3D scene.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "QOR3DBagRep.h"
#include "QOR3DCustomRep.h"
#include "QOR3DGeoVisuSetAdapt.h"
#include "QOR3DLineGP.h"
#include "QORComponentFactory.h"
#include "QORGeomShape.h"
#include "QORI3DGeoVisu.h"
#include "QORITPSView.h"
#include "QORIZEKOperatorSect.h"
#include "QORMmrTTRSObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSAnnotationSet.h"
#include "QORTPSConstructionGeometry.h"
#include "QORTPSEditorUIZEKInfraSettingCtrl.h"
#include "QORTPSModelNode.h"
#include "QORTPSSampleModel.h"
#include "QORTPSShownPart.h"
#include "QORVizVisualizationSettingCtrl.h"
#include "Scenarios.h"

namespace {

// Adds up the polylines of this representation and of everything below it by recursion. Primitives
// other than lines add nothing, and a representation that is not a custom one counts only through
// its children. iRep must not be null, because its children are read without a test.
double LineLength(const QORRep* iRep) {
  double length = 0.0;
  if (auto* custom = dynamic_cast<const QOR3DCustomRep*>(iRep))
    for (int index = 0; index < custom->GetGPSize(); ++index)
      if (auto* line = dynamic_cast<QOR3DLineGP*>(custom->GetGP(index))) {
        // Coordinates lie packed as x, y, z, and each point is measured against the one before it.
        // For point 1 the differences are p[3] - p[0], p[4] - p[1] and p[5] - p[2]. A line of n
        // points gives n - 1 segments, so a closed outline must repeat its first point to be
        // measured in full.
        const float* p = line->GetPoints();
        for (int point = 1; point < line->GetPointCount(); ++point)
          length += std::sqrt(std::pow(p[3 * point] - p[3 * point - 3], 2) +
                              std::pow(p[3 * point + 1] - p[3 * point - 2], 2) +
                              std::pow(p[3 * point + 2] - p[3 * point - 1], 2));
      }
  for (int child = 0; child < iRep->GetChildCount(); ++child) length += LineLength(iRep->GetChild(child));
  return length;
}

template <class T>
T* Keep(QORTPSSampleModel& ioModel, T* iObject) {
  // The model has to take the object before the creation reference is released, since callers go
  // on using the returned pointer. After this the model is the holder, and the pointer is good for
  // as long as the model lives.
  ioModel.Keep(iObject);
  iObject->Release();
  return iObject;
}

void PrintSection(const char* iWhat, QORIZEKOperatorSect* iOperator, const QORPathElement& iPick) {
  QOR3DBagRep* bag = nullptr;
  const HRESULT result = iOperator->Compute(iPick, &bag);
  // A successful result with a null bag is reported in the same way as a failure, so the code
  // below can rely on having a bag.
  if (FAILED(result) || !bag) {
    std::printf("  %s: no section (0x%08X)\n", iWhat, static_cast<unsigned>(result));
    return;
  }
  std::printf("  %s: %d curve bag(s), length %.4f", iWhat, bag->GetChildCount(), LineLength(bag));
  if (bag->GetChildCount() > 0) {
    // Only the first curve bag is asked for its attributes, so a difference between several bags
    // would not show in the output.
    const QORGraphicAttributeSet& attributes = bag->GetChild(0)->GetGraphicAttributeSet();
    std::printf(", attributes (0x%08X, 0x%08X)", attributes.GetFirstWord(), attributes.GetSecondWord());
  }
  std::printf("\n");
  // The bag belongs to the caller of Compute and is destroyed once its figures have been printed.
  bag->Destroy();
}

const char* Named(const void* iIdentity, const std::vector<std::pair<const void*, const char*>>& iNames) {
  // The search compares addresses, so both sides must come from QORIdentityOf. An object that is
  // not in the list prints as "?".
  for (const auto& [identity, name] : iNames)
    if (identity == iIdentity) return name;
  return "?";
}

}  // namespace

void RunSectionScenario() {
  std::printf("== Section operator, construction geometry, set visu\n");
  QORTPSSampleModel model;
  QORObject* document = Keep(model, new QORObject("QORHostDocument"));
  QORTPSShownPart* part = Keep(model, new QORTPSShownPart("QORHostPart"));
  part->SetDocument(document);
  part->Rep();
  QORTPSAnnotationSet* set = Keep(model, new QORTPSAnnotationSet("QORTPSSet", QORTPSSetRole::ZEKSet |
                                                                                   QORTPSSetRole::Linkable |
                                                                                   QORTPSSetRole::VisuManagement));
  set->SetDocument(document);
  set->SetOwner(part);
  set->SetVisuActive(true);

  // The section of the part by a view and by an extraction view.
  QORIZEKOperatorSect* section = nullptr;
  // Leaving here needs no clean-up beyond the model's own destructor, because no global setting
  // has been changed yet. Settings changed further down are put back at the end of the function,
  // so an early return added later would have to do the same.
  if (FAILED(QORInstantiateComponent("QORZEKOperatorSect", IID_QORIZEKOperatorSect,
                                     reinterpret_cast<void**>(&section))) ||
      !section) {
    std::printf("  no section operator\n");
    return;
  }
  QORTPSModelNode* view = model.AddNode("QORTPSView", QORTPSNodeRole::TPSView);
  view->SetSet(set);
  // The plane has its origin at z = 5, and the transformation adds 2, which gives 7; the cut
  // itself is announced at 6.9999. A box of 10 by 10 cut there has an outline of 4 x 10 = 40, the
  // length to compare with the printed one.
  view->SetViewPlane(QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  section->SetSectionView(QORQuery<QORITPSView>(view).get());
  section->SetTransformation(QORMathTransformation(QORMathVector(0, 0, 2)));
  // The colour is set before the first Compute so that the attributes printed with each section
  // can reflect it.
  QORVizVisualizationSettingCtrl::SetSectionCurveColor(0, 128, 255);
  std::printf("-- the view's plane z = 5 moved by (0, 0, 2) cuts the part's box at z = 6.9999\n");
  PrintSection("view", section, QORPathElement());

  QORTPSShownPart* product = Keep(model, new QORTPSShownPart("QORHostProduct"));
  QORTPSShownPart* occurrence = Keep(model, new QORTPSShownPart("QORHostOccurrence"));
  product->SetDocument(document);
  occurrence->SetDocument(document);
  occurrence->SetOccurrence(true);
  // The product gets a box of another size than the default one, so the printed length tells which
  // element was cut: its outline is 4 x 20 = 80 against 40 for a box of 10 by 10.
  product->MakeBox(QORMathPoint(-5, -5, 0), 20, 20, 10);
  product->Rep();
  occurrence->Rep();
  QORPathElement pick;
  // The order matters: the root is added first and the part last, and the extraction view below
  // takes its section from the root.
  pick.AddChild(product);
  pick.AddChild(occurrence);
  pick.AddChild(part);
  std::printf("-- a pick path (product [-5, 15]^2 x [0, 10], occurrence, part)\n");
  PrintSection("view, the occurrence cut", section, pick);
  QORTPSModelNode* extraction =
      model.AddNode("QORTPSExtractionView", QORTPSNodeRole::TPSView | QORTPSNodeRole::ExtractionView);
  extraction->SetSet(set);
  extraction->SetViewPlane(QORMathPlane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  // The same operator and pick path are used again, and only the view is exchanged, so a change in
  // the length comes from the kind of view. The transformation set earlier is not set again.
  section->SetSectionView(QORQuery<QORITPSView>(extraction).get());
  PrintSection("extraction view, the path's root cut", section, pick);
  section->Release();

  // Construction geometry by status.
  std::printf("-- construction points by status\n");
  QORTPSModelNode* geometrySet = model.AddNode("QORHostSet", QORTPSNodeRole::SetVisu | QORTPSNodeRole::ZEKSet);
  const struct Case {
    const char* what;
    int status;
    unsigned char newer, staticLink;
  } cases[] = {{"valid", 1, 0, 0},          {"valid, static link", 1, 0, 1}, {"deleted geometry", 2, 0, 0},
               {"unloaded geometry", 3, 0, 0}, {"newer version", 3, 1, 0},     {"invalid, static link", 4, 0, 1}};
  for (const Case& row : cases) {
    QORTPSConstructionGeometry* point = Keep(model, new QORTPSConstructionGeometry("TPSCGPoint"));
    QORTPSShownPart* element = Keep(model, new QORTPSShownPart("QORHostElement"));
    point->SetSet(geometrySet);
    point->SetElement(element);
    point->SetStatus(row.status);
    point->SetNewerVersion(row.newer);
    point->SetStaticGeometryLink(row.staticLink);
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(point);
    QORRep* rep = visu ? visu->GetRep() : nullptr;
    if (!rep) {
      std::printf("  %s: no representation\n", row.what);
      continue;
    }
    int red = 0, green = 0, blue = 0, alpha = 0;
    rep->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
    // The colour is printed only in inheritance mode 4100. In other modes the values just read are
    // dropped, and the elements are reported as keeping their own colours.
    if (rep->GetInheritanceMode() == 4100)
      std::printf("  %s: %d element rep(s), colour (%d, %d, %d)\n", row.what, rep->GetChildCount(), red, green, blue);
    else
      std::printf("  %s: %d element rep(s), the element's own colours\n", row.what, rep->GetChildCount());
  }

  // The set's visu: its sub-nodes from the last, then its related surfaces.
  std::printf("-- the set's visu\n");
  // The set was created without this role, so it is given here, before the first AddSubNode.
  set->Give(QORTPSSetRole::SubNodeManager);
  QORTPSShownPart* first = Keep(model, new QORTPSShownPart("QORHostSubNode"));
  QORTPSShownPart* second = Keep(model, new QORTPSShownPart("QORHostSubNode"));
  first->Rep();
  second->MakeBox(QORMathPoint(20, 0, 0), 5, 5, 5);
  second->Rep();
  set->AddSubNode(first);
  set->AddSubNode(second);
  QORMmrTTRSObject* box =
      QORMmrTTRSObject::CreateOnShape(QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 10), 3);
  Keep(model, box);
  set->AddTTRS(box);
  // The switch is turned on for this set before its representation is requested below, and the
  // adapter's Reset at the end clears it again.
  QOR3DGeoVisuSetAdapt::SetRelatedSurfaceOn(set, true);
  QORI3DGeoVisu_var setVisu = QORQuery<QORI3DGeoVisu>(set);
  if (QORRep* setRep = setVisu ? setVisu->GetRep() : nullptr) {
    std::printf("  %d part(s):", setRep->GetChildCount());
    for (int index = 0; index < setRep->GetChildCount(); ++index) {
      const QORRep* child = setRep->GetChild(index);
      // Children are recognised by pointer: this works because the set's representation holds the
      // sub-nodes' own representations and Rep() gives the same pointer each time. Whatever
      // matches neither is labelled as related surfaces.
      std::printf(" %s", child == second->Rep() ? "second sub-node"
                         : child == first->Rep() ? "first sub-node"
                                                 : "related surfaces");
      if (child != second->Rep() && child != first->Rep()) {
        int red = 0, green = 0, blue = 0, alpha = 0;
        child->GetGraphicAttributeSet().GetColorRGBA(red, green, blue, alpha);
        std::printf(" (%d faces, colour (%d, %d, %d))", child->GetChildCount(), red, green, blue);
      }
    }
    std::printf("\n");
  }

  // A tree path through the set's sub-nodes turned into the 3D scene's path.
  std::printf("-- a tree path (product, set, view's sub-node, view, annotation's sub-node, annotation)\n");
  QORTPSModelNode* treeView = model.AddNode("QORTPSView", QORTPSNodeRole::TPSView);
  treeView->SetSet(set);
  QORTPSModelNode* viewNode = model.AddNode("QORTPSSubNode", QORTPSNodeRole::SubNode);
  QORTPSModelNode* annotationNode = model.AddNode("QORTPSSubNode", QORTPSNodeRole::SubNode);
  QORTPSAnnotation* annotation =
      Keep(model, new QORTPSAnnotation("QORTPSText", QORTPSRole::TPS | QORTPSRole::ZEKDrawable));
  annotation->SetView(treeView);
  QORTPSShownPart* shownNode = Keep(model, new QORTPSShownPart("QORHostSubNode"));
  // shownNode is tied to the annotation through the set and is left out of the tree path below. If
  // it turns up in the printed path, it was found through this link.
  set->SetSubNode(annotation, shownNode);
  QORTPSEditorUIZEKInfraSettingCtrl::SetSwitches(true, false, false);
  QORPathElement tree;
  // The list names its element type because the objects have different classes, and each pointer
  // has to be converted to the common base.
  for (QORBaseUnknown* object :
       std::initializer_list<QORBaseUnknown*>{product, set, viewNode, treeView, annotationNode, annotation})
    tree.AddChild(object);
  QORRepPath reps;
  if (setVisu) setVisu->BuildRepPath(tree, reps);
  // The last path is read from the implementation behind the interface pointer, so that object is
  // fetched and cast. The cast gives null for any other implementation, and then nothing is
  // printed. It must follow BuildRepPath, whose result it reports.
  auto* adapter = dynamic_cast<QORExtIVisu*>(QORObjectModeler::TieExtension(setVisu.get()));
  if (adapter) {
    const std::vector<std::pair<const void*, const char*>> names = {
        {QORIdentityOf(product), "product"},        {QORIdentityOf(set), "set"},
        {QORIdentityOf(viewNode), "view's sub-node"}, {QORIdentityOf(treeView), "view"},
        {QORIdentityOf(annotationNode), "annotation's sub-node"}, {QORIdentityOf(annotation), "annotation"},
        {QORIdentityOf(shownNode), "the set's sub-node of the annotation"}};
    std::printf("  shown under the set:");
    for (const void* identity : adapter->GetLastPath()) std::printf(" / %s", Named(identity, names));
    std::printf("\n");
  }
  // These settings are static and would outlive the scenario, so they are put back before the next
  // one runs. The model is still alive at this point.
  QORTPSEditorUIZEKInfraSettingCtrl::ResetSwitches();
  QOR3DGeoVisuSetAdapt::Reset();
  QORVizVisualizationSettingCtrl::Reset();
}
