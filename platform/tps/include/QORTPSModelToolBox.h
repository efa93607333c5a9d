// The annotation model's toolbox.
//
// AddDelegationBetweenTPSDFT makes the annotation's drafting annotation
// delegate to the annotation (the model's own bookkeeping before a build):
// the toolbox records, per annotation, how many times it was asked.
// E_INVALIDARG for a null annotation.
//
// UpdateViewProfil updates the view profile of an annotation set (the flag
// is the host's); it answers what a test set (S_OK at start), E_INVALIDARG
// for a null set. Every call is recorded (a set as its identity's address).
//
// GetTTRSRep adds to the bag the representation of a surface set: one
// QORSurfacicRep per face of its reference geometric elements (those of its
// components for a composite set), holding the face's mesh as one
// QOR3DPlanarFaceGP (triangles; sag 0.05 mm, angle 0.3 rad; placed by the
// element's transformation). E_INVALIDARG for a null set or bag; E_FAIL when
// the object is not a surface set. A set without faces adds nothing (S_OK).
// Every call is recorded.
//
// CheckIfCoplanerWithTTRS(plane, ttrs) is 1 when a planar face of the
// surface set's reference geometric elements (its components' for a
// composite set; placed by the elements' transformations) lies in the plane:
// normals parallel or opposite within the default angle test and the face's
// plane within the default length test of the plane's origin; 0 otherwise, and
// for a null or degenerate plane or an object that is not a surface set.
// Every call is recorded.
//
// GetParentDraftingAnnot(object, oParent) gives the drafting annotation that
// a specification object (a drafting link, a leader) belongs to: its father
// in the feature tree (QORISpecObject::GetFather) as QORIDftAnnotation; a
// null handle and E_FAIL when the object is null, has no father or its father
// is no drafting annotation. Every call is recorded.
#pragma once

#include "QOR3DBagRep.h"
#include "QORIDftAnnotation.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORIZEKSet.h"
#include "QORMathPlane.h"
#include "QORStandInCalls.h"

class QORTPSModelToolBox {
 public:
  static HRESULT AddDelegationBetweenTPSDFT(QORITPS* iAnnotation);
  static HRESULT UpdateViewProfil(const QORIZEKSet_var& iSet, unsigned char iFlag);
  static void SetUpdateViewProfilResult(HRESULT iResult);
  static HRESULT GetTTRSRep(QORBaseUnknown* iTTRS, QOR3DBagRep* ioBag);
  static int CheckIfCoplanerWithTTRS(const QORMathPlane* iPlane, QORBaseUnknown* iTTRS);
  static HRESULT GetParentDraftingAnnot(const QORISpecObject_var& iObject, QORIDftAnnotation_var& oParent);

  // How many delegations were set up for the object (by identity).
  static int DelegationCount(QORBaseUnknown* iObject);
  static const QORStandInCalls& Calls();
  static void ClearCalls();
};
