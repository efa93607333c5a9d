// The annotation services keep the end codes of the dimension lines that an
// annotation's leaders reach in step with the annotation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DraftingTestObjects.h"
#include "DrwLinkB.h"
#include "QORDrwComponent.h"
#include "QORDrwDimensionPart.h"
#include "QORDrwLeaderStandIn.h"
#include "QORExtensionMacros.h"
#include "QORIDftGDT.h"
#include "QORITPSAnnotationServices.h"
#include "QORTPSAnnotation.h"
#include "QORTPSTypeInterfaces.h"

// A tolerance's drafting face (presence), until the module answers it.
class QORETestLeaderDftGDT : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORETestLeaderDftGDT)
};
// Ties the extension to the late type "QORTPSToleranceWithDRF", so only annotations built with
// that late type answer QORIDftGDT here. The rows marked GDT in the end-code table depend on it.
QOR_DEFINE_CLASS(QORETestLeaderDftGDT, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "QORTPSToleranceWithDRF")
QOR_DEFINE_TIE(QORIDftGDT, QORETestLeaderDftGDT, QORTieNew)

namespace {

// Where the second end of a test dimension line lies. Leaders ending exactly here take the "on P1"
// branch of the rule.
const QORMathPoint2D kP1(10, 0);

// Builds the chain the service has to walk: annotation, leader, second link, linked dimension,
// dimension line. Each test sets the ends of that chain and then reads the codes left on the line.
class AnnotationServicesDraftingProperties : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // A function-local static runs the registration once per process, although SetUp runs before
    // each test.
    static const bool registered = [] {
      QORRegister_QORETestLeaderDftGDT_QORIDftGDT();
      return true;
    }();
    (void)registered;
    QORITPSAnnotationServices* services = nullptr;
    // An ASSERT here ends SetUp at once, so a failed instantiation never reaches the Adopt below
    // with an unusable pointer.
    ASSERT_EQ(QORTPSInstantiateComponent(27, IID_QORITPSAnnotationServices, reinterpret_cast<void**>(&services)), S_OK);
    services_ = QORITPSAnnotationServices_var::Adopt(services);
  }
  void TearDown() override {
    // The services handle is emptied before the base class tears down, so it does not outlive the
    // fixture's model.
    services_ = QORITPSAnnotationServices_var();
    DraftingTest::TearDown();
  }
  // Hands a newly created object to the model and drops the creator's reference. Keep must come
  // before Release, since otherwise the object could be destroyed while the returned raw pointer
  // is still in use. Callers must not release the result.
  template <class T>
  T* Kept(T* iObject) {
    Model().Keep(iObject);
    iObject->Release();
    return iObject;
  }
  // A drafting dimension whose dimension line has its second end at P1, the
  // codes and the end mode given.
  QORDrwDimensionPart* Dimension(int iE1, int iE2, int iMode, QORTPSAnnotation** oDimension = nullptr) {
    QORTPSAnnotation* dimension = Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension);
    QORDrwDimensionPart* line = Kept(new QORDrwDimensionPart(QORDrwDimPartRole::DimLine));
    line->ends_[0] = QORMathPoint2D(0, 0);
    line->ends_[1] = kP1;
    line->endCodes_[0] = iE1;
    line->endCodes_[1] = iE2;
    line->endMode_ = iMode;
    // The dimension's component answers this operation with the line, which is how the service
    // gets from a dimension to the object whose codes it changes.
    QORTPSSampleModel::ComponentOf(dimension)->SetHandleAnswer("QORIDrwDimDimension::Operation19", line);
    if (oDimension) *oDimension = dimension;
    return line;
  }
  // A leader of the annotation ending at q, linked to the element.
  DrwLinkB* LeadTo(QORTPSAnnotation* iAnnotation, QORBaseUnknown* iElement, const QORMathPoint2D& iEnd,
                   int iState = 0) {
    auto* link = Kept(new DrwLinkB());
    link->SetElement(iElement);
    link->SetLinkState(iState);
    QORDrwLeaderStandIn* leader = Kept(new QORDrwLeaderStandIn());
    // The first point is just a start away from P1. The point added last is the leader's end, the
    // one compared with P1.
    leader->AddPoint(-5, -5);
    leader->AddPoint(iEnd.GetX(), iEnd.GetY());
    leader->SetSecondLink(link);
    QORTPSSampleModel::ComponentOf(iAnnotation)->AddLeader(leader);
    return link;
  }
  // The default late type has no QORIDftGDT tie, so a plain Annotation() exercises the non-GDT
  // side of the rule.
  QORTPSAnnotation* Annotation(const char* iLateType = "QORTPSDatum") {
    return Model().AddAnnotation(iLateType, QORDrwRole::EltWithLeader, QORTPSRole::TPS);
  }
  static std::vector<int> Codes(const QORDrwDimensionPart* iLine) { return {iLine->endCodes_[0], iLine->endCodes_[1]}; }

  QORITPSAnnotationServices_var services_;
};

