// The advisor tolerancing engine of a surface set: its registration, its
// standard mode, the context and its swap, the records and the readings of
// the annotation set.
#include <string>

#include "AdvisorFixture.h"
#include "QORITTRS.h"
#include "QORITTRSVersionningServices.h"
#include "QORObjectModeler.h"
#include "QORPLMRepInstanceObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSPurify.h"
#include "QORTPSSetObject.h"
#include "QORTTRSSampleModel.h"

namespace {

constexpr int kSphereCentre = 21;  // sets A0, A101 and A106 without a context
const FlagSet kSphereCentreFlags = {0, 101, 106};

TEST_F(AdvisorTest, IsTheDataExtensionOfSurfaceSetsThroughItsBasicObjectAdapter) {
  QORMetaClass* meta = QORETPSAdvTolerancingEngine::ClassMetaObject();
  EXPECT_STREQ(meta->GetClassName(), "QORETPSAdvTolerancingEngine");
  EXPECT_EQ(meta->GetTypeOfClass(), QORDataExtension);
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  EXPECT_EQ(meta->GetBaseMetaObject(), QORITPSAdvisorTolerancingEngine::MetaObject());
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes().front()->GetClassName(), "QORMmrTTRS");

  int entries = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->classMeta != meta) continue;
    ++entries;
    EXPECT_EQ(entry->interfaceMeta, QORITPSAdvisorTolerancingEngine::MetaObject());
    EXPECT_EQ(entry->flag, 1);
    EXPECT_EQ(entry->condition, nullptr);
  }
  EXPECT_EQ(entries, 1);

  QORMmrTTRSObject* set = NewSet(0);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  ASSERT_NE(engine, nullptr);
  EXPECT_STREQ(engine->IsA(), "QORETPSAdvTolerancingEngine");
  EXPECT_EQ(engine->GetImpl(), set);
  EXPECT_EQ(EngineOf(set), engine) << "one engine per surface set, kept with it";
  EXPECT_TRUE(QORITTRS_var::FromQuery(engine)) << "the engine leads back to its surface set";
  EXPECT_EQ(engine->StandardModeCell(), nullptr);
  EXPECT_EQ(engine->FirstRecord(), nullptr);
}

TEST_F(AdvisorTest, EngineIsTrackedWhenTheTrackingSwitchIsOn) {
  const int saved = QORTPSPurifyEnv;
  QORTPSPurifyEnv = 1;
  const long balance = QORTPSPurifyBalance();
  {
    QORMmrTTRSObject* set = new QORMmrTTRSObject(0);
    QORITPSAdvisorTolerancingEngine_var engine = QORITPSAdvisorTolerancingEngine_var::FromQuery(set);
    ASSERT_TRUE(engine);
    EXPECT_TRUE(QORTPSPurifyIsTracked(static_cast<QORETPSAdvTolerancingEngine*>(engine.get())));
    EXPECT_EQ(QORTPSPurifyBalance(), balance + 1);
    engine = nullptr;
    set->Release();
  }
  EXPECT_EQ(QORTPSPurifyBalance(), balance);
  QORTPSPurifyEnv = saved;
}

TEST_F(AdvisorTest, ComputationNeedsAStandardMode) {
  QORMmrTTRSObject* set = NewSet(0);
  QORMmrTTRSObject* frame = NewSet(2);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  QORRawCollint types{kSphereCentre};
  engine->SetContext(frame);
  EXPECT_EQ(engine->ComputeTolerances(&types), E_FAIL);
  EXPECT_EQ(engine->Context(), frame) << "a refused computation keeps the context";

  EXPECT_EQ(engine->SetStandardMode(2), E_INVALIDARG);
  ASSERT_NE(engine->StandardModeCell(), nullptr);
  EXPECT_EQ(*engine->StandardModeCell(), -1);
  EXPECT_EQ(engine->ComputeTolerances(&types), E_FAIL);
  EXPECT_EQ(engine->SetStandardMode(-1), E_INVALIDARG);

  EXPECT_EQ(engine->SetStandardMode(0), S_OK);
  engine->SetContext(nullptr);
  EXPECT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(*engine->StandardModeCell(), 0);
}

