// How two B-rep shapes meet: the dimension of their common cells and whether
// their orientations agree there.
#include <gtest/gtest.h>

#include <functional>

#include "QORCurve.h"
#include "QORGeomContact.h"
#include "QORGeomShape.h"

namespace {

// The face z = 0, 0 <= x, y <= 10.
QORGeomShape Square() {
  return QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0, 10, 0,
                                     10);
}

// The two points have to differ, because CreateLine gives null for equal points and the line is
// used at once. The edge has to outlive the line's reference, which is released before the return.
QORGeomShape Segment(const QORMathPoint& iStart, const QORMathPoint& iEnd) {
  QORCurve* line = QORCurve::CreateLine(iStart, iEnd);
  QORCrvParam first, last;
  line->GetLimits(first, last);
  QORGeomShape edge = QORGeomContact::MakeEdge(*line, first.GetValue(), last.GetValue());
  line->Release();
  return edge;
}

struct ContactCase {
  const char* what;
  // A function and not a shape, so each shape is built inside the loop, where SCOPED_TRACE already
  // names the case.
  std::function<QORGeomShape()> other;
  int commonDimension;  // -1: they do not meet
  bool compatible;
};

}  // namespace

TEST(GeomContact, TheCommonCellsAndTheirOrientationsDecideTheContact) {
  const ContactCase cases[] = {
      {"coplanar overlapping face",
       [] {
         // The squares share the area from 5 to 10 in x and y, and their normals agree, so the
         // common cell is a face and the contact is compatible.
         return QORGeomShape::MakeRectangle(QORMathPoint(5, 5, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0,
                                            10, 0, 10);
       },
       2, true},
      {"face x = 5 crossing it",
       [] {
         // This face spans y from 0 to 10 and z from -5 to 5, so the two share the segment x = 5,
         // z = 0. Their normals are at right angles, which makes the contact incompatible although
         // they meet.
         return QORGeomShape::MakeRectangle(QORMathPoint(5, 0, -5), QORMathVector(0, 1, 0), QORMathVector(0, 0, 1), 0,
                                            10, 0, 10);
       },
       1, false},
      {"parallel face apart",
       [] {
         // The gap of 3 is far above the tolerance of 0.001, so there is no common cell, and
         // without one the contact is not compatible.
         return QORGeomShape::MakeRectangle(QORMathPoint(0, 0, 3), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0), 0,
                                            10, 0, 10);
       },
       -1, false},
      {"edge lying in it", [] { return Segment(QORMathPoint(2, 2, 0), QORMathPoint(8, 2, 0)); }, 1, true},
      {"edge piercing it along its normal", [] { return Segment(QORMathPoint(5, 5, -2), QORMathPoint(5, 5, 2)); }, 0,
       false},
      {"point on it", [] { return QORGeomContact::MakeVertex(QORMathPoint(3, 4, 0)); }, 0, true},
      {"point off it", [] { return QORGeomContact::MakeVertex(QORMathPoint(3, 4, 1)); }, -1, false},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QORGeomShape other = c.other();
    ASSERT_FALSE(other.IsNull());
    EXPECT_EQ(QORGeomContact::Dimension(QORGeomContact::Intersect(Square(), other, 0.001)), c.commonDimension);
    // Meeting is not enough: the piercing edge and the point on the face both have a common cell
    // of dimension 0, but only the point is compatible, having no direction that could disagree.
    EXPECT_EQ(QORGeomContact::IsContactCompatible(Square(), other, 0.001), c.compatible);
    EXPECT_EQ(QORGeomContact::IsContactCompatible(other, Square(), 0.001), c.compatible) << "either order";
  }
}

TEST(GeomContact, NormalsAndTangentsAreThoseOfTheCellThroughThePoint) {
  QORMathVector normal, tangent;
  ASSERT_EQ(QORGeomContact::NormalAt(Square(), QORMathPoint(3, 3, 0), 0.001, normal), S_OK);
  EXPECT_TRUE(normal.IsParallel(QORMathVector(0, 0, 1)));
  EXPECT_EQ(QORGeomContact::NormalAt(Square(), QORMathPoint(3, 3, 1), 0.001, normal), E_FAIL) << "off the face";
  const QORGeomShape edge = Segment(QORMathPoint(0, 0, 0), QORMathPoint(0, 0, 4));
  ASSERT_EQ(QORGeomContact::TangentAt(edge, QORMathPoint(0, 0, 1), 0.001, tangent), S_OK);
  EXPECT_TRUE(tangent.IsParallel(QORMathVector(0, 0, 1)));
  EXPECT_EQ(QORGeomContact::NormalAt(edge, QORMathPoint(0, 0, 1), 0.001, normal), E_FAIL) << "an edge has no face";
  QORMathPoint point;
  // For the face cell the point is its middle, (5, 5). For dimension 0 only success is checked,
  // since any of the four corners would do.
  ASSERT_EQ(QORGeomContact::CellPoint(Square(), 2, point), S_OK);
  EXPECT_NEAR(point.GetX(), 5.0, 1e-9);
  EXPECT_NEAR(point.GetY(), 5.0, 1e-9);
  EXPECT_EQ(QORGeomContact::CellPoint(Square(), 0, point), S_OK) << "its corners are vertices";
  // A null shape has the same dimension, -1, as an intersection without common cells, so the table
  // above needs no separate case for it.
  EXPECT_EQ(QORGeomContact::Dimension(QORGeomShape()), -1);
}
