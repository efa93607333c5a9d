// Text properties of annotations: the reads report whether the annotation may
// be modified, writes reach the drawing component and the first advanced
// component (and for some the associated text), and the refresh brings the
// placement, the drawing view and the 3D visualization up to date.
#include <functional>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORCallbackManager.h"
#include "QORDftStandardStandIn.h"
#include "QORDrwTextNotifications.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QOREDrwTextPropertiesTPS.h"
#include "QORObjectModeler.h"
#include "TextPropertiesAnnotation.h"

namespace {

// The top bit is clear, so SUCCEEDED accepts this code: the out values are valid, and a caller
// learns that the annotation may not be modified only by comparing the result itself.
constexpr HRESULT kNotModifiable = static_cast<HRESULT>(0x00040201);

// The annotation starts bare. GiveAll() attaches component and first, while associated is left for
// the tests to place as the associated text or the associated object. The three components record
// the calls that reach them, and flags on the annotation, such as drawable or dimension, switch
// its faces on and off.
class TextPropertiesTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    annotation = new TextPropertiesAnnotation("QORTPSText");
    component = new QORDrwTextPropertiesStandIn();
    first = new QORDrwTextPropertiesStandIn();
    associated = new QORDrwTextPropertiesStandIn();
  }
  void TearDown() override {
    // Nothing taken during the test is still held: only the test's own
    // references and those the annotation keeps remain.
    EXPECT_EQ(annotation->RefCount(), 1);
    // Released before the components are counted, since the annotation gives up the references it
    // keeps on them. A count above 1 after this line is a reference that was taken and not
    // returned.
    annotation->Release();
    EXPECT_EQ(component->RefCount(), 1);
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_EQ(associated->RefCount(), 1);
    component->Release();
    first->Release();
    associated->Release();
    ModuleTest::TearDown();
  }
  // The returned handle keeps a reference, which goes when the test's local variable leaves scope.
  // That is before TearDown, so the count of 1 expected there holds.
  QORIDrwTextProperties_var Properties() { return QORQuery<QORIDrwTextProperties>(annotation); }
  // Tests for a missing drawing component call AddAdvanced alone or set annotation->drawable to
  // false afterwards.
  void GiveAll() {
    annotation->SetComponent(component);
    annotation->AddAdvanced(first);
  }

  TextPropertiesAnnotation* annotation = nullptr;
  QORDrwTextPropertiesStandIn* component = nullptr;
  QORDrwTextPropertiesStandIn* first = nullptr;
  QORDrwTextPropertiesStandIn* associated = nullptr;
};

TEST_F(TextPropertiesTest, RegistrationCoversTheTwentyTwoLateTypesInOrder) {
  QORMetaClass* meta = QORObjectModeler::FindClassMetaObject("QOREDrwTextPropertiesTPS");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetTypeOfClass(), QORCacheExtension);
  EXPECT_EQ(meta->GetBaseMetaObject(), QORIDrwTextProperties::MetaObject());
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  // Compared as a whole with GetLateTypes(), so a late type that is added, dropped or moved makes
  // the test fail, not just a missing one.
  const std::vector<std::string> expected = {"QORTPSText",
                                             "QORTPSFlagNote",
                                             "QORTPSRoughness",
                                             "QORTPSWeld",
                                             "QORTPSNonSemanticDatum",
                                             "QORTPSNonSemanticGDT",
                                             "QORTPSNonSemanticTarget",
                                             "QORTPSNonSemanticDimension",
                                             "QORTPSDatum",
                                             "QORTPSTarget",
                                             "QORTPSDimension",
                                             "QORTPSToleranceWithoutDRF",
                                             "QORTPSToleranceWithDRF",
                                             "QORTPSBasicDim",
                                             "QORTPSCoordDim",
                                             "QORTPSCapture",
                                             "QORTPSUndefinedEdgeSymbol",
                                             "QORTPSBalloon",
                                             "QORTPSTable",
                                             "QORTPSTransitionSpecification",
                                             "QORTPSNonSemanticGroupOfDims",
                                             "QORTPSLabel"};
  std::vector<std::string> lateTypes;
  for (QORMetaClass* lateType : meta->GetLateTypes()) lateTypes.push_back(lateType->GetClassName());
  EXPECT_EQ(lateTypes, expected);
  // The platform base is what the class derives.
  QORIDrwTextProperties_var properties = Properties();
  ASSERT_TRUE(properties);
  EXPECT_STREQ(properties->IsA(), "QOREDrwTextPropertiesTPS");
  EXPECT_NE(dynamic_cast<QORDrwExtITextProperties*>(properties.get()), nullptr);
}

