// The annotation-plane operator's protocol: creation and tie, the inputs
// (directions, view directions, pick and position), Init with and without a
// surface set, its settings and hole surface set, and the results before
// Compute.
#include <gtest/gtest.h>

#include <cmath>

#include "AnnotPlaneFixture.h"
#include "QOREBuildDim.h"
#include "QORGraphicElementIntersection.h"
#include "QORMathTransformation.h"
#include "QORMovableObject.h"
#include "QORPathElement.h"
#include "QORTPSTTRSElementsService.h"
#include "QORTPSTreeAnnotation.h"

class AnnotPlaneProtocol : public AnnotPlaneTest {};

TEST_F(AnnotPlaneProtocol, CreatedByNameWithANewTieAtEveryRequest) {
  QORITPSOperatorAnnotPlane_var first = NewOperator();
  QORITPSOperatorAnnotPlane_var second = NewOperator();
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(QORComCmp(first.get(), second.get()));
  QORBaseUnknown_var identity = QORQuery<QORBaseUnknown>(first.get());
  QORITPSOperatorAnnotPlane_var again = QORQuery<QORITPSOperatorAnnotPlane>(identity.get());
  // Each query makes a new tie, so pointers to the same operator differ. Identity has to be tested
  // with QORComCmp, never by comparing interface pointers.
  EXPECT_NE(again.get(), first.get());
  EXPECT_TRUE(QORComCmp(again.get(), first.get()));
  ASSERT_TRUE(Impl(first.get()));
  // These are the values before any Init or SetDirection. Case 0 is also the one that Compute
  // refuses.
  EXPECT_EQ(Impl(first.get())->CaseCode(), 0);
  EXPECT_EQ(Impl(first.get())->DirectionMode(), -1);
}

TEST_F(AnnotPlaneProtocol, DirectionsAndViewDirections) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  // Mode 0 goes with a null vector, and modes 1 and 2 need one that is not null; other modes are
  // refused. The test for null is on the squared length: 2.5e-7 counts as null, while 0.01,
  // squared 1e-4, does not.
  const struct {
    int mode;
    double vector[3];
    HRESULT expected;
  } directions[] = {
      {0, {5e-4, 0, 0}, S_OK},  // squared length 2.5e-7: null
      {0, {0.01, 0, 0}, E_FAIL}, {1, {5e-4, 0, 0}, E_FAIL}, {1, {0, 0, 0}, E_FAIL},  {2, {0, 0.01, 0}, S_OK},
      {1, {1, 0, 0}, S_OK},      {3, {1, 0, 0}, E_FAIL},    {-1, {0, 0, 0}, E_FAIL},
  };
  for (const auto& d : directions)
    EXPECT_EQ(op->SetDirection(d.mode, d.vector), d.expected) << d.mode << " " << d.vector[0];
  EXPECT_EQ(op->SetDirection(0, nullptr), E_FAIL);
  // The last accepted row is mode 1 with (1, 0, 0). The refused calls after it, with modes 3 and
  // -1 and the null pointer, leave that mode in place.
  EXPECT_EQ(Impl(op.get())->DirectionMode(), 1);

  // A length of 5e-4 is null for SetDirection but accepted as a sight, so the two methods have
  // different tolerances. Lengths of 5e-7 are refused below.
  const double sight[3] = {5e-4, 0, 0}, up[3] = {0, 2, 0};
  ASSERT_EQ(op->SetViewDirections(sight, up), S_OK);
  // Refused in turn: an up direction parallel to the sight, a sight that is too short, and an up
  // that is too short. The pair accepted before must survive all of them, as the checks at the end
  // show.
  const struct {
    double sight[3];
    double up[3];
  } refused[] = {{{1, 0, 0}, {3, 0, 0}}, {{5e-7, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 5e-7}}};
  for (const auto& r : refused) EXPECT_EQ(op->SetViewDirections(r.sight, r.up), E_FAIL) << r.sight[0];
  EXPECT_EQ(op->SetViewDirections(nullptr, up), E_FAIL);
  EXPECT_EQ(op->SetViewDirections(sight, nullptr), E_FAIL);
  // Kept as given, not normalised.
  EXPECT_EQ(Impl(op.get())->SightDirection()[0], 5e-4);
  EXPECT_EQ(Impl(op.get())->UpDirection()[1], 2.0);
}

