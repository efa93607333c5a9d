/*
 * Builds small annotation models from linked objects and owns one reference to each through
 * objects_, released in the destructor. Methods that create an object register it there and return
 * a borrowed pointer, which callers must not release. Larger builders are made from the smaller
 * ones, such as AddDrawnAnnotation from AddAnnotation and Add2DObject. For a placed annotation,
 * AddTree comes first, then the sub nodes, then Place, which links them.
 */
#include "QORTPSSampleModel.h"

#include <new>

QORTPSSampleModel::~QORTPSSampleModel() {
  // Each object holds what it uses, so the order of release does not matter.
  for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
}

QORTPSAnnotation* QORTPSSampleModel::AddAnnotation(const char* iLateType, unsigned iComponentRoles, unsigned iRoles) {
  QORTPSAnnotation* annotation = new QORTPSAnnotation(iLateType, iRoles);
  objects_.push_back(annotation);
  if (iComponentRoles) {
    QORDrwComponent* component = AddComponent(iComponentRoles);
    annotation->SetDrawingComponent(component);
    // One component can serve in both places: it is always the drawing component, and also the
    // drafting annotation if it has that role.
    if (component->Has(QORDrwRole::DftAnnotation)) annotation->SetDraftingAnnotation(component);
  }
  return annotation;
}

QORDrwComponent* QORTPSSampleModel::AddComponent(unsigned iRoles, const char* iLateType) {
  QORDrwComponent* component = new QORDrwComponent(iRoles, iLateType);
  objects_.push_back(component);
  return component;
}

// The text goes to two places, the drawing component's string and the 2D object's representation.
// Passing a component role is what makes AddAnnotation create a component; the ComponentOf result
// is used without a null test and depends on it.
QORTPSAnnotation* QORTPSSampleModel::AddDrawnAnnotation(const char* iLateType, const std::string& iText, int iLeaders,
                                                        const QORMathPlane& iPlane) {
  QORTPSAnnotation* annotation = AddAnnotation(iLateType, QORDrwRole::DraftingText, QORTPSRole::TPS);
  QORTPSSampleModel::ComponentOf(annotation)->SetString(QORUnicodeString(iText));
  annotation->SetAnnotation2D(Add2DObject(iText, iLeaders));
  annotation->SetPlane(iPlane);
  return annotation;
}

QORAnnotation2DStandIn* QORTPSSampleModel::Add2DObject(const std::string& iText, int iLeaders) {
  auto* object = new QORAnnotation2DStandIn();
  objects_.push_back(object);
  // Captures the text by value because the builder may run after this call, when the reference
  // iText could be gone.
  object->SetBuilder([iText] { return QORAnnotation2DStandIn::BuildDefaultRep(iText); });
  if (iLeaders > 0) object->SetLeaderCount(iLeaders);
  return object;
}

QORDrwTextPropertiesStandIn* QORTPSSampleModel::AddTextProperties(QORTPSAnnotation* iAnnotation) {
  auto* properties = new QORDrwTextPropertiesStandIn();
  objects_.push_back(properties);
  if (iAnnotation) iAnnotation->SetDrawingComponent(properties);
  return properties;
}

QORAnnotation2DStandIn* QORTPSSampleModel::AddDrawnComponent(QORTPSAnnotation* iAnnotation, const std::string& iText) {
  QORAnnotation2DStandIn* component = Add2DObject(iText, 0);
  if (iAnnotation) iAnnotation->AddDrawingComponent(component);
  return component;
}

QORTPSModelNode* QORTPSSampleModel::AddNode(const char* iLateType, std::uint64_t iRoles) {
  auto* node = new QORTPSModelNode(iLateType, iRoles);
  objects_.push_back(node);
  return node;
}