// One read of each kind of argument: how the caller's out values are filled
// and what the result says.
struct ReadCase {
  const char* name;
  // The number under which the component records the call. It is not the number in the method's
  // name: Operation47 is recorded under 32.
  int operation;
  // Loaded into the component before the read and expected back from the out arguments. Integers
  // are held as double so that one vector comparison serves each kind of argument.
  std::vector<double> values;
  std::function<HRESULT(QORIDrwTextProperties*, std::vector<double>*)> read;
};

std::vector<ReadCase> ReadCases() {
  return {
      {"GetTextHeight",
       3,
       {3.5},
       [](QORIDrwTextProperties* p, std::vector<double>* o) {
         // The out values start at -1, which appears in no expected list, so an argument that the
         // read leaves unfilled shows up in the comparison.
         double h = -1;
         HRESULT r = p->GetTextHeight(&h);
         *o = {h};
         return r;
       }},
      {"GetTextColor",
       5,
       {10, 20, 30, 40},
       [](QORIDrwTextProperties* p, std::vector<double>* o) {
         int c[4] = {-1, -1, -1, -1};
         HRESULT r = p->GetTextColor(&c[0], &c[1], &c[2], &c[3]);
         *o = {double(c[0]), double(c[1]), double(c[2]), double(c[3])};
         return r;
       }},
      {"GetAnchorPosition",
       9,
       {7},
       [](QORIDrwTextProperties* p, std::vector<double>* o) {
         int v = -1;
         HRESULT r = p->GetAnchorPosition(&v);
         *o = {double(v)};
         return r;
       }},
      {"Operation47",
       32,
       {1, 2},
       [](QORIDrwTextProperties* p, std::vector<double>* o) {
         int a = -1, b = -1;
         HRESULT r = p->Operation47(&a, &b);
         *o = {double(a), double(b)};
         return r;
       }},
      {"Operation82",
       67,
       {9},
       [](QORIDrwTextProperties* p, std::vector<double>* o) {
         int v = -1;
         HRESULT r = p->Operation82(&v);
         *o = {double(v)};
         return r;
       }},
  };
}

TEST_F(TextPropertiesTest, ReadsFillTheValuesAndReportWhetherTheAnnotationIsModifiable) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  ASSERT_TRUE(properties);
  // -1: no QORITPSModifiable; then its answers false and true.
  const struct {
    int modifiable;
    HRESULT expected;
  } modes[] = {{-1, kNotModifiable}, {0, kNotModifiable}, {1, S_OK}};
  for (const ReadCase& read : ReadCases()) {
    for (const auto& mode : modes) {
      SCOPED_TRACE(std::string(read.name) + " modifiable " + std::to_string(mode.modifiable));
      // The flag is changed on the annotation while the same handle stays in use, so the answer
      // has to be looked up at each read and not kept from the first one.
      annotation->modifiable = mode.modifiable;
      component->SetValues(read.operation, read.values);
      // S_FALSE tells a passed-on result from a made-up S_OK. With modifiable 1 the read returns
      // S_FALSE; with -1 or 0 the same success is replaced by kNotModifiable.
      component->SetResult(read.operation, S_FALSE);
      std::vector<double> got;
      // A success other than S_OK comes back as it is when modifiable.
      EXPECT_EQ(read.read(properties.get(), &got), mode.modifiable == 1 ? S_FALSE : mode.expected);
      // Checked in all three modes: the values are filled even when the result says that the
      // annotation is not modifiable.
      EXPECT_EQ(got, read.values);
      // A failing read is returned unchanged, without the check.
      component->SetResult(read.operation, E_UNEXPECTED);
      EXPECT_EQ(read.read(properties.get(), &got), E_UNEXPECTED);
      component->SetResult(read.operation, S_OK);
    }
    // Counted after all the modes, failing reads included: a read does not turn to the advanced
    // component.
    EXPECT_EQ(first->CallCount(read.operation), 0) << read.name;
  }
}

