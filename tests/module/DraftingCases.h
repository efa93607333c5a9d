// Case tables of the drafting interfaces: every operation of an interface
// called with distinct arguments, and the arguments the drawing component
// must record when the call reaches it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "QORDrwComponent.h"
#include "QORIDftComplexText.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwText.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

// One row of a table: the call to make through the interface, the operation name expected in the
// component's record, and the arguments expected there as text, in the order they were passed.
template <class Itf>
struct DraftingCase {
  std::string operation;
  std::function<void(Itf*)> call;
  std::vector<std::string> arguments;
};

// Addresses passed through untouched.
inline int gFirstBlock = 0, gSecondBlock = 0, gThirdBlock = 0, gFourthBlock = 0, gFifthBlock = 0;
// The out-parameter of GetTextVersion.
inline int gTextVersion = 0;
// Each pointer refers to a variable of its own, so swapped or dropped arguments change the
// recorded text. Only the addresses matter: what they point to is not real data for any operation.
inline void* const P1 = &gFirstBlock;
inline void* const P2 = &gSecondBlock;
inline void* const P3 = &gThirdBlock;
inline void* const P4 = &gFourthBlock;
inline void* const P5 = &gFifthBlock;
// Arguments are compared as strings, so an expected address has to be written in the same form as
// the recorded one.
inline std::string D(const void* iAddress) { return QORStandInDescribeAddress(iAddress); }

// The 34 shared operations, through any interface that opens with them.
// Operation31 and Operation37 get a null object (forwarded unchanged).
template <class Itf>
std::vector<DraftingCase<Itf>> AnnotationComponentCases() {
  // Static because the rows run after this function has returned: the expected addresses are taken
  // now, and the lambda must pass the same, still living points later. It also lets the lambda use
  // them without a capture.
  static QORMathPoint2D corners[4];
  // Numbers are expected in their short form: SetOffset(3, 4.25) must be recorded as "3" and
  // "4.25", without trailing zeros.
  return {
      {"Operation16", [](Itf* i) { i->Operation16(); }, {}},
      {"Operation17", [](Itf* i) { i->Operation17(); }, {}},
      {"Operation18", [](Itf* i) { i->Operation18(P1); }, {D(P1)}},
      {"Operation19", [](Itf* i) { i->Operation19(P2); }, {D(P2)}},
      {"Operation20", [](Itf* i) { i->Operation20(P3); }, {D(P3)}},
      {"Operation21", [](Itf* i) { i->Operation21(P4); }, {D(P4)}},
      {"Operation22", [](Itf* i) { i->Operation22(P5); }, {D(P5)}},
      {"Operation23", [](Itf* i) { i->Operation23(P1, P2); }, {D(P1), D(P2)}},
      {"SetPosition", [](Itf* i) { i->SetPosition(1.5, -2); }, {"1.5", "-2"}},
      {"SetOffset", [](Itf* i) { i->SetOffset(3, 4.25); }, {"3", "4.25"}},
      {"Operation26", [](Itf* i) { i->Operation26(); }, {}},
      {"SetAngle", [](Itf* i) { i->SetAngle(30); }, {"30"}},
      {"Operation28", [](Itf* i) { i->Operation28(0.5); }, {"0.5"}},
      {"Operation30", [](Itf* i) { i->Operation30(P3); }, {D(P3)}},
      {"Operation31", [](Itf* i) { i->Operation31(nullptr, 2.5, 7, 8, 9); }, {"null", "2.5", "7", "8", "9"}},
      {"Operation32", [](Itf* i) { i->Operation32(P4); }, {D(P4)}},
      {"Operation33", [](Itf* i) { i->Operation33(P5); }, {D(P5)}},
      {"Operation35", [](Itf* i) { i->Operation35(); }, {}},
      {"Operation36", [](Itf* i) { i->Operation36(P1); }, {D(P1)}},
      {"Operation37", [](Itf* i) { i->Operation37(nullptr, 11); }, {"null", "11"}},
      {"Operation38", [](Itf* i) { i->Operation38(); }, {}},
      {"SetTextStyle", [](Itf* i) { i->SetTextStyle(nullptr); }, {"null"}},
      {"Operation40", [](Itf* i) { i->Operation40(); }, {}},
      {"Operation41", [](Itf* i) { i->Operation41(12); }, {"12"}},
      {"Operation42", [](Itf* i) { i->Operation42(static_cast<int*>(P2)); }, {D(P2)}},
      {"Refresh", [](Itf* i) { i->Refresh(); }, {}},
      {"Operation44", [](Itf* i) { i->Operation44(); }, {}},
      {"SetFrame", [](Itf* i) { i->SetFrame(nullptr); }, {"null"}},
      {"GetBoxCorners",
       [](Itf* i) { i->GetBoxCorners(corners[0], corners[1], corners[2], corners[3]); },
       {D(&corners[0]), D(&corners[1]), D(&corners[2]), D(&corners[3])}},
      {"Operation47", [](Itf* i) { i->Operation47(P1, P2, P3, P4); }, {D(P1), D(P2), D(P3), D(P4)}},
      {"Operation48", [](Itf* i) { i->Operation48(13); }, {"13"}},
      {"Operation49", [](Itf* i) { i->Operation49(P5); }, {D(P5)}},
  };
}

