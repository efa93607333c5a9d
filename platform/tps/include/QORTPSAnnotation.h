// The platform's stand-in of an annotation of the annotation model: a host
// object of an annotation late type ("QORTPSText", "QORTPSDatum", ...). A test
// gives it the roles it plays (QORTPSRole) and the data of each role; it
// answers the interfaces of those roles only, through facets, and records the
// calls it receives. It never answers itself an interface that the module
// answers on its late type: those are the module's extensions.
//
// Roles and their data:
//   Drawable          QORITPSDrawable: the drawing component, offset, plane.
//   DrawableAdvanced  QORITPSDrawableAdvanced: the list of drawing components.
//   AssociativeVisu   QORITPSAssociativeVisu: records its modification brackets.
//   ZEKDrawable       QORIZEKDrawable: the 2D drafting annotation.
//   TPS               QORITPS: the surface sets.
//   Roughness         QORITPSRoughness (presence only).
// The setters of a role's data give the role.
#pragma once

#include "QORITTRSList.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORMathPlane.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

namespace QORTPSRole {
enum : unsigned {
  Drawable = 1u << 0,
  DrawableAdvanced = 1u << 1,
  AssociativeVisu = 1u << 2,
  ZEKDrawable = 1u << 3,
  TPS = 1u << 4,
  Roughness = 1u << 5,
};
}  // namespace QORTPSRole

class QORTPSAnnotation : public QORObject {
 public:
  explicit QORTPSAnnotation(const char* iLateType, unsigned iRoles = 0);
  ~QORTPSAnnotation() override;

  void Give(unsigned iRoles) { roles_ |= iRoles; }
  void Withdraw(unsigned iRoles) { roles_ &= ~iRoles; }
  bool Has(unsigned iRoles) const { return (roles_ & iRoles) == iRoles; }

  const QORStandInCalls& Calls() const { return calls_; }
  void ClearCalls() { calls_.Clear(); }

  // Drawable: the drawing component (null: a drawable without component); the
  // result GetDrawingComponent answers (a failure gives no component).
  void SetDrawingComponent(QORBaseUnknown* iComponent);
  QORBaseUnknown* DrawingComponent() const { return component_.get(); }
  void SetDrawingComponentResult(HRESULT iResult) { componentResult_ = iResult; }
  void SetOffset(double iOffset) { offset_ = iOffset; }
  void SetPlane(const QORMathPlane& iPlane) { plane_ = iPlane; }

  // Drawable advanced: the drawing components in order; the result
  // GetDrawingComponents answers (a failure gives no list).
  void AddDrawingComponent(QORBaseUnknown* iComponent);
  void SetDrawingComponentsResult(HRESULT iResult) { componentsResult_ = iResult; }

  // Associative visu: how deep in modification brackets the annotation is.
  int ModificationDepth() const { return modificationDepth_; }

  // ZEK drawable: the drafting annotation (asked for QORIDftAnnotation when
  // given out); the result GetDraftingAnnotation answers.
  void SetDraftingAnnotation(QORBaseUnknown* iAnnotation);
  void SetDraftingAnnotationResult(HRESULT iResult) { draftingResult_ = iResult; }

  // TPS: the surface sets, in order. With SetGivesNoTTRSList, GetTTRS
  // succeeds without giving a list.
  void AddTTRS(QORBaseUnknown* iTTRS);
  const QORListValQORBaseUnknown_var& TTRS() const { return ttrs_; }
  void SetGivesNoTTRSList(bool iNone) { givesNoTTRSList_ = iNone; }

  // The stand-in behind an interface pointer (null when the object is not one).
  static QORTPSAnnotation* From(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DrawableFacet;
  class DrawableAdvancedFacet;
  class AssociativeVisuFacet;
  class ZEKDrawableFacet;
  class TPSFacet;
  class RoughnessFacet;

  unsigned roles_ = 0;
  QORStandInCalls calls_;
  QORBaseUnknown_var component_;
  HRESULT componentResult_ = S_OK;
  double offset_ = 0.0;
  QORMathPlane plane_;
  QORListValQORBaseUnknown_var components_;
  HRESULT componentsResult_ = S_OK;
  int modificationDepth_ = 0;
  QORBaseUnknown_var drafting_;
  HRESULT draftingResult_ = S_OK;
  QORListValQORBaseUnknown_var ttrs_;
  bool givesNoTTRSList_ = false;
};