TEST_F(TextPropertiesTest, ReadWithoutDrawingComponentFails) {
  // The advanced component is there but no drawing component, so a read that fell back on it would
  // succeed here and leave a call in first.
  annotation->AddAdvanced(first);
  QORIDrwTextProperties_var properties = Properties();
  double height = 0;
  EXPECT_EQ(properties->GetTextHeight(&height), E_FAIL);
  annotation->drawable = true;  // a drawable without a component
  EXPECT_EQ(properties->GetTextHeight(&height), E_FAIL);
  EXPECT_TRUE(first->Calls().empty());
}

// Writes to both components: the drawing component's result is the answer,
// the first advanced component receives the same values.
struct WriteCase {
  const char* name;
  // As with the reads, the recorded number differs from the one in the name: Operation35 is
  // recorded under 20.
  int operation;
  std::function<HRESULT(QORIDrwTextProperties*)> write;
  // The values the recorded call must hold. A write that carries text has an empty list here, and
  // a write that carries numbers has an empty text.
  std::vector<double> numbers;
  const char* text;
};

std::vector<WriteCase> WriteCases() {
  return {
      {"Operation17", 2, [](QORIDrwTextProperties* p) { return p->Operation17("Arial"); }, {}, "Arial"},
      {"SetTextMode", 16, [](QORIDrwTextProperties* p) { return p->SetTextMode(2); }, {2}, ""},
      {"SetPlacementCode",
       18,
       [](QORIDrwTextProperties* p) {
         // This setter takes its code by pointer, but the record holds the value pointed to, so 8
         // is expected and not an address.
         int code = 8;
         return p->SetPlacementCode(&code);
       },
       {8},
       ""},
      {"Operation35", 20, [](QORIDrwTextProperties* p) { return p->Operation35(1.25); }, {1.25}, ""},
      {"Operation81", 66, [](QORIDrwTextProperties* p) { return p->Operation81(-4); }, {-4}, ""},
      {"Operation88", 73, [](QORIDrwTextProperties* p) { return p->Operation88(5); }, {5}, ""},
  };
}

TEST_F(TextPropertiesTest, WritesReachBothComponentsAndAnswerTheDrawingComponentsResult) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  for (const WriteCase& write : WriteCases()) {
    SCOPED_TRACE(write.name);
    // The two components give different results so that the answer shows its source. S_FALSE must
    // come back, and the E_UNEXPECTED of the advanced component is dropped.
    component->SetResult(write.operation, S_FALSE);
    first->SetResult(write.operation, E_UNEXPECTED);
    EXPECT_EQ(write.write(properties.get()), S_FALSE);
    for (QORDrwTextPropertiesStandIn* target : {component, first}) {
      const QORDrwTextPropertiesCall* call = target->LastCall(write.operation);
      ASSERT_NE(call, nullptr);
      EXPECT_EQ(call->numbers, write.numbers);
      EXPECT_EQ(call->text, QORUnicodeString(write.text));
    }
  }
}