// The own operations of QORIDrwText.
inline std::vector<DraftingCase<QORIDrwText>> TextCases() {
  // Outlives the table for the same reason as the corners above. The GetString row checks that
  // this address is passed on, not what text comes back.
  static QORUnicodeString read;
  using T = QORIDrwText;
  // Neighbouring operations with like signatures get different values, for example 1, 2, 3 then 4,
  // 5, 6 then 7, 8, 9 for Operation62 to Operation64, so arguments taken from the wrong row do not
  // match.
  return {
      {"SetString", [](T* i) { i->SetString("label", 0, 1); }, {"label", "0", "1"}},
      {"GetString", [](T* i) { i->GetString(&read, 0, 0); }, {D(&read), "0", "0"}},
      {"Operation52", [](T* i) { i->Operation52(P1); }, {D(P1)}},
      {"Operation53", [](T* i) { i->Operation53(3, 2.5); }, {"3", "2.5"}},
      {"Operation54", [](T* i) { i->Operation54(P2); }, {D(P2)}},
      {"Operation55", [](T* i) { i->Operation55(4, 0.25); }, {"4", "0.25"}},
      {"Operation56", [](T* i) { i->Operation56(5, 6); }, {"5", "6"}},
      {"Operation57", [](T* i) { i->Operation57(7, P3); }, {"7", D(P3)}},
      {"Operation58", [](T* i) { i->Operation58(8, P4); }, {"8", D(P4)}},
      {"Operation59", [](T* i) { i->Operation59(1, 2, 3, "fifty-nine"); }, {"1", "2", "3", "fifty-nine"}},
      {"Operation60", [](T* i) { i->Operation60(P1, P2, P3, P4); }, {D(P1), D(P2), D(P3), D(P4)}},
      {"Operation61", [](T* i) { i->Operation61(1, 2, 3, 4); }, {"1", "2", "3", "4"}},
      {"Operation62", [](T* i) { i->Operation62(1, 2, 3, P1, P2); }, {"1", "2", "3", D(P1), D(P2)}},
      {"Operation63", [](T* i) { i->Operation63(4, 5, 6, P3, P4); }, {"4", "5", "6", D(P3), D(P4)}},
      {"Operation64", [](T* i) { i->Operation64(7, 8, 9, P5, P1); }, {"7", "8", "9", D(P5), D(P1)}},
      {"Operation65", [](T* i) { i->Operation65(10, P2, P3); }, {"10", D(P2), D(P3)}},
      {"Operation66", [](T* i) { i->Operation66(P4); }, {D(P4)}},
      {"Operation67", [](T* i) { i->Operation67(P5, P1); }, {D(P5), D(P1)}},
      {"Operation68", [](T* i) { i->Operation68(P2); }, {D(P2)}},
      {"Operation69", [](T* i) { i->Operation69(69); }, {"69"}},
      {"Operation70", [](T* i) { i->Operation70(P3); }, {D(P3)}},
      {"Operation71", [](T* i) { i->Operation71("first", 2, 3, "fourth"); }, {"first", "2", "3", "fourth"}},
  };
}

