/*
 * Judges dimensions by their values, symbols, datum features, restricted areas and modifiers. Most
 * checks reduce to one condition that QORTPSRuleVerdict turns into a status and an identifier. The
 * longest path compares separate surface sets: CheckTypeNotAllowedRegardingTTRSSeperate picks a
 * walk, which takes the first set as reference and holds the later ones against it within the
 * model precision. A few checks ask the component made by DimensionServices and report no
 * violation when it cannot be made. Some paths return without writing the status, so its value on
 * entry matters.
 */
#include "QORTPSExpertDimensionRules.h"

#include <cmath>
#include <optional>

#include "IsOneOf.h"
#include "QORComponentFactory.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSSemanticValidity.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSFeatureType.h"
#include "QORITTRSQuantitativeData.h"
#include "QORIZEKDimensionServices.h"
#include "QORListVal.h"
#include "QORMathConstants.h"
#include "QORRawCollint.h"
#include "QORTPSExpertRuleCheck.h"
#include "QORTPSSemanticDimBAULTextServices.h"
#include "QORTTRSGeometryServices.h"
#include "QORTTRSUtility.h"
#include "QORTolerance.h"

namespace {
constexpr int kDimensionServices = 82;

QORVar<QORIZEKDimensionServices> DimensionServices() {
  QORVar<QORIZEKDimensionServices> services;
  // A failed creation gives null, which the callers take as "cannot be judged" and not as a
  // violation.
  if (FAILED(QORZEKInstantiateComponent(kDimensionServices, IID_QORIZEKDimensionServices, services.OutPointer())))
    services = nullptr;
  return services;
}

// A datum feature passes unless it answers a validity status other than 1.
bool IsValidDatumFeature(QORBaseUnknown* iDatumFeature) {
  QORVar<QORITPSSemanticValidity> validity = QORQuery<QORITPSSemanticValidity>(iDatumFeature);
  if (!validity) return true;
  // The status starts at 0, so a validity that leaves it unwritten counts as invalid, unlike a
  // feature that has no validity at all.
  int status = 0;
  validity->GetValidityStatus(&status);
  return status == 1;
}

// The reference feature types of a surface set: its own list in reading 2, or
// one type derived from its class by iFromClass, or none.
template <class FromClass>
QORRawCollint FeatureTypesOf(QORITTRS* iTTRS, FromClass iFromClass) {
  QORRawCollint types;
  // A set that answers this interface is judged by its own list even when that list is empty; its
  // class is then not consulted, and WalkMeasures treats the empty list as a violation.
  if (QORVar<QORITTRSFeatureType> featureTypes = QORQuery<QORITTRSFeatureType>(iTTRS)) {
    featureTypes->GetFeatureTypes(&types, 2);
    return types;
  }
  // Class 6 has no type in either class mapping, so a class that is left unread ends in an empty
  // list.
  int ttrsClass = 6;
  iTTRS->GetClass(&ttrsClass);
  int advancedClass = 0;
  if (QORVar<QORITTRSAdvanced> advanced = QORQuery<QORITTRSAdvanced>(iTTRS)) advanced->GetAdvancedClass(&advancedClass);
  if (std::optional<int> type = iFromClass(ttrsClass, advancedClass)) types.Append(*type);
  return types;
}

// The types returned here select the measure in SizeOf. Class 1 with advanced class 12 gives 23,
// read as a thread, and otherwise 24, read as a cylinder radius. Classes 2 and 3 have a size only
// for one advanced class each; without it the set has no type and the walk fails.
std::optional<int> SizeTypeFromClass(int iClass, int iAdvancedClass) {
  switch (iClass) {
    case 0: return 20;
    case 1: return iAdvancedClass == 12 ? 23 : 24;
    case 2: return iAdvancedClass == 10 ? std::optional<int>(35) : std::nullopt;
    case 3: return iAdvancedClass == 14 ? std::optional<int>(37) : std::nullopt;
    case 4: return iAdvancedClass == 3 ? 26 : 28;
    default: return std::nullopt;
  }
}

// Only these two pairs have an angle: 36 is read as an angular tab or slot and 27 as a cone in
// AngleOf.
std::optional<int> AngleTypeFromClass(int iClass, int iAdvancedClass) {
  if (iClass == 3 && iAdvancedClass == 11) return 36;
  if (iClass == 4 && iAdvancedClass == 5) return 27;
  return std::nullopt;
}

// The model precision of a type read on a surface set; none when the read
// fails or the model gives none.
std::optional<double> ModelPrecision(QORITTRS* iTTRS, QORResolutionType iType) {
  QORTTRSGeometryServices services;
  // The largest double marks "not given", which catches a read that succeeds without supplying a
  // precision.
  double precision = QORdoubleMax;
  if (FAILED(services.SetTTRS(iTTRS)) || FAILED(services.GetModelPrecision(precision, iType)) ||
      precision == QORdoubleMax)
    return std::nullopt;
  return precision;
}

// The bound is inclusive: a difference equal to the precision still matches.
bool Within(double iFirst, double iSecond, double iPrecision) { return std::fabs(iFirst - iSecond) <= iPrecision; }

// What the walk of the separate sets concluded.
enum class Walk { Violated, Holds, NothingCompared };

// The size or angle variant: one reference type, and one measure for every
// set within the model precision of iPrecisionType.
template <class FromClass, class Measure>
Walk WalkMeasures(QORITTRSList* iList, int iCount, FromClass iFromClass, Measure iMeasure,
                  QORResolutionType iPrecisionType) {
  int referenceType = 0;
  std::optional<double> referenceMeasure;
  std::optional<double> precision;
  QORUnicodeString referenceDesignation;
  bool compared = false;
  for (int index = 0; index < iCount; ++index) {
    QORVar<QORITTRS> ttrs;
    if (FAILED(iList->Item(index, ttrs.Out())) || !ttrs) return Walk::Violated;
    QORRawCollint types = FeatureTypesOf(ttrs.get(), iFromClass);
    if (types.Size() == 0) return Walk::Violated;
    if (index == 0) {
      // Positions start at 1, and only the first type of each list counts. A reference type of 0
      // is refused, as it would let sets without a real type agree.
      referenceType = types[1];
      if (referenceType == 0) return Walk::Violated;
    } else if (types[1] != referenceType) {
      return Walk::Violated;
    }
    // A thread's designation must be the first set's.
    if (referenceType == 23) {
      // An empty or unreadable designation is a violation even on the first set, so two threads
      // without a designation never pass as equal.
      QORUnicodeString designation;
      if (FAILED(QORTTRSUtility::GetThreadDimCharacteristics(ttrs.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                                              nullptr, &designation, nullptr)) ||
          designation.IsEmpty())
        return Walk::Violated;
      if (index == 0)
        referenceDesignation = designation;
      else if (!(designation == referenceDesignation))
        return Walk::Violated;
    }
    std::optional<double> measure;
    if (!iMeasure(referenceType, ttrs.get(), measure)) return Walk::Violated;
    // A set without a measure has still passed the type test above. As the type is common to all
    // sets, either every set gives a measure or none does.
    if (!measure) continue;
    compared = true;
    if (!referenceMeasure) {
      referenceMeasure = measure;
      continue;
    }
    // The precision is read once, from the second measured set, and reused for the rest of the
    // walk.
    if (!precision) {
      precision = ModelPrecision(ttrs.get(), iPrecisionType);
      if (!precision) return Walk::Violated;
    }
    if (!Within(*measure, *referenceMeasure, *precision)) return Walk::Violated;
  }
  return compared ? Walk::Holds : Walk::NothingCompared;
}

// The size of a set by its reference type: false when it cannot be read;
// no size for a type whose size is not compared.
bool SizeOf(int iType, QORITTRS* iTTRS, std::optional<double>& oSize) {
  QORTTRSGeometryServices services;
  // The services object works on the set it was given, so this must succeed before any measure is
  // read.
  if (FAILED(services.SetTTRS(iTTRS))) return false;
  double size = 0.0;
  HRESULT result = S_OK;
  // Types 29 and 31 can only come from a set's own list, as SizeTypeFromClass never gives them. A
  // type outside the cases returns true with oSize still empty, which the walk reads as "not
  // compared" and not as a failure.
  switch (iType) {
    case 20:
    case 29: result = services.GetSphereRadius(size); break;
    case 24:
    case 31: result = services.GetCylinderRadius(size); break;
    case 26: result = services.GetCircleRadius(size); break;
    case 28: result = services.GetFirstTorusRadius(size); break;
    case 35: result = services.GetTabSlotDistance(size); break;
    case 37: result = services.GetCylTabSlotDistance(size); break;
    case 23:
      result = QORTTRSUtility::GetThreadDimCharacteristics(iTTRS, nullptr, nullptr, &size, nullptr, nullptr, nullptr,
                                                           nullptr, nullptr);
      break;
    default: return true;
  }
  if (FAILED(result)) return false;
  oSize = size;
  return true;
}

bool AngleOf(int iType, QORITTRS* iTTRS, std::optional<double>& oAngle) {
  QORTTRSGeometryServices services;
  if (FAILED(services.SetTTRS(iTTRS))) return false;
  double angle = 0.0;
  HRESULT result = S_OK;
  if (iType == 27) {
    // The apex and height are required by the call but play no part in the comparison: two cones
    // of equal angle match wherever they stand.
    QORMathPoint apex;
    double height = 0.0;
    result = services.GetConeAngleAndApex(angle, apex, height);
  } else if (iType == 36) {
    result = services.GetAngleForPrismaticAngTabSlot(angle);
  } else {
    return true;
  }
  if (FAILED(result)) return false;
  oAngle = angle;
  return true;
}

// Positions in the values start at 1 and their use depends on the kind: two lengths for kind 0, a
// length then an angle for kinds 1 and 3, only the second value for kind 4 and only the first for
// kind 5.
struct Chamfer {
  int kind = -1;
  QORListVal<double> values;
};

// The chamfer a set is, or the first chamfer among a composite set's
// components; none when it is not one.
std::optional<Chamfer> ChamferOf(QORITTRS* iTTRS) {
  // The set itself is the candidate until a component replaces it, so a composite set without a
  // chamfer component is still tried as a whole.
  QORBaseUnknown_var chamferSet = iTTRS;
  int composite = 0;
  if (SUCCEEDED(iTTRS->IsComposite(&composite)) && composite == 1) {
    QORListValQORBaseUnknown_var components;
    iTTRS->GetComponents(&components);
    for (int position = 1; position <= components.Size(); ++position) {
      bool isChamfer = false;
      // This pass only asks whether the component is a chamfer; the kind and values are read once,
      // after the loop, from the set that was chosen. Later chamfers in the same composite are not
      // looked at.
      if (SUCCEEDED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(components[position].get(), isChamfer, nullptr,
                                                                     nullptr)) &&
          isChamfer) {
        chamferSet = components[position];
        break;
      }
    }
  }
  Chamfer chamfer;
  bool isChamfer = false;
  if (FAILED(QORTTRSUtility::GetChamferDimUsingSelectionTTRS(chamferSet.get(), isChamfer, &chamfer.kind,
                                                              &chamfer.values)) ||
      !isChamfer)
    return std::nullopt;
  return chamfer;
}

