// Queries of the surface-set model over one set or a list of sets, computed
// from the faces of the sets.
//
// The "same size" queries answer true when the list holds at least one
// member, every member is a set of the model with a face of the kind asked
// about, and every member's size equals the first member's: within the first
// member's linear model precision when iWithPrecision is 1, exactly otherwise.
//   cylinders   the diameter of the first cylindrical face;
//   circles     the diameter of the first circular feature: a cylinder's or
//               sphere's 2r, a torus's centre circle 2R;
//   spheres     the radius of the first spherical face;
//   tori        the minor diameter (2r) or the high diameter (2(R + r)) of the
//               first toroidal face.
#pragma once

#include "QORListVal.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORUnicodeString.h"

// What the thread characteristics of a set give, in the form the thread
// queries fill: the set's name, the three numbers (pitch, nominal diameter,
// depth), the hand flag, the kind, and the designation and standard texts.
struct ThreadCGInfo {
  QORUnicodeString name;
  double numbers[3] = {0.0, 0.0, 0.0};
  bool rightHanded = false;
  int kind = 0;
  QORUnicodeString designation;
  QORUnicodeString standard;
};

class QORTTRSUtility {
 public:
  static bool AreCylindersWithSameDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision);
  static bool AreCirclesWithSameDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision);
  static bool AreSpheresWithSameRadius(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision);
  static bool AreToriWithSameMinorDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision);
  static bool AreToriWithSameHighDiameter(QORListValQORBaseUnknown_var& iMembers, int iWithPrecision);
  // True when the list holds a member and every member is a set of the model
  // of the first member's gender (QORMmrTTRSObject::SetGender).
  static bool AreSameGender(QORListValQORBaseUnknown_var& iMembers);

  // Whether the set is a chamfer: a simple set of one conical face bounded
  // along the cone (0 < half angle < pi/2, a finite band). Kind 0 for a 45
  // degree chamfer (sizes: axial length, radial length), kind 1 otherwise
  // (sizes: axial length, angle to the axis in radians). Sizes are appended
  // from position 1; oKind and oSizes may be null. E_INVALIDARG for a null
  // set; S_OK with oIsChamfer false for any set that is not a chamfer.
  static HRESULT GetChamferDimUsingSelectionTTRS(QORBaseUnknown* iTTRS, bool& oIsChamfer, int* oKind,
                                                 QORListVal<double>* oSizes);

  // The thread characteristics of a set carrying a thread whose faces
  // include a cylinder (its diameter is the nominal diameter). E_INVALIDARG for
  // a null set, E_FAIL for a set without thread or without a cylindrical
  // face. Any output may be null.
  static HRESULT GetThreadDimCharacteristics(QORBaseUnknown* iTTRS, QORUnicodeString* oName, double* oPitch,
                                             double* oDiameter, double* oDepth, bool* oRightHanded, int* oKind,
                                             QORUnicodeString* oDesignation, QORUnicodeString* oStandard);
  static HRESULT GetThreadDimCharacteristics(QORBaseUnknown* iTTRS, ThreadCGInfo& oInfo);

  // The reference geometric element that carries the set: the first element
  // below it (QORTTRSStructServices::GetComponentsList, mode 3), a reference
  // for the caller. E_POINTER for a null out-pointer, E_INVALIDARG for a null
  // set, E_FAIL (null result) when the set has no element.
  static HRESULT GetRGEOfTTRSSupport(QORBaseUnknown* iTTRS, QORBaseUnknown** oRGE);
};