// Every row of the end-code rule.
TEST_F(AnnotationServicesDraftingProperties, TheEndCodesFollowTheRuleOfTheLeadersEnd) {
  // Only 1e-9 away from P1, yet expected to count as off it: the comparison must not use a
  // tolerance that wide.
  const QORMathPoint2D off(kP1.GetX() + 1e-9, kP1.GetY());
  // With flag 0 both codes become e2, or e1 when e2 is 0, wherever the leader ends. With another
  // flag, the code at the leader's end is the one carried over: on P1, {3, 6} in mode 2 gives {6,
  // 0}, and {6, 6} for a GDT annotation. Off P1, {4, 5} in mode 2 gives {0, 4} with link state 0
  // but stays {4, 5} with state 3. A 0 at the leader's end leaves the codes alone in mode 2, and
  // in mode 1 the other code fills both.
  const struct {
    const char* name;
    bool gdt;
    unsigned char flag;
    QORMathPoint2D end;
    int e1, e2, mode, state;
    std::vector<int> codes;
    int modeAfter;
  } cases[] = {
      {"flag 0, second code 0", false, 0, kP1, 3, 0, 1, 0, {3, 3}, 1},
      {"flag 0, second code set", false, 0, off, 3, 7, 2, 0, {7, 7}, 2},
      {"on P1, e2 0, mode 1", false, 1, kP1, 3, 0, 1, 0, {3, 3}, 1},
      {"on P1, e2 0, mode 2", false, 1, kP1, 3, 0, 2, 0, {3, 0}, 2},
      {"on P1, e2 0, mode 2, GDT", true, 1, kP1, 3, 0, 2, 0, {3, 0}, 2},
      {"on P1, e2 6, mode 2", false, 1, kP1, 3, 6, 2, 0, {6, 0}, 2},
      {"on P1, e2 6, mode 2, GDT", true, 1, kP1, 3, 6, 2, 0, {6, 6}, 2},
      {"on P1, e2 6, mode 0 becomes 1", false, 1, kP1, 3, 6, 0, 0, {6, 6}, 1},
      {"off P1, e1 0, mode 0 becomes 1", false, 1, off, 0, 5, 0, 0, {5, 5}, 1},
      {"off P1, e1 0, mode 2", false, 1, off, 0, 5, 2, 0, {0, 5}, 2},
      {"off P1, e1 set, mode 1", false, 1, off, 4, 5, 1, 0, {4, 4}, 1},
      {"off P1, e1 set, mode 2, GDT", true, 1, off, 4, 5, 2, 0, {4, 4}, 2},
      {"off P1, e1 set, mode 2, link state 0", false, 1, off, 4, 5, 2, 0, {0, 4}, 2},
      {"off P1, e1 set, mode 2, link state 3", false, 1, off, 4, 5, 2, 3, {4, 5}, 2},
  };
  // Each row gets its own annotation and dimension, so leaders and call counts from earlier rows
  // cannot affect it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTPSAnnotation* annotation = Annotation(c.gdt ? "QORTPSToleranceWithDRF" : "QORTPSDatum");
    QORTPSAnnotation* dimension = nullptr;
    QORDrwDimensionPart* line = Dimension(c.e1, c.e2, c.mode, &dimension);
    LeadTo(annotation, dimension, c.end, c.state);
    EXPECT_EQ(services_->UpdateDraftingProperties(annotation, c.flag), S_OK);
    EXPECT_EQ(Codes(line), c.codes);
    EXPECT_EQ(line->endMode_, c.modeAfter);
    // The mode may be written only when it was 0; checking the value alone would miss a redundant
    // write of the same mode.
    EXPECT_EQ(line->Calls().Count("SetEndMode"), c.mode == 0 ? 1 : 0);
  }
}