TEST_F(TextPropertiesTest, WriteWithoutDrawingComponentStillReachesTheAdvancedComponent) {
  annotation->AddAdvanced(first);
  QORIDrwTextProperties_var properties = Properties();
  // A missing drawing component decides the result but does not end the write: the advanced
  // component has still received the text.
  EXPECT_EQ(properties->Operation17("Courier"), E_FAIL);
  ASSERT_NE(first->LastCall(2), nullptr);
  // The write is recorded under 2, while the text it leaves is read back under 1.
  EXPECT_EQ(first->Text(1), QORUnicodeString("Courier"));
  // Only the first advanced component is reached.
  QORDrwTextPropertiesStandIn* second = new QORDrwTextPropertiesStandIn();
  annotation->AddAdvanced(second);
  properties->SetTextMode(3);
  // The second advanced component stays without a call even though the drawing component is
  // missing, and the first one gets exactly one.
  EXPECT_EQ(second->CallCount(16), 0);
  EXPECT_EQ(first->CallCount(16), 1);
  second->Release();
}

TEST_F(TextPropertiesTest, HeightAndFrameColourAlsoReachTheAssociatedTextOrObject) {
  GiveAll();
  // The flag alone gives no target; the target comes from associatedText or, when that is not set,
  // from associatedObject.
  annotation->associatedTextVisu = true;
  QORIDrwTextProperties_var properties = Properties();
  // Through the associated object when there is no associated text.
  TextPropertiesAnnotation::SetObject(annotation->associatedObject, associated);
  EXPECT_EQ(properties->SetTextHeight(2.5), S_OK);
  EXPECT_EQ(associated->Values(3), std::vector<double>{2.5});
  // The associated text wins over the object.
  QORDrwTextPropertiesStandIn* text = new QORDrwTextPropertiesStandIn();
  // Both targets are set from here on. The frame colour must go to text, and associated must
  // record no call under 39.
  TextPropertiesAnnotation::SetObject(annotation->associatedText, text);
  int r = 1, g = 2, b = 3, a = 4;
  // The failure of the drawing component becomes the answer, yet text and first still receive 1,
  // 2, 3, 4. The writes do not depend on each other's success.
  component->SetResult(39, E_FAIL);
  EXPECT_EQ(properties->Operation54(&r, &g, &b, &a), E_FAIL);
  EXPECT_EQ(text->Values(39), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(first->Values(39), (std::vector<double>{1, 2, 3, 4}));
  EXPECT_EQ(associated->CallCount(39), 0);
  // TearDown does not know text, so the annotation's hold on it is cleared here and the test's own
  // reference released after it.
  TextPropertiesAnnotation::SetObject(annotation->associatedText, nullptr);
  text->Release();
}

TEST_F(TextPropertiesTest, ComponentOnlyOperationsLeaveTheAdvancedComponentAlone) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  // One write sets both values; they are then read back separately through GetWidthMode and
  // GetWidthValue, giving 1 and 0.8.
  EXPECT_EQ(properties->SetWidthModeAndValue(1, 0.8), S_OK);
  int mode = 0;
  double width = 0;
  EXPECT_EQ(properties->GetWidthMode(&mode), S_OK);
  EXPECT_EQ(properties->GetWidthValue(&width), S_OK);
  EXPECT_EQ(mode, 1);
  EXPECT_DOUBLE_EQ(width, 0.8);
  // Operation99 goes to the same operation of the component.
  int value = 6;
  EXPECT_EQ(properties->Operation99(&value), S_OK);
  // Operation99 is recorded under 84. The zero count for 82 guards against forwarding to a
  // neighbouring operation with a similar argument.
  EXPECT_EQ(component->CallCount(84), 1);
  EXPECT_EQ(component->CallCount(82), 0);
  EXPECT_TRUE(first->Calls().empty());
  // Taking the drawable face away makes the component unreachable, so the same handle that
  // answered S_OK above now gives E_FAIL.
  annotation->drawable = false;
  EXPECT_EQ(properties->GetWidthMode(&mode), E_FAIL);
}

