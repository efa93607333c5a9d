// The expert services' geometric-tolerance queries: what the rule checks and
// the tolerance dialogs' advices read of a geometric tolerance (a section of
// the expert services: no state, built on the caller's storage).
//
// Each query reads one stored attribute or one host interface of the
// tolerance and writes its out-arguments only on success (unless said
// otherwise); a null annotation gives E_FAIL.
#pragma once

#include "QORBaseUnknown.h"
#include "QORMathPlane.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"

class QORMathRGE;

class QORTPSExpertToleranceQueries {
 public:
  QORTPSExpertToleranceQueries() = default;
  virtual ~QORTPSExpertToleranceQueries();

  // ---- tolerance type and its kinds of specification -----------------------
  // The "ToleranceType" attribute. S_OK with the type untouched when the
  // tolerance has no attributes or no such attribute; E_FAIL for a null
  // annotation or out-pointer.
  HRESULT GetToleranceType(QORBaseUnknown* iAnnotation, int* oType);
  // The same reading of the type.
  HRESULT ReadToleranceType(QORBaseUnknown* iAnnotation, int* oType);
  // Sets the record's flags of the tolerance type (with, or without, a
  // reference frame) and clears none. S_OK when the attribute exists, also
  // for a type that sets nothing; E_FAIL without attributes or attribute.
  HRESULT FillTolerancesOfToleranceWithDRF(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);
  HRESULT FillTolerancesOfToleranceWithoutDRF(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);

