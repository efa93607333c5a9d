#include "QORTTRSSampleModel.h"

#include "QORSurface.h"

namespace {
constexpr int kBit4000 = 0x4000;

void AddSurface(QORMmrTTRSObject& ioSet, QORSurface* iSurface) {
  ioSet.AddFace(iSurface);
  iSurface->Release();
}
}  // namespace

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

  const QORMathPoint centres[3] = {QORMathPoint(30, 0, 0), QORMathPoint(0, 30, 0), QORMathPoint(-30, 0, 0)};
  holes_->SetComposite(true);
  for (int i = 0; i < 3; ++i) {
    AddSurface(*hole_[i], QORSurface::CreateCylinder(centres[i], QORMathVector(0, 0, 1), 3.0));
    hole_[i]->SetFeatureTypes(0, {23});
    hole_[i]->SetFeatureTypes(1, {23});
    hole_[i]->SetCharacteristics(0, kBit4000, 0);
    hole_[i]->SetSizeKind(1);
    hole_[i]->SetPLMObject(part_);
    holes_->AddComponent(hole_[i]);
  }
  holes_->SetFeatureTypes(0, {50});
  holes_->SetFeatureTypes(1, {50});
  holes_->SetCharacteristics(0, kBit4000, 0);
  holes_->SetMultiplicity(3);

  plane_->SetPLMObject(part_);
  cylinder_->SetPLMObject(part_);
  holes_->SetPLMObject(part_);
}

QORTTRSSampleModel::~QORTTRSSampleModel() {
  for (QORMmrTTRSObject* hole : hole_) hole->Release();
  holes_->Release();
  cylinder_->Release();
  plane_->Release();
  set_->Release();
  part_->Release();
}
