// The expert services' geometric-tolerance queries: what the rule checks and
// the tolerance dialogs' advices read of a geometric tolerance (a section of
// the expert services: no state, built on the caller's storage).
//
// Each query reads one stored attribute or one host interface of the
// tolerance and writes its out-arguments only on success (unless said
// otherwise); a null annotation gives E_FAIL.
#pragma once

#include "QORBaseUnknown.h"
#include "QORTPSExpertTolerances.h"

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

  // ---- first surface set --------------------------------------------------------
  HRESULT GetTTRSClass(QORBaseUnknown* iAnnotation, int* oClass);
  HRESULT GetFirstTTRSFlags(QORBaseUnknown* iAnnotation, int* oFlags);
  HRESULT GetFirstTTRSAdvancedClass(QORBaseUnknown* iAnnotation, int* oClass);

  // ---- reference frame ------------------------------------------------------------
  // The tolerance's reference frame (a reference for the caller).
  HRESULT GetReferenceFrame(QORBaseUnknown* iAnnotation, QORBaseUnknown** oFrame);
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