TEST_F(TextPropertiesTest, SubStringOperationsNeedTheAnnotationsSubString) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  // The check for the substring comes before the component is used: E_FAIL is returned and the
  // component records nothing, although it is attached.
  EXPECT_EQ(properties->Operation105(1, 2, 3, 4), E_FAIL);
  EXPECT_EQ(properties->Operation109("x"), E_FAIL);
  EXPECT_TRUE(component->Calls().empty());
  // Set after the handle was obtained, so the substring has to be asked for at each call.
  annotation->subString = true;
  EXPECT_EQ(properties->Operation105(1, 2, 3, 4), S_OK);
  EXPECT_EQ(component->LastCall(90)->numbers, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(TextPropertiesTest, OperationsAnsweredWithoutWorkTouchNothing) {
  GiveAll();
  // With modifiable at 1 an ordinary read would return its own result. The kNotModifiable expected
  // below is therefore a fixed answer of these operations and not the outcome of the check.
  annotation->modifiable = 1;
  QORIDrwTextProperties_var properties = Properties();
  int value = 5;
  EXPECT_EQ(properties->Operation68(&value), kNotModifiable);
  EXPECT_EQ(properties->Operation74(&value), kNotModifiable);
  EXPECT_EQ(properties->Operation69(1), E_FAIL);
  EXPECT_EQ(properties->Operation75(1), E_FAIL);
  // Neither operation writes through its pointer, so the caller's 5 is still there.
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(component->Calls().empty());
  EXPECT_TRUE(first->Calls().empty());
}

TEST_F(TextPropertiesTest, PlatformBaseForwardsItsSixOperationsToTheDrawingComponent) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  // A double holds 32-bit integers exactly, so the colour survives the trip through the
  // component's list of values without rounding.
  component->SetValues(46, {0x11223344});
  unsigned int fill = 0;
  EXPECT_EQ(properties->GetFrameFillColor(&fill), S_OK);
  EXPECT_EQ(fill, 0x11223344u);
  EXPECT_EQ(properties->SetColor(0xFF0000FFu), S_OK);
  EXPECT_EQ(properties->SetValue(2.0), S_OK);
  QORListValQORUnicodeString names{"Circle", "Square"};
  component->SetFrameNames(names);
  QORListValQORUnicodeString got;
  EXPECT_EQ(properties->GetOrderedSupportedFrameNames(&got), S_OK);
  EXPECT_EQ(got.Size(), 2);
  // The list is in call order: 46 for GetFrameFillColor, 8 for SetColor, 96 for SetValue and 33
  // for GetOrderedSupportedFrameNames. One extra or missing call would change it.
  EXPECT_EQ(component->Operations(), (std::vector<int>{46, 8, 96, 33}));
  EXPECT_TRUE(first->Calls().empty());
  annotation->drawable = false;
  EXPECT_EQ(properties->GetColor(&fill), E_FAIL);
}