// The context sequences: which computation runs against a frame, and which
// frame is the context afterwards. A computation against a frame sets
// nothing here (the frame analysis is not available); one without a frame
// sets the sphere-centre flags.
TEST_F(AdvisorTest, ContextIsUsedByOneComputationAndTheOneMovedAsideComesBack) {
  QORMmrTTRSObject* set = NewSet(0);
  QORMmrTTRSObject* frameA = NewSet(2);
  QORMmrTTRSObject* frameB = NewSet(2);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  ASSERT_EQ(engine->SetStandardMode(0), S_OK);
  QORRawCollint types{kSphereCentre};
  const FlagSet none;

  // A, null, compute: no context for the computation, A afterwards.
  engine->SetContext(frameA);
  engine->SetContext(nullptr);
  EXPECT_EQ(engine->Context(), nullptr);
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), kSphereCentreFlags);
  EXPECT_EQ(engine->Context(), frameA);
  EXPECT_EQ(engine->PreviousContext(), nullptr);

  // A (held), compute, compute: only the first runs against A.
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), none);
  EXPECT_EQ(engine->Context(), nullptr);
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), kSphereCentreFlags);

  // A, B, compute: against B, A afterwards.
  engine->SetContext(frameA);
  engine->SetContext(frameB);
  EXPECT_EQ(engine->Context(), frameB);
  EXPECT_EQ(engine->PreviousContext(), frameA);
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), none);
  EXPECT_EQ(engine->Context(), frameA);

  // A context moved aside twice: the earlier one is released, the later kept.
  engine->SetContext(frameB);   // previous A, context B
  engine->SetContext(nullptr);  // previous B, context none
  EXPECT_EQ(engine->PreviousContext(), frameB);
  EXPECT_EQ(engine->Context(), nullptr);
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  EXPECT_EQ(engine->Context(), frameB);
}

TEST_F(AdvisorTest, RecordsAreReadWithOrWithoutTheOthers) {
  QORMmrTTRSObject* set = NewSet(1);
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  QORTPSExpertTolerances out;
  EXPECT_EQ(engine->GetTolerances(nullptr, true), E_INVALIDARG);
  EXPECT_EQ(engine->GetTolerances(&out, true), E_FAIL) << "never computed";
  EXPECT_EQ(engine->GetFilteredTolerances(&out, 1), E_FAIL);

  // Feature type 87 sets only B79, a size specification.
  engine->SetStandardMode(0);
  QORRawCollint types{87};
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  ASSERT_EQ(engine->GetTolerances(&out, false), S_OK);
  EXPECT_TRUE(out.IsEmpty());
  ASSERT_EQ(engine->GetTolerances(&out, true), S_OK);
  EXPECT_EQ(FlagsOf(&out), (FlagSet{79}));

  EXPECT_EQ(engine->GetFilteredTolerances(nullptr, 1), E_INVALIDARG);
  EXPECT_EQ(engine->GetFilteredTolerances(&out, 0), E_INVALIDARG);
  struct Filter {
    int filter;
    FlagSet expected;
  };
  for (const Filter& f : {Filter{1, {79}}, Filter{2, {}}, Filter{3, {79}}, Filter{-4, {79}}}) {
    out.Set(200);
    ASSERT_EQ(engine->GetFilteredTolerances(&out, f.filter), S_OK);
    EXPECT_EQ(FlagsOf(&out), f.expected) << "filter " << f.filter;
  }
}

TEST_F(AdvisorTest, FeatureTypesComeFromTheSurfaceSetInTheCurrentReading) {
  QORMmrTTRSObject* set = NewSet(0);
  set->SetFeatureTypes(0, {kSphereCentre});
  set->SetFeatureTypes(1, {87});
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  ASSERT_EQ(engine->SetStandardMode(0), S_OK);
  ASSERT_EQ(engine->ComputeTolerances(nullptr), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), kSphereCentreFlags);
  ASSERT_EQ(engine->SetStandardMode(1), S_OK);
  ASSERT_EQ(engine->ComputeTolerances(nullptr), S_OK);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet());
  EXPECT_EQ(FlagsOf(engine->SecondRecord()), (FlagSet{79}));

  // The list given is copied, not changed.
  QORRawCollint given{kSphereCentre, 87};
  ASSERT_EQ(engine->ComputeTolerances(&given), S_OK);
  EXPECT_EQ(given.Size(), 2);

  set->SetFeatureTypes(1, {});
  EXPECT_EQ(engine->ComputeTolerances(nullptr), E_FAIL);
  set->SetAnswers(QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleFeatureType);
  EXPECT_EQ(engine->ComputeTolerances(nullptr), E_FAIL);
  QORRawCollint empty;
  EXPECT_EQ(engine->ComputeTolerances(&empty), E_FAIL);
}

