// The base of the operators that place an annotation in a plane (the
// annotation-plane operator and the operators that derive it): the inputs
// (annotation, pick, position, leader direction, viewing directions), the
// settings and the surface-set elements read at Init, the case code that
// drives the geometry, the fit of a candidate plane and the results.
//
// Compute is the derived operator's. The fit works on the candidate plane and
// its view code (FitCandidate); its products are the verdict, the offset, the
// zero-Z state and the leader anchor and extremity.
#pragma once

#include "QORBaseUnknown.h"
#include "QORITPS.h"
#include "QORITPSView.h"
#include "QORITTRS.h"
#include "QORIUnknownList.h"
#include "QORMathLine.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORPathElement.h"
#include "QORTPSOperatorClash.h"

// The success code of Init on an annotation without a surface set (a success,
// not S_OK): the general case applies.
constexpr HRESULT QORTPSAnnotPlaneNoTTRS = 0x4020A;

class QORTPSOperatorAnnotPlaneBase : public QORBaseUnknown {
 public:
  QORTPSOperatorAnnotPlaneBase();
  ~QORTPSOperatorAnnotPlaneBase() override;
  QORTPSOperatorAnnotPlaneBase(const QORTPSOperatorAnnotPlaneBase&) = delete;
  QORTPSOperatorAnnotPlaneBase& operator=(const QORTPSOperatorAnnotPlaneBase&) = delete;

  virtual HRESULT Compute() = 0;

  // ---- protocol shared by the derived operators --------------------------
  HRESULT SetPickPath(QORPathElement* iPath);
  HRESULT Init(QORITPS* iAnnotation, unsigned char iUseAnnotationView);
  HRESULT SetPosition(const double* iPosition);
  HRESULT SetDirection(int iMode, const double* iDirection);
  HRESULT SetViewDirections(const double* iSight, const double* iUp);
  HRESULT GetPlane(QORMathPlane** oPlane);
  HRESULT GetPoints2D(double** oPosition, double** oDirection);
  HRESULT GetOffset(double* oOffset);
  HRESULT SetCandidateViews(QORIUnknownList* iViews);
  HRESULT GetLeaderExtremity(double** oPoint, double** oDirection);
  HRESULT SetForced(unsigned char iForced);

  // ---- the fit ------------------------------------------------------------
  // Takes the plane and its view code as the candidate and fits the
  // annotation's geometry to it: 1 when the plane can hold the annotation.
  unsigned char FitCandidate(const QORMathPlane& iCandidate, int iViewCode);
  // The plane offsets are measured from: the candidate, or the plane of the
  // view that holds the annotation (use-annotation-view flag).
  QORMathPlane ReferencePlane();
  // Copies the position, the direction and its mode into the leader anchor.
  void ResetLeaderAnchor();
  static double SignedDistance(const QORMathPoint& iPoint, const QORMathPlane& iPlane);

  // ---- the new plane ------------------------------------------------------
  // The plane built from the annotation's geometry for its case (the plane
  // given is left as it is by a case that builds nothing).
  void BuildPlaneForCase(QORMathPlane& ioPlane);
  // Turns the plane's directions in the view: the normal facing the viewer,
  // the second direction nearest the up direction.
  void OrientPlane(QORMathPlane& ioPlane) const;
  // A unit vector perpendicular to the vector, as far across the line of
  // sight as the three simple candidates allow; false for a null vector.
  bool SideDirection(const QORMathVector& iVector, QORMathVector& oSide) const;
  // The normal reversed when it points along the sight direction.
  QORMathVector FacingViewer(const QORMathVector& iNormal) const;
  static QORMathPlane AxisContainingPlane(const QORMathPoint& iPoint, const QORMathVector& iDirection);
  static QORMathVector SwungNormal(const QORMathVector& iDirection, const QORMathPoint& iOrigin,
                                   const QORMathPoint& iToward);
  bool PlaneOfVector(const QORMathPoint& iPoint, const QORMathVector& iVector, QORMathPlane& oPlane) const;
  // The in-plane results: the leader extremity on the result plane, the 2D
  // anchor position and direction.
  void PlaceInResultPlane();
  // The leader anchor's direction and mode, as the point-vector step would set them.
  void SetLeaderAnchorDirection(const QORMathVector& iDirection, int iMode) {
    anchorDirection_ = iDirection;
    anchorMode_ = iMode;
  }
  void SetResultPlane(const QORMathPlane& iPlane) { resultPlane_ = iPlane; }
  const double* Anchor2D() const { return anchor2D_; }
  const double* AnchorDirection2D() const { return anchorDirection2D_; }

  // ---- read-back of the state Init and the fit leave ----------------------
  int CaseCode() const { return caseCode_; }
  int AnnotationKind() const { return ComputeKind(); }
  int ElementCode(int iSlot) const { return slots_[iSlot].code; }
  int LeaderExtremitySetting() const { return leaderSetting_; }
  double InLimitsDistance() const { return inLimits_; }
  int ZeroZMode() const { return zeroZMode_; }
  unsigned char LeaderExtremityWanted() const { return extremityWanted_; }
  unsigned char ZeroZKept() const { return zeroZKept_; }
  QORITTRS* HoleTTRS() const { return hole_; }
  double Offset() const { return offset_; }
  const QORMathPlane& ResultPlane() const { return resultPlane_; }
  const QORMathPoint& LeaderAnchorPoint() const { return anchorPoint_; }
  const double* Position() const { return position_; }
  const double* SightDirection() const { return sight_; }
  const double* UpDirection() const { return up_; }
  int DirectionMode() const { return directionMode_; }

