// The markup context of a surface set: one extension object behind the seven
// ties, the context operations and the section segments built from a point set.
#include <gtest/gtest.h>

#include <vector>

#include "MarkupFixture.h"
#include "QORAssertion.h"
#include "QORGeomVisuTessParamAccess.h"
#include "QORIDftElementInView.h"
#include "QORIDrwExtensionLineSupport.h"
#include "QORSketchStandIn.h"
#include "QORTolerance.h"

// Each test sets up a surface set, drives it through the interface that Context returns, and reads
// the outcome from the object Markup returns for that context. Setters are called in sequence on
// one context, so a check often depends on the state earlier calls left behind. Segments follow
// the same path: a point set goes in, is paired into lines, and the lines or their count are read
// back. The default tolerance, the tessellation access and the assertion records are reached by
// free or static functions rather than through the context. Checks on their counts therefore need
// those counts to start at zero.
class MarkupContext : public MarkupTest {};

TEST_F(MarkupContext, SevenTiesReachOneExtensionOnBothLateTypes) {
  // An ASSERT failure leaves the whole test body, so the second type is not tried once the first
  // has failed there.
  for (const char* lateType : {"QORMmrTTRS", "QORMfTTRS"}) {
    QORBaseUnknown* ttrs = Keep(new QORObject(lateType));
    QORITPSMarkupableContext_var context = Context(ttrs);
    ASSERT_TRUE(context) << lateType;
    // The context is itself one of the seven ties; its extension is the reference the six queries
    // below are compared with.
    QORBaseUnknown* extension = QORObjectModeler::TieExtension(context.get());
    // extensionOf answers null for an interface that is not found. With a null reference, six
    // failed queries would compare equal and pass, so this check has to come first.
    ASSERT_TRUE(extension);
    // Each tie leads to the same extension object.
    auto extensionOf = [](const auto& iTie) { return iTie ? QORObjectModeler::TieExtension(iTie.get()) : nullptr; };
    EXPECT_EQ(extensionOf(QORQuery<QORIDftElementInView>(ttrs)), extension) << lateType;
    EXPECT_EQ(extensionOf(QORQuery<QORIDrwMarkupable>(ttrs)), extension) << lateType;
    EXPECT_EQ(extensionOf(QORQuery<QORIAnnMarkupable3D>(ttrs)), extension) << lateType;
    EXPECT_EQ(extensionOf(QORQuery<QORIDrwOrientable>(ttrs)), extension) << lateType;
    EXPECT_EQ(extensionOf(QORQuery<QORIAnnOrientable3D>(ttrs)), extension) << lateType;
    EXPECT_EQ(extensionOf(QORQuery<QORIDrwExtensionLineSupport>(ttrs)), extension) << lateType;
    // Kind 7 reuses the tie; the 3D orientable is new at every request.
    EXPECT_EQ(QORQuery<QORIDrwMarkupable>(ttrs).get(), QORQuery<QORIDrwMarkupable>(ttrs).get());
    // Both handles stay alive through the comparison. Were the first released before the second
    // request, the new object could land at the same address and look reused.
    QORIAnnOrientable3D_var first = Orientable(ttrs), second = Orientable(ttrs);
    EXPECT_NE(first.get(), second.get());
    // The pointers differ, yet both orientables answer for one and the same object, which is why
    // identity is compared here and not the address.
    EXPECT_TRUE(QORComCmp(first.get(), second.get()));
    // The element set through the context is read through the element-in-view tie.
    QORBaseUnknown* element = Keep(new QORObject("QORDrwElement"));
    ASSERT_EQ(context->SetElement(element), S_OK);
    QORBaseUnknown* read = nullptr;
    ASSERT_EQ(QORQuery<QORIDftElementInView>(ttrs)->GetElement(&read), S_OK);
    EXPECT_TRUE(QORComCmp(read, element));
    // GetElement hands out a reference of its own, which the caller has to release.
    read->Release();
    context->SetElement(nullptr);
  }
}