TEST_F(TextPropertiesTest, SetTextColorGivesTheAssociatedTextTheFrameColourOnlyWhenTheComponentHasNone) {
  GiveAll();
  annotation->associatedTextVisu = true;
  TextPropertiesAnnotation::SetObject(annotation->associatedText, associated);
  QORIDrwTextProperties_var properties = Properties();
  // The component's frame colour read, recorded under 38, decides the case. When it succeeds the
  // associated text gets just the text colour, 7; when it fails it gets the frame colour first,
  // 39, and then 7.
  for (HRESULT frameRead : {S_OK, E_FAIL}) {
    SCOPED_TRACE(frameRead);
    // The checks compare whole lists of operations, so calls left from the previous pass would
    // spoil them.
    component->ClearCalls();
    associated->ClearCalls();
    component->SetResult(38, frameRead);
    // S_FALSE marks the result of the colour write. It must come back whatever the frame colour
    // read that follows it returned.
    component->SetResult(7, S_FALSE);
    int r = 200, g = 100, b = 50, a = 255;
    EXPECT_EQ(properties->SetTextColor(&r, &g, &b, &a), S_FALSE);
    EXPECT_EQ(component->Operations(), (std::vector<int>{7, 38}));
    EXPECT_EQ(first->LastCall(7)->numbers, (std::vector<double>{200, 100, 50, 255}));
    if (frameRead == S_OK)
      EXPECT_EQ(associated->Operations(), (std::vector<int>{7}));
    else
      EXPECT_EQ(associated->Operations(), (std::vector<int>{39, 7}));
  }
  // Without a drawing component: E_FAIL, the others are still written.
  annotation->drawable = false;
  associated->ClearCalls();
  int r = 1, g = 2, b = 3, a = 4;
  EXPECT_EQ(properties->SetTextColor(&r, &g, &b, &a), E_FAIL);
  EXPECT_EQ(associated->Operations(), (std::vector<int>{7}));
}

TEST_F(TextPropertiesTest, Operation46GivesTheAdvancedComponentThree) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  // The drawing component receives the caller's value and the advanced component receives 3. The
  // values 0 and 17 tell this from plain forwarding; with 3 the two agree.
  for (int value : {0, 3, 17}) {
    EXPECT_EQ(properties->Operation46(value), S_OK);
    EXPECT_EQ(component->LastCall(31)->numbers, std::vector<double>{double(value)});
    EXPECT_EQ(first->LastCall(31)->numbers, std::vector<double>{3});
  }
  annotation->drawable = false;
  EXPECT_EQ(properties->Operation46(9), E_FAIL);
  EXPECT_EQ(first->LastCall(31)->numbers, std::vector<double>{3});
}

TEST_F(TextPropertiesTest, FrameCodeIsWrittenByItsStandardNameWhenTheStandardNamesIt) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  QORDftStandardStandIn* standard = new QORDftStandardStandIn();
  // Code 15 has a name, code 16 has an empty one, and 99, used below, has none.
  standard->SetValueName(15, "Rectangle");
  standard->SetValueName(16, "");
  // Operation 37 writes the frame by name and 35 writes it by code. Code 15 is looked up as
  // "Rectangle" and goes out under 37 with that text. Code 16 finds an empty name and goes out
  // under 35 with the number 16, as does a code whose name cannot be looked up for want of a
  // standard or its annotation data.
  const struct {
    const char* name;
    bool withStandard;
    bool withData;
    int code;
    int expectedOperation;
  } cases[] = {
      {"named", true, true, 15, 37},         {"empty name", true, true, 16, 35},
      {"unknown value", true, true, 99, 35}, {"no annotation data", true, false, 15, 35},
      {"no standard", false, true, 15, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    component->ClearCalls();
    component->SetStandard(c.withStandard ? standard : nullptr);
    standard->SetAnswersAnnotationData(c.withData);
    int code = c.code;
    // Set on the expected operation alone, so S_FALSE comes back just when that operation was the
    // one used.
    component->SetResult(c.expectedOperation, S_FALSE);
    EXPECT_EQ(properties->Operation50(&code), S_FALSE);
    EXPECT_EQ(component->Operations(), std::vector<int>{c.expectedOperation});
    const QORDrwTextPropertiesCall* call = component->LastCall(c.expectedOperation);
    // An EXPECT and not an ASSERT, so that a missing call does not leave the test before the
    // result is reset and the standard is released below.
    EXPECT_NE(call, nullptr);
    if (call && c.expectedOperation == 37) {
      EXPECT_EQ(call->text, QORUnicodeString("Rectangle"));
    } else if (call) {
      EXPECT_EQ(call->numbers, std::vector<double>{double(c.code)});
    }
    // Operation 35 serves several cases, so its result is put back instead of being carried into
    // later ones.
    component->SetResult(c.expectedOperation, S_OK);
  }
  // The component lets go of the standard first; the count of 1 then shows that the lookups kept
  // no reference either.
  component->SetStandard(nullptr);
  EXPECT_EQ(standard->RefCount(), 1);
  standard->Release();
  EXPECT_TRUE(first->Calls().empty());
  annotation->drawable = false;
  int code = 15;
  EXPECT_EQ(properties->Operation50(&code), E_FAIL);
}

