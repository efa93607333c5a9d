// Every operation of the text properties, by its order in the interface, in the
// behaviour group it belongs to: on annotations (QORTPSText) and on notes with
// attributes (QORTPSNoa, with and without a ditto). Each operation is called
// with distinct arguments under a few annotation states, and what came back
// and what reached the drawing component, the first advanced component and
// the associated text is compared with what its group does.
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ModuleFixture.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "TextPropertiesAnnotation.h"

namespace {

constexpr HRESULT kNotModifiable = static_cast<HRESULT>(0x00040201);

// One argument of an operation, made from a seed: numbers carry the seed,
// strings name it, out-parameters point at a value holding it.
template <class T>
struct Argument;
template <>
struct Argument<int> {
  int value;
  explicit Argument(int iSeed) : value(iSeed) {}
  int get() const { return value; }
};
template <>
struct Argument<unsigned int> {
  unsigned int value;
  explicit Argument(int iSeed) : value(static_cast<unsigned int>(iSeed)) {}
  unsigned int get() const { return value; }
};
template <>
struct Argument<double> {
  double value;
  explicit Argument(int iSeed) : value(iSeed + 0.5) {}
  double get() const { return value; }
};
template <class T>
struct Argument<T*> {
  Argument<T> held;
  explicit Argument(int iSeed) : held(iSeed) {}
  T* get() { return &held.value; }
};
template <>
struct Argument<QORUnicodeString> {
  QORUnicodeString value;
  explicit Argument(int iSeed) : value("s" + std::to_string(iSeed)) {}
};
template <>
struct Argument<const QORUnicodeString&> {
  Argument<QORUnicodeString> held;
  explicit Argument(int iSeed) : held(iSeed) {}
  const QORUnicodeString& get() const { return held.value; }
};
template <>
struct Argument<QORListValQORUnicodeString> {
  QORListValQORUnicodeString value;
  explicit Argument(int) {}
};

// Calls an operation with the arguments of its order: argument k (from 1) of
// operation n carries the seed 10 n + k.
template <class... Args, std::size_t... I>
HRESULT InvokeSeeded(QORIDrwTextProperties* iProperties, HRESULT (QORIDrwTextProperties::*iOperation)(Args...),
                     int iOrder, std::index_sequence<I...>) {
  std::tuple<Argument<Args>...> arguments(Argument<Args>(iOrder * 10 + static_cast<int>(I) + 1)...);
  return (iProperties->*iOperation)(std::get<I>(arguments).get()...);
}
template <class... Args>
HRESULT Invoke(QORIDrwTextProperties* iProperties, HRESULT (QORIDrwTextProperties::*iOperation)(Args...), int iOrder) {
  return InvokeSeeded(iProperties, iOperation, iOrder, std::index_sequence_for<Args...>{});
}

struct Operation {
  const char* name;
  HRESULT (*call)(QORIDrwTextProperties*, int iOrder);
};

// The 96 operations in interface order (order = position + 1).
#define QOR_TEXT_PROPERTIES_CASE(Ret, Op, Params, Args) \
  {#Op, [](QORIDrwTextProperties* p, int order) { return Invoke(p, &QORIDrwTextProperties::Op, order); }},
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations = {QORIDrwTextProperties_OPERATIONS(QOR_TEXT_PROPERTIES_CASE)};
  return operations;
}
#undef QOR_TEXT_PROPERTIES_CASE

enum class Group {
  Read,              // read with the modifiable check
  WriteBoth,         // write to both components
  WriteBothAndText,  // write to both components and the associated text
  ComponentOnly,
  SubString,     // component only, when the annotation answers QORIDrwSubString
  PlatformBase,  // left to the platform base: the component's answer
  WithoutWork,   // answered without work
  Own,           // own logic
};

struct GroupRow {
  Group group;
  std::vector<int> orders;
};

// The behaviour of each operation on annotations.
const std::vector<GroupRow>& AnnotationGroups() {
  static const std::vector<GroupRow> rows = {
      {Group::Read,
       {1, 3, 5, 9, 11, 13, 15, 17, 19, 21, 23, 25, 30, 32, 34, 36, 38, 40, 42, 50, 51, 55, 57, 61, 63, 65, 67}},
      {Group::WriteBoth, {2, 10, 12, 14, 16, 18, 20, 22, 24, 26, 56, 58, 62, 64, 66}},
      {Group::WriteBothAndText, {4, 39}},
      // 84 reaches the component's own operation 84.
      {Group::ComponentOnly, {27, 28, 29, 37, 41, 43, 44, 45, 48, 49, 69, 70, 71, 72,
                              74, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88}},
      {Group::SubString, {89, 90, 91, 92, 93, 94}},
      {Group::PlatformBase, {6, 8, 33, 46, 47, 96}},
      {Group::WithoutWork, {53, 54, 59, 60}},
      {Group::Own, {7, 31, 35, 52, 68, 73, 75, 95}},
  };
  return rows;
}

enum class NoteRule { RefusedWithDitto, AlwaysRefused, AsAnnotation };

struct NoteRange {
  NoteRule rule;
  int first, last;
};

// The behaviour of each operation on notes with attributes.
const std::vector<NoteRange>& NoteRanges() {
  static const std::vector<NoteRange> ranges = {
      {NoteRule::RefusedWithDitto, 1, 5},   {NoteRule::AsAnnotation, 6, 6},       {NoteRule::RefusedWithDitto, 7, 7},
      {NoteRule::AsAnnotation, 8, 8},       {NoteRule::RefusedWithDitto, 9, 29},  {NoteRule::AsAnnotation, 30, 49},
      {NoteRule::AlwaysRefused, 50, 52},    {NoteRule::AsAnnotation, 53, 54},     {NoteRule::RefusedWithDitto, 55, 58},
      {NoteRule::AsAnnotation, 59, 60},     {NoteRule::RefusedWithDitto, 61, 70}, {NoteRule::AsAnnotation, 71, 75},
      {NoteRule::RefusedWithDitto, 76, 85}, {NoteRule::AsAnnotation, 86, 96},
  };
  return ranges;
}

Group GroupOf(int iOrder) {
  for (const GroupRow& row : AnnotationGroups())
    for (int order : row.orders)
      if (order == iOrder) return row.group;
  ADD_FAILURE() << "operation " << iOrder << " is in no group";
  return Group::Own;
}

NoteRule NoteRuleOf(int iOrder) {
  for (const NoteRange& range : NoteRanges())
    if (iOrder >= range.first && iOrder <= range.last) return range.rule;
  ADD_FAILURE() << "operation " << iOrder << " is in no note range";
  return NoteRule::AsAnnotation;
}

// The annotation states each operation runs under.
struct Scenario {
  const char* name;
  int modifiable;  // QORITPSModifiable's answer (0 or 1)
  bool drawable;   // the drawing component is there
  bool subString;  // the annotation answers QORIDrwSubString
  bool dimension;  // the annotation answers QORITPSDimVisu
};
const Scenario kScenarios[] = {
    {"not modifiable", 0, true, false, false},
    {"modifiable with sub-string", 1, true, true, false},
    {"no drawing component", 1, false, true, false},
    {"dimension", 0, true, false, true},
};

std::string Describe(const QORDrwTextPropertiesCall& iCall) {
  std::string text = std::to_string(iCall.operation) + "(";
  for (std::size_t index = 0; index < iCall.numbers.size(); ++index) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", iCall.numbers[index]);
    text += (index ? "," : "") + std::string(number);
  }
  if (!(iCall.text == QORUnicodeString())) text += " '" + iCall.text.ToUTF8() + "'";
  return text + ")";
}

