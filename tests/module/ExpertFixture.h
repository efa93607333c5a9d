// The fixture of the tolerancing expert's tests: an expert built on the
// fixture's own storage (as the rule checks build it), stand-in surface sets,
// and the platform services the expert reads, put back after each test.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

#include "ModuleFixture.h"
#include "QORComponentFactory.h"
#include "QORETPSTolerancingExpert.h"
#include "QORGlobalFunctions2.h"
#include "QORMathComputeRGE.h"
#include "QORMathRGE.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"
#include "QORTPSPurify.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSUdfSchemaServices.h"
#include "QORTTRSBaseServices.h"
#include "QORTTRSPrismComplexShapeConstThickToolBox.h"
#include "QORZEKGeometryResolver.h"
#include "QORZEKStandardService.h"

using ExpertFlags = std::set<int>;

inline ExpertFlags FlagsIn(const QORTPSExpertTolerances& iRecord) {
  ExpertFlags flags;
  for (int flag = 0; flag < QORTPSExpertTolerances::FlagCount; ++flag)
    if (iRecord.Get(flag)) flags.insert(flag);
  return flags;
}

// The platform as at load, and the environment variable of the ISO 1101:2012
// option unset.
inline void ResetExpertServices() {
  QORResetPlatform();
  unsetenv("ZEK_ISO1101_2012_NOT");
}

class ExpertTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ResetExpertServices();
    liveGeometries_ = QORMathRGE::LiveCount();
    expert_.emplace();
  }
  void TearDown() override {
    expert_.reset();
    sets_.clear();
    others_.clear();
    ResetExpertServices();
    EXPECT_EQ(QORMathRGE::LiveCount(), liveGeometries_) << "every geometry handed out is deleted";
    ModuleTest::TearDown();
  }

  QORETPSTolerancingExpert& Expert() { return *expert_; }

  // A new surface set kept by the fixture: its class, composite or simple,
  // its advanced class and feature bits; multiplicity 1, own case 0.
  QORMmrTTRSObject* NewSet(int iClass, bool iComposite = false, int iAdvancedClass = 0, int iBits = 0) {
    auto* set = new QORMmrTTRSObject(iClass);
    set->SetComposite(iComposite);
    set->SetAdvancedClass(iAdvancedClass);
    set->SetFeatureBits(iBits);
    sets_.emplace_back(set);
    set->Release();
    return set;
  }
  // A simple set on one face of the surface (whose reference is handed over).
  QORMmrTTRSObject* NewSimpleSet(int iClass, QORSurface* iSurface, int iAdvancedClass = 0, int iBits = 0) {
    QORMmrTTRSObject* set = NewSet(iClass, false, iAdvancedClass, iBits);
    set->AddFace(iSurface);
    iSurface->Release();
    return set;
  }
  // A simple set whose geometry is an axis line (class 1 or 4) or a plane's
  // normal (class 2).
  QORMmrTTRSObject* NewAxisSet(int iClass, const QORMathPoint& iOrigin, const QORMathVector& iDirection,
                               int iAdvancedClass = 0) {
    QORMmrTTRSObject* set = NewSet(iClass, false, iAdvancedClass);
    set->SetGeometry(QORMathRGE(iClass, iOrigin, QORMathLine(iOrigin, iDirection), QORMathPlane(iOrigin, iDirection)));
    return set;
  }
  // An object of the model kept by the fixture.
  QORBaseUnknown* Keep(QORBaseUnknown* iObject) {
    others_.emplace_back(iObject);
    iObject->Release();
    return iObject;
  }

  // The set's QORITTRS, held by the fixture (null for null).
  QORITTRS* TTRS(QORBaseUnknown* iSet) {
    QORITTRS_var ttrs = QORQuery<QORITTRS>(iSet);
    if (!ttrs) return nullptr;
    others_.emplace_back(ttrs.get());
    return ttrs.get();
  }

  // The standard of a set: ISO flag and version.
  static void SetStandard(QORBaseUnknown* iSet, unsigned char iIsoFlag, int iVersion) {
    QORZEKStandardService::SetObjectStandard(iSet, 1, iIsoFlag, iVersion);
  }

  // Sets the toleranced set (and the frame), computes and reads the record.
  ExpertFlags Compute(QORBaseUnknown* iToleranced, QORBaseUnknown* iFrame = nullptr) {
    QORETPSTolerancingExpert& expert = Expert();
    EXPECT_EQ(expert.SetTolerancedFeature(TTRS(iToleranced)), S_OK);
    if (iFrame) {
      EXPECT_EQ(expert.SetReferenceFrameTTRS(TTRS(iFrame)), S_OK);
    }
    return Recompute();
  }
  ExpertFlags Recompute() {
    QORTPSExpertTolerances record;
    EXPECT_EQ(Expert().ComputeTolerances(), S_OK);
    EXPECT_EQ(Expert().GetTolerances(&record), S_OK);
    return FlagsIn(record);
  }

  std::vector<QORBaseUnknown_var> sets_;
  std::vector<QORBaseUnknown_var> others_;

 private:
  std::optional<QORETPSTolerancingExpert> expert_;
  int liveGeometries_ = 0;
};
