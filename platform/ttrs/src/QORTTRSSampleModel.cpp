/*
 * Builds a part with ready-made surface sets: a plane, a cylinder and a composite of three holes
 * in the constructor, and a solid block with top, hole and fillet sets on first request. The
 * object owns one reference to each of them until its destructor, and the accessors lend pointers
 * without adding one. Supports of the block are registered in the tables of
 * QORTPSTTRSElementsService, so after a Reset there BindBlockSupports must be called again.
 */
#include "QORTTRSSampleModel.h"

#include "QORRGEObject.h"

#include "QORFace.h"
#include "QORModelGeometryObject.h"
#include "QORTPSTTRSElementsService.h"
#include "QORWQZContainer.h"

#include "QORSurface.h"

namespace {
constexpr int kBit4000 = 0x4000;

// Takes over the caller's reference and drops it once the face is added. The surface must not be
// null, and the caller must not release it again.
void AddSurface(QORMmrTTRSObject& ioSet, QORSurface* iSurface) {
  ioSet.AddFace(iSurface);
  iSurface->Release();
}
}  // namespace

// The creation references of these objects are the ones the destructor releases.
QORTTRSSampleModel::QORTTRSSampleModel()
    : part_(new QORPLMRepReferenceObject()),
      set_(new QORTPSSetObject()),
      plane_(new QORMmrTTRSObject(2)),
      cylinder_(new QORMmrTTRSObject(1)),
      holes_(new QORMmrTTRSObject(1)),
      hole_{new QORMmrTTRSObject(1), new QORMmrTTRSObject(1), new QORMmrTTRSObject(1)} {
  set_->SetStandardName("ISO");
  set_->SetVersioningLevels(5, 30);
  part_->AddAnnotationSet(set_);

  AddSurface(*plane_, QORSurface::CreatePlane(QORMathPoint(0, 0, 10), QORMathVector(0, 0, 1)));
  plane_->SetFeatureTypes(0, {22});
  plane_->SetFeatureTypes(1, {22});
  plane_->SetCharacteristics(0, kBit4000, 0);
  plane_->SetAssociationCase(220);
  plane_->SetAdvancedClass(10);

  AddSurface(*cylinder_, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 10.0));
  cylinder_->SetFeatureTypes(0, {24});
  cylinder_->SetFeatureTypes(1, {24});
  cylinder_->SetCharacteristics(0, kBit4000, 0);
  cylinder_->SetAssociationCase(330);
  cylinder_->SetSizeKind(1);

  // Three parallel holes of radius 3, with their axes 30 away from the origin.
  const QORMathPoint centres[3] = {QORMathPoint(30, 0, 0), QORMathPoint(0, 30, 0), QORMathPoint(-30, 0, 0)};
  holes_->SetComposite(true);
  for (int i = 0; i < 3; ++i) {
    AddSurface(*hole_[i], QORSurface::CreateCylinder(centres[i], QORMathVector(0, 0, 1), 3.0));
    hole_[i]->SetFeatureTypes(0, {23});
    hole_[i]->SetFeatureTypes(1, {23});
    hole_[i]->SetCharacteristics(0, kBit4000, 0);
    hole_[i]->SetSizeKind(1);
    hole_[i]->SetPLMObject(part_);
    // The hole stays in hole_ as well, which keeps its own reference apart from the composite.
    holes_->AddComponent(hole_[i]);
  }
  holes_->SetFeatureTypes(0, {50});
  holes_->SetFeatureTypes(1, {50});
  holes_->SetCharacteristics(0, kBit4000, 0);
  // Must agree with the number of components added above.
  holes_->SetMultiplicity(3);

  plane_->SetPLMObject(part_);
  cylinder_->SetPLMObject(part_);
  holes_->SetPLMObject(part_);
}

// Block members are null if no block was requested, hence the tests. The supports and the block's
// sets are released before the container holding the block is closed.
QORTTRSSampleModel::~QORTTRSSampleModel() {
  for (QORBaseUnknown* support : blockSupports_)
    if (support) support->Release();
  if (blockTop_) blockTop_->Release();
  if (blockHole_) blockHole_->Release();
  if (blockFillet_) blockFillet_->Release();
  if (blockContainer_) QORCloseWQZContainer(static_cast<QORGeoFactory*>(blockContainer_));
  for (QORMmrTTRSObject* hole : hole_) hole->Release();
  holes_->Release();
  cylinder_->Release();
  plane_->Release();
  set_->Release();
  part_->Release();
}

