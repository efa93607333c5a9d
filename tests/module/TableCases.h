// The forwarded operations of the table interfaces, each with the arguments
// the drawing component must receive, and whether it returns a result code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DraftingCases.h"
#include "QORDrwComponent.h"
#include "QORIDrwTable.h"
#include "QORIDrwTableModel.h"

// Checks that table adapters pass each call on to the drawing component unchanged. Two functions
// build lists of cases, one list for each interface; a case pairs a lambda that makes the call
// with the operation name and argument texts the component should record.
// ExpectEachReachesTheComponent runs such a list: it clears the component's record, sets an
// answer, makes the call through the adapter, then compares the record, the result and the
// reference count. The lambda and the expected texts are written separately, so a changed argument
// has to be changed in both.
template <class Itf>
struct ForwardedCase {
  // Used three times: as the key under which the component's answer is set, as the name expected
  // in its record, and as the label of a failure. It has to match the recorded name exactly.
  std::string operation;
  std::function<HRESULT(Itf*)> call;  // S_OK for a void operation
  // The expected texts in parameter order. Operation70(1.5, 2, 3) expects "1.5", "2" and "3"; an
  // operation without parameters expects an empty list.
  std::vector<std::string> arguments;
  // False for a void operation. The S_OK then comes from the lambda itself, so it says nothing
  // about the component's answer.
  bool returnsResult;
};

// The 37 operations QORIDrwTable adds to the annotation component's.
inline std::vector<ForwardedCase<QORIDrwTable>> TableOwnCases() {
  using T = QORIDrwTable;
  // Numbers in a call count up from 1 so that swapped arguments show: if an adapter exchanged the
  // middle two of Operation56(1, 2, 3, 4), the record would read "1", "3", "2", "4" and the
  // comparison would fail. Pointer arguments are expected as the text D makes of them.
  return {
      {"Operation50", [](T* i) -> HRESULT { return i->Operation50(1, 2, P1); }, {"1", "2", D(P1)}, true},
      {"Operation51", [](T* i) -> HRESULT { return i->Operation51(1, 2, P1, P2); }, {"1", "2", D(P1), D(P2)}, true},
      {"Operation52", [](T* i) -> HRESULT { return i->Operation52(1, 2, 3); }, {"1", "2", "3"}, true},
      {"Operation53", [](T* i) -> HRESULT { return i->Operation53(1, 2, P1); }, {"1", "2", D(P1)}, true},
      {"Operation54", [](T* i) -> HRESULT { return i->Operation54(1, 2, 3); }, {"1", "2", "3"}, true},
      {"Operation55", [](T* i) -> HRESULT { return i->Operation55(1, 2, P1); }, {"1", "2", D(P1)}, true},
      {"Operation56", [](T* i) -> HRESULT { return i->Operation56(1, 2, 3, 4); }, {"1", "2", "3", "4"}, true},
      {"Operation57", [](T* i) -> HRESULT { return i->Operation57(1, 2); }, {"1", "2"}, true},
      {"Operation58",
       [](T* i) -> HRESULT { return i->Operation58(1, 2, P1, P2, P3, P4, P5, P1); },
       {"1", "2", D(P1), D(P2), D(P3), D(P4), D(P5), D(P1)},
       true},
      {"Operation59", [](T* i) -> HRESULT { return i->Operation59(1, 2, 3, 4); }, {"1", "2", "3", "4"}, true},
      {"Operation60", [](T* i) -> HRESULT { return i->Operation60(P1); }, {D(P1)}, true},
      {"Operation61", [](T* i) -> HRESULT { return i->Operation61(1, 2, P1); }, {"1", "2", D(P1)}, true},
      {"Operation62", [](T* i) -> HRESULT { return i->Operation62(1, 2, P1); }, {"1", "2", D(P1)}, true},
      {"Operation63", [](T* i) -> HRESULT { return i->Operation63(1); }, {"1"}, true},
      {"Operation64", [](T* i) -> HRESULT { return i->Operation64(P1); }, {D(P1)}, true},
      {"Operation65", [](T* i) -> HRESULT { return i->Operation65(P1); }, {D(P1)}, true},
      {"Operation66", [](T* i) -> HRESULT { return i->Operation66(1); }, {"1"}, true},
      {"Operation67", [](T* i) -> HRESULT { return i->Operation67(1); }, {"1"}, true},
      {"Operation68", [](T* i) -> HRESULT { return i->Operation68(P1); }, {D(P1)}, true},
      {"Operation69", [](T* i) -> HRESULT { return i->Operation69(1); }, {"1"}, true},
      {"Operation70", [](T* i) -> HRESULT { return i->Operation70(1.5, 2, 3); }, {"1.5", "2", "3"}, true},
      {"Operation71", [](T* i) -> HRESULT { return i->Operation71(1, P1); }, {"1", D(P1)}, true},
      {"Operation72", [](T* i) -> HRESULT { return i->Operation72(1.5, 2, 3); }, {"1.5", "2", "3"}, true},
      {"Operation73", [](T* i) -> HRESULT { return i->Operation73(1, P1); }, {"1", D(P1)}, true},
      {"Operation74", [](T* i) -> HRESULT { return i->Operation74(1, P1); }, {"1", D(P1)}, true},
      {"Operation75", [](T* i) -> HRESULT { return i->Operation75(1, P1); }, {"1", D(P1)}, true},
      {"Operation76", [](T* i) -> HRESULT { return i->Operation76(1); }, {"1"}, true},
      {"Operation77", [](T* i) -> HRESULT { return i->Operation77(1); }, {"1"}, true},
      {"Operation78", [](T* i) -> HRESULT { return i->Operation78(P1); }, {D(P1)}, true},
      {"Operation79", [](T* i) -> HRESULT { return i->Operation79(P1, P2); }, {D(P1), D(P2)}, true},
      {"Operation80", [](T* i) -> HRESULT { return i->Operation80(P1); }, {D(P1)}, true},
      {"Operation81", [](T* i) -> HRESULT { return i->Operation81(P1); }, {D(P1)}, true},
      {"Operation82", [](T* i) -> HRESULT { return i->Operation82(1, 2, P1, 3); }, {"1", "2", D(P1), "3"}, true},
      {"Operation83", [](T* i) -> HRESULT { return i->Operation83(P1, P2); }, {D(P1), D(P2)}, true},
      {"Operation84", [](T* i) -> HRESULT { return i->Operation84(P1, P2); }, {D(P1), D(P2)}, true},
      {"Operation85", [](T* i) -> HRESULT { return i->Operation85(P1, 1, 2); }, {D(P1), "1", "2"}, true},
      {"Operation86", [](T* i) -> HRESULT { return i->Operation86(P1, 1, 2); }, {D(P1), "1", "2"}, true},
  };
}

