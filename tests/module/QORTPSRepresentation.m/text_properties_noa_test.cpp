// Text properties of notes with attributes: while a ditto represents the note,
// most operations are refused with E_NOTIMPL and reach nothing; otherwise
// they behave as on the other annotations.
#include <functional>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORCallbackManager.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORObjectModeler.h"
#include "TextPropertiesAnnotation.h"

namespace {

// The note is built with a drawing component and one advanced component but no ditto: `ditto` is
// only created here, and a test attaches it with SetObject when it wants the note represented by
// one. The fixture owns one reference on each of the four objects.
class NoteTextPropertiesTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    note = new TextPropertiesAnnotation("QORTPSNoa");
    component = new QORDrwTextPropertiesStandIn();
    first = new QORDrwTextPropertiesStandIn();
    ditto = new QORObject("QORDbuDitto");
    note->SetComponent(component);
    note->AddAdvanced(first);
    note->noaRepresentation = true;
  }
  void TearDown() override {
    // A count of 1 means nothing in the test kept a reference, so each properties handle has to be
    // a local that ends with the test body. The note is released before the other three are
    // counted, so that whatever it held on them is already given back.
    EXPECT_EQ(note->RefCount(), 1);
    note->Release();
    for (QORBaseUnknown* object : std::vector<QORBaseUnknown*>{component, first, ditto}) {
      EXPECT_EQ(object->RefCount(), 1);
      object->Release();
    }
    ModuleTest::TearDown();
  }
  QORIDrwTextProperties_var Properties() { return QORQuery<QORIDrwTextProperties>(note); }

  TextPropertiesAnnotation* note = nullptr;
  QORDrwTextPropertiesStandIn* component = nullptr;
  QORDrwTextPropertiesStandIn* first = nullptr;
  QORObject* ditto = nullptr;
};

// The size is asserted before the element is read, and a second late type would fail the test as
// much as a wrong one.
TEST_F(NoteTextPropertiesTest, RegistrationIsOnNotesOnly) {
  QORMetaClass* meta = QORObjectModeler::FindClassMetaObject("QOREDrwTextPropertiesNOA");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetTypeOfClass(), QORCacheExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), QORIDrwTextProperties::MetaObject());
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  ASSERT_EQ(meta->GetLateTypes().size(), 1u);
  EXPECT_STREQ(meta->GetLateTypes()[0]->GetClassName(), "QORTPSNoa");
}

// `operation` is the order in the interface, the key under which the component counts its calls.
// It is not the number in a name: Operation16 has order 1 and Operation71 has order 56, 15 less
// each time.
struct NoteCase {
  const char* name;
  int operation;
  bool refusedWithDitto;
  std::function<HRESULT(QORIDrwTextProperties*)> call;
};

// Several rows sit on both sides of a border between refused and forwarded operations: 29 and 30,
// 70 and 71, 85 and 86. A range shifted by one would therefore show up here.
std::vector<NoteCase> NoteCases() {
  return {
      {"Operation16", 1, true,
       [](QORIDrwTextProperties* p) {
         QORUnicodeString s;
         return p->Operation16(&s);
       }},
      {"SetTextHeight", 4, true, [](QORIDrwTextProperties* p) { return p->SetTextHeight(2.0); }},
      {"SetTextColor", 7, true,
       [](QORIDrwTextProperties* p) {
         int c = 1;
         return p->SetTextColor(&c, &c, &c, &c);
       }},
      {"GetBlankingMode", 13, true,
       [](QORIDrwTextProperties* p) {
         int m = 0;
         return p->GetBlankingMode(&m);
       }},
      {"GetWidthValue", 29, true,
       [](QORIDrwTextProperties* p) {
         double w = 0;
         return p->GetWidthValue(&w);
       }},
      {"Operation71", 56, true, [](QORIDrwTextProperties* p) { return p->Operation71(1); }},
      {"Operation85", 70, true, [](QORIDrwTextProperties* p) { return p->Operation85(1); }},
      {"Operation100", 85, true, [](QORIDrwTextProperties* p) { return p->Operation100(1); }},
      {"GetColor", 6, false,
       [](QORIDrwTextProperties* p) {
         unsigned c = 0;
         return p->GetColor(&c);
       }},
      {"Operation45", 30, false,
       [](QORIDrwTextProperties* p) {
         int v = 0;
         return p->Operation45(&v);
       }},
      {"GetFrameFillColor", 46, false,
       [](QORIDrwTextProperties* p) {
         unsigned c = 0;
         return p->GetFrameFillColor(&c);
       }},
      {"Operation64", 49, false, [](QORIDrwTextProperties* p) { return p->Operation64(1, 2.0); }},
      {"Operation86", 71, false,
       [](QORIDrwTextProperties* p) {
         int v = 0;
         return p->Operation86(&v);
       }},
      {"Operation101", 86, false,
       [](QORIDrwTextProperties* p) {
         int v = 0;
         return p->Operation101(&v);
       }},
      {"SetValue", 96, false, [](QORIDrwTextProperties* p) { return p->SetValue(1.0); }},
  };
}