TEST_F(TextPropertiesTest, InsertSymbolNotifiesEvenWithoutDrawingComponent) {
  annotation->AddAdvanced(first);
  QORCallbackManager manager;
  QORCallbackManager::SetDefault(annotation, &manager);
  QORIDrwTextProperties_var properties = Properties();
  // Nothing is inserted here because there is no drawing component, yet this call accounts for the
  // first of the two dispatches counted below.
  EXPECT_EQ(properties->InsertSymbol("<DIAMETER>"), E_FAIL);
  annotation->SetComponent(component);
  component->SetResult(52, S_FALSE);
  EXPECT_EQ(properties->InsertSymbol("<DIAMETER>"), S_FALSE);
  EXPECT_EQ(component->LastCall(52)->text, QORUnicodeString("<DIAMETER>"));
  ASSERT_EQ(manager.Dispatches().size(), 2u);
  for (const QORCallbackManager::Dispatch& dispatch : manager.Dispatches()) {
    EXPECT_EQ(dispatch.event, QORDrwTextNotifications::OnAfterSymbolInsertion);
    EXPECT_EQ(dispatch.notification, nullptr);
    // Compared with QORComCmp because the data may be another interface pointer of the same
    // object, for which a plain pointer comparison could differ.
    EXPECT_TRUE(QORComCmp(dispatch.data, annotation));
  }
  // manager is a local variable and the annotation lives on until TearDown, so the link between
  // them is cut before manager goes out of scope.
  QORCallbackManager::SetDefault(annotation, nullptr);
  EXPECT_TRUE(first->Calls().empty());
}

TEST_F(TextPropertiesTest, Operation83WritesTheAdvancedComponentOnlyAfterASuccess) {
  GiveAll();
  QORIDrwTextProperties_var properties = Properties();
  // Unlike the writes to both components above, the result here is that of the advanced component,
  // so its S_FALSE replaces the drawing component's S_OK.
  first->SetResult(68, S_FALSE);
  EXPECT_EQ(properties->Operation83(1),
            S_FALSE);  // the advanced component's result
  component->SetResult(68, E_UNEXPECTED);
  EXPECT_EQ(properties->Operation83(2), E_UNEXPECTED);
  // Still the one call from Operation83(1): after a failure of the drawing component the advanced
  // one is left out, and the same holds below when there is no drawing component.
  EXPECT_EQ(first->CallCount(68), 1);
  annotation->drawable = false;
  EXPECT_EQ(properties->Operation83(3), E_FAIL);
  EXPECT_EQ(first->CallCount(68), 1);
}

TEST_F(TextPropertiesTest, DimensionsRefuseOperation88AndTextModesOtherThanFour) {
  GiveAll();
  annotation->dimension = true;
  QORIDrwTextProperties_var properties = Properties();
  EXPECT_EQ(properties->Operation88(1), E_NOTIMPL);
  // The values lie on both sides of 4, including its neighbours 3 and 5, so a range check in place
  // of an exact comparison would be noticed.
  for (int mode : {0, 2, 3, 5}) {
    int value = mode;
    EXPECT_EQ(properties->SetDimensionTextMode(&value), E_NOTIMPL) << mode;
  }
  // A null pointer on a dimension is refused like a wrong mode, so it has to be tested before the
  // mode is read through it.
  EXPECT_EQ(properties->SetDimensionTextMode(nullptr), E_NOTIMPL);
  EXPECT_TRUE(component->Calls().empty());
  EXPECT_TRUE(first->Calls().empty());
  int four = 4;
  EXPECT_EQ(properties->SetDimensionTextMode(&four), S_OK);
  EXPECT_EQ(component->Operations(), std::vector<int>{75});
  // Any mode on an annotation that is not a dimension.
  annotation->dimension = false;
  int two = 2;
  EXPECT_EQ(properties->SetDimensionTextMode(&two), S_OK);
  EXPECT_EQ(properties->Operation88(1), S_OK);
  // first was attached all along and holds just the 73 of Operation88: SetDimensionTextMode,
  // recorded under 75, went to the drawing component alone both times.
  EXPECT_EQ(first->Operations(), std::vector<int>{73});
}