TEST_F(AnnotPlaneProtocol, PickIntersectionBroughtBackFromItsPlacement) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  EXPECT_EQ(op->SetPickPath(nullptr), S_FALSE);

  auto* instance = Keep(new QORMovableObject());
  QORMathTransformation translation;
  // The picked point (1, 2, 3) is given after placement. Undoing the translation by 10 along x
  // gives 1 - 10 = -9 and leaves y and z alone.
  translation.SetTranslation(QORMathVector(10, 0, 0));
  instance->SetAbsPosition(translation);
  auto* intersection = Keep(new QORGraphicElementIntersection(QORMathPoint(1, 2, 3)));
  auto* leaf = Keep(new QORTPSAnnotation("QORTPSText"));
  QORPathElement path(instance);
  path.AddChild(intersection);
  path.AddChild(leaf);

  ASSERT_EQ(op->SetPickPath(&path), S_OK);
  const double* position = Impl(op.get())->Position();
  EXPECT_DOUBLE_EQ(position[0], -9.0);
  EXPECT_DOUBLE_EQ(position[1], 2.0);
  EXPECT_DOUBLE_EQ(position[2], 3.0);
  EXPECT_EQ(instance->Calls().Count("GetAbsPosition"), 1);

  // The picked point wins over a later position while the pick is kept.
  const double other[3] = {7, 7, 7};
  // S_FALSE is a success code, so a caller that tests for failure alone will not notice that its
  // position was ignored.
  EXPECT_EQ(op->SetPosition(other), S_FALSE);
  EXPECT_DOUBLE_EQ(Impl(op.get())->Position()[0], -9.0);
  // The null check comes before the check for a kept pick: the answer is E_INVALIDARG, not
  // S_FALSE.
  EXPECT_EQ(op->SetPosition(nullptr), E_INVALIDARG);
  // A second pick keeps the position too.
  EXPECT_EQ(op->SetPickPath(&path), S_FALSE);
  QORPathElement empty;
  // An empty path is an error even while an earlier pick is held, unlike the null path at the
  // start, which gives S_FALSE.
  EXPECT_EQ(op->SetPickPath(&empty), E_FAIL);

  // Without a pick every position replaces the last; a pick without an
  // intersection leaves the position.
  QORITPSOperatorAnnotPlane_var plain = NewOperator();
  EXPECT_EQ(plain->SetPosition(other), S_OK);
  const double again[3] = {1, 1, 1};
  EXPECT_EQ(plain->SetPosition(again), S_OK);
  QORPathElement noIntersection(leaf);
  // The path is accepted although it has no intersection to read, and the position (1, 1, 1) set
  // just before remains.
  EXPECT_EQ(plain->SetPickPath(&noIntersection), S_OK);
  EXPECT_DOUBLE_EQ(Impl(plain.get())->Position()[0], 1.0);
}

TEST_F(AnnotPlaneProtocol, InitWithoutSurfaceSetIsTheGeneralCaseAndResultsNeedCompute) {
  QORITPSOperatorAnnotPlane_var op = NewOperator();
  EXPECT_EQ(op->Init(nullptr, 0), E_INVALIDARG);
  QORTPSAnnotation* note = Annotation(Text);
  // 0x4020A has its top bit clear, so as an HRESULT it is a success. Callers must compare the
  // value to tell it from S_OK.
  EXPECT_EQ(op->Init(TPS(note).get(), 0), 0x4020A);
  EXPECT_EQ(Impl(op.get())->CaseCode(), 38);
  EXPECT_EQ(QOREBuildDim::CallCount(), 1);

  QORMathPlane* plane = nullptr;
  double offset = 0;
  double *position = nullptr, *direction = nullptr;
  // Before Compute the getters fail and leave the output pointers null, so there is nothing to
  // free.
  EXPECT_EQ(op->GetPlane(&plane), E_FAIL);
  EXPECT_EQ(op->GetOffset(&offset), E_FAIL);
  EXPECT_EQ(op->GetPoints2D(&position, &direction), E_FAIL);
  EXPECT_EQ(op->GetLeaderExtremity(&position, &direction), E_FAIL);
  EXPECT_EQ(op->SetCandidateViews(nullptr), S_OK);
  EXPECT_EQ(plane, nullptr);
  EXPECT_EQ(position, nullptr);

  // Compute needs a position and the view directions.
  EXPECT_EQ(op->Compute(), E_FAIL);
  const double point[3] = {1, 2, 3}, sight[3] = {0, 0, -1}, up[3] = {1, 0, 0};
  op->SetPosition(point);
  EXPECT_EQ(op->Compute(), E_FAIL);
  op->SetViewDirections(sight, up);
  // Outside the exposed model, without views: the general case's new plane.
  EXPECT_EQ(op->Compute(), S_FALSE);
  EXPECT_EQ(op->GetPlane(&plane), S_OK);
  delete plane;

  // Case 0 (a text on a surface set) stops Compute.
  QORITPSOperatorAnnotPlane_var text = NewOperator();
  // Init accepts this text with S_OK, and the refusal comes from Compute. Position and directions
  // are both set first, so that the case is the sole cause left for the E_FAIL.
  ASSERT_EQ(text->Init(TPS(Annotation(Text, Single(2))).get(), 0), S_OK);
  EXPECT_EQ(Impl(text.get())->CaseCode(), 0);
  text->SetPosition(point);
  text->SetViewDirections(sight, up);
  EXPECT_EQ(text->Compute(), E_FAIL);
}

