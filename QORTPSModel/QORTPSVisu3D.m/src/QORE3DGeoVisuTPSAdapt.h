// The common base of the 3D visus of annotations: builds an annotation's 3D
// representation from its drafting representation (or lets the host's
// annotation toolbox build it when the host presents the annotation), and
// keeps what the other visu operations need between builds: the annotation's
// 2D box, the box of the broken state, the highlight representations and the
// decision of who presents the annotation.
//
// The representation itself is kept by the platform's visu adapter
// (QORExtIVisu::GiveRep / GetRep); this class keeps none of its own. A
// representation BuildRep returns is held by the caller as its creator.
//
// The class has no meta-object of its own: the extension classes that derive
// it (QORE3DGeoVisuTPS and the visus of datums, tables, notes with attributes,
// restricted areas and dimensions) have theirs.
#pragma once

#include <optional>
#include <vector>

#include "QOR2DBoundingBox.h"
#include "QORExtIVisu.h"
#include "QORMathPlane.h"
#include "QORMathPoint.h"
#include "QORMathPoint2D.h"
#include "QORMathPoint2Df.h"
#include "QORMathVector.h"
#include "QOROwnedRep.h"
#include "QORPixelImage.h"

class QOR2DBagRep;
class QORITPS;

class QORE3DGeoVisuTPSAdapt : public QORExtIVisu {
 public:
  QORE3DGeoVisuTPSAdapt();
  ~QORE3DGeoVisuTPSAdapt() override;

  // Moving to state 2 (the object leaves the model) empties the kept
  // representation and drops the highlight representations first.
  HRESULT ChangeComponentState(int iFromState, int iToState, const QORBaseUnknown* iContext) override;
  QORRep* BuildRep() override;
  // Empties a kept representation as the component leaves the model, always
  // taking the last child: one held by no other parent whose identificator
  // carries a null id is destroyed, any other is taken out (and destroyed
  // when nobody else holds it). Shared by the visus of views.
  static void EmptyKeptRep(QORRep* iRep);
  int ModifyRep(QORNotification* iNotification) override;
  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;
  // The kept representation (built first when there is none), recoloured by
  // the annotation's status.
  QORRep* GetRep() override;

  // The annotation's 2D bag (out), its 3D leaders (appended to the list) and
  // its plane (out). On failure no 2D bag is given; leaders already appended
  // stay in the list for the caller.
  virtual HRESULT Build3DLeaderRep(QOR2DBagRep** o2DBag, std::vector<QORRep*>& ioReps, QORMathPlane& oPlane);
  // The current representations of the annotations shown with this one.
  virtual HRESULT AddRelatedElementReps(QORRep* iBag);
  virtual void ConnectVisuUpdate();

  // The box to use for the annotation: an empty one while it is broken, else
  // the 2D box of its last build. The pointer stays the visu's.
  QOR2DBoundingBox* GetAnnotationBox();
  bool IsAnnotationActive();
  // i2DRep placed in the plane (a new QOR2DTo3DRep that holds it, into
  // oRep). E_FAIL for a null rep or out-pointer, or when it cannot be placed
  // (i2DRep then stays the caller's).
  HRESULT MakeRepInPlane(const QORMathPlane& iPlane, QORRep* i2DRep, QORRep** oRep);
  // The 2D representations of the annotation's drawing components placed in
  // the plane (one new rep into oRep, held by the caller).
  HRESULT BuildComponentReps(const QORMathPlane& iPlane, QORRep** oRep);

  // Steps of the build on the annotation's 2D bag.
  HRESULT ApplyPatternDrawMode(QOR2DBagRep* ioBag);
  HRESULT OrderDittoTexts(QOR2DBagRep* ioBag);
  HRESULT MoveTextsToFront(QOR2DBagRep* ioBag);
  // Adds the four outputs of the 2D-in-3D assembly (plane part, main part,
  // frame symbol, screen part) to the bag as main part, frame symbol, screen
  // part, plane part; with blanking on, the main part, the frame symbol and
  // the plane part draw by 2D priority. Null outputs are skipped.
  static void AddAssemblyOutputs(QORRep* iBag, QORRep* const iOutputs[4], int iBlanking);

  // The 2D-in-3D assembly of the 2D bag. It takes the 2D bag over in every
  // case: the bag ends in one of the outputs or is destroyed.
  HRESULT AssembleTwoDInThreeD(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag, QORRep** oPlanePart, QORRep** oMainPart,
                               QORRep** oFrameSymbol, QORRep** oScreenPart);
  HRESULT IsAnnotationBlankingOn(int* oBlanking);
  void ApplyStatusColours(QORRep* iRep);
  // The wavy underline of non-semantic annotations, added to the 2D bag.
  HRESULT AddNonSemanticMarking(QOR2DBagRep* ioBag);
  void CleanHighlightRep(QORRep* iRep);
  // Makes the highlight representation of the rep path's interactive context
  // (the first for every context but 1, the second for 1) and cleans it; the
  // other one is destroyed.
  void PrepareHighlightReps(QORRepPath& ioRepPath);
  // The highlight of an annotation with 3D leaders: its text and each leader
  // as transient elements of the rep path. E_FAIL when the representation has
  // no 3D leader.
  HRESULT BuildLeaderHighlight(const QORPathElement& iPathElement, QORRepPath& ioRepPath);