// One context goes through a chain of states: no element, sketches, a plain element, no element,
// then a support plane set and cleared. Moving a block changes what the next one starts from.
TEST_F(MarkupContext, ElementSupportPlaneOffsetAndOptions) {
  QORITPSMarkupableContext_var context = Context(Bare());
  QOREDrwMarkupableTTRS* markup = Markup(context);
  ASSERT_TRUE(markup);
  QORBaseUnknown* element = nullptr;
  // E_FAIL answers both a null output pointer and, on the next line, a context that holds no
  // element, so the code alone does not tell the two apart.
  EXPECT_EQ(context->GetElement(nullptr), E_FAIL);
  EXPECT_EQ(context->GetElement(&element), E_FAIL);
  // -1 means that no points have been given. It differs from 0, which stands for points that were
  // given but led to no segment.
  EXPECT_EQ(markup->SegmentCount(), -1);

  // A sketch gives the support plane: directions made unit, a null one (1, 0, 0).
  struct SketchCase {
    QORMathVector first, second, unitFirst, unitSecond;
  };
  // Worked row: (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0). The zero vector has no length to
  // divide by and takes the fallback, while the second direction of that row is still taken from
  // the sketch.
  const std::vector<SketchCase> sketches = {
      {QORMathVector(3, 4, 0), QORMathVector(0, 0, 1), QORMathVector(0.6, 0.8, 0), QORMathVector(0, 0, 1)},
      {QORMathVector(0, 2, 0), QORMathVector(0, 0, 3), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1)},
      {QORMathVector(0, 0, 0), QORMathVector(0, 1, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)},
  };
  for (const SketchCase& c : sketches) {
    auto* sketch = Keep(new QORSketchStandIn());
    sketch->SetAxis(QORMathPoint(1, 2, 3), c.first, c.second);
    // No support plane is set by hand in this loop: setting the element alone replaces the plane
    // left by the previous turn.
    ASSERT_EQ(context->SetElement(sketch), S_OK);
    ASSERT_TRUE(markup->SupportPlane());
    EXPECT_EQ(markup->SupportPlane()->GetOrigin(), QORMathPoint(1, 2, 3));
    EXPECT_EQ(markup->SupportPlane()->GetFirstDirection(), c.unitFirst);
    EXPECT_EQ(markup->SupportPlane()->GetSecondDirection(), c.unitSecond);
  }
  // A plain element drops the sketch's plane.
  ASSERT_EQ(context->SetElement(Keep(new QORObject("QORDrwElement"))), S_OK);
  EXPECT_EQ(markup->SupportPlane(), nullptr);
  EXPECT_EQ(context->SetElement(nullptr), S_OK);
  // Clearing the element succeeds and brings back the answer the context gave at the start.
  EXPECT_EQ(context->GetElement(&element), E_FAIL);

  // The support plane object's plane is copied.
  QORIDibSupportPlane_var plane =
      SupportPlane(Plane(QORMathPoint(0, 0, 5), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)));
  ASSERT_EQ(context->SetSupportPlane(plane), S_OK);
  ASSERT_TRUE(markup->SupportPlane());
  EXPECT_EQ(markup->SupportPlane()->GetOrigin(), QORMathPoint(0, 0, 5));
  QORIDibSupportPlane_var read;
  EXPECT_EQ(context->GetSupportPlane(read), S_OK);
  // The context gives back the very object it was handed, although the markup works on its own
  // copy of the geometry.
  EXPECT_EQ(read.get(), plane.get());
  // An empty handle is a valid argument: it answers S_OK and takes the copied plane away as well.
  EXPECT_EQ(context->SetSupportPlane(QORIDibSupportPlane_var()), S_OK);
  EXPECT_EQ(markup->SupportPlane(), nullptr);

  double offset = 0.0;
  EXPECT_EQ(context->SetPlaneOffset(0.5), S_OK);
  EXPECT_EQ(context->GetPlaneOffset(&offset), S_OK);
  EXPECT_EQ(offset, 0.5);
  const int option = 7;
  EXPECT_EQ(context->SetOption(&option), S_OK);
  EXPECT_EQ(markup->Option(), 7);
}