TEST_F(NoteTextPropertiesTest, WhileADittoRepresentsTheNoteMostOperationsAreRefused) {
  // Reads answer S_OK only on a modifiable note; with this set, reads and writes can share the one
  // S_OK check below.
  note->modifiable = 1;
  // The handle is taken once, before the ditto changes, so both passes succeed only if the ditto
  // is looked up at each call.
  QORIDrwTextProperties_var properties = Properties();
  for (bool withDitto : {true, false}) {
    TextPropertiesAnnotation::SetObject(note->ditto, withDitto ? ditto : nullptr);
    for (const NoteCase& c : NoteCases()) {
      SCOPED_TRACE(std::string(c.name) + (withDitto ? " with ditto" : " without ditto"));
      // Cleared for each row, so a count of 1 belongs to this call alone. The count is taken by
      // operation, not as a total, because SetTextColor also makes the component read its frame
      // colour.
      component->ClearCalls();
      // With the ditto, 8 of the 15 rows are refused and 7 reach the component; without it, all 15
      // reach it.
      const bool refused = withDitto && c.refusedWithDitto;
      const HRESULT result = c.call(properties.get());
      if (refused) {
        EXPECT_EQ(result, E_NOTIMPL);
        EXPECT_TRUE(component->Calls().empty());
      } else {
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(component->CallCount(c.operation), 1);
      }
    }
  }
  TextPropertiesAnnotation::SetObject(note->ditto, nullptr);
}

TEST_F(NoteTextPropertiesTest, ARefusedReadLeavesTheOutValueAndANoteWithoutDittoReadsAsAText) {
  TextPropertiesAnnotation::SetObject(note->ditto, ditto);
  component->SetText(1, "Arial");
  QORIDrwTextProperties_var properties = Properties();
  // A recognisable start value: a refused read that cleared or filled the string would be noticed.
  QORUnicodeString font("untouched");
  EXPECT_EQ(properties->Operation16(&font), E_NOTIMPL);
  EXPECT_EQ(font, QORUnicodeString("untouched"));
  // Without a ditto, and without QORITPSModifiable: the read's values with
  // the not-modifiable success.
  TextPropertiesAnnotation::SetObject(note->ditto, nullptr);
  // This code has the failure bit clear, so it counts as a success and the string is filled all
  // the same.
  EXPECT_EQ(properties->Operation16(&font), static_cast<HRESULT>(0x00040201));
  EXPECT_EQ(font, QORUnicodeString("Arial"));
  // A note without a representation has no ditto.
  note->noaRepresentation = false;
  // Being modifiable is what turns the previous answer into a plain S_OK.
  note->modifiable = 1;
  EXPECT_EQ(properties->Operation16(&font), S_OK);
}

// No ditto is attached, so these refusals, orders 50 to 52, cannot come from one.
TEST_F(NoteTextPropertiesTest, SymbolOperationsAreAlwaysRefusedAndDispatchNothing) {
  QORCallbackManager manager;
  // With a manager registered, an attempted dispatch would be recorded, which gives the empty list
  // below its meaning.
  QORCallbackManager::SetDefault(note, &manager);
  QORIDrwTextProperties_var properties = Properties();
  int value = 0;
  QORUnicodeString symbol;
  EXPECT_EQ(properties->InsertSymbol("<DIAMETER>"), E_NOTIMPL);
  EXPECT_EQ(properties->Operation65(&value), E_NOTIMPL);
  EXPECT_EQ(properties->Operation66(&symbol), E_NOTIMPL);
  EXPECT_TRUE(manager.Dispatches().empty());
  EXPECT_TRUE(component->Calls().empty());
  // The manager is a local, so it is unregistered before it goes out of scope.
  QORCallbackManager::SetDefault(note, nullptr);
}

TEST_F(NoteTextPropertiesTest, RefreshRunsEvenWithADitto) {
  TextPropertiesAnnotation::SetObject(note->ditto, ditto);
  note->visuUpdate = true;
  QORIDrwTextProperties_var properties = Properties();
  EXPECT_EQ(properties->Operation110(nullptr), S_OK);
  // Operation110 has order 95, which is forwarded whether or not a ditto is there.
  EXPECT_EQ(component->CallCount(95), 1);
  // The whole log is compared, so the visualization must be modified exactly once.
  EXPECT_EQ(note->log, std::vector<std::string>{"ModifyVisu"});
  TextPropertiesAnnotation::SetObject(note->ditto, nullptr);
}

}  // namespace