TEST_F(AnnotationServicesDraftingProperties, AnOrientedDimensionIsLeftAloneAndLaterLeadersAreStillUpdated) {
  QORTPSAnnotation* annotation = Annotation();
  QORTPSAnnotation* oriented = nullptr;
  QORDrwDimensionPart* orientedLine = Dimension(3, 6, 2, &oriented);
  // The semantic type is what excludes this dimension. Its codes {3, 6} in mode 2 would otherwise
  // become {6, 0}, as they do for the plain one below.
  oriented->SetSemanticType(IID_QORITPSOrientedLinearDimension);
  LeadTo(annotation, oriented, kP1);
  // Skipping an oriented dimension still counts as success, even when it is the only one reached.
  EXPECT_EQ(services_->UpdateDraftingProperties(annotation, 1), S_OK);
  EXPECT_EQ(orientedLine->Calls().Count("SetEndCodes"), 0);

  QORTPSAnnotation* plain = nullptr;
  QORDrwDimensionPart* plainLine = Dimension(3, 6, 2, &plain);
  // Added to the same annotation after the oriented leader, so the service must pass over the
  // first leader and carry on rather than stop there.
  LeadTo(annotation, plain, kP1);
  EXPECT_EQ(services_->UpdateDraftingProperties(annotation, 1), S_OK);
  EXPECT_EQ(orientedLine->Calls().Count("SetEndCodes"), 0);
  EXPECT_EQ(Codes(plainLine), (std::vector<int>{6, 0}));
}

TEST_F(AnnotationServicesDraftingProperties, ADimensionsGroupGivesTheAnnotationAndOtherObjectsNothing) {
  // A drafting dimension in a group: its second member is the annotation.
  QORTPSAnnotation* annotation = Annotation();
  QORTPSAnnotation* target = nullptr;
  QORDrwDimensionPart* line = Dimension(3, 0, 1, &target);
  LeadTo(annotation, target, kP1);
  QORTPSAnnotation* grouped = Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension);
  // The dimension is its own first member, so the annotation lands in second place, where the
  // service looks for it.
  grouped->AddGroupMember(grouped);
  grouped->AddGroupMember(annotation);
  EXPECT_EQ(services_->UpdateDraftingProperties(grouped, 0), S_OK);
  // The update went through the group to the annotation's leader: flag 0 with a second code of 0
  // copies the 3 to both ends.
  EXPECT_EQ(Codes(line), (std::vector<int>{3, 3}));

  QORTPSAnnotation* alone = Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension);
  alone->AddGroupMember(alone);
  // A group holding only the dimension itself has no second member to work on, so the call fails,
  // as it does for a dimension with no group members and for null.
  EXPECT_EQ(services_->UpdateDraftingProperties(alone, 0), E_FAIL);
  EXPECT_EQ(services_->UpdateDraftingProperties(Model().AddAnnotation("QORTPSDimension", QORDrwRole::DimDimension), 0),
            E_FAIL);
  EXPECT_EQ(services_->UpdateDraftingProperties(nullptr, 0), E_FAIL);

  // A datum feature's leader to an element that is no dimension: nothing to update.
  QORTPSAnnotation* datum = Model().AddAnnotation("QORTPSNonSemanticDatum",
                                                  QORDrwRole::EltWithLeader | QORDrwRole::DraftingDatum, QORTPSRole::TPS);
  LeadTo(datum, Model().AddComponent(0), kP1);
  // Reaching no dimension at all is a failure, in contrast to reaching an oriented one, which
  // returns S_OK.
  EXPECT_EQ(services_->UpdateDraftingProperties(datum, 1), E_FAIL);
}

TEST_F(AnnotationServicesDraftingProperties, ADatumRefreshesItsAssociatedDimension) {
  QORTPSAnnotation* dimension = Model().AddAnnotation("QORTPSDimension", QORDrwRole::TextProperties);
  dimension->AddTypeInterface(IID_QORITPSDimension);
  QORTPSAnnotation* datum =
      Model().AddAnnotation("QORTPSNonSemanticDatum", 0, QORTPSRole::TPS | QORTPSRole::AssociativeVisu);
  datum->AddTypeInterface(IID_QORITPSNonSemanticDatum);
  datum->SetAssociation(dimension);
  // The datum has no leaders, so the result is E_FAIL, but the associated dimension must be
  // refreshed all the same. The return value therefore does not tell whether a refresh took place.
  EXPECT_EQ(services_->UpdateDraftingProperties(datum, 1), E_FAIL);
  EXPECT_EQ(QORTPSSampleModel::ComponentOf(dimension)->Calls().Count("Operation110", "QORIDrwTextProperties"), 1);

  // Not a datum: no refresh.
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText", 0, QORTPSRole::TPS | QORTPSRole::AssociativeVisu);
  text->SetAssociation(dimension);
  services_->UpdateDraftingProperties(text, 1);
  // The count is cumulative, so a value still at 1 means the text added no call, though it has the
  // same roles and association as the datum.
  EXPECT_EQ(QORTPSSampleModel::ComponentOf(dimension)->Calls().Count("Operation110", "QORIDrwTextProperties"), 1);
}

}  // namespace