// The 33 operations of QORIDrwTableModel that are not size operations.
inline std::vector<ForwardedCase<QORIDrwTableModel>> TableModelForwardedCases() {
  using T = QORIDrwTableModel;
  // Operation50, 51 and 52 also exist in QORIDrwTable with other parameters: there Operation50
  // takes two numbers and a pointer, here nothing. The name alone doesn't tell them apart, so the
  // check also compares the interface name. The numbering jumps from 21 to 26 because size
  // operations are kept out of this list.
  return {
      {"Operation16", [](T* i) -> HRESULT { return i->Operation16(P1); }, {D(P1)}, true},
      {"Operation17", [](T* i) -> HRESULT { return i->Operation17(1, 1); }, {"1", "1"}, true},
      {"Operation18", [](T* i) -> HRESULT { return i->Operation18(P1, 1, 1); }, {D(P1), "1", "1"}, true},
      {"Operation19", [](T* i) -> HRESULT { return i->Operation19(P1); }, {D(P1)}, true},
      {"Operation20", [](T* i) -> HRESULT { return i->Operation20(P1, P2); }, {D(P1), D(P2)}, true},
      {"Operation21", [](T* i) -> HRESULT { return i->Operation21(1, P1, 2, P2); }, {"1", D(P1), "2", D(P2)}, true},
      {"Operation26", [](T* i) -> HRESULT { return i->Operation26(); }, {}, true},
      {"Operation27", [](T* i) -> HRESULT { return i->Operation27(); }, {}, true},
      {"Operation28", [](T* i) -> HRESULT { return i->Operation28(1, 2, P1, P2); }, {"1", "2", D(P1), D(P2)}, true},
      {"Operation29", [](T* i) -> HRESULT { return i->Operation29(1, P1); }, {"1", D(P1)}, true},
      {"Operation30", [](T* i) -> HRESULT { return i->Operation30(1, 2, 3); }, {"1", "2", "3"}, true},
      {"Operation31", [](T* i) -> HRESULT { return i->Operation31(1, 2, 3); }, {"1", "2", "3"}, true},
      {"Operation32", [](T* i) -> HRESULT { return i->Operation32(P1, 1, 2); }, {D(P1), "1", "2"}, true},
      {"Operation33", [](T* i) -> HRESULT { return i->Operation33(P1, 1, 2, 3); }, {D(P1), "1", "2", "3"}, true},
      {"Operation34", [](T* i) -> HRESULT { return i->Operation34(P1); }, {D(P1)}, true},
      {"Operation35", [](T* i) -> HRESULT { return i->Operation35(P1); }, {D(P1)}, true},
      {"Operation36", [](T* i) -> HRESULT { return i->Operation36(P1); }, {D(P1)}, true},
      {"Operation37", [](T* i) -> HRESULT { return i->Operation37(P1); }, {D(P1)}, true},
      {"Operation38", [](T* i) -> HRESULT { return i->Operation38(P1); }, {D(P1)}, true},
      {"Operation39", [](T* i) -> HRESULT { return i->Operation39(1); }, {"1"}, true},
      {"Operation40", [](T* i) -> HRESULT { return i->Operation40(P1); }, {D(P1)}, true},
      {"Operation41", [](T* i) -> HRESULT { return i->Operation41(P1); }, {D(P1)}, true},
      {"Operation42", [](T* i) -> HRESULT { return i->Operation42(); }, {}, true},
      {"Operation43", [](T* i) -> HRESULT { return i->Operation43(P1); }, {D(P1)}, true},
      {"Operation44", [](T* i) -> HRESULT { return i->Operation44(P1); }, {D(P1)}, true},
      {"Operation45", [](T* i) -> HRESULT { return i->Operation45(); }, {}, true},
      {"Operation46",
       [](T* i) -> HRESULT {
         // A void operation has no result to pass on, so the lambda makes the call and supplies
         // S_OK itself, to fit the common signature. The case must then carry false as its last
         // value, or S_FALSE would be expected.
         i->Operation46(P1);
         return S_OK;
       },
       {D(P1)},
       false},
      {"Operation47", [](T* i) -> HRESULT { return i->Operation47(); }, {}, true},
      {"Operation48",
       [](T* i) -> HRESULT {
         // Void like Operation46, and handled in the same way.
         i->Operation48(P1);
         return S_OK;
       },
       {D(P1)},
       false},
      {"Operation49", [](T* i) -> HRESULT { return i->Operation49(); }, {}, true},
      {"Operation50", [](T* i) -> HRESULT { return i->Operation50(); }, {}, true},
      {"Operation51",
       [](T* i) -> HRESULT { return i->Operation51(1, 2, 3, 4, P1, P2, 1); },
       {"1", "2", "3", "4", D(P1), D(P2), "1"},
       true},
      {"Operation52",
       [](T* i) -> HRESULT { return i->Operation52(1, 2, 3, P1, 1); },
       {"1", "2", "3", D(P1), "1"},
       true},
  };
}

