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
    : _part(new QORPLMRepReferenceObject()),
      _set(new QORTPSSetObject()),
      _plane(new QORMmrTTRSObject(2)),
      _cylinder(new QORMmrTTRSObject(1)),
      _holes(new QORMmrTTRSObject(1)),
      _hole{new QORMmrTTRSObject(1), new QORMmrTTRSObject(1), new QORMmrTTRSObject(1)} {
  _set->SetStandardName("ISO");
  _set->SetVersioningLevels(5, 30);
  _part->AddAnnotationSet(_set);

  AddSurface(*_plane, QORSurface::CreatePlane(QORMathPoint(0, 0, 10), QORMathVector(0, 0, 1)));
  _plane->SetFeatureTypes(0, {22});
  _plane->SetFeatureTypes(1, {22});
  _plane->SetCharacteristics(0, kBit4000, 0);
  _plane->SetAssociationCase(220);
  _plane->SetAdvancedClass(10);

  AddSurface(*_cylinder, QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 10.0));
  _cylinder->SetFeatureTypes(0, {24});
  _cylinder->SetFeatureTypes(1, {24});
  _cylinder->SetCharacteristics(0, kBit4000, 0);
  _cylinder->SetAssociationCase(330);
  _cylinder->SetSizeKind(1);

  const QORMathPoint centres[3] = {QORMathPoint(30, 0, 0), QORMathPoint(0, 30, 0), QORMathPoint(-30, 0, 0)};
  _holes->SetComposite(true);
  for (int i = 0; i < 3; ++i) {
    AddSurface(*_hole[i], QORSurface::CreateCylinder(centres[i], QORMathVector(0, 0, 1), 3.0));
    _hole[i]->SetFeatureTypes(0, {23});
    _hole[i]->SetFeatureTypes(1, {23});
    _hole[i]->SetCharacteristics(0, kBit4000, 0);
    _hole[i]->SetSizeKind(1);
    _hole[i]->SetPLMObject(_part);
    _holes->AddComponent(_hole[i]);
  }
  _holes->SetFeatureTypes(0, {50});
  _holes->SetFeatureTypes(1, {50});
  _holes->SetCharacteristics(0, kBit4000, 0);
  _holes->SetMultiplicity(3);

  _plane->SetPLMObject(_part);
  _cylinder->SetPLMObject(_part);
  _holes->SetPLMObject(_part);
}

QORTTRSSampleModel::~QORTTRSSampleModel() {
  for (QORMmrTTRSObject* hole : _hole) hole->Release();
  _holes->Release();
  _cylinder->Release();
  _plane->Release();
  _set->Release();
  _part->Release();
}