// A margin counts as set when it is above the length resolution of 0.001. The limit itself falls
// on the unset side: 0.001 is stored as 0.0, while 0.0011 is kept unchanged. A negative margin is
// refused and leaves the stored one alone, so -1.0 after 2.0 still reads 2.0.
TEST_F(MarkupContext, EndMarginRules) {
  QORITPSMarkupableContext_var context = Context(Bare());
  QOREDrwMarkupableTTRS* markup = Markup(context);
  struct Case {
    double margin;
    HRESULT result;
    double stored;
    bool set;
  };
  // In order: each row starts from the state the row before left.
  const std::vector<Case> cases = {
      {2.0, S_OK, 2.0, true},    {-1.0, E_FAIL, 2.0, true},    {0.0005, S_OK, 0.0, false}, {2.5, S_OK, 2.5, true},
      {0.001, S_OK, 0.0, false}, {0.0011, S_OK, 0.0011, true}, {0.0, S_OK, 0.0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(context->SetEndMargin(&c.margin), c.result) << c.margin;
    EXPECT_EQ(markup->EndMargin(), c.stored) << c.margin;
    EXPECT_EQ(markup->EndMarginSet(), c.set) << c.margin;
  }
  // A default tolerance in an error state is reported before its length is read.
  EXPECT_EQ(QORGetToleranceErrorReportCount(), 0);
  QORTolerance faulty = QORGetDefaultTolerance();
  faulty.SetErrorCount(1);
  // The error count was raised on a copy; it reaches SetEndMargin once that copy is installed as
  // the default.
  QORSetDefaultTolerance(faulty);
  const double margin = 3.0;
  // The faulty tolerance is reported but does not stop the call, which still answers S_OK.
  EXPECT_EQ(context->SetEndMargin(&margin), S_OK);
  EXPECT_EQ(QORGetToleranceErrorReportCount(), 1);
}

TEST_F(MarkupContext, SegmentsFromPointsLongLinesFirstShortOnesOnThemDropped) {
  QORITPSMarkupableContext_var context = Context(Bare());
  QOREDrwMarkupableTTRS* markup = Markup(context);
  // Points are taken two by two: a line of length 10, a coincident pair at (4, 0.012, 0) and
  // another at (20, 0, 0). The seventh point has no partner and adds nothing.
  const QORMathSetOfPoints points =
      Points({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(4, 0.012, 0), QORMathPoint(4, 0.012, 0),
              QORMathPoint(20, 0, 0), QORMathPoint(20, 0, 0), QORMathPoint(99, 99, 99)});
  // Accuracy 0.01: sag 0.015, so the short line 0.012 off the long one lies on it.
  QORGeomVisuTessParamAccess::SetAccuracy(0, 0.01);
  // Three pairs give two lines: the pair at x = 4 is 0.012 from the long line, within the sag of
  // 0.015, and the one at x = 20 is 10 past its end.
  ASSERT_EQ(context->SetSegmentPoints(&points), S_OK);
  ASSERT_EQ(markup->SegmentCount(), 2);
  const QORMathLine* lines = markup->Segments();
  EXPECT_EQ(lines[0].GetOrigin(), QORMathPoint(0, 0, 0));
  EXPECT_EQ(lines[0].GetDirection(), QORMathVector(1, 0, 0));
  // The direction is a unit vector, so the length of the segment is carried by the scale.
  EXPECT_DOUBLE_EQ(lines[0].GetScale(), 10.0);
  EXPECT_EQ(lines[1].GetOrigin(), QORMathPoint(20, 0, 0));
  // Coincident points define no direction. The pair still becomes a short line of length 0.002,
  // here along x.
  EXPECT_EQ(lines[1].GetDirection(), QORMathVector(1, 0, 0));
  EXPECT_DOUBLE_EQ(lines[1].GetScale(), 0.002);
  // The accuracy unreadable: the sag is the length resolution and the line stays.
  QORGeomVisuTessParamAccess::SetReadable(false);
  // With the sag down to 0.001, the distance of 0.012 is too large to drop the pair at x = 4. It
  // takes index 1 and moves the one at x = 20 to index 2.
  ASSERT_EQ(context->SetSegmentPoints(&points), S_OK);
  EXPECT_EQ(markup->SegmentCount(), 3);
  EXPECT_EQ(markup->Segments()[2].GetOrigin(), QORMathPoint(20, 0, 0));
  // A short pair at the end of a long line is dropped.
  QORGeomVisuTessParamAccess::Reset();
  const QORMathSetOfPoints atEnd =
      Points({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(10, 0, 0), QORMathPoint(10, 0, 0)});
  ASSERT_EQ(context->SetSegmentPoints(&atEnd), S_OK);
  EXPECT_EQ(markup->SegmentCount(), 1);
  // An accuracy that cannot be read leads to a fallback and raises no assertion, unlike the
  // missing parameters in the next test.
  EXPECT_TRUE(QORAssertionRecords().empty());
  // No points: the count is unset again.
  ASSERT_EQ(context->SetSegmentPoints(nullptr), S_OK);
  EXPECT_EQ(markup->SegmentCount(), -1);
}

TEST_F(MarkupContext, NoTessellationParametersAssertsAndAnnouncesNoSegment) {
  QORMmrTTRSObject* ttrs = Bare();
  QORITPSMarkupableContext_var context = Context(ttrs);
  QOREDrwMarkupableTTRS* markup = Markup(context);
  QORGeomVisuTessParamAccess::SetAvailable(false);
  // This pair would otherwise give one line of length 10, so a count of 0 can be put down to the
  // missing parameters.
  const QORMathSetOfPoints points = Points({QORMathPoint(0, 0, 0), QORMathPoint(10, 0, 0)});
  // The assertion is recorded, yet the call answers S_OK; a caller learns of the missing segments
  // from the count.
  ASSERT_EQ(context->SetSegmentPoints(&points), S_OK);
  const std::vector<QORAssertionRecord> records = QORAssertionRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, "ON POINTER ");
  EXPECT_EQ(records[0].message, "");
  // The texts are compared character by character, including the trailing space of the kind and
  // the file name without extension.
  EXPECT_EQ(records[0].file, "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwMarkupableTTRS");
  EXPECT_EQ(records[0].line, 2747);
  // No array was built, so no segment is announced, and an anchor has nothing to stand on.
  EXPECT_EQ(markup->SegmentCount(), 0);
  EXPECT_EQ(markup->Segments(), nullptr);
  // The support plane is supplied so that the anchor below lacks nothing but segments.
  context->SetSupportPlane(SupportPlane(QORMathPlane()));
  QORMathPoint2D anchor, pick(1, 1);
  double depth = 0.0;
  // S_FALSE passes SUCCEEDED, so a caller has to compare with S_OK to know that an anchor was
  // found.
  EXPECT_EQ(Markupable(ttrs)->ComputeAnchor(&anchor, &depth, nullptr, &pick, 0, 0, nullptr, nullptr), S_FALSE);
}