// Each case, asked through iAdapter, reaches the component's operation of the
// same name through iInterface once, with its arguments, and gives back the
// component's result; every reference taken on the component is released.
template <class Itf>
void ExpectEachReachesTheComponent(Itf* iAdapter, QORDrwComponent* iComponent, const char* iInterface,
                                   const std::vector<ForwardedCase<Itf>>& iCases) {
  // Taken once, before the first call, and compared after each case. If the count is 3 here and
  // one operation keeps a reference, that case sees 4, and so do the later ones unless something
  // releases it; the first failure names the culprit.
  const long references = iComponent->RefCount();
  for (const auto& testCase : iCases) {
    // Adds the operation's name to each failure in this pass, since all cases fail at the same
    // source lines.
    SCOPED_TRACE(testCase.operation);
    // Has to come before the call: the check for exactly one recorded call would otherwise count
    // those of earlier cases too.
    iComponent->ClearCalls();
    // S_FALSE is a success code other than S_OK, so an adapter that drops the component's result
    // and returns a plain S_OK is caught.
    iComponent->SetAnswer(testCase.operation, S_FALSE);
    EXPECT_EQ(testCase.call(iAdapter), testCase.returnsResult ? S_FALSE : S_OK);
    // ASSERT rather than EXPECT, because front() below needs an element. It leaves the function at
    // once, so the remaining cases don't run after such a failure. Two records fail as well: an
    // adapter may forward a call only once.
    ASSERT_EQ(iComponent->Calls().All().size(), 1u);
    const QORStandInCall& call = iComponent->Calls().All().front();
    EXPECT_EQ(call.interfaceName, iInterface);
    EXPECT_EQ(call.operation, testCase.operation);
    // Compares number, order and text of the arguments together, so one that is missing, extra or
    // swapped fails here.
    EXPECT_EQ(call.arguments, testCase.arguments);
    // Checked inside the loop, so that a reference kept or released once too often is reported
    // under the operation that caused it.
    EXPECT_EQ(iComponent->RefCount(), references);
  }
}