void QORTTRSSampleModel::MakeBlock() {
  // The container doubles as the mark that the block is built. It has to be set before
  // BindBlockSupports runs, because that method calls MakeBlock again and only this test stops the
  // recursion.
  if (blockContainer_) return;
  QORGeoFactory* container = QORCreateWQZContainer(0.001);
  blockContainer_ = container;
  QORBody* block = container->CreateBody(QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2));
  blockTop_ = new QORMmrTTRSObject(2);
  blockHole_ = new QORMmrTTRSObject(1);
  blockTop_->SetPLMObject(part_);
  blockHole_->SetPLMObject(part_);
  // Without a body the two sets still exist, but no supports are made or bound.
  if (!block) return;
  for (const QORGeomShape& shape : block->GetShape().Faces()) {
    QORMathPoint origin;
    QORMathVector normal;
    // The box runs from z 0 to z 10, so of its planes only the top passes: the sides fail on the
    // normal's z of 0, the bottom on its height of 0.
    const bool top = SUCCEEDED(shape.GetPlane(origin, normal)) && normal.GetZ() > 0.5 && origin.GetZ() > 9.999;
    const bool hole = shape.GetSurface() == QORGeomShape::Surface::Cylinder;
    if (!top && !hole) continue;
    QORSurface* surface = QORSurface::CreateOnBRepFace(shape);
    auto* face = new QORFace(surface);
    face->SetShape(shape);
    auto* support = new QORModelGeometryObject("QORMmiBRepFace");
    support->SetBRep(face, block);
    // The support has been given the face by now, so the local references can go. CreateOnBRepFace
    // may yield no surface, hence the test that follows.
    face->Release();
    if (surface) surface->Release();
    // Slot 0 is for the top and slot 1 for the hole, the order BindBlockSupports relies on. If
    // several faces match, the last one stays and the earlier support is released.
    QORBaseUnknown*& slot = blockSupports_[top ? 0 : 1];
    if (slot) slot->Release();
    slot = support;
  }
  block->Release();
  BindBlockSupports();
}

// Built once. If the edge cannot be rounded or no surface results, the set is returned without a
// component, and later calls return that same set without another attempt.
QORMmrTTRSObject* QORTTRSSampleModel::BlockFillet() {
  if (blockFillet_) return blockFillet_;
  // Makes sure the container exists, which is used below to create the rounded body.
  MakeBlock();
  blockFillet_ = new QORMmrTTRSObject(1);
  blockFillet_->SetPLMObject(part_);
  blockFillet_->SetAdvancedClass(18);
  blockFillet_->SetCanonicity(0, 0, nullptr);
  auto* container = static_cast<QORGeoFactory*>(blockContainer_);
  QORGeomShape rounded, filletFace;
  const QORGeomShape block = QORGeomShape::MakeBoxWithHole(QORMathPoint(-10, -10, 0), 20, 20, 10, 0, 0, 2);
  // The point picks the vertical edge at x 10, y 10, halfway up the box of height 10; 2.0 is the
  // radius, given again to the face below.
  if (FAILED(QORGeomShape::RoundEdge(block, QORMathPoint(10, 10, 5), 2.0, rounded, filletFace))) return blockFillet_;
  QORBody* body = container->CreateBody(rounded);
  QORSurface* surface = QORSurface::CreateOnBRepFace(filletFace);
  // A second way to get a surface when the first yields none.
  if (!surface) surface = QORSurface::CreateOnKernelFace(filletFace);
  if (surface) {
    surface->SetContainer(container);
    auto* face = new QORFace(surface);
    face->SetShape(filletFace);
    face->SetFilletRadius(2.0);
    auto* element = new QORRGEObject(face, QORRGEObject::ClassOfSurface(filletFace.GetSurface()));
    if (body) element->SetBody(body);
    blockFillet_->AddComponent(element);
    element->Release();
    face->Release();
    surface->Release();
  }
  if (body) body->Release();
  return blockFillet_;
}

QORMmrTTRSObject* QORTTRSSampleModel::BlockTop() {
  MakeBlock();
  return blockTop_;
}

QORMmrTTRSObject* QORTTRSSampleModel::BlockHole() {
  MakeBlock();
  return blockHole_;
}

void QORTTRSSampleModel::BindBlockSupports() {
  // On a block not yet built this call already binds the supports, and the loop below then stores
  // the same values once more.
  MakeBlock();
  QORMmrTTRSObject* sets[2] = {blockTop_, blockHole_};
  for (int i = 0; i < 2; ++i) {
    QORListValQORBaseUnknown_var supports;
    if (blockSupports_[i]) supports.Append(QORBaseUnknown_var(blockSupports_[i]));
    // Kind 1 is the only one set. A block face that was not found is registered as an empty list,
    // which replaces any earlier entry.
    QORTPSTTRSElementsService::SetRelatedElements(sets[i], 1, supports);
  }
}
