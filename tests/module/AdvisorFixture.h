// The fixture of the advisor engine's tests: stand-in surface sets built by
// the platform's sample model, their engines, and readers of the
// admissible-tolerance records.
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <set>
#include <vector>

#include "ModuleFixture.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORMathConstants.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTPSSampleModel.h"

using FlagSet = std::set<int>;

// A member of a composite surface set, in the few words a case table needs:
// the feature it is made of and its sizes (lengths in mm, angles in radians).
struct Shape {
  enum Kind {
    Sphere,         // a = radius (class 0)
    Cylinder,       // a = radius (class 1)
    Thread,         // a cylinder of radius a carrying the thread designated by text (class 1)
    Torus,          // a = major radius, b = minor radius (class 4); c > 0: coverage c / 1 and
                    // minor and high angles 0; c = 0: no measures
    Chamfer,        // a cone band of half angle a and slant b from 5 mm off the apex (class 4)
    Face,           // a planar face through (a, 0, b), normal +z (class 2, simple)
    Tab,            // composite planar set of two faces z = a and z = a + b (class 2)
    AngularSlot,    // two planar faces at an angle a (class 3)
    CylSlot,        // two coaxial cylindrical faces of radii a and b (class 3)
    ElongHole,      // two cylindrical faces of radius b, axes a apart (class 3)
    RectHole,       // two pairs of parallel planar faces a and b apart (class 3)
    RectRoundHole,  // a RectHole with a cylindrical corner face of radius c (class 3)
    Simple,         // a simple prismatic set (class 3)
    Composite,      // a composite prismatic set (class 3)
  };
  Kind kind;
  double a = 0.0, b = 0.0, c = 0.0;
  const char* text = "";
};

inline FlagSet FlagsOf(const QORTPSExpertTolerances* iRecord) {
  FlagSet flags;
  if (!iRecord) return flags;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord->Get(flag)) flags.insert(flag);
  return flags;
}

class AdvisorTest : public ModuleTest {
 protected:
  void TearDown() override {
    engines_.clear();
    model_.reset();
    ModuleTest::TearDown();
  }

