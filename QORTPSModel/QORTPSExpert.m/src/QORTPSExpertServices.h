// The expert services: the stateless service object through which the
// tolerancing rule checks and the expert advisor read annotations. A caller
// builds one on its own storage for the length of its call.
#pragma once

#include "QORBaseUnknown.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORTPSExpertTolerances.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

class QORTPSExpertServices {
 public:
  QORTPSExpertServices() = default;
  virtual ~QORTPSExpertServices();

  // ---- dimension section ---------------------------------------------------
  // Sets the flags of the dimension's main type and sub-type (integer
  // attributes; 0 when missing). E_FAIL for a null annotation or one without
  // attributes; S_OK otherwise, also for types that set nothing.
  HRESULT FillTolerancesOfDimension(QORBaseUnknown* iAnnotation, QORTPSExpertTolerances& ioTolerances);
  // The same for the given types; always S_OK.
  HRESULT FillTolerancesOfDimensionType(int iMainType, int iSubType, QORTPSExpertTolerances& ioTolerances);

  // The queries the dimension rules read. Each answers E_FAIL for a null
  // annotation or one without the interface it reads (unless said), passes
  // on the failure of the read it depends on, and writes its outputs only on
  // success.
  //
  // The three size-modifier codes of specification 0, then of specification 1.
  HRESULT GetSizeModifierCodes(QORBaseUnknown* iAnnotation, int (&oCodes)[6]);
  // The state of the modifier the common-tolerance rules read (1: set).
  HRESULT GetSizeModifierState(QORBaseUnknown* iAnnotation, int* oState);
  // The side of the first surface set as a feature of size (1, 2 internal;
  // -1, -2 external), when the standard service admits the question.
  HRESULT GetFeatureOfSizeSide(QORBaseUnknown* iAnnotation, int* oSide);
  // The nominal value plus the lower of the two limits.
  HRESULT GetLowerLimitOfSize(QORBaseUnknown* iAnnotation, double* oValue);
  HRESULT GetDimensionMode(QORBaseUnknown* iAnnotation, int* oMode);
  // The text the dimension would show rebuilt from its semantics: the first
  // and third of the updated text components. E_INVALIDARG for null.
  HRESULT GetRebuiltDimensionText(QORBaseUnknown* iAnnotation, QORUnicodeString& oText);
  // The dimension type, and whether the standard service reads the
  // dimension in common-feature mode.
  HRESULT GetCFModifierSemantic(QORBaseUnknown* iAnnotation, int* oDimensionType, bool* oCFMode);
  // The symbol and the datum of an indicator (the datum may be null).
  // E_INVALIDARG for a null annotation; the symbol read's result otherwise.
  HRESULT GetDirectionFeatureIndicator(QORBaseUnknown* iAnnotation, int* oSymbol, QORBaseUnknown_var& oDatum);
  HRESULT GetIntersectionPlaneIndicator(QORBaseUnknown* iAnnotation, int* oSymbol, QORBaseUnknown_var& oDatum);
  HRESULT GetDimensionLimits(QORBaseUnknown* iAnnotation, double* oFirst, double* oSecond);
  // A: the components of the first surface set (mode 0) when it is
  // composite, else 1 added; B: its components at level 3. The callers preset
  // both to 0.
  HRESULT GetComponentCounts(QORBaseUnknown* iAnnotation, int* ioA, int* ioB);
  // The repetition of a dimension: the count of its surface sets (or of its
  // pattern's features), its first level, and whether its identifier is
  // written in upper case (not under "ISO" or "JIS"). E_INVALIDARG for null;
  // E_FAIL when the count gives no repetition.
  HRESULT GetRepetitionData(QORBaseUnknown* iAnnotation, int* oCount, int* oFirstLevel, bool* ioUpperCase,
                            bool iFromTTRS);
  // The two slash values (a value that is missing is left as it was); S_OK
  // when at least one was read.
  HRESULT GetSlashValues(QORBaseUnknown* iAnnotation, double* oFirst, double* oSecond);
  // The restricted areas of a specification with a specific cross section
  // (code 212, 213 or 214 at position 1), appended; E_FAIL for another code.
  HRESULT GetSCSRestrictedAreas(QORBaseUnknown* iAnnotation, int iSpecification, QORListValQORBaseUnknown_var& oAreas);
  // The nominal value plus the limit the single-limit attribute names
  // (non-zero: the second).
  HRESULT GetSingleLimitValue(QORBaseUnknown* iAnnotation, double* oValue);
  HRESULT GetModifierManagementCodes(QORBaseUnknown* iAnnotation, int* oM1, int* oM2);
  HRESULT GetToleranceClass(QORBaseUnknown* iAnnotation, QORUnicodeString& oClass);
  HRESULT GetDimensionValueType(QORBaseUnknown* iAnnotation, int* oType);
  // The text in front of the value: the leading text of the dimension texts,
  // or the first of the drafting value's texts. Emptied first; E_INVALIDARG
  // for null, E_FAIL when nothing was read.
  HRESULT GetDimensionLeadingText(QORBaseUnknown* iAnnotation, QORUnicodeString& oText);
  // The kind and second code of the drafting dimension (component 52, kind
  // preset 20). E_INVALIDARG for null; E_FAIL without drafting dimension or
  // component; the component's result otherwise.
  HRESULT GetDraftingDimensionKind(QORBaseUnknown* iAnnotation, int* oKind, int* oSecond);
  // The tolerance of a non-semantic dimension: its kind, its limits and, for
  // an alphanumeric tolerance (kinds 2 and 4), its text, read from the
  // annotation layer's value list or else from the drafting value. E_FAIL
  // (limits 0) for another kind; E_INVALIDARG for a null argument.
  HRESULT GetNonSemanticLimits(QORBaseUnknown* iAnnotation, int* oKind, double* oFirst, double* oSecond,
                               QORUnicodeString* oText);
};