// Keeps the type names in the tree so that AddSetSubNode and AddViewSubNode can reuse them later.
// The root is optional.
QORTPSSampleTree QORTPSSampleModel::AddTree(const QORTPSSampleTree::Types& iTypes) {
  QORTPSSampleTree tree;
  tree.types = iTypes;
  if (iTypes.root) tree.root = AddNode(iTypes.root);
  tree.product = AddNode(iTypes.product);
  tree.set = AddNode(iTypes.set, QORTPSNodeRole::SubNodeManager | QORTPSNodeRole::ZEKSet);
  // The path runs from the top down to the set itself: three nodes with a root, two without.
  if (tree.root)
    tree.set->SetPath({tree.root, tree.product, tree.set});
  else
    tree.set->SetPath({tree.product, tree.set});
  tree.view = AddNode(iTypes.view, QORTPSNodeRole::SubNodeManager | QORTPSNodeRole::VisuUpdate);
  // Set and view are linked in both directions, so either can be reached from the other.
  tree.view->SetSet(tree.set);
  tree.set->AddView(tree.view);
  return tree;
}

QORTPSModelNode* QORTPSSampleModel::AddSetSubNode(const QORTPSSampleTree& iTree) {
  return AddNode(iTree.types.subNode);
}

// Unlike a set's sub node, this one takes part in display updates and has the view as its graph
// father.
QORTPSModelNode* QORTPSSampleModel::AddViewSubNode(const QORTPSSampleTree& iTree) {
  QORTPSModelNode* node = AddNode(iTree.types.subNode, QORTPSNodeRole::VisuUpdate);
  node->SetGraphFather(iTree.view);
  return node;
}

// Registers the annotation with both the set and the view, each with its own sub node. The
// annotation must not be null.
void QORTPSSampleModel::Place(QORTPSAnnotation* iAnnotation, const QORTPSSampleTree& iTree,
                              QORTPSModelNode* iSetSubNode, QORTPSModelNode* iViewSubNode) {
  iAnnotation->SetSet(iTree.set);
  iAnnotation->SetView(iTree.view);
  iTree.set->SetSubNode(iAnnotation, iSetSubNode);
  iTree.view->SetSubNode(iAnnotation, iViewSubNode);
}

QORMmrTTRSObject* QORTPSSampleModel::AddSurfaceSet(int iClass, bool iComposite, unsigned iAnswers) {
  auto* set = new QORMmrTTRSObject(iClass);
  objects_.push_back(set);
  set->SetComposite(iComposite);
  set->SetAnswers(iAnswers);
  return set;
}

// Uses up the caller's reference to the surface, so a newly created one can be passed straight in
// and must not be released again.
void QORTPSSampleModel::AddFace(QORMmrTTRSObject* ioSet, QORSurface* iSurface, short iOrientation, int iSide) {
  ioSet->AddFace(iSurface, iOrientation, iSide);
  iSurface->Release();
}

QORTPSDatumObject* QORTPSSampleModel::AddDatum(QORMmrTTRSObject* iSet, const QORUnicodeString& iLabel) {
  auto* datum = new QORTPSDatumObject(iLabel);
  objects_.push_back(datum);
  if (iSet) datum->AddTTRS(iSet);
  return datum;
}

// Adds the datums frame-wide in the order given; compartments are left for the caller to fill.
QORTPSReferenceFrameObject* QORTPSSampleModel::AddReferenceFrame(QORMmrTTRSObject* iOwnSet,
                                                                 std::initializer_list<QORTPSDatumObject*> iDatums) {
  auto* frame = new QORTPSReferenceFrameObject();
  objects_.push_back(frame);
  if (iOwnSet) frame->AddTTRS(iOwnSet);
  for (QORTPSDatumObject* datum : iDatums) frame->AddDatum(datum);
  return frame;
}

// Takes an extra reference because the destructor releases every entry once. Keeping an object
// twice is balanced too: two references, two releases.
void QORTPSSampleModel::Keep(QORBaseUnknown* iObject) {
  if (!iObject) return;
  iObject->AddRef();
  objects_.push_back(iObject);
}

QORAnnotation2DStandIn* QORTPSSampleModel::Annotation2DOf(const QORTPSAnnotation* iAnnotation) {
  return iAnnotation ? QORAnnotation2DStandIn::From(iAnnotation->Annotation2D()) : nullptr;
}

QORDrwComponent* QORTPSSampleModel::ComponentOf(const QORTPSAnnotation* iAnnotation) {
  return iAnnotation ? QORDrwComponent::From(iAnnotation->DrawingComponent()) : nullptr;
}