std::string Hex(HRESULT iResult) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(iResult));
  return text;
}

// What an operation gave back and what reached each of the three text properties.
struct Outcome {
  HRESULT result = S_OK;
  std::vector<std::string> component, first, associated;
  std::string Text() const {
    auto list = [](const std::vector<std::string>& calls) {
      std::string text;
      for (const std::string& call : calls) text += " " + call;
      return "[" + text + " ]";
    };
    return Hex(result) + " component" + list(component) + " first" + list(first) + " associated" + list(associated);
  }
};

std::vector<std::string> Described(const QORDrwTextPropertiesStandIn* iStandIn) {
  std::vector<std::string> calls;
  for (const QORDrwTextPropertiesCall& call : iStandIn->Calls()) calls.push_back(Describe(call));
  return calls;
}

// What the text properties record when the caller's call reaches them unchanged.
std::string Forwarded(int iOrder) {
  QORDrwTextPropertiesStandIn* standIn = new QORDrwTextPropertiesStandIn();
  {
    QORIDrwTextProperties_var direct = QORQuery<QORIDrwTextProperties>(standIn);
    Operations()[iOrder - 1].call(direct.get(), iOrder);
  }
  const std::string described = standIn->Calls().size() == 1 ? Describe(standIn->Calls().front()) : "?";
  standIn->Release();
  return described;
}

