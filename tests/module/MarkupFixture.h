// Fixture of the markup tests on surface sets: the operator fixture (linked
// module, platform defaults, leak checks, objects kept until the end) and the
// surface sets the tests mark up, with their axis (the square [0, 10] x
// [0, 10] at z = 0). Each surface set answers the markup interfaces through
// the module's QOREDrwMarkupableTTRS; Markup() reads its context back.
#pragma once

#include <vector>

#include "OperatorFixture.h"
#include "QORDibSupportPlaneStandIn.h"
#include "QOREDrwMarkupableTTRS.h"
#include "QORGeomShape.h"
#include "QORIDrwMarkupable.h"
#include "QORIDrwOrientable.h"
#include "QORITPSMarkupableContext.h"
#include "QORMmrTTRSObject.h"
#include "QORObjectModeler.h"
#include "QORRawCollPV.h"
#include "QORRep.h"

class MarkupTest : public OperatorTest {
 protected:
  // A surface set without faces, its axis plane the origin with directions x, y.
  QORMmrTTRSObject* Bare() {
    auto* ttrs = Keep(new QORMmrTTRSObject(2));
    ttrs->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    return ttrs;
  }
  // The square [0, 10] x [0, 10] at z = 0, axis plane as Bare's.
  QORMmrTTRSObject* Square() {
    QORMmrTTRSObject* ttrs = OperatorTest::Square();
    ttrs->SetAxis(QORMathPoint(0, 0, 0), QORMathVector(1, 0, 0), QORMathVector(0, 1, 0));
    return ttrs;
  }
  // A support plane object of the plane, kept until the end of the test.
  QORIDibSupportPlane_var SupportPlane(const QORMathPlane& iPlane) {
    return QORQuery<QORIDibSupportPlane>(Keep(new QORDibSupportPlaneStandIn(iPlane)));
  }
  static QORMathPlane Plane(const QORMathPoint& iOrigin, const QORMathVector& iFirst, const QORMathVector& iSecond) {
    return QORMathPlane(iOrigin, iFirst, iSecond);
  }
  // The section segments, two points a segment.
  static QORMathSetOfPoints Points(std::vector<QORMathPoint> iPoints) { return QORMathSetOfPoints(std::move(iPoints)); }

  static QORITPSMarkupableContext_var Context(QORBaseUnknown* iTTRS) {
    return QORQuery<QORITPSMarkupableContext>(iTTRS);
  }
  static QORIAnnMarkupable3D_var Markupable(QORBaseUnknown* iTTRS) { return QORQuery<QORIAnnMarkupable3D>(iTTRS); }
  static QORIAnnOrientable3D_var Orientable(QORBaseUnknown* iTTRS) { return QORQuery<QORIAnnOrientable3D>(iTTRS); }
  // The extension object behind the surface set's ties.
  static QOREDrwMarkupableTTRS* Markup(const QORITPSMarkupableContext_var& iContext) {
    return dynamic_cast<QOREDrwMarkupableTTRS*>(QORObjectModeler::TieExtension(iContext.get()));
  }

  // The blocks of an orientation's lists, read and freed.
  struct Blocks {
    QORRawCollPV points, directions;
    ~Blocks() {
      for (int i = 1; i <= points.Size(); ++i) delete[] static_cast<double*>(points[i]);
      for (int i = 1; i <= directions.Size(); ++i) delete[] static_cast<double*>(directions[i]);
    }
    const double* Point(int iPosition) const { return static_cast<const double*>(points[iPosition]); }
    const double* Direction(int iPosition) const { return static_cast<const double*>(directions[iPosition]); }
  };
};
