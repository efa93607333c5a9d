// The skin of a plane surface within a box (QORPGMCreateTopSkin): the
// rectangle of the plane that covers the box seen along the plane's normal
// (the corners of the box projected on the plane's orthonormal frame), its
// normal the plane's. An empty box gives no skin (Run fails); so does a null
// surface.
#pragma once

#include "QORMathBox.h"
#include "QORPlaneSurface.h"
#include "QORSoftwareConfiguration.h"
#include "QORTopResultOperator.h"

class QORTopSkinOperator : public QORTopResultOperator {
 public:
  QORTopSkinOperator(QORGeoFactory* iContainer, const QORMathPlane& iPlane, const QORMathBox& iBox)
      : QORTopResultOperator(iContainer), plane_(iPlane), box_(iBox) {}
  static constexpr const char* ClassName() { return "QORTopSkinOperator"; }
  const char* IsA() const override { return ClassName(); }

 protected:
  QORGeomShape Compute() override;

 private:
  QORMathPlane plane_;
  QORMathBox box_;
};

// Null for a null container or surface.
QORTopSkinOperator* QORPGMCreateTopSkin(QORGeoFactory* iContainer, QORTopData* iData, QORPlaneSurface* iSurface,
                                        const QORMathBox& iBox);