  // ---- values of the zone ----------------------------------------------------
  HRESULT GetToleranceValue(QORBaseUnknown* iAnnotation, double* oValue);
  HRESULT GetSecondSegmentValue(QORBaseUnknown* iAnnotation, double* oValue);
  HRESULT GetThirdSegmentValue(QORBaseUnknown* iAnnotation, double* oValue);
  // True for the zone forms 2, 7, 11, 17, 18 and 20; never written false.
  HRESULT GetZoneFormFlag(QORBaseUnknown* iAnnotation, bool* ioFlag);
  // The same, on a service object of its own.
  HRESULT GetZoneFormFlagOnNewServices(QORBaseUnknown* iAnnotation, bool* ioFlag);
  // The tolerance's own material modifier (index 0).
  HRESULT GetMaterialCondition(QORBaseUnknown* iAnnotation, int* oCondition);
  // The text of the tabulated value's parameter: "TolTabValue" when
  // "TolValueType" is 1; "ProfTabValue" when "ProfTolValueType" is not 0.
  // E_FAIL when no text was read.
  HRESULT GetTabulatedValueName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName);
  HRESULT GetProfileTabulatedValueName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName);
  // The shift of a shifted profile in millimetres ("ProfNumValue"'s real
  // value, in metres, times 1000) when "ShiftedProf" holds true; E_FAIL
  // otherwise (also for a null out).
  HRESULT GetShiftedProfileValue(QORBaseUnknown* iAnnotation, double* oValue);
  // The frame row's symbol: true when row 1's value type is 1, or when its
  // text holds the glyph of symbol 0; S_OK. E_FAIL when the type is not 1
  // and the text is empty, or without the drafting frame (flag untouched).
  HRESULT GetFrameSymbolFlag(QORBaseUnknown* iAnnotation, bool* ioFlag);
  HRESULT GetFrameSymbolFlagOnNewServices(QORBaseUnknown* iAnnotation, bool* ioFlag);

  // ---- unit basis and projected zone -----------------------------------------
  HRESULT GetRestrictiveValue(QORBaseUnknown* iAnnotation, double* oValue);
  // The name of the unit basis's value: a refined unit basis must be of
  // value type 1; the name is the host's reference of the tolerance's
  // attributes.
  HRESULT GetUnitBasisValueName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName);
  HRESULT GetUnitBasisLength(QORBaseUnknown* iAnnotation, double* oLength);
  HRESULT GetProjectedLength(QORBaseUnknown* iAnnotation, double* oLength);
  // The annotation held by "Dimension1" (its QORITPS, a reference for the
  // caller); E_FAIL when none.
  HRESULT HasProjectedZoneDimension(QORBaseUnknown* iAnnotation, QORBaseUnknown** oDimension);
  // Each flag of a dynamic profile that is 1 sets its bool; S_OK, also for a
  // tolerance that is no dynamic profile (bools untouched).
  HRESULT GetDynamicProfileFlags(QORBaseUnknown* iAnnotation, bool* ioFirst, bool* ioSecond, bool* ioThird);

  // ---- boolean attributes ------------------------------------------------------
  // S_OK with true only when "UnitBasis" holds true; E_FAIL otherwise.
  HRESULT HasUnitBasis(QORBaseUnknown* iAnnotation, bool* oHas);
  // "RefinementTolerance" (false when it holds no value); S_OK.
  HRESULT GetRefinementToleranceFlag(QORBaseUnknown* iAnnotation, bool* oFlag);
  // "PerpendicularDirectionValuated", false unless "PerpendicularDirection"
  // holds a surface set; S_OK.
  HRESULT IsPerpendicularDirectionValuated(QORBaseUnknown* iAnnotation, bool* oValuated);
  // "PerpendicularDirectionValuated" alone; S_OK.
  HRESULT GetPerpendicularDirectionValuated(QORBaseUnknown* iAnnotation, bool* oValuated);
  // Of the surface set that "PerpendicularDirection" holds: its class (S_OK
  // once the set was found), the plane and the direction of its line.
  HRESULT GetPerpendicularDirectionClass(QORBaseUnknown* iAnnotation, int* oClass);
  HRESULT GetPerpendicularDirectionPlane(QORBaseUnknown* iAnnotation, QORMathPlane& oPlane);
  HRESULT GetPerpendicularDirection(QORBaseUnknown* iAnnotation, double oDirection[3]);

  // ---- view -------------------------------------------------------------------
  // The plane of the view that holds the annotation; S_OK when the view gave one.
  HRESULT GetViewPlane(QORBaseUnknown* iAnnotation, QORMathPlane& oPlane);

  // ---- first surface set --------------------------------------------------------
  HRESULT GetTTRSClass(QORBaseUnknown* iAnnotation, int* oClass);
  HRESULT GetFirstTTRSFlags(QORBaseUnknown* iAnnotation, int* oFlags);
  HRESULT GetFirstTTRSAdvancedClass(QORBaseUnknown* iAnnotation, int* oClass);

  // ---- reference frame ------------------------------------------------------------
  // The tolerance's reference frame (a reference for the caller).
  HRESULT GetReferenceFrame(QORBaseUnknown* iAnnotation, QORBaseUnknown** oFrame);
  // Of the reference frame: its validity status, its first surface set (a
  // reference for the caller), whether it is active.
  HRESULT GetRefFrameValidityStatus(QORBaseUnknown* iAnnotation, int* oStatus);
  HRESULT GetRefFrameFirstTTRS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS);
  HRESULT GetRefFrameActivation(QORBaseUnknown* iAnnotation, bool* oActive);
  // The frame's customisation of compartments 1, 2 and 3; S_OK, also without
  // a frame (values untouched).
  HRESULT GetRefFrameCustomization(QORBaseUnknown* iAnnotation, int* oFirst, int* oSecond, int* oThird);
  // True at the first datum of compartments 1 to 3 whose material modifier is
  // 1 or 2. E_INVALIDARG for a null annotation; E_FAIL without a frame or
  // its material conditions; S_OK otherwise.
  HRESULT HasMaterialModifierOnDatums(QORBaseUnknown* iAnnotation, bool* oHas);

  // ---- geometry ---------------------------------------------------------------------
  // The association code of the frame's first surface set (datum) with the
  // tolerance's own first one, and their two geometries (new elements for
  // the caller). With one of the two sets missing the outs stay null and the
  // result is S_OK; E_FAIL when a geometry is missing (none handed out).
  HRESULT ComputeAssociationWithDatum(QORBaseUnknown* iAnnotation, int* oCode, QORMathRGE** oDatumGeometry,
                                      QORMathRGE** oTolerancedGeometry);
  // The direction that defines the tolerance zone, by association code:
  // 130, 150: from the datum point to its projection on the toleranced axis;
  // 231, 232: the datum plane's normal; 230, 250: (n x d) x d of the datum
  // normal n and the toleranced axis d. E_FAIL for any other code (direction
  // untouched); S_OK, direction untouched, when a surface set is missing.
  HRESULT ComputeZoneDefinitionDirection(QORBaseUnknown* iAnnotation, double oDirection[3]);
};