TEST_F(AdvisorTest, Asme2018AnswerIsReadFromTheDocumentsAnnotationSetWhenTheAsmeModeIsSet) {
  struct Case {
    const char* standard;
    int year;
    int expected;
  };
  for (const Case& c : {Case{"ASME", 2018, 1}, Case{"ASME", 2009, 0}, Case{"ISO", 2018, 0}}) {
    QORTTRSSampleModel model;
    model.AnnotationSet()->SetStandardName(c.standard);
    model.AnnotationSet()->SetRevisionYear(c.year);
    {
      QORITPSAdvisorTolerancingEngine_var handle = QORITPSAdvisorTolerancingEngine_var::FromQuery(model.Plane());
      auto* engine = static_cast<QORETPSAdvTolerancingEngine*>(handle.get());
      ASSERT_EQ(engine->SetStandardMode(0), S_OK);
      EXPECT_EQ(engine->Asme2018Cell(), nullptr) << "the ISO mode does not read it";
      ASSERT_EQ(engine->SetStandardMode(1), S_OK);
      ASSERT_NE(engine->Asme2018Cell(), nullptr);
      EXPECT_EQ(*engine->Asme2018Cell(), c.expected) << c.standard << " " << c.year;
      model.AnnotationSet()->SetRevisionYear(2018);
      model.AnnotationSet()->SetStandardName("ASME");
      engine->SetStandardMode(1);
      EXPECT_EQ(*engine->Asme2018Cell(), c.expected) << "read once, kept for the engine's life";
      EXPECT_EQ(model.Plane()->CallCount("GetLinkedPLMObject"), 1);
    }
  }
}

TEST_F(AdvisorTest, AnnotationSetIsFoundThroughAnInstanceAndByActivity) {
  QORTTRSSampleModel model;
  auto* second = new QORTPSSetObject();
  second->SetStandardName("ASME");
  second->SetRevisionYear(2018);
  model.AnnotationSet()->SetActive(false);
  model.Part()->AddAnnotationSet(second);

  // The surface set lies in a reference without document whose first
  // instance leads to the part.
  auto* holder = new QORPLMRepReferenceObject();
  holder->SetHasDocument(false);
  auto* instance = new QORPLMRepInstanceObject();
  instance->SetReference(model.Part());
  holder->AddRepInstance(instance);
  QORMmrTTRSObject* set = NewSet(2);
  set->SetPLMObject(holder);

  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  ASSERT_EQ(engine->SetStandardMode(1), S_OK);
  ASSERT_NE(engine->Asme2018Cell(), nullptr);
  EXPECT_EQ(*engine->Asme2018Cell(), 1) << "the active set is the second one";

  // No active set among several: the search fails and the cell stays absent.
  second->SetActive(false);
  QORMmrTTRSObject* other = NewSet(2);
  other->SetPLMObject(holder);
  QORETPSAdvTolerancingEngine* otherEngine = EngineOf(other);
  ASSERT_EQ(otherEngine->SetStandardMode(1), S_OK);
  EXPECT_EQ(otherEngine->Asme2018Cell(), nullptr);
  EXPECT_EQ(*otherEngine->StandardModeCell(), 1);

  // A set outside any document: absent as well.
  QORMmrTTRSObject* loose = NewSet(2);
  QORETPSAdvTolerancingEngine* looseEngine = EngineOf(loose);
  ASSERT_EQ(looseEngine->SetStandardMode(1), S_OK);
  EXPECT_EQ(looseEngine->Asme2018Cell(), nullptr);

  set->SetPLMObject(nullptr);
  other->SetPLMObject(nullptr);
  instance->Release();
  holder->Release();
  second->Release();
}

