// The set's part-warning listener: a part's warning of type 2 updates the
// set's view profile; warnings 5 and 6 bring up to date the surface elements
// shown both in their default 3D view and unfolded, replace the drafting
// dimensions of their annotations, and update the set last; a host error of
// a member's update is flushed and the rest goes on.
#include <gtest/gtest.h>

#include "QORIMmiGlobalListener.h"
#include "QORIZEKSet.h"
#include "QORMmrWarning.h"
#include "SubscriberFixture.h"

namespace {

// The tests hand warnings to the listener queried from the set and then read the call lists that
// the nodes, the tool box and the dimension services keep. Members are added to the container in a
// known order, which is the order their dimensions are expected to be replaced in. Sequence
// numbers put calls from different lists in order.
class SetPartListener : public SubscriberTest {
 protected:
  QORIMmiGlobalListener_var Listener() { return QORQuery<QORIMmiGlobalListener>(Model().set); }
  // A surface element of the container whose body has the views named.
  QORTPSModelNode* Member(std::initializer_list<const char*> iViews) {
    QORTPSModelNode* member = Model().Keep(new QORTPSModelNode(
        "QORTestRGE", QORTPSNodeRole::RGE | QORTPSNodeRole::PathAccess | QORTPSNodeRole::SpecObject));
    // The views belong to a separate body object, and the member leads to them through its path,
    // with the body first and the member last.
    QORTPSPartObject* views = Model().Part("QORTestBody", QORTPSPartRole::ViewResult);
    for (const char* view : iViews) views->AddView(view);
    member->SetPath({views, member});
    Model().container->AddMember(member);
    return member;
  }
  // Returns 0 when the operation was never called, so an update that did not happen cannot pass as
  // the later one.
  static long SequenceOfLast(const QORStandInCalls& iCalls, const char* iOperation) {
    const QORStandInCall* call = iCalls.Last(iOperation);
    return call ? call->sequence : 0;
  }
};

TEST_F(SetPartListener, ANullWarningIsRefusedAndOnlyAPartsType2UpdatesTheViewProfile) {
  QORIMmiGlobalListener_var listener = Listener();
  ASSERT_TRUE(listener);
  EXPECT_EQ(listener->ReceiveWarning(nullptr), E_INVALIDARG);

  QORTPSModelToolBox::SetUpdateViewProfilResult(S_FALSE);
  struct Case {
    int type;
    QORBaseUnknown* dispatcher;
    HRESULT result;
    int updates;
  };
  // Type 2 counts only when the part sends it: the same type from the global dispatcher, and types
  // 3 and 1 from the part, answer S_OK without an update.
  for (const Case& test : {Case{2, Model().part, S_FALSE, 1}, Case{2, Model().globalDispatcher, S_OK, 0},
                           Case{3, Model().part, S_OK, 0}, Case{1, Model().part, S_OK, 0}}) {
    QORTPSModelToolBox::ClearCalls();
    // S_FALSE differs from the S_OK of an ignored warning, so the result shows that the listener
    // passes on what the update returned. It is set after ClearCalls in each turn; the dispatcher
    // run below clears without setting it and expects S_OK.
    QORTPSModelToolBox::SetUpdateViewProfilResult(S_FALSE);
    QORMmrWarning warning(test.type, test.dispatcher);
    EXPECT_EQ(listener->ReceiveWarning(&warning), test.result) << "type " << test.type;
    EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), test.updates) << "type " << test.type;
    if (test.updates) {
      EXPECT_EQ(QORTPSModelToolBox::Calls().Last("UpdateViewProfil")->arguments,
                (std::vector<std::string>{QORStandInDescribeAddress(SetModel::IdentityOf(Model().set)), "0"}));
    }
  }
  // The same through the part's dispatcher, as the host sends it.
  QORTPSModelToolBox::ClearCalls();
  QORIMmiGlobalDispatcher_var dispatcher = QORQuery<QORIMmiGlobalDispatcher>(Model().part);
  ASSERT_TRUE(dispatcher);
  dispatcher->AddListener(listener);
  // One result comes back per listener, so a single entry also shows that the listener was
  // registered once.
  EXPECT_EQ(Model().part->SendWarning(2), std::vector<HRESULT>{S_OK});
  EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), 1);
}