// QORIDrwPrivateText, Operation25 aside (answered locally).
inline std::vector<DraftingCase<QORIDrwPrivateText>> PrivateTextCases() {
  using T = QORIDrwPrivateText;
  // The casts only satisfy the parameter types. No such object exists at these addresses, so
  // whatever receives them may pass them on but must not read through them.
  auto* d1 = static_cast<QORDrwPrivateTextData*>(P1);
  auto* d2 = static_cast<QORDrwPrivateTextData*>(P2);
  // The lambdas capture d1 and d2 by value because these locals are gone when the rows run; a
  // capture by reference would dangle. GetTextVersion needs no capture, as its variable is at
  // namespace scope.
  return {
      {"Operation16", [=](T* i) { i->Operation16(d1); }, {D(d1)}},
      {"Operation17", [=](T* i) { i->Operation17(d2); }, {D(d2)}},
      {"Operation18", [=](T* i) { i->Operation18(d1, 2, 3); }, {D(d1), "2", "3"}},
      {"Operation19", [=](T* i) { i->Operation19(d2); }, {D(d2)}},
      {"Operation20", [=](T* i) { i->Operation20(); }, {}},
      {"Operation21", [=](T* i) { i->Operation21(d1, d2); }, {D(d1), D(d2)}},
      {"Operation22", [=](T* i) { i->Operation22(d1); }, {D(d1)}},
      {"Operation23", [=](T* i) { i->Operation23(d2); }, {D(d2)}},
      {"Operation24", [=](T* i) { i->Operation24(d1, 4, 5); }, {D(d1), "4", "5"}},
      {"Operation26", [=](T* i) { i->Operation26(nullptr); }, {"null"}},
      {"Operation27", [=](T* i) { i->Operation27(d2, d1); }, {D(d2), D(d1)}},
      {"GetTextVersion", [](T* i) { i->GetTextVersion(&gTextVersion); }, {D(&gTextVersion)}},
  };
}

// Operation16 and Operation17 are also names in other tables, with other signatures, so the
// operation name alone does not show which interface was reached.
inline std::vector<DraftingCase<QORIDftComplexText>> ComplexTextCases() {
  using T = QORIDftComplexText;
  // Like the private text pointers, an address with a type put on it, to be forwarded and never
  // read.
  auto* data = static_cast<QORDftComplexTextData*>(P3);
  return {
      {"Operation16", [](T* i) { i->Operation16("complex"); }, {"complex"}},
      {"Operation17", [=](T* i) { i->Operation17(data); }, {D(data)}},
  };
}

// Every case of a table, through interface Itf of the annotation, reaches the
// component's interface iReached with the same operation and arguments, and
// leaves the component's reference count where it was.
template <class Itf>
void ExpectEveryCaseReaches(QORBaseUnknown* iAnnotation, QORDrwComponent* iComponent,
                            const std::vector<DraftingCase<Itf>>& iCases, const char* iReached) {
  // One tie serves all the rows. It is obtained before the reference count is read, so anything it
  // holds on the component is already part of the baseline.
  QORVar<Itf> tie = QORQuery<Itf>(iAnnotation);
  // A fatal failure leaves only this function, and the calling test goes on with its next
  // statement.
  ASSERT_TRUE(tie);
  const long references = iComponent->RefCount();
  for (const auto& testCase : iCases) {
    SCOPED_TRACE(testCase.operation);
    // Without this the second row would find two recorded calls and fail the count of one below.
    iComponent->ClearCalls();
    // Whatever the operation returns is dropped by the lambda; only the forwarding is checked.
    testCase.call(tie.get());
    // Must be fatal, since front() on an empty record is undefined. Requiring exactly one call
    // also catches an operation forwarded twice.
    ASSERT_EQ(iComponent->Calls().All().size(), 1u);
    const QORStandInCall& call = iComponent->Calls().All().front();
    EXPECT_EQ(call.operation, testCase.operation);
    // Tells apart operations of the same name on different interfaces, such as Operation16, which
    // several tables contain.
    EXPECT_EQ(call.interfaceName, iReached);
    EXPECT_EQ(call.arguments, testCase.arguments);
    // The baseline is taken once, before the loop, so a reference leaked by one row makes the
    // following rows fail as well. The first operation named in the traces is the one to look at.
    EXPECT_EQ(iComponent->RefCount(), references);
  }
}