TEST_F(AdvisorTest, VersioningAnswerHasItsThresholdAt25AndIsDroppedByEachComputation) {
  struct Case {
    int level;
    int expected;
  };
  for (const Case& c : {Case{24, 0}, Case{25, 1}, Case{26, 1}}) {
    QORTTRSSampleModel model;
    model.AnnotationSet()->SetVersioningLevels(3, c.level);
    QORITPSAdvisorTolerancingEngine_var handle = QORITPSAdvisorTolerancingEngine_var::FromQuery(model.Cylinder());
    auto* engine = static_cast<QORETPSAdvTolerancingEngine*>(handle.get());
    engine->ReadTTRSVersioning();
    ASSERT_NE(engine->VersioningCell(), nullptr);
    EXPECT_EQ(*engine->VersioningCell(), c.expected) << "level " << c.level;
    engine->ReadTTRSVersioning();
    EXPECT_EQ(model.AnnotationSet()->VersioningReads(), 1) << "kept while present";
    engine->SetStandardMode(0);
    ASSERT_EQ(engine->ComputeTolerances(nullptr), S_OK);
    EXPECT_EQ(engine->VersioningCell(), nullptr);
  }
  QORTTRSSampleModel model;
  QORTTRSVersionningServicesFailCreation(true);
  QORITPSAdvisorTolerancingEngine_var handle = QORITPSAdvisorTolerancingEngine_var::FromQuery(model.Cylinder());
  auto* engine = static_cast<QORETPSAdvTolerancingEngine*>(handle.get());
  engine->ReadTTRSVersioning();
  EXPECT_EQ(engine->VersioningCell(), nullptr);
  QORTTRSVersionningServicesFailCreation(false);
}

TEST_F(AdvisorTest, ListRuleNeedsAContextAndAnEngineOnTheFirstEntry) {
  QORMmrTTRSObject* set = NewSet(1);
  QORMmrTTRSObject* member = NewSet(1);
  QORMmrTTRSObject* frame = NewSet(2);
  member->SetFeatureTypes(0, {kSphereCentre});
  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  engine->SetStandardMode(0);
  QORRawCollint types{87};
  ASSERT_EQ(engine->ComputeTolerances(&types), S_OK);
  QORListValQORBaseUnknown_var list = ListOf({member});
  engine->ComputeForTTRSList(list);
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet()) << "without a context nothing is asked";
  EXPECT_EQ(member->CallCount("GetFeatureTypes"), 0);

  engine->SetContext(frame);
  QORListValQORBaseUnknown_var frameFirst = ListOf({nullptr, member});
  engine->ComputeForTTRSList(frameFirst);
  EXPECT_EQ(member->CallCount("GetFeatureTypes"), 0) << "a first entry without engine stops the rule";
  engine->ComputeForTTRSList(list);
  EXPECT_EQ(member->CallCount("GetFeatureTypes"), 1) << "the member's engine ran in this engine's mode and context";
  EXPECT_EQ(FlagsOf(engine->FirstRecord()), FlagSet());
  engine->SetContext(nullptr);
}

TEST_F(AdvisorTest, DatumTTRSIsTheFirstSurfaceSetOfTheDatumOrOfTheContext) {
  QORMmrTTRSObject* set = NewSet(1);
  QORMmrTTRSObject* frameSet = NewSet(2);
  QORMmrTTRSObject* datumSet = NewSet(2);
  QORMmrTTRSObject* otherSet = NewSet(2);
  auto* frame = new QORTPSAnnotation("QORTPSReferenceFrame", QORTPSRole::TPS);
  frame->AddTTRS(frameSet);
  frame->AddTTRS(otherSet);
  auto* datum = new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS);
  datum->AddTTRS(datumSet);
  auto* empty = new QORTPSAnnotation("QORTPSDatum", QORTPSRole::TPS);

  QORETPSAdvTolerancingEngine* engine = EngineOf(set);
  QORBaseUnknown* ttrs = nullptr;
  EXPECT_EQ(engine->GetDatumTTRS(&ttrs), E_FAIL) << "no context";
  engine->SetContext(frame);
  EXPECT_EQ(engine->GetDatumTTRS(nullptr), E_FAIL);
  ASSERT_EQ(engine->GetDatumTTRS(&ttrs), S_OK);
  EXPECT_EQ(QORComCmp(ttrs, frameSet), 1);
  ttrs->Release();
  ASSERT_EQ(engine->GetDatumTTRS(&ttrs, QORBaseUnknown_var(datum)), S_OK);
  EXPECT_EQ(QORComCmp(ttrs, datumSet), 1);
  ttrs->Release();
  EXPECT_EQ(engine->GetDatumTTRS(&ttrs, QORBaseUnknown_var(empty)), E_FAIL);
  EXPECT_EQ(ttrs, nullptr);
  engine->SetContext(nullptr);
  empty->Release();
  datum->Release();
  frame->Release();
}

}  // namespace