  // Status colours and marking.
  HRESULT ApplyTextColour(QORRep* iRep);
  // The points of a wavy line from iFirst to iSecond (2 x count floats, new[]
  // for the caller to delete[]), iSamples points per amplitude.
  HRESULT BuildWavyLine(const QORMathPoint2D& iFirst, const QORMathPoint2D& iSecond, int iSamples, float** oPoints,
                        int* oCount);
  bool IsParallelOnScreenOn();

  // Layout of the parts shown parallel to the screen.
  // The largest layout ratio (pixels per millimetre) taken from the set, the
  // environment or the host; larger or non-finite values are not used.
  static constexpr float MaxLayoutRatio = 64.0f;
  // The largest side of the image of a screen part, in pixels.
  static constexpr int MaxImageSide = 4096;
  // The most points of the wave of the non-semantic underline: the step is
  // a fraction of the text height read from the model, so a tiny height on
  // a long segment would otherwise ask for an unbounded allocation.
  static constexpr double MaxWavePoints = 1e7;
  HRESULT GetLayoutRatio(float* ioRatio);
  float GetScreenPixelRatio(int* oUseDefault);
  // The anchor of the part shown parallel to the screen and its offsets in
  // pixels; for an annotation laid out with another one (grouped), the
  // group's anchor. Writes the screen reference point.
  HRESULT ComputeScreenAnchor(const QORMathPlane& iPlane, QOR2DBagRep* i2DBag, int* oHasLeaders, QORMathPoint* oAnchor,
                              float* oOffsetX, float* oOffsetY, int* oGrouped = nullptr,
                              QORMathPoint2D* oGroupAnchor = nullptr);
  // The anchor point and the translation of a screen part drawn as 2D
  // geometry, from its box, its translation and the orientation of the view.
  HRESULT ComputeScaledPlacement(const QORMathPlane& iPlane, float iXMax, float iXMin, float iYMax, float iYMin,
                                 QORMathPoint& ioAnchor, QORMathPoint2Df& ioTranslation, int iGrouped,
                                 const QORMathPoint2D& iGroupAnchor);
  // The centre of the text content of the group's reference annotation, in
  // the coordinates of its 2D representation; (0, 0) when not grouped.
  void GetGroupReferenceCentre(QORMathPoint2D& oCentre);
  // The annotation that iObject is laid out with: the end of its chain of
  // associations (iObject itself without one); none (E_FAIL) without
  // QORITPSAssociativeVisu. One reference for the caller.
  HRESULT FindGroupReference(QORBaseUnknown* iObject, QORITPS** oReference);
  // The longest chain of associations followed; a chain that comes back on
  // itself ends at its last annotation before the loop.
  static constexpr int MaxAssociationChain = 256;
  int GetViewOrientationCase(int* oViewMode);
  static QORRep* BuildCaptureCameraRep(const QORMathPoint& iPoint, const QORMathVector& iSight,
                                       const QORMathVector& iUp);
  HRESULT RenderBagToImage(QOR2DBagRep* iBag, float iXMin, float iXMax, float iYMin, float iYMax,
                           QORPixelImage** oImage, float* oHalfWidth, float* oRatio);

  // Graphic attributes spread over the parts of the representation.
  HRESULT SetLineGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  HRESULT SetMeshGraphicAttribute(QORRep* iRep, QORVisPropertyType iPropertyType,
                                  const QORVisPropertiesValues& iValues) override;
  using QORExtIVisu::SetLineGraphicAttribute;
  using QORExtIVisu::SetMeshGraphicAttribute;
  void ApplyAttributesToTwoDPart(QORRep* iPart, QORVisPropertyType iPropertyType, const QORVisPropertiesValues& iValues,
                                 QORRep* iParentRep);
  static void CopyUnderlineReps(QORRep* iSource, QORRep* iTarget);
  // A plane's origin and directions as the floats the 2D-in-3D representations take.
  static void PlaneToFloats(const QORMathPlane& iPlane, float oOrigin[3], float oFirst[3], float oSecond[3]);
  static QORRep* GetChildRepAt(QORRep* iRep, int iIndex);
  // The children of a rep as they are now, empty for a null rep or one
  // without children (the scene graph gives no list then). A copy: the walks
  // of the visu change the child lists they run over.
  static std::vector<QORRep*> ChildrenOf(const QORRep* iRep);

  // The visu object behind a QORI3DGeoVisu of an annotation (null when the
  // interface is not one of this family's).
  static QORE3DGeoVisuTPSAdapt* FromVisu(QORBaseUnknown* iVisu);
  // -1 before the first build, then 1 (the host's toolbox presents the
  // annotation) or 0.
  int GetPresentationGate() const { return presentationGate_.value_or(-1); }
  QORRep* GetHighlightRep(int iIndex) const { return iIndex == 0 ? firstHighlight_.get() : secondHighlight_.get(); }
  const QORMathPoint2Df& GetScreenReferencePoint() const { return screenReference_; }

 protected:
  bool IsPresentedByToolbox() const { return presentationGate_ == 1; }
  // Decides the presentation gate: asks the host's model service whether its
  // toolbox presents the annotation. E_FAIL, the gate left at 0, without the
  // service (reported as an assertion when asked).
  HRESULT DecidePresentationGate(bool iAssertWithoutService);
  void DestroyHighlightReps();

 private:
  QOR2DBoundingBox annotationBox_;
  // The empty box of the broken state, while the annotation is broken.
  std::optional<QOR2DBoundingBox> brokenBox_;
  QORMathPoint2Df screenReference_;
  QOROwnedRep<> firstHighlight_;
  QOROwnedRep<> secondHighlight_;
  // Undecided until the first build or highlight.
  std::optional<int> presentationGate_;
};