TEST_F(MarkupContext, EmptySectionAsksTheClashForCoplanarFaces) {
  struct Case {
    const char* name;
    QORMathPlane plane;
    bool coplanar;
  };
  // The square lies in z = 0. Directions x and y span that same plane, whereas x and z span y = 3,
  // which cuts the square at a right angle.
  const std::vector<Case> cases = {
      {"in the square's plane", Plane(QORMathPoint(3, 3, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0)), true},
      {"square to it", Plane(QORMathPoint(3, 3, 0), QORMathVector(1, 0, 0), QORMathVector(0, 0, 1)), false},
  };
  for (const Case& c : cases) {
    // A new surface set for each row keeps the flag of one case out of the next.
    QORITPSMarkupableContext_var context = Context(Square());
    QOREDrwMarkupableTTRS* markup = Markup(context);
    context->SetSupportPlane(SupportPlane(c.plane));
    // A single point makes no pair, so the section is empty although points were given: the count
    // is 0 and not -1.
    const QORMathSetOfPoints one = Points({QORMathPoint(1, 1, 1)});
    ASSERT_EQ(context->SetSegmentPoints(&one), S_OK) << c.name;
    EXPECT_EQ(markup->SegmentCount(), 0) << c.name;
    EXPECT_EQ(markup->CoplanarFaces(), c.coplanar) << c.name;
  }
}