TEST_F(SetPartListener, BodyChangesReplaceTheDimensionsOfMembersWithBothViewsAndUpdateTheSetLast) {
  QORTPSModelNode* first = Member({"MfDefault3DView", "MfUnfoldedView"});
  // The same two views in reverse order: what counts is that both are present, not which comes
  // first.
  QORTPSModelNode* second = Member({"MfUnfoldedView", "MfDefault3DView"});
  QORTPSModelNode* onlyDefault = Member({"MfDefault3DView"});
  QORTPSModelNode* failing = Member({"MfDefault3DView", "MfUnfoldedView"});
  // The update of this member raises a host error, which must end neither the walk nor the work on
  // its own annotation.
  failing->SetUpdateError("QORTestUpdateError");
  QORTPSAnnotation* shared = Model().notes[0];
  QORTPSAnnotation* ofFailing = Model().notes[1];
  QORTPSAnnotation* ofDefault = Model().Note();
  // Related to the first member like an annotation, but it is not one and must not appear among
  // the replaced.
  QORTPSModelNode* notAnAnnotation = Model().Keep(new QORTPSModelNode("QORTestObject"));
  QORZEKRGEAnnotationService::Relate(first, shared);
  QORZEKRGEAnnotationService::Relate(first, notAnAnnotation);
  QORZEKRGEAnnotationService::Relate(second, shared);
  QORZEKRGEAnnotationService::Relate(onlyDefault, ofDefault);
  QORZEKRGEAnnotationService::Relate(failing, ofFailing);

  QORIMmiGlobalListener_var listener = Listener();
  ASSERT_TRUE(listener);
  QORMmrWarning warning(6, Model().part);
  EXPECT_EQ(listener->ReceiveWarning(&warning), S_OK);

  // The failing member is included: it is marked and updated once like the others, with no second
  // try after the error.
  for (QORTPSModelNode* member : {first, second, failing}) {
    EXPECT_EQ(member->Calls().Count("SetUpToDate"), 1);
    EXPECT_EQ(member->Calls().Last("SetUpToDate")->arguments, std::vector<std::string>{"0"});
    EXPECT_EQ(member->Calls().Count("Update"), 1);
  }
  // A member with just one of the two views is left untouched, and so is its annotation.
  EXPECT_EQ(onlyDefault->Calls().Count("SetUpToDate"), 0);
  EXPECT_EQ(onlyDefault->Calls().Count("Update"), 0);
  EXPECT_EQ(QORError::FlushedIdentifiers(), std::vector<std::string>{"QORTestUpdateError"});

  std::vector<std::string> replaced;
  for (const QORStandInCall& call : QORTPSDimensionUIServices::Calls().All()) {
    replaced.push_back(call.arguments[0]);
    EXPECT_EQ(call.arguments[1], "1");
    EXPECT_EQ(call.arguments[2], "0");
    EXPECT_EQ(call.arguments[3], "null");
  }
  const std::string sharedText = QORStandInDescribeAddress(SetModel::IdentityOf(shared));
  const std::string failingText = QORStandInDescribeAddress(SetModel::IdentityOf(ofFailing));
  // The shared annotation appears twice, once for the first member and once for the second, as
  // repeats are not merged. The failing member's annotation follows although its update raised an
  // error.
  EXPECT_EQ(replaced, (std::vector<std::string>{sharedText, sharedText, failingText}));

  EXPECT_EQ(Model().set->Calls().Count("Update"), 1);
  // Both numbers must come from one running count for this to hold. The list checked above already
  // proves that replacements took place, so the right side is not the 0 of a missing call.
  EXPECT_GT(SequenceOfLast(Model().set->Calls(), "Update"),
            SequenceOfLast(QORTPSDimensionUIServices::Calls(), "ReplaceDraftingDimensionWithNewTTRS"));
}

TEST_F(SetPartListener, Type5IsTheSameAndASetWithoutContainerIsStillUpdated) {
  // Without a container there are no members to go through; the set's own update must not depend
  // on finding any.
  Model().set->SetContainer(nullptr);
  QORIMmiGlobalListener_var listener = Listener();
  ASSERT_TRUE(listener);
  // The global dispatcher is accepted as sender here, although it stops a warning of type 2.
  QORMmrWarning warning(5, Model().globalDispatcher);
  EXPECT_EQ(listener->ReceiveWarning(&warning), S_OK);
  EXPECT_EQ(Model().set->Calls().Count("Update"), 1);
  EXPECT_TRUE(QORTPSDimensionUIServices::Calls().All().empty());
  EXPECT_EQ(QORTPSModelToolBox::Calls().Count("UpdateViewProfil"), 0);
}

}  // namespace
