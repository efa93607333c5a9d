// The modeler's thickening operator: makes a solid of a body's faces
// (QORGeomShape::Thickened: a positive thickness lies on the side of each
// face's outward normal, a negative one on the other side).
//
//   QORPGMCreateThickPlus(topData, body)   a new operator on the body (one
//       reference for the caller; the body held); null for a null body.
//   SetThickness(thickness)                the thickness (0.0 at start).
//   Run()                                  thickens; E_FAIL when the body is
//       out of its factory, has no face, the thickness is 0 or the modeler
//       fails (no result then).
//   GetResult()                            the thickened body, made in the
//       body's factory (one reference for the caller); null before a
//       successful Run.
#pragma once

#include "QORBody.h"
#include "QORSoftwareConfiguration.h"

class QORPGMThickPlus : public QORBaseUnknown {
 public:
  explicit QORPGMThickPlus(QORBody* iBody);
  ~QORPGMThickPlus() override;
  static constexpr const char* ClassName() { return "QORPGMThickPlus"; }
  const char* IsA() const override { return ClassName(); }

  void SetThickness(double iThickness) { thickness_ = iThickness; }
  HRESULT Run();
  QORBody* GetResult() const;

 private:
  QORBody* body_;    // one reference held
  QORBody* result_;  // one reference held
  double thickness_ = 0.0;
};

QORPGMThickPlus* QORPGMCreateThickPlus(QORTopData* iTopData, QORBody* iBody);