  // A new surface set kept by the fixture's model.
  QORMmrTTRSObject* NewSet(int iClass, bool iComposite = false) { return model_->AddSurfaceSet(iClass, iComposite); }
  // A face on a new surface, added to the set (the surface's reference is handed over).
  static void AddSurface(QORMmrTTRSObject* ioSet, QORSurface* iSurface, short iOrientation = 1, int iSide = 1) {
    QORTPSSampleModel::AddFace(ioSet, iSurface, iOrientation, iSide);
  }
  static QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown*> iObjects) {
    QORListValQORBaseUnknown_var list;
    for (QORBaseUnknown* object : iObjects) list.Append(QORBaseUnknown_var(object));
    return list;
  }

  // A new member made as the shape says, kept by the fixture.
  QORMmrTTRSObject* NewMember(const Shape& iShape) {
    const QORMathPoint o;
    const QORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    auto plane = [](const QORMathPoint& iOrigin, const QORMathVector& iNormal) {
      return QORSurface::CreatePlane(iOrigin, iNormal);
    };
    QORMmrTTRSObject* set = nullptr;
    switch (iShape.kind) {
      case Shape::Sphere:
        set = NewSet(0);
        AddSurface(set, QORSurface::CreateSphere(o, iShape.a));
        break;
      case Shape::Cylinder:
      case Shape::Thread:
        set = NewSet(1);
        AddSurface(set, QORSurface::CreateCylinder(o, z, iShape.a));
        if (iShape.kind == Shape::Thread) {
          QORMmrTTRSObject::Thread thread;
          thread.designation = iShape.text;
          thread.standard = "ISO metric";
          thread.pitch = 1.5;
          set->SetThread(thread);
        }
        break;
      case Shape::Torus:
        set = NewSet(4);
        AddSurface(set, QORSurface::CreateTorus(o, z, iShape.a, iShape.b));
        if (iShape.c > 0.0) {
          set->SetCoverageValues(iShape.c, 1.0);
          set->SetMinorAngles(0, 0, 0, 0);
          set->SetHighAngles(0, 0);
        }
        break;
      case Shape::Chamfer: {
        set = NewSet(4);
        QORSurface* band = QORSurface::CreateCone(o, z, iShape.a);
        band->SetParamBox(0, QOR2PI, 5.0, 5.0 + iShape.b);
        AddSurface(set, band);
        break;
      }
      case Shape::Face:
        set = NewSet(2);
        AddSurface(set, plane(QORMathPoint(iShape.a, 0, iShape.b), z));
        break;
      case Shape::Tab:
        set = NewSet(2, true);
        for (double level : {iShape.a, iShape.a + iShape.b}) set->AddComponent(NewMember({Shape::Face, 0.0, level}));
        break;
      case Shape::AngularSlot:
        set = NewSet(3);
        AddSurface(set, plane(o, x));
        AddSurface(set, plane(o, QORMathVector(std::cos(iShape.a), std::sin(iShape.a), 0)));
        break;
      case Shape::CylSlot:
        set = NewSet(3);
        AddSurface(set, QORSurface::CreateCylinder(o, z, iShape.a));
        AddSurface(set, QORSurface::CreateCylinder(o, z, iShape.b));
        break;
      case Shape::ElongHole:
        set = NewSet(3);
        AddSurface(set, QORSurface::CreateCylinder(o, z, iShape.b));
        AddSurface(set, QORSurface::CreateCylinder(QORMathPoint(iShape.a, 0, 0), z, iShape.b));
        break;
      case Shape::RectHole:
      case Shape::RectRoundHole:
        set = NewSet(3);
        AddSurface(set, plane(o, x));
        AddSurface(set, plane(QORMathPoint(iShape.a, 0, 0), -x));
        AddSurface(set, plane(o, y));
        AddSurface(set, plane(QORMathPoint(0, iShape.b, 0), -y));
        if (iShape.kind == Shape::RectRoundHole) AddSurface(set, QORSurface::CreateCylinder(o, z, iShape.c));
        break;
      case Shape::Simple:
      case Shape::Composite:
        set = NewSet(3, iShape.kind == Shape::Composite);
        break;
    }
    return set;
  }
  // A new composite set of the class whose members are made as the shapes say.
  QORMmrTTRSObject* NewPattern(int iClass, const std::vector<Shape>& iMembers) {
    QORMmrTTRSObject* pattern = NewSet(iClass, true);
    for (const Shape& shape : iMembers) pattern->AddComponent(NewMember(shape));
    return pattern;
  }

  // The set's engine, asked for through QueryInterface, kept by the fixture.
  QORETPSAdvTolerancingEngine* EngineOf(QORMmrTTRSObject* iSet) {
    QORITPSAdvisorTolerancingEngine_var engine = QORITPSAdvisorTolerancingEngine_var::FromQuery(iSet);
    if (!engine) return nullptr;
    engines_.push_back(engine);
    return static_cast<QORETPSAdvTolerancingEngine*>(engine.get());
  }

  // Runs the engine of a set over the given feature types in a mode, without context.
  QORETPSAdvTolerancingEngine* Run(QORMmrTTRSObject* iSet, std::initializer_list<int> iTypes, int iMode = 0,
                                   HRESULT iExpected = S_OK) {
    QORETPSAdvTolerancingEngine* engine = EngineOf(iSet);
    EXPECT_NE(engine, nullptr);
    if (!engine) return nullptr;
    EXPECT_EQ(engine->SetStandardMode(iMode), S_OK);
    QORRawCollint types;
    for (int type : iTypes) types.Append(type);
    EXPECT_EQ(engine->ComputeTolerances(&types), iExpected);
    return engine;
  }

  // Runs one feature type on the set and checks the whole of the three
  // records (an empty third: no third record).
  void ExpectRecords(QORMmrTTRSObject* iSet, int iType, int iMode, const FlagSet& iFirst, const FlagSet& iSecond,
                     const FlagSet& iThird = {}) {
    QORETPSAdvTolerancingEngine* engine = Run(iSet, {iType}, iMode);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(FlagsOf(engine->FirstRecord()), iFirst);
    EXPECT_EQ(FlagsOf(engine->SecondRecord()), iSecond);
    if (iThird.empty())
      EXPECT_EQ(engine->ThirdRecord(), nullptr);
    else
      EXPECT_EQ(FlagsOf(engine->ThirdRecord()), iThird);
  }

  std::unique_ptr<QORTPSSampleModel> model_ = std::make_unique<QORTPSSampleModel>();
  std::vector<QORITPSAdvisorTolerancingEngine_var> engines_;
};