// Whether a chamfer matches the reference chamfer within the precisions.
bool SameChamfer(const Chamfer& iChamfer, const Chamfer& iReference, double iLength, double iAngle) {
  const QORListVal<double>& values = iChamfer.values;
  const QORListVal<double>& reference = iReference.values;
  switch (iChamfer.kind) {
    case 0:
      return iReference.kind == 0 && Within(values[1], reference[1], iLength) &&
             Within(values[2], reference[2], iLength);
    // Kinds 1 and 3 are interchangeable: a kind 1 chamfer with values 2 and 0.5 matches a kind 3
    // reference with the same values, the first under the length precision and the second under
    // the angle precision.
    case 1:
    case 3:
      return IsOneOf(iReference.kind, {1, 3}) && Within(values[2], reference[2], iAngle) &&
             Within(values[1], reference[1], iLength);
    case 4: return iReference.kind == 4 && Within(values[2], reference[2], iAngle);
    case 5: return iReference.kind == 5 && Within(values[1], reference[1], iLength);
    default: return Within(values[1], reference[1], iLength);
  }
}

// Every set must be a chamfer, the first included, so this walk never ends in NothingCompared. The
// caller passes at least two sets, which guarantees one comparison.
Walk WalkChamfers(QORITTRSList* iList, int iCount) {
  std::optional<Chamfer> reference;
  std::optional<double> length;
  std::optional<double> angle;
  for (int index = 0; index < iCount; ++index) {
    QORVar<QORITTRS> ttrs;
    if (FAILED(iList->Item(index, ttrs.Out())) || !ttrs) return Walk::Violated;
    std::optional<Chamfer> chamfer = ChamferOf(ttrs.get());
    if (!chamfer) return Walk::Violated;
    if (!reference) {
      reference = chamfer;
      continue;
    }
    if (!length) {
      // Both precisions come from the second set, type 0 for lengths and type 1 for angles, the
      // same types the size and angle walks use. Failing to read either one is a violation.
      length = ModelPrecision(ttrs.get(), 0);
      angle = ModelPrecision(ttrs.get(), 1);
      if (!length || !angle) return Walk::Violated;
    }
    if (!SameChamfer(*chamfer, *reference, *length, *angle)) return Walk::Violated;
  }
  return Walk::Holds;
}

