// The fixture of the advisor engine's tests: stand-in surface sets of the
// platform, their engines, and readers of the admissible-tolerance records.
#pragma once

#include <initializer_list>
#include <set>
#include <vector>

#include "ModuleFixture.h"
#include "QORETPSAdvTolerancingEngine.h"
#include "QORMmrTTRSObject.h"
#include "QORSurface.h"

using FlagSet = std::set<int>;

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
    sets_.clear();
    ModuleTest::TearDown();
  }

  // A new surface set kept by the fixture.
  QORMmrTTRSObject* NewSet(int iClass, bool iComposite = false) {
    auto* set = new QORMmrTTRSObject(iClass);
    set->SetComposite(iComposite);
    sets_.emplace_back(set);
    set->Release();
    return set;
  }
  // A face on a new surface, added to the set (the surface's reference is handed over).
  static void AddSurface(QORMmrTTRSObject* ioSet, QORSurface* iSurface, short iOrientation = 1, int iSide = 1) {
    ioSet->AddFace(iSurface, iOrientation, iSide);
    iSurface->Release();
  }
  static QORListValQORBaseUnknown_var ListOf(std::initializer_list<QORBaseUnknown*> iObjects) {
    QORListValQORBaseUnknown_var list;
    for (QORBaseUnknown* object : iObjects) list.Append(QORBaseUnknown_var(object));
    return list;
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

  std::vector<QORBaseUnknown_var> sets_;
  std::vector<QORITPSAdvisorTolerancingEngine_var> engines_;
};
