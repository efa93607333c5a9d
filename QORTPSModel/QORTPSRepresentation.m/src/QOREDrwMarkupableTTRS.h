// The markup context of a surface set and the markup points and orientations
// computed from it. The host's drafting first sets the context through
// QORITPSMarkupableContext (element, support plane, offset, section segments,
// snapping options), then asks QORIDrwMarkupable / QORIAnnMarkupable3D where
// a pick attaches and QORIDrwOrientable / QORIAnnOrientable3D in which
// direction a leader leaves the surface set; QORIDftElementInView and
// QORIDrwExtensionLineSupport read back the element and the supporting segment
// the last orientation chose. One extension object per surface set (a data
// extension), so all seven ties share the context.
//
// Conventions: a plane (origin O, directions D1, D2 as held) has frame
// coordinates u = (P - O).D1, v = (P - O).D2, w = (P - O).(D1 ^ D2); a 2D pick
// (u, v) in the support plane stands for the point of frame coordinates
// (u, v, planeOffset). A segment is a line (origin, unit direction, length as
// scale) from parameter 0 to parameter 1.
#pragma once

#include "QORExtensionMacros.h"
#include "QORIDibSupportPlane.h"
#include "QORIDrwMarkupable.h"
#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathSetOfPoints.h"
#include "QORMathTransformation.h"
#include "QORMathVector2D.h"
#include "QORRawCollPV.h"

class QOREDrwMarkupableTTRS : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QOREDrwMarkupableTTRS)
 public:
  QOREDrwMarkupableTTRS() = default;
  ~QOREDrwMarkupableTTRS() override;
  QOREDrwMarkupableTTRS(const QOREDrwMarkupableTTRS&) = delete;
  QOREDrwMarkupableTTRS& operator=(const QOREDrwMarkupableTTRS&) = delete;

  // QORITPSMarkupableContext (GetElement also answers QORIDftElementInView).
  HRESULT GetElement(QORBaseUnknown** oElement);
  HRESULT SetElement(QORBaseUnknown* iElement);
  HRESULT GetSupportPlane(QORIDibSupportPlane_var& oPlane);
  HRESULT SetSupportPlane(QORIDibSupportPlane_var iPlane);
  HRESULT SetPlaneOffset(double iOffset);
  HRESULT GetPlaneOffset(double* oOffset);
  HRESULT SetSegmentPoints(const QORMathSetOfPoints* iPoints);
  HRESULT SetSnapToSegments(unsigned char iSnap);
  HRESULT SetSnapMode(const int* iMode);
  HRESULT SetAlwaysMarkup(unsigned char iAlways);
  HRESULT SetEndMargin(const double* iMargin);
  HRESULT SetOption(const int* iOption);

  // QORIDrwExtensionLineSupport.
  HRESULT GetSupportSegment2D(QORMathPoint2D* oStart, QORMathPoint2D* oEnd);
  HRESULT GetSupportSegment3D(QORMathPoint* oStart, QORMathPoint* oEnd);

  // QORIDrwMarkupable and QORIAnnMarkupable3D.
  HRESULT ComputeAnchor(QORMathPoint2D* oAnchor, double* oDepth, QORBaseUnknown* iContext, const QORMathPoint2D* iPick,
                        int iMode, int iUsePick, QORBaseUnknown* iReserved1, void* iReserved2);
  HRESULT AnchorToSupportPoint(QORMathPoint2D* oPoint, const QORMathPoint2D iAnchor, double iDepth,
                               QORBaseUnknown* iContext, int iMode, int iNoSnap, void* iReserved);
  HRESULT AddDefaultPoint(QORBaseUnknown* iContext, QORListValQORMathPoint2D* ioPoints);
  HRESULT ComputeAnchorOnLine(QORMathPoint* oPoint, QORBaseUnknown* iContext, int iMode, const QORMathLine* iLine);
  HRESULT ToComponentFrame(QORMathPoint* oPoint, QORBaseUnknown* iContext, int iMode, const QORMathPoint* iPoint,
                           QORBaseUnknown* iReserved1, int iReserved2, int iReserved3, void* iReserved4);
  HRESULT FromComponentFrame(QORMathPoint* oPoint, const QORMathPoint* iPoint, QORBaseUnknown* iReserved1,
                             int iReserved2, int iReserved3, void* iReserved4, void* iReserved5);

  // QORIDrwOrientable and QORIAnnOrientable3D.
  int ComputeOrientation(const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints, QORRawCollPV* ioDirections,
                         int iMode, void* iReserved);
  int ComputeRelativeOrientation(const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints,
                                 QORRawCollPV* ioDirections, int iMode, void* iReserved);
  int EndOrientation(double iFirst, double iSecond, void* iReserved1, void* iReserved2, void* iReserved3);
  HRESULT ComputeOrientation3D(const QORMathPoint* iPick, double iAngle, QORRawCollPV* ioPoints,
                               QORRawCollPV* ioDirections, int iMode, void* iReserved);

  // Read-back of the context, for tests and diagnostics.
  int SegmentCount() const { return segmentCount_; }
  const QORMathLine* Segments() const { return segments_; }
  const QORMathPlane* SupportPlane() const { return supportPlane_; }
  bool CoplanarFaces() const { return coplanarFaces_; }
  double EndMargin() const { return endMargin_; }
  bool EndMarginSet() const { return endMarginSet_; }
  int Option() const { return option_; }

 private:
  enum class Orientation { Absolute, Relative };

  HRESULT NearestOnSegments(const QORMathPoint& iPoint, QORMathPoint& oPoint, int& oIndex);
  void NearestOnCoplanarFaces(const QORMathPoint& iPoint, QORMathPoint& ioPoint, double& ioBest);
  HRESULT MarkupPoint(const QORMathPoint& iPoint, const QORMathVector* iDirection, QORMathPoint& oPoint);
  HRESULT ComputeAxisPlane();
  int Orient2D(Orientation iOrientation, const QORMathPoint2D* iPick, double iAngle, QORRawCollPV* ioPoints,
               QORRawCollPV* ioDirections);
  HRESULT NearestComponentPlacement(const QORMathPoint& iPoint, bool iInverse, QORMathTransformation** oPlacement);
  QORMathPoint2D ToSupport2D(const QORMathPoint& iPoint) const;
  QORMathPoint PickPoint(const QORMathPoint2D& iPick) const;
  void FreeSegments();

  QORBaseUnknown* element_ = nullptr;  // one reference held
  QORIDibSupportPlane_var supportPlaneHandle_;
  double planeOffset_ = 0.0;
  QORMathPlane* supportPlane_ = nullptr;
  QORMathPlane* axisPlane_ = nullptr;
  int segmentCount_ = -1;
  QORMathLine* segments_ = nullptr;
  bool anchorSnapped_ = false;
  bool snapToSegments_ = false;
  int snapMode_ = 0;
  QORMathPoint2D segment2DStart_, segment2DEnd_;
  bool segment2DValid_ = false;
  bool segment3DValid_ = false;
  QORMathPoint segment3DStart_, segment3DEnd_;
  bool coplanarFaces_ = false;
  bool alwaysMarkup_ = false;
  double endMargin_ = 0.0;
  bool endMarginSet_ = false;
  int option_ = 0;
};