// What an operation of a group does on an annotation in a scenario, the
// drawing component answering S_FALSE to it.
Outcome Expected(int iOrder, const Scenario& iScenario) {
  const std::string call = Forwarded(iOrder);
  const bool main = iScenario.drawable;
  Outcome outcome;
  auto componentAnswers = [&] {
    outcome.result = main ? S_FALSE : E_FAIL;
    if (main) outcome.component = {call};
  };
  switch (GroupOf(iOrder)) {
    case Group::Read:
      outcome.result = !main ? E_FAIL : iScenario.modifiable == 1 ? S_FALSE : kNotModifiable;
      if (main) outcome.component = {call};
      break;
    case Group::WriteBothAndText:
      outcome.associated = {call};
      [[fallthrough]];
    case Group::WriteBoth:
      componentAnswers();
      outcome.first = {call};
      break;
    case Group::ComponentOnly:
    case Group::PlatformBase:
      componentAnswers();
      break;
    case Group::SubString:
      if (iScenario.subString)
        componentAnswers();
      else
        outcome.result = E_FAIL;
      break;
    case Group::WithoutWork:
      outcome.result = iOrder == 53 || iOrder == 59 ? kNotModifiable : E_FAIL;
      break;
    case Group::Own:
      switch (iOrder) {
        case 7:  // the frame colour read, then the first component and the associated text
          componentAnswers();
          if (main) outcome.component.push_back("38()");
          outcome.first = outcome.associated = {call};
          break;
        case 31:  // the first component always receives 3
          componentAnswers();
          outcome.first = {"31(3)"};
          break;
        case 35:  // no drafting standard: the code itself
        case 52:  // no callback manager: nothing dispatched
          componentAnswers();
          break;
        case 68:  // the first component after the component's success, with its answer
          outcome.result = main ? S_OK : E_FAIL;
          if (main) outcome.component = outcome.first = {call};
          break;
        case 73:  // refused on dimensions, else a write to both
          if (iScenario.dimension) {
            outcome.result = E_NOTIMPL;
          } else {
            componentAnswers();
            outcome.first = {call};
          }
          break;
        case 75:  // refused on dimensions for any value but 4
          if (iScenario.dimension)
            outcome.result = E_NOTIMPL;
          else
            componentAnswers();
          break;
        case 95:  // the refresh: each text properties refreshed with 0, always S_OK
          outcome.result = S_OK;
          if (main) outcome.component = {"95(0)"};
          outcome.first = outcome.associated = {"95(0)"};
          break;
        default:
          ADD_FAILURE() << "operation " << iOrder << " has no own logic here";
      }
      break;
  }
  return outcome;
}