TEST_F(TextPropertiesTest, RefreshWithoutAssociativeVisualizationOpensNoBracket) {
  GiveAll();
  // The visualization update is available while associativeVisu stays off, so ModifyVisu must be
  // logged without a BeginModification or EndModification around it.
  annotation->visuUpdate = true;
  QORIDrwTextProperties_var properties = Properties();
  int argument = 42;
  EXPECT_EQ(properties->Operation110(&argument), S_OK);
  EXPECT_EQ(annotation->log, std::vector<std::string>{"ModifyVisu"});
  // The caller passed 42, yet both components record 0: the argument of the refresh is not handed
  // on to them.
  EXPECT_EQ(component->LastCall(95)->numbers, std::vector<double>{0});
  EXPECT_EQ(first->LastCall(95)->numbers, std::vector<double>{0});
  // Nothing at all: still S_OK.
  annotation->drawable = annotation->drawableAdvanced = annotation->visuUpdate = false;
  EXPECT_EQ(properties->Operation110(nullptr), S_OK);
}

TEST_F(TextPropertiesTest, RefreshClosesTheBracketAfterTheVisualizationAndRefreshesTheAssociatedTextLast) {
  GiveAll();
  annotation->associativeVisu = annotation->visuUpdate = true;
  annotation->associatedTextVisu = true;
  // No associated text is set, so the refresh reaches associated through the object, by the same
  // choice as the height write.
  TextPropertiesAnnotation::SetObject(annotation->associatedObject, associated);
  QORIDrwTextProperties_var properties = Properties();
  EXPECT_EQ(properties->Operation110(nullptr), S_OK);
  // EndModification comes after ModifyVisu, so the visualization is updated while the modification
  // is still open.
  EXPECT_EQ(annotation->log, (std::vector<std::string>{"BeginModification 0", "ModifyVisu", "EndModification"}));
  EXPECT_EQ(component->CallCount(95), 1);
  EXPECT_EQ(first->CallCount(95), 1);
  EXPECT_EQ(associated->Operations(), std::vector<int>{95});
  // Without a drawing component the bracket is still closed once.
  annotation->drawable = false;
  // Cleared so that the second comparison covers one refresh alone; a bracket closed twice, or
  // left open for want of a component, would show in it.
  annotation->log.clear();
  EXPECT_EQ(properties->Operation110(nullptr), S_OK);
  EXPECT_EQ(annotation->log, (std::vector<std::string>{"BeginModification 0", "ModifyVisu", "EndModification"}));
}

TEST_F(TextPropertiesTest, NotesWithAttributesAreNotAnsweredByThisClass) {
  // QORTPSNoa is not among the late types registered for QOREDrwTextPropertiesTPS, and the query
  // still succeeds because another class answers it.
  TextPropertiesAnnotation* note = new TextPropertiesAnnotation("QORTPSNoa");
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(note);
  ASSERT_TRUE(properties);
  EXPECT_STREQ(properties->IsA(), "QOREDrwTextPropertiesNOA");
  // The handle is let go first, so that Release() gives up the last reference to the note.
  properties = nullptr;
  note->Release();
}

}  // namespace
