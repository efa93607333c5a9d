// From a surface set to its annotation set: the PLM link service, the
// representation reference and its document, the ASME 2018 condition and the
// versioning services.
#include <gtest/gtest.h>

#include "QORComponentFactory.h"
#include "QORIPLMLinkable.h"
#include "QORIPLMNavRepReference.h"
#include "QORITPSSet.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKDocument.h"
#include "QORPLMRepInstanceObject.h"
#include "QORTTRSSampleModel.h"

namespace {

// The same linkable handle is asked three times, and the plane's PLM object is taken away only
// before the last call, because the first needs it. A null linkable gives E_INVALIDARG, while a
// valid one without a PLM object gives E_FAIL, so callers can tell the two apart.
TEST(AnnotationSetRoute, LinkServiceLeadsFromASurfaceSetToItsReference) {
  QORTTRSSampleModel model;
  QORIPLMLinkable* link = nullptr;
  ASSERT_EQ(QORInstantiateComponent("QORPLMLinkable", IID_QORIPLMLinkable, reinterpret_cast<void**>(&link)), S_OK);
  QORILinkableObject_var linkable = QORILinkableObject_var::FromQuery(model.Plane());
  ASSERT_TRUE(linkable);
  QORBaseUnknown* plm = nullptr;
  ASSERT_EQ(link->GetPLMObject(linkable.get(), &plm), S_OK);
  EXPECT_EQ(QORComCmp(plm, model.Part()), 1);
  // The object comes back with a reference the caller has to release. The pointer is not read
  // again after this; the two failing calls below only need somewhere to write.
  plm->Release();
  EXPECT_EQ(link->GetPLMObject(nullptr, &plm), E_INVALIDARG);
  model.Plane()->SetPLMObject(nullptr);
  EXPECT_EQ(link->GetPLMObject(linkable.get(), &plm), E_FAIL);
  link->Release();
}

TEST(AnnotationSetRoute, DocumentListsItsSetsAndInstancesLeadToTheirReference) {
  QORTTRSSampleModel model;
  QORIZEKDocument_var document = QORIZEKDocument_var::FromQuery(model.Part());
  ASSERT_TRUE(document);
  QORITPSList* sets = nullptr;
  ASSERT_EQ(document->GetAnnotationSets(&sets, 1, 0, 0, 0), S_OK);
  int count = 0;
  sets->Count(&count);
  // The sample model holds a single annotation set, so a list of one is the whole answer.
  EXPECT_EQ(count, 1);
  sets->Release();

  // The instance is listed under the holder but refers to the model's part. Because the two
  // references differ, the later comparison with the part shows that GetReference follows the
  // instance's own reference and not the object that lists it.
  auto* holder = new QORPLMRepReferenceObject();
  holder->SetHasDocument(false);
  auto* instance = new QORPLMRepInstanceObject();
  instance->SetReference(model.Part());
  holder->AddRepInstance(instance);
  // With its document switched off, the holder no longer answers for the document interface and
  // the query gives an empty handle.
  EXPECT_FALSE(QORIZEKDocument_var::FromQuery(holder));
  QORListPtrQORIPLMNavRepInstance instances;
  ASSERT_EQ(QORIPLMNavRepReference_var::FromQuery(holder)->GetRepInstances(&instances), S_OK);
  ASSERT_EQ(instances.Size(), 1);
  QORIPLMNavRepReference* reference = nullptr;
  // The list counts from 1, so with a size of 1 its only element is instances[1].
  ASSERT_EQ(instances[1]->GetReference(&reference), S_OK);
  EXPECT_EQ(QORComCmp(reference, model.Part()), 1);
  reference->Release();
  // The list holds plain pointers and does not release them; the reference that came with the
  // element is given back by hand, apart from the creator's own reference released next.
  instances[1]->Release();
  instance->Release();
  holder->Release();
}

TEST(AnnotationSetRoute, AsmeRevision2018FollowsTheSetsStandard) {
  struct Case {
    const char* standard;
    int year;
    bool asme;
    int applied;
  };
  // Two conditions must hold together: the name is exactly ASME or ANSI, and the year is 2018 or
  // later. ASME 2017 passes the first and fails the second, ISO 2018 does the reverse, and
  // lower-case "asme" is not recognised at all.
  const Case cases[] = {{"ASME", 2018, true, 1}, {"ANSI", 2019, true, 1}, {"ASME", 2017, true, 0},
                        {"ANSI", 2009, true, 0}, {"ISO", 2018, false, 0}, {"asme", 2018, false, 0}};
  for (const Case& c : cases) {
    auto* set = new QORTPSSetObject();
    set->SetStandardName(c.standard);
    set->SetRevisionYear(c.year);
    EXPECT_EQ(set->IsAsmeOrAnsi(), c.asme) << c.standard;
    EXPECT_EQ(QORTPSConditionIsASME_14Dot5_2018Rev_Applied(set), c.applied) << c.standard << " " << c.year;
    set->Release();
  }
  EXPECT_EQ(QORTPSConditionIsASME_14Dot5_2018Rev_Applied(nullptr), 0);
}

TEST(AnnotationSetRoute, VersioningServicesReadTheSetsLevels) {
  QORTTRSSampleModel model;
  model.AnnotationSet()->SetVersioningLevels(7, 25);
  QORITTRSVersionningServices* services = nullptr;
  ASSERT_EQ(CreateQORITTRSVersionningServices(&services), S_OK);
  int first = 0, level = 0;
  ASSERT_EQ(services->GetVersioningLevels(model.AnnotationSet(), &first, &level), S_OK);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(level, 25);
  EXPECT_EQ(model.AnnotationSet()->VersioningReads(), 1);
  // Both outputs get a value that no set was given, so a failing call that wrote to the first
  // level would show.
  first = level = -3;
  EXPECT_EQ(services->GetVersioningLevels(model.Plane(), &first, &level), E_FAIL);
  EXPECT_EQ(first, -3);
  EXPECT_EQ(services->GetVersion(nullptr, &first, &level), E_INVALIDARG);
  // Only the first level asked for: no second out-pointer.
  first = 0;
  EXPECT_EQ(services->GetVersion(model.AnnotationSet(), &first, nullptr), S_OK);
  EXPECT_EQ(first, 7);
  // The two out-pointers are not alike: the second may be null, as just above, but the first is
  // required.
  EXPECT_EQ(services->GetVersion(model.AnnotationSet(), nullptr, &level), E_POINTER);
  services->Release();

  // The switch stays on until it is set back, so it must be turned off again below or later
  // creations would fail too.
  QORTTRSVersionningServicesFailCreation(true);
  EXPECT_EQ(CreateQORITTRSVersionningServices(&services), E_OUTOFMEMORY);
  // The variable still held the address of the released service, so a null here means that the
  // failing creation cleared it.
  EXPECT_EQ(services, nullptr);
  QORTTRSVersionningServicesFailCreation(false);
}

TEST(AnnotationSetRoute, SetsAnswerWhetherTheyAreActive) {
  auto* set = new QORTPSSetObject();
  int active = -1;
  QORITPSSet_var itf = QORITPSSet_var::FromQuery(set);
  ASSERT_EQ(itf->IsActive(&active), S_OK);
  EXPECT_EQ(active, 1);
  set->SetActive(false);
  itf->IsActive(&active);
  EXPECT_EQ(active, 0);
  // Emptying the handle here drops its reference before the creator's; otherwise it would last
  // until the end of the scope, after the set's release.
  itf = nullptr;
  set->Release();
}

}  // namespace