 protected:
  struct ElementSlot {
    int code = 0;
    QORMathPoint point;
    QORMathLine line;
    QORMathPlane plane;
  };

  // Init's steps.
  void ReadSettings();
  void ReadHoleTTRS();
  void ReadElements();
  void CodeElement(QORBaseUnknown* iElement, ElementSlot& oSlot);
  int ComputeKind() const;
  int ComputeCaseCode();
  // The annotation's surface set as QORITTRS (null when none).
  QORITTRS_var AnnotationTTRS() const;

  // The fit's building blocks (see the .cpp files).
  unsigned char Accept() const;
  unsigned char PointFit(const QORMathPoint& iPoint);
  unsigned char PerpendicularLineFit(const QORMathLine& iLine);
  unsigned char ParallelPlaneFit(const QORMathPlane& iPlane);
  unsigned char ParallelLineFit(const QORMathLine& iLine, const QORMathPoint* iPoint = nullptr);
  unsigned char PerpendicularPlaneFit(const QORMathPlane& iPlane, const QORMathPoint* iPoint = nullptr);
  unsigned char LineFitInPlane(const QORMathLine& iLine, const QORMathPoint* iPoint = nullptr);
  unsigned char PlaceFrom(const QORMathPoint& iPoint);
  unsigned char PlaceWithinBounds(double iLow, double iHigh, const QORMathPlane& iFrom, double& ioOffset);
  unsigned char ZeroZPlacement();
  // The bounding sphere of the surface set's 3D representation.
  bool TTRSBoundingSphere(QORMathPoint& oCentre, double& oRadius);
  // The point of the first cell of a component's first reference element ((0, 0, 0) when unreadable).
  static QORMathPoint FirstCellPoint(QORBaseUnknown* iComponent);
  void ViewCodeBounds(double& oLow, double& oHigh) const;
  unsigned char LeaderAnchorOnPlane(const QORMathPlane& iPlane);
  HRESULT ComputeLeaderExtremity(const QORMathPlane& iPlane);
  void ZeroZOnCandidate();
  bool ReferencePoint(QORMathPoint& oPoint);
  bool NormalLineOfFirstFace(QORMathLine& oLine);
  bool CrossingPlane(int iCase, QORMathPlane& oPlane) const;
  unsigned char GeneralSurfaceStep();
  unsigned char FitByCase();
  unsigned char FitCase28();
  unsigned char FitCase33();
  unsigned char FitCase36();
  // The geometry object of the annotation's surface set.
  bool TTRSGeometry(QORMathPoint* oPoint, QORMathLine* oLine, QORMathPlane* oPlane);
  // The slot whose code is 5, and the other one (cases 15 to 18, 24, 25).
  void SplitByCode5(const ElementSlot*& oFive, const ElementSlot*& oOther) const;
  bool IsPerpendicular(const QORMathVector& iVector) const;
  bool IsParallel(const QORMathVector& iVector) const;

  // The base's data, in the order the operators share it.
  QORITPS* annotation_ = nullptr;
  QORBaseUnknown* picked_ = nullptr;
  unsigned char useAnnotationView_ = 1;
  double position_[3] = {0, 0, 0};
  double direction_[3] = {0, 0, 0};
  int directionMode_ = -1;
  double sight_[3] = {0, 0, 0};
  double up_[3] = {0, 0, 0};
  QORMathPlane candidate_;
  int candidateViewCode_ = 12;
  QORMathVector candidateNormal_{0, 0, 0};
  QORITTRS* hole_ = nullptr;
  double extremity_[3] = {0, 0, 0};
  unsigned char initialised_ = 0;
  unsigned char positionSet_ = 0;
  unsigned char directionSet_ = 0;
  unsigned char viewDirectionsSet_ = 0;
  unsigned char conversion_ = 0;
  unsigned char extremityWanted_ = 0;
  unsigned char forced_ = 0;
  unsigned char computed_ = 0;
  QORIUnknownList* candidateViews_ = nullptr;
  QORMathPlane resultPlane_;
  double offset_ = 0.0;
  QORITPSView* chosenView_ = nullptr;
  double anchor2D_[2] = {0, 0};
  double anchorDirection2D_[2] = {0, 0};
  int caseCode_ = 0;
  int zeroZMode_ = 0;
  unsigned char zeroZFitted_ = 0;
  unsigned char zeroZKept_ = 0;
  ElementSlot slots_[3];
  QORTPSOperatorClash clash_;
  QORMathPoint anchorPoint_;
  QORMathVector anchorDirection_{0, 0, 0};
  int anchorMode_ = 0;
  int leaderSetting_ = 0;
  double inLimits_ = 0.0;
};