class TextPropertiesGroups : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    component_ = new QORDrwTextPropertiesStandIn();
    first_ = new QORDrwTextPropertiesStandIn();
    associated_ = new QORDrwTextPropertiesStandIn();
    ditto_ = new QORObject("QORDbuDitto");
  }
  void TearDown() override {
    for (QORBaseUnknown* object : std::vector<QORBaseUnknown*>{component_, first_, associated_, ditto_}) {
      EXPECT_EQ(object->RefCount(), 1);
      object->Release();
    }
    ModuleTest::TearDown();
  }
  TextPropertiesAnnotation* MakeAnnotation(const char* iLateType) {
    TextPropertiesAnnotation* annotation = new TextPropertiesAnnotation(iLateType);
    annotation->SetComponent(component_);
    annotation->AddAdvanced(first_);
    annotation->associatedTextVisu = true;
    TextPropertiesAnnotation::SetObject(annotation->associatedText, associated_);
    return annotation;
  }
  Outcome Run(TextPropertiesAnnotation* iAnnotation, int iOrder, const Scenario& iScenario) {
    iAnnotation->modifiable = iScenario.modifiable;
    iAnnotation->drawable = iScenario.drawable;
    iAnnotation->subString = iScenario.subString;
    iAnnotation->dimension = iScenario.dimension;
    for (QORDrwTextPropertiesStandIn* standIn : {component_, first_, associated_}) standIn->ClearCalls();
    component_->SetResult(iOrder, S_FALSE);
    Outcome outcome;
    {
      QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(iAnnotation);
      if (!properties) {
        ADD_FAILURE() << "no text properties";
        return outcome;
      }
      outcome.result = Operations()[iOrder - 1].call(properties.get(), iOrder);
    }
    component_->SetResult(iOrder, S_OK);
    outcome.component = Described(component_);
    outcome.first = Described(first_);
    outcome.associated = Described(associated_);
    return outcome;
  }

  QORDrwTextPropertiesStandIn* component_ = nullptr;
  QORDrwTextPropertiesStandIn* first_ = nullptr;
  QORDrwTextPropertiesStandIn* associated_ = nullptr;
  QORObject* ditto_ = nullptr;
};

TEST_F(TextPropertiesGroups, EveryOperationIsInExactlyOneGroupOfEachTable) {
  ASSERT_EQ(Operations().size(), 96u);
  std::multiset<int> grouped;
  for (const GroupRow& row : AnnotationGroups()) grouped.insert(row.orders.begin(), row.orders.end());
  std::multiset<int> ranged;
  for (const NoteRange& range : NoteRanges())
    for (int order = range.first; order <= range.last; ++order) ranged.insert(order);
  for (int order = 1; order <= 96; ++order) {
    EXPECT_EQ(grouped.count(order), 1u) << "operation " << order;
    EXPECT_EQ(ranged.count(order), 1u) << "operation " << order;
  }
  EXPECT_EQ(grouped.size(), 96u);
  EXPECT_EQ(ranged.size(), 96u);
}

TEST_F(TextPropertiesGroups, OnAnnotationsEachOperationBehavesAsItsGroup) {
  TextPropertiesAnnotation* text = MakeAnnotation("QORTPSText");
  for (int order = 1; order <= 96; ++order) {
    for (const Scenario& scenario : kScenarios) {
      SCOPED_TRACE(std::to_string(order) + " " + Operations()[order - 1].name + ", " + scenario.name);
      EXPECT_EQ(Run(text, order, scenario).Text(), Expected(order, scenario).Text());
    }
  }
  EXPECT_EQ(text->RefCount(), 1);
  text->Release();
}

TEST_F(TextPropertiesGroups, OnNotesEachOperationIsRefusedOrBehavesAsOnAnnotations) {
  TextPropertiesAnnotation* note = MakeAnnotation("QORTPSNoa");
  note->noaRepresentation = true;
  Outcome refused;
  refused.result = E_NOTIMPL;
  for (bool withDitto : {true, false}) {
    TextPropertiesAnnotation::SetObject(note->ditto, withDitto ? ditto_ : nullptr);
    for (int order = 1; order <= 96; ++order) {
      const NoteRule rule = NoteRuleOf(order);
      const bool isRefused = rule == NoteRule::AlwaysRefused || (withDitto && rule == NoteRule::RefusedWithDitto);
      for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(std::to_string(order) + " " + Operations()[order - 1].name + ", " + scenario.name +
                     (withDitto ? ", with ditto" : ", without ditto"));
        EXPECT_EQ(Run(note, order, scenario).Text(), (isRefused ? refused : Expected(order, scenario)).Text());
      }
    }
  }
  TextPropertiesAnnotation::SetObject(note->ditto, nullptr);
  EXPECT_EQ(note->RefCount(), 1);
  note->Release();
}

}  // namespace