TEST_F(AnnotPlaneProtocol, SettingsReadAtInit) {
  QORSysSettingRepository* editor = Editor();
  editor->WriteAttr("CreateAnnotBodyOnAnnotPlaneSetting", 1);
  editor->WriteAttr("CreateLeaderExtremityPosSetting", 2);
  editor->WriteAttr("CreateLeaderExtremityInLimitsSetting", 4.5);
  // The datum does not follow this setting, since its zero-Z mode stays 0 after the first Init.
  // The dimension further down does.
  editor->WriteAttr("QORZEKAnnotOnZeroZSetting", 1);

  QORITPSOperatorAnnotPlane_var op = NewOperator();
  QORTPSAnnotation* datum = Annotation(Datum, Single(9));
  ASSERT_EQ(op->Init(TPS(datum).get(), 0), S_OK);
  QORTPSOperatorAnnotPlane* impl = Impl(op.get());
  EXPECT_EQ(impl->LeaderExtremityWanted(), 1);
  EXPECT_EQ(impl->LeaderExtremitySetting(), 2);
  EXPECT_EQ(impl->InLimitsDistance(), 4.5);
  EXPECT_EQ(impl->ZeroZMode(), 0);

  // Forced takes effect at the next Init.
  EXPECT_EQ(op->SetForced(1), S_OK);
  EXPECT_EQ(impl->ZeroZMode(), 0);
  ASSERT_EQ(op->Init(TPS(datum).get(), 0), S_OK);
  EXPECT_EQ(impl->ZeroZMode(), 1);
  EXPECT_EQ(impl->LeaderExtremityWanted(), 0);

  // Setting 3: zero Z, no extremity; setting 1: no in-limits distance read.
  QORITPSOperatorAnnotPlane_var three = NewOperator();
  editor->WriteAttr("CreateLeaderExtremityPosSetting", 3);
  ASSERT_EQ(three->Init(TPS(datum).get(), 0), S_OK);
  EXPECT_EQ(Impl(three.get())->ZeroZMode(), 1);
  EXPECT_EQ(Impl(three.get())->LeaderExtremityWanted(), 0);
  editor->WriteAttr("CreateLeaderExtremityPosSetting", 1);
  ASSERT_EQ(three->Init(TPS(datum).get(), 0), S_OK);
  EXPECT_EQ(Impl(three.get())->LeaderExtremityWanted(), 1);
  // The repository still holds 4.5, so 0.0 shows that the distance was not taken under setting 1.
  EXPECT_EQ(Impl(three.get())->InLimitsDistance(), 0.0);

  // A dimension reads only the zero-Z setting.
  QORITPSOperatorAnnotPlane_var dimension = NewOperator();
  // The setting goes back to 2 so that the 0 found on the dimension means it was not read, not
  // that nothing was there to read.
  editor->WriteAttr("CreateLeaderExtremityPosSetting", 2);
  ASSERT_EQ(dimension->Init(TPS(Annotation(Linear, Single(2))).get(), 0), S_OK);
  EXPECT_EQ(Impl(dimension.get())->ZeroZMode(), 1);
  EXPECT_EQ(Impl(dimension.get())->LeaderExtremitySetting(), 0);
  EXPECT_EQ(Impl(dimension.get())->LeaderExtremityWanted(), 0);

  // No repository: the preset values.
  QORSysSettingRepository::RemoveAll();
  QORITPSOperatorAnnotPlane_var none = NewOperator();
  ASSERT_EQ(none->Init(TPS(datum).get(), 0), S_OK);
  EXPECT_EQ(Impl(none.get())->LeaderExtremitySetting(), 0);
  EXPECT_EQ(Impl(none.get())->ZeroZMode(), 0);
}