double LengthTolerance() { return QORGetDefaultTolerance().EpsgForLengthTest(); }
double AngleTolerance() { return QORGetDefaultTolerance().EpsForAngleTest(); }
}  // namespace

QORTPSExpertDimensionRules::~QORTPSExpertDimensionRules() = default;

HRESULT QORTPSExpertDimensionRules::CheckTypeNotAllowedRegardingTTRSSeperate(QORITTRSList* iList, int iDimensionType,
                                                                             int* oStatus, QORString& ioRuleId) {
  if (!iList) return E_INVALIDARG;
  // Other dimension types, and a list of one set, answer S_FALSE with the status untouched: there
  // is nothing to compare.
  if (!IsOneOf(iDimensionType, {1, 2, 4})) return S_FALSE;
  int count = 0;
  if (FAILED(iList->Count(&count)) || count == 0) return E_INVALIDARG;
  if (count == 1) return S_FALSE;
  Walk walk = Walk::Violated;
  switch (iDimensionType) {
    case 1: walk = WalkMeasures(iList, count, SizeTypeFromClass, SizeOf, 0); break;
    case 2: walk = WalkMeasures(iList, count, AngleTypeFromClass, AngleOf, 1); break;
    default: walk = WalkChamfers(iList, count); break;
  }
  // The verdict is written before the return value is chosen, so a walk that compared nothing sets
  // status 1 and still answers S_FALSE.
  QORTPSRuleVerdict(walk != Walk::Violated, "TPSRuleTypeNotAllowedRegardingTTRSSeperate", oStatus, ioRuleId);
  return walk == Walk::NothingCompared ? S_FALSE : S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckSlashAngleValue(double iValue, int* oStatus, QORString& ioRuleId) {
  // Both bounds are strict: an angle equal to the tolerance, or a full turn, is violated.
  return QORTPSRuleVerdict(iValue > AngleTolerance() && iValue < QOR2PI, "TPSRuleSlashAngleValue", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSlashLengthValue(double iValue, QORBaseUnknown* iTTRS, int* oStatus,
                                                          QORString& ioRuleId) {
  if (!iTTRS) return E_FAIL;
  *oStatus = 1;
  QORVar<QORITTRSQuantitativeData> data = QORQuery<QORITTRSQuantitativeData>(iTTRS);
  double length = 0.0;
  // A surface set without a readable length cannot bound the value, so the status 1 set above
  // stands.
  if (!data || FAILED(data->GetLength(&length))) return S_OK;
  // The value is scaled by 1000 to compare it with the set's length. For a length of 50, a value
  // of 0.02 becomes 20 and holds, while 0.06 becomes 60 and is violated.
  const double millimetres = iValue * 1000.0;
  return QORTPSRuleVerdict(LengthTolerance() < millimetres && millimetres < length, "TPSRuleSlashLengthValue", oStatus,
                           ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckDimensionValue(double iValue, bool iUseLengthTolerance, int* oStatus,
                                                        QORString& ioRuleId) {
  // Zero and values slightly below it hold, down to minus the tolerance, so rounding noise around
  // zero is not reported.
  const double tolerance = iUseLengthTolerance ? LengthTolerance() : AngleTolerance();
  return QORTPSRuleVerdict(iValue >= -tolerance, "TPSRuleDimensionValue", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeDFIDFZEKC(int* iSymbol, int* iM1, QORBaseUnknown* iTTRS,
                                                       QORBaseUnknown* iDatumTTRS, int* oStatus, QORString& ioRuleId) {
  if (!iTTRS || !iDatumTTRS) return E_FAIL;
  QORVar<QORIZEKDimensionServices> services = DimensionServices();
  // Any answer other than S_OK, S_FALSE included, is a refusal. An accepted datum leaves the
  // status as the caller had it, since this check never writes 1.
  if (services && services->IsDirectionFeatureDatumAccepted(iM1, iSymbol, iTTRS, iDatumTTRS, 0) != S_OK) {
    *oStatus = 4;
    ioRuleId = QORString("TPSRuleSizeDFIDFZEKC");
  }
  return S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckSizeDFIValidDF(QORBaseUnknown_var iDatumFeature, int* oStatus,
                                                        QORString& ioRuleId) {
  // A null feature is an error here and not a violation; CheckSizeDFIDefinedDF is the check that
  // reports its absence.
  if (!iDatumFeature) return E_FAIL;
  return QORTPSRuleVerdict(IsValidDatumFeature(iDatumFeature.get()), "TPSRuleSizeDFIValidDF", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeDFISymb(int* iSymbol, int* oStatus, QORString& ioRuleId) {
  if (!iSymbol) return E_INVALIDARG;
  // Symbols 1 and 2 leave the status untouched, so the caller must have set it beforehand.
  if (!IsOneOf(*iSymbol, {1, 2})) {
    *oStatus = 4;
    ioRuleId = QORString("TPSRuleSizeDFISymb");
  }
  return S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckSizeDFIDefinedDF(QORBaseUnknown_var iDatumFeature, int* oStatus,
                                                          QORString& ioRuleId) {
  return QORTPSRuleVerdict(iDatumFeature != nullptr, "TPSRuleSizeDFIDefinedDF", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeIPIDFZEKC(int iM1, QORBaseUnknown* iTTRS, QORBaseUnknown* iDatumTTRS,
                                                       int* oStatus, QORString& ioRuleId) {
  if (!iTTRS || !iDatumTTRS) return E_FAIL;
  QORVar<QORIZEKDimensionServices> services = DimensionServices();
  // The service receives the address of this method's own copy of iM1, so nothing it writes there
  // reaches the caller.
  if (services && services->IsIntersectionPlaneDatumAccepted(&iM1, iTTRS, iDatumTTRS, 0) != S_OK) {
    *oStatus = 4;
    ioRuleId = QORString("TPSRuleSizeIPIDFZEKC");
  }
  return S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckSizeIPIDefinedDF(int iSymbol, QORBaseUnknown_var iDatumFeature, int* oStatus,
                                                          QORString& ioRuleId) {
  // Symbols 0 and -1 stand for no indicator, so no datum feature is required with them.
  // CheckSizeIPIDefined is the one that reports those two symbols.
  return QORTPSRuleVerdict(IsOneOf(iSymbol, {0, -1}) || iDatumFeature != nullptr, "TPSRuleSizeIPIDefinedDF", oStatus,
                           ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeIPIDefined(int iSymbol, int* oStatus, QORString& ioRuleId) {
  return QORTPSRuleVerdict(!IsOneOf(iSymbol, {0, -1}), "TPSRuleSizeIPIDefined", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeIPISymb(int iSymbol, int iM1, int* oStatus, QORString& ioRuleId) {
  // A modifier in none of the lists accepts any symbol. For example, iM1 of 3 requires symbol 4, 7
  // requires 1, 2 takes either, and 8 is not restricted.
  bool holds = true;
  if (IsOneOf(iM1, {1, 3, 4, 5, 6, 9, 10, 14}))
    holds = iSymbol == 4;
  else if (IsOneOf(iM1, {7, 11, 15}))
    holds = iSymbol == 1;
  else if (iM1 == 2)
    holds = iSymbol == 1 || iSymbol == 4;
  return QORTPSRuleVerdict(holds, "TPSRuleSizeIPISymb", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSizeIPIValidDF(QORBaseUnknown_var iDatumFeature, int* oStatus,
                                                        QORString& ioRuleId) {
  if (!iDatumFeature) return E_FAIL;
  return QORTPSRuleVerdict(IsValidDatumFeature(iDatumFeature.get()), "TPSRuleSizeIPIValidDF", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckLimitsOfSize(double iFirst, double iSecond, int /*iValueType*/, int* oStatus,
                                                      QORString& ioRuleId) {
  // Equal limits are a violation, as the second must be strictly greater.
  return QORTPSRuleVerdict(iSecond > iFirst, "TPSRuleLimitsOfSize", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckRepetitiveFeatureIdentifier(QORBaseUnknown* iAnnotation,
                                                                     const QORUnicodeString& iText, int iCount,
                                                                     int iFirstLevel, bool iUpperCase, bool iNewer,
                                                                     int* oStatus, QORString& ioRuleId) {
  *oStatus = 1;
  QORTPSSemanticDimBAULTextServices services(iAnnotation);
  const QORUnicodeString separator = iUpperCase ? QORUnicodeString("X") : QORUnicodeString(iNewer ? "x " : " x");
  // The service rewrites the copy into the text as it should read; if the copy comes back
  // unchanged, the identifier was already right.
  QORUnicodeString copy = iText;
  services.CheckReplaceOrAddRepetitiveIdentifier(copy, iCount, separator, iNewer);
  // Sets made before level 52400 wrote the identifier in lower case.
  if (!(copy == iText) && iUpperCase && iFirstLevel < 52400) {
    // The first attempt has altered the copy, so the second must start again from the original
    // text or it would judge its own output.
    copy = iText;
    services.CheckReplaceOrAddRepetitiveIdentifier(copy, iCount, QORUnicodeString(" x"), false);
  }
  return QORTPSRuleVerdict(copy == iText, "TPSRuleRepetitiveFeatureIdentifier", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSCSinvalidRA(QORBaseUnknown* iAnnotation,
                                                      const QORListValQORBaseUnknown_var& iAreas, int* oStatus,
                                                      QORString& ioRuleId) {
  if (!iAnnotation) return E_FAIL;
  *oStatus = 1;
  QORVar<QORITPSAdvDim> dimension = QORQuery<QORITPSAdvDim>(iAnnotation);
  if (!dimension || iAreas.Size() == 0) return S_OK;
  QORVar<QORIZEKDimensionServices> services = DimensionServices();
  // Without the service no area can be judged, and the status 1 set above stands, as it does for
  // an empty list of areas.
  if (!services) return S_OK;
  for (int position = 1; position <= iAreas.Size(); ++position) {
    QORVar<QORITPSSemanticValidity> validity = QORQuery<QORITPSSemanticValidity>(iAreas[position].get());
    // An area without a validity interface is skipped entirely, so the service is not asked about
    // it either.
    if (!validity) continue;
    int status = 0;
    validity->GetValidityStatus(&status);
    // The status is tested first, so the service is only asked about valid areas. The first area
    // that fails ends the loop.
    if (status != 1 || services->CheckRestrictedArea(dimension.get(), iAreas[position].get(), nullptr, nullptr) != S_OK)
      return QORTPSRuleVerdict(false, "TPSRuleSCSinvalidRA", oStatus, ioRuleId);
  }
  return S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckSCSnoDefinedRA(const QORListValQORBaseUnknown_var& iAreas, int* oStatus,
                                                        QORString& ioRuleId) {
  // An empty list is the violation here, while CheckSCSinvalidRA lets it pass, so the two checks
  // do not report the same case twice.
  return QORTPSRuleVerdict(iAreas.Size() > 0, "TPSRuleSCSnoDefinedRA", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSRorSQUpperLimitValue(double iValue, int* oStatus, QORString& ioRuleId) {
  return QORTPSRuleVerdict(iValue >= LengthTolerance(), "TPSRuleSRorSQUpperLimitValue", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSeveralSCSreq(const QORListValQORBaseUnknown_var& iAreas, int* iCode0,
                                                       int* iCode1, int* iCode2, int* oStatus, QORString& ioRuleId) {
  *oStatus = 1;
  if (!iCode0 || !iCode1 || !iCode2 || !IsOneOf(*iCode1, {212, 213, 214})) return S_OK;
  const int code0 = *iCode0;
  // The code qualifies when its last digit is 1 to 7 in one of the tens listed: 23 and 115 do, 28
  // and 31 do not.
  const bool severalBySize = (code0 >= 21 && code0 <= 27) || (code0 >= 81 && code0 <= 87) ||
                             (code0 >= 91 && code0 <= 97) || (code0 >= 111 && code0 <= 117) ||
                             (code0 >= 121 && code0 <= 127);
  const bool severalByCount = *iCode2 >= 1 && *iCode2 <= 7;
  if (!severalBySize && !severalByCount) return S_OK;
  // Either code alone is enough to require two areas; one area is then a violation, as is none.
  return QORTPSRuleVerdict(iAreas.Size() >= 2, "TPSRuleSeveralSCSreq", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckSingleLimitSpecifiedValue(double iValue, int iStandardVersion, int* oStatus,
                                                                   QORString& ioRuleId) {
  // The standard version changes only the identifier that is reported, not the limit applied.
  return QORTPSRuleVerdict(iValue >= LengthTolerance(),
                           iStandardVersion < 6 ? "TPSRuleSingleLimitSpecifiedValue"
                                                : "TPSRuleSingleLimitSpecifiedValueISO14405",
                           oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckAlphaTolerance(const void* iTolerance, int* oStatus, QORString& ioRuleId) {
  return QORTPSRuleVerdict(iTolerance != nullptr, "TPSRuleAlphaTolerance", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckInvalidTolClass(const QORUnicodeString& iClass, int* iSide, int* oStatus,
                                                         QORString& ioRuleId) {
  if (iClass.IsEmpty()) return E_FAIL;
  if (!iSide) return E_INVALIDARG;
  *oStatus = 1;
  QORUnicodeString lowerCase = iClass;
  lowerCase.ToLower();
  // The class is compared with its own lower-case copy, so the outcome turns on the case of its
  // letters. Sides -1 and -2 are violated by a result of 1, and sides 1 and 2 by a result of 2;
  // any other side passes.
  const int comparison = lowerCase.Compare(iClass);
  if (IsOneOf(*iSide, {-1, -2}) && comparison == 1)
    return QORTPSRuleVerdict(false, "TPSRuleInvalidTolClassExternalFOS", oStatus, ioRuleId);
  if (IsOneOf(*iSide, {1, 2}) && comparison == 2)
    return QORTPSRuleVerdict(false, "TPSRuleInvalidTolClassInternalFOS", oStatus, ioRuleId);
  return S_OK;
}

HRESULT QORTPSExpertDimensionRules::CheckDimNxDisplay(QORUnicodeString iLeadingText, QORUnicodeString iRebuiltText,
                                                      int* oStatus, QORString& ioRuleId) {
  *oStatus = 1;
  // The leading text must open with the rebuilt text: "4X DIA" holds for "4X", but "DIA 4X" finds
  // it at position 4 and is violated. When it is not found, only two empty texts hold.
  const int position = iLeadingText.SearchSubString(iRebuiltText, 0);
  bool holds = false;
  if (position < 0)
    holds = iLeadingText.IsEmpty() && iRebuiltText.IsEmpty();
  else if (position == 0)
    holds = iLeadingText.SubString(0, iRebuiltText.GetLengthInChar()) == iRebuiltText;
  return QORTPSRuleVerdict(holds, "TPSRuleDimNxDisplay", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckInvalidCFmodifier(int iState, int iA, int iB, int iM1, int iM2, int* oStatus,
                                                           QORString& ioRuleId) {
  *oStatus = 1;
  if (iState != 1) return S_OK;
  bool violated = false;
  // iM2 selects what iB must exceed: 1, iA, 2 or twice iA. With iM2 of 7 and iA of 3, iB must be
  // at least 7. The lists do not overlap, so their order is free. Values outside them, such as
  // those CheckInvalidCTmodifier accepts, fall to the last branch, where iM1 from 1 to 8 sets the
  // bound at 2 and any other iM1 sets it at iA.
  if (IsOneOf(iM2, {1, 2, 3, 10, 11, 14, 15, 16, 18, 19, 20, 22, 23, 31, 32, 40, 41,
                    42, 43, 46, 47, 48, 53, 54, 55, 58, 60, 61, 64, 66, 71, 72, 73, 74}))
    violated = iB <= 1;
  else if (IsOneOf(iM2, {4, 13, 17, 21, 25, 34, 44, 45, 50, 51, 56, 57, 62, 63, 68, 69}))
    violated = iB <= iA;
  else if (IsOneOf(iM2, {5, 6, 26, 27, 35, 36}))
    violated = iB <= 2;
  else if (IsOneOf(iM2, {7, 9, 29, 38}))
    violated = iB <= 2 * iA;
  else
    violated = iM1 >= 1 && iM1 <= 8 ? iB <= 2 : iB <= iA;
  return QORTPSRuleVerdict(!violated, "TPSRuleInvalidCFmodifier", oStatus, ioRuleId);
}

HRESULT QORTPSExpertDimensionRules::CheckInvalidCTmodifier(int* iState, int* iM2, int* oStatus, QORString& ioRuleId) {
  *oStatus = 1;
  // A null state or modifier counts as "does not apply" and keeps status 1 instead of raising an
  // error.
  if (!iState || !iM2 || *iState != 1) return S_OK;
  return QORTPSRuleVerdict(IsOneOf(*iM2, {8, 12, 24, 28, 33, 37}), "TPSRuleInvalidCTmodifier", oStatus, ioRuleId);
}