TEST_F(AnnotPlaneProtocol, AnnotationOfTheExposedModelReadsNoSettings) {
  QORSysSettingRepository* editor = Editor();
  // For a datum outside the exposed model, these values would ask for zero Z, and the hole setting
  // with the containing set below would yield a hole surface set. The checks at the end find the
  // preset values instead, while the case code is still worked out as 28.
  editor->WriteAttr("CreateAnnotBodyOnAnnotPlaneSetting", 1);
  editor->WriteAttr("CreateLeaderExtremityPosSetting", 3);
  editor->WriteAttr("ViewsAssocToHoles", 1);
  auto* datum = Keep(new QORTPSTreeAnnotation("QORTPSDatum", QORTPSRole::TPS, QORTPSTreeRole::NavigateExposedModel));
  Family(datum, IID_QORITPSDatum, IID_QORITPSDatum);
  auto* set = Single(9);
  datum->AddTTRS(set);
  auto* hole = Element(9);
  // Class 16 is one that the hole search accepts, so a null HoleTTRS cannot be put down to an
  // unsuitable set.
  hole->SetAdvancedClass(16);
  QORListValQORBaseUnknown_var containing;
  containing.Append(QORBaseUnknown_var(hole));
  QORTPSTTRSElementsService::SetContainingOf(set, containing);

  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_EQ(op->Init(TPS(datum).get(), 0), S_OK);
  EXPECT_EQ(Impl(op.get())->ZeroZMode(), 0);
  EXPECT_EQ(Impl(op.get())->LeaderExtremitySetting(), 0);
  EXPECT_EQ(Impl(op.get())->HoleTTRS(), nullptr);
  EXPECT_EQ(Impl(op.get())->CaseCode(), 28);
}

TEST_F(AnnotPlaneProtocol, HoleSurfaceSetOfTheViewsAssociatedToHoles) {
  Editor()->WriteAttr("ViewsAssocToHoles", 1);
  auto* set = Single(9);
  auto* first = Element(3);
  // Class 3 does not qualify and class 16 does, so the search must pass over the first containing
  // set and go on to the second.
  first->SetAdvancedClass(3);
  auto* second = Element(4);
  second->SetAdvancedClass(16);
  QORListValQORBaseUnknown_var containing;
  containing.Append(QORBaseUnknown_var(first));
  containing.Append(QORBaseUnknown_var(second));
  QORTPSTTRSElementsService::SetContainingOf(set, containing);

  QORITPSOperatorAnnotPlane_var op = NewOperator();
  ASSERT_EQ(op->Init(TPS(Annotation(Datum, set)).get(), 0), S_OK);
  ASSERT_EQ(Impl(op.get())->CaseCode(), 28);
  EXPECT_TRUE(QORComCmp(Impl(op.get())->HoleTTRS(), second));

  // The set itself comes last; a case-1 dimension gets none.
  set->SetAdvancedClass(8);
  QORListValQORBaseUnknown_var none;
  QORTPSTTRSElementsService::SetContainingOf(set, none);
  ASSERT_EQ(op->Init(TPS(Annotation(Datum, set)).get(), 0), S_OK);
  EXPECT_TRUE(QORComCmp(Impl(op.get())->HoleTTRS(), set));
  auto* line = Single(2);
  // The line gets the same containing sets that gave a hole above. The null result therefore comes
  // from the case and not from a lack of sets.
  QORTPSTTRSElementsService::SetContainingOf(line, containing);
  ASSERT_EQ(op->Init(TPS(Annotation(Linear, line)).get(), 0), S_OK);
  ASSERT_EQ(Impl(op.get())->CaseCode(), 1);
  EXPECT_EQ(Impl(op.get())->HoleTTRS(), nullptr);

  // Setting off: none.
  Editor()->WriteAttr("ViewsAssocToHoles", 0);
  ASSERT_EQ(op->Init(TPS(Annotation(Datum, set)).get(), 0), S_OK);
  EXPECT_EQ(Impl(op.get())->HoleTTRS(), nullptr);
}
