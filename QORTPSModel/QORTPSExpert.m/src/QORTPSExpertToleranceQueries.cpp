/*
 * Answers questions about one tolerance annotation, either by querying it for an interface or by
 * reading a named attribute through QORISpecAttrAccess. The helpers in the unnamed namespace find
 * the attribute, the first surface set or the reference frame, and the methods turn what they
 * return into a result code and an output. Most values are read into a local first, so that a
 * failed read leaves the caller's variable alone. The methods shown keep nothing between calls and
 * need no order, but ComputeZoneDefinitionDirection builds on ComputeAssociationWithDatum and
 * takes over the geometry it hands out.
 */
#include "QORTPSExpertToleranceQueries.h"

#include <initializer_list>
#include <memory>

#include "IsOneOf.h"
#include "QORDrwSymbolList.h"
#include "QORIDrwGDT.h"
#include "QORIJvdParm.h"
#include "QORISpecAttrAccess.h"
#include "QORITPS.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITPSMaterialCondition.h"
#include "QORITPSReferenceFrame.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSToleranceInterfaces.h"
#include "QORITPSView.h"
#include "QORITTRS.h"
#include "QORITTRSAdvanced.h"
#include "QORITTRSList.h"
#include "QORIZEKActivateDeactivate.h"
#include "QORIZEKDrawable.h"
#include "QORMathComputeRGE.h"
#include "QORMathRGE.h"
#include "QORTPSExpertAnnotationQueries.h"
#include "QORTPSSemanticGDTAdvance.h"
#include "QORVar.h"

namespace {

// The flags a tolerance type sets in the record, by type code (the index).
using TypeFlags = std::initializer_list<int>;

// The position of a row is the type code, so rows must not be moved or removed, and a code without
// flags keeps an empty row. Type 0 sets 33, 202 and 227; type 40 sets nothing.
const TypeFlags kWithDRFFlags[] = {
    {33, 202, 227},
    {34, 161},
    {35, 250},
    {37, 203, 230},
    {38, 162},
    {39, 251},
    {41, 204, 231},
    {42, 163},
    {43, 252},
    {45, 235},
    {46, 164},
    {47},
    {49, 138, 119, 141},
    {50, 139, 249},
    {52, 205},
    {53, 165},
    {54, 214, 234},
    {55, 172},
    {56, 253, 173},
    {57, 232, 206, 208},
    {58, 59, 166, 167, 207},
    {62, 233, 209, 211},
    {63, 65, 168, 169, 210},
    {68, 212},
    {69, 170},
    {70, 213},
    {71, 171},
    {40},
    {44},
    {48},
    {51, 140},
    {36},
    {61, 67},
    {60},
    {64},
    {165},
    {172},
    {173},
    {59, 207, 208},
    {167},
    {},
    {65, 210, 211},
    {169},
    {},
    {66},
};

// Indexed like the table above, but the same code gives other flags: type 0 sets 6, 215 and 195
// here. The empty rows, such as 5 and 19, hold the later codes in place.
const TypeFlags kWithoutDRFFlags[] = {
    {6, 215, 195},
    {7, 152},
    {8, 228, 243},
    {10, 216, 196},
    {11, 153},
    {},
    {12, 217, 197},
    {13, 154},
    {14, 15, 229, 244},
    {16, 218, 198},
    {17, 155},
    {18, 219, 199},
    {19, 156},
    {20, 23, 220, 200, 222},
    {21, 23, 157, 158, 221},
    {25, 28, 223, 201, 225},
    {26, 28, 159, 160, 224},
    {30, 130, 181, 145},
    {31, 136, 181},
    {},
    {32, 137},
    {24, 226},
    {22},
    {27},
    {15},
    {9},
    {23, 221, 222},
    {},
    {158},
    {},
    {28, 224, 225},
    {160},
    {},
    {29},
};

// The key of a named attribute (false when the tolerance has no such attribute).
bool KeyOf(QORISpecAttrAccess* iAttributes, const char* iName, int* oKey) {
  // Accepts a null attribute access, so the callers can pass on the outcome of a failed query
  // without testing it first.
  return iAttributes && SUCCEEDED(iAttributes->GetAttrKey(iName, oKey));
}

// The value of a boolean attribute when it holds one.
bool ReadBoolean(QORISpecAttrAccess* iAttributes, const char* iName, bool* oValue) {
  // Leaves oValue alone when it returns false, so the caller's preset acts as the default for a
  // missing attribute.
  int key = 0, value = 0;
  // The comparison is with S_OK because S_FALSE also passes SUCCEEDED; only an attribute that
  // reports a value is read.
  if (!KeyOf(iAttributes, iName, &key) || iAttributes->TestAttributeValue(key) != S_OK ||
      FAILED(iAttributes->GetBooleanByKey(key, &value)))
    return false;
  *oValue = value != 0;
  return true;
}

// The object an attribute holds when it holds one (null otherwise).
QORBaseUnknown_var ReadObject(QORISpecAttrAccess* iAttributes, const char* iName) {
  int key = 0;
  QORBaseUnknown_var object;
  if (!KeyOf(iAttributes, iName, &key) || iAttributes->TestAttributeValue(key) != S_OK) return object;
  // The reset makes sure a failed read returns null, whatever the call left in the holder.
  if (FAILED(iAttributes->GetObjectByKey(key, object.Out()))) object = nullptr;
  return object;
}

// The value of an integer attribute when it holds one.
bool ReadInteger(QORISpecAttrAccess* iAttributes, const char* iName, int* oValue) {
  // Unlike the boolean and object readers, this one does not ask whether the attribute holds a
  // value; the result of the read alone decides.
  int key = 0, value = 0;
  if (!KeyOf(iAttributes, iName, &key) || FAILED(iAttributes->GetIntegerByKey(key, &value))) return false;
  *oValue = value;
  return true;
}

// The text of the knowledge parameter an attribute holds.
HRESULT ParameterText(QORISpecAttrAccess* iAttributes, const char* iName, QORUnicodeString& oText) {
  // A missing attribute, an empty one and an object that is not a parameter all end as a null
  // parameter here, and so as the same E_FAIL.
  QORIJvdParm_var parameter = QORQuery<QORIJvdParm>(ReadObject(iAttributes, iName));
  QORUnicodeString text;
  if (!parameter || FAILED(parameter->GetValueText(&text))) return E_FAIL;
  oText = text;
  return S_OK;
}

// Sets the flags of a type code from a table; S_OK when the attribute exists.
template <std::size_t N>
HRESULT FillFromTable(QORBaseUnknown* iAnnotation, const TypeFlags (&iTable)[N], QORTPSExpertTolerances& ioTolerances) {
  // N is deduced from the table passed in, so the range check follows the table when rows are
  // added. Flags are only added to the record; those set by earlier calls stay.
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int key = 0, type = -1;
  if (!KeyOf(attributes.get(), "ToleranceType", &key)) return E_FAIL;
  // Once the attribute is known to exist, an unreadable value is no failure: the record stays as
  // it was.
  if (FAILED(attributes->GetIntegerByKey(key, &type))) return S_OK;
  // The tables have different lengths, 45 and 34 rows. Type 34 therefore sets flag 64 with a
  // reference frame and is out of range, setting nothing, without one.
  if (type < 0 || type >= static_cast<int>(N)) return S_OK;
  for (int flag : iTable[type]) ioTolerances.Set(flag);
  return S_OK;
}

// The first surface set of an object through QORITPS (null when none).
QORITTRS_var FirstTTRSOf(QORBaseUnknown* iObject) {
  // Works for a tolerance as well as for a reference frame, since both are asked through QORITPS.
  // ComputeAssociationWithDatum uses it for both sides.
  QORITPS_var tps = QORQuery<QORITPS>(iObject);
  QORITTRSList_var list;
  QORITTRS_var first;
  if (!tps || FAILED(tps->GetTTRS(list.Out())) || !list) return first;
  int count = 0;
  // An empty list is caught here, before item 0 is asked for.
  if (FAILED(list->Count(&count)) || count == 0) return first;
  if (FAILED(list->Item(0, first.Out()))) first = nullptr;
  return first;
}

// The advanced interface of the annotation's first surface set.
QORITTRSAdvanced_var FirstAdvanced(QORBaseUnknown* iAnnotation) {
  // Takes the first surface set from the annotation queries rather than from FirstTTRSOf, because
  // the result is needed as a plain object to query for the advanced interface.
  QORTPSExpertAnnotationQueries annotationQueries;
  QORBaseUnknown_var first;
  if (!iAnnotation || FAILED(annotationQueries.GetFirstTTRS(iAnnotation, first.Out()))) return QORITTRSAdvanced_var();
  return QORQuery<QORITTRSAdvanced>(first);
}

// Geometry handed out by a surface set, deleted when the holder goes.
using Geometry = std::unique_ptr<QORMathRGE>;

Geometry GeometryOf(QORITTRS* iTTRS) {
  QORMathRGE* geometry = nullptr;
  // The pointer starts as null, so the delete is harmless when the call failed without handing
  // anything out and frees the element when it did.
  if (FAILED(iTTRS->GetGeometry(&geometry))) {
    delete geometry;
    return nullptr;
  }
  return Geometry(geometry);
}

// The surface set that "PerpendicularDirection" holds (null when none).
QORITTRS_var PerpendicularDirectionTTRS(QORBaseUnknown* iAnnotation) {
  // Shared by the three methods that read the class, the plane or the line of this surface set. An
  // attribute holding another kind of object gives null as well.
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  return QORQuery<QORITTRS>(ReadObject(attributes.get(), "PerpendicularDirection"));
}

// The tolerance's reference frame (null when none).
QORBaseUnknown_var FrameOf(QORBaseUnknown* iAnnotation) {
  QORBaseUnknown_var frame;
  QORITPSAssociatedRefFrame_var associated = QORQuery<QORITPSAssociatedRefFrame>(iAnnotation);
  // A null return covers both a tolerance that cannot have a frame and one whose frame could not
  // be read; the callers cannot tell them apart.
  if (!associated || FAILED(associated->GetReferenceFrame(frame.Out()))) frame = nullptr;
  return frame;
}

}  // namespace

QORTPSExpertToleranceQueries::~QORTPSExpertToleranceQueries() = default;

// S_OK does not prove that a type was read: without the attribute, oType keeps its old value. A
// caller that must notice this presets oType to a value that is no type code.
HRESULT QORTPSExpertToleranceQueries::GetToleranceType(QORBaseUnknown* iAnnotation, int* oType) {
  if (!iAnnotation || !oType) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int key = 0, type = 0;
  if (KeyOf(attributes.get(), "ToleranceType", &key) && SUCCEEDED(attributes->GetIntegerByKey(key, &type)))
    *oType = type;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::ReadToleranceType(QORBaseUnknown* iAnnotation, int* oType) {
  // The same reading; the out-pointer is tested as well (a null one would be
  // written through).
  return GetToleranceType(iAnnotation, oType);
}

HRESULT QORTPSExpertToleranceQueries::FillTolerancesOfToleranceWithDRF(QORBaseUnknown* iAnnotation,
                                                                       QORTPSExpertTolerances& ioTolerances) {
  return FillFromTable(iAnnotation, kWithDRFFlags, ioTolerances);
}

HRESULT QORTPSExpertToleranceQueries::FillTolerancesOfToleranceWithoutDRF(QORBaseUnknown* iAnnotation,
                                                                          QORTPSExpertTolerances& ioTolerances) {
  return FillFromTable(iAnnotation, kWithoutDRFFlags, ioTolerances);
}

// The value goes through a local because the zone might write its output even when it fails. The
// zone's own result is returned, so a success code other than S_OK reaches the caller.
HRESULT QORTPSExpertToleranceQueries::GetToleranceValue(QORBaseUnknown* iAnnotation, double* oValue) {
  QORITPSToleranceZone_var zone = QORQuery<QORITPSToleranceZone>(iAnnotation);
  if (!zone || !oValue) return E_FAIL;
  double value = 0;
  HRESULT result = zone->GetValue(1, &value);
  if (SUCCEEDED(result)) *oValue = value;
  return result;
}

// E_FAIL here means that the annotation has no composite interface or that oValue is null; any
// other failure comes from the read itself.
HRESULT QORTPSExpertToleranceQueries::GetSecondSegmentValue(QORBaseUnknown* iAnnotation, double* oValue) {
  QORITPSCompositeTolerance_var composite = QORQuery<QORITPSCompositeTolerance>(iAnnotation);
  if (!composite || !oValue) return E_FAIL;
  double value = 0;
  HRESULT result = composite->GetSecondSegmentValue(&value);
  if (SUCCEEDED(result)) *oValue = value;
  return result;
}

// Follows the same pattern as the second segment, so the two can be asked for independently.
HRESULT QORTPSExpertToleranceQueries::GetThirdSegmentValue(QORBaseUnknown* iAnnotation, double* oValue) {
  QORITPSCompositeTolerance_var composite = QORQuery<QORITPSCompositeTolerance>(iAnnotation);
  if (!composite || !oValue) return E_FAIL;
  double value = 0;
  HRESULT result = composite->GetThirdSegmentValue(&value);
  if (SUCCEEDED(result)) *oValue = value;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetZoneFormFlag(QORBaseUnknown* iAnnotation, bool* ioFlag) {
  QORITPSToleranceZone_var zone = QORQuery<QORITPSToleranceZone>(iAnnotation);
  if (!zone || !ioFlag) return E_FAIL;
  int form = 0;
  HRESULT result = zone->GetZoneForm(&form);
  // The flag is only ever raised. Form 7 sets it to true, while form 3 leaves the caller's value,
  // so the caller must start from false to get a plain answer.
  if (SUCCEEDED(result) && IsOneOf(form, {2, 7, 11, 17, 18, 20})) *ioFlag = true;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetDynamicProfileFlags(QORBaseUnknown* iAnnotation, bool* ioFirst, bool* ioSecond,
                                                             bool* ioThird) {
  if (!iAnnotation) return E_FAIL;
  QORITPSDynamicProfile_var profile = QORQuery<QORITPSDynamicProfile>(iAnnotation);
  // An annotation without a dynamic profile is a normal case: S_OK, with the three flags as the
  // caller set them.
  if (!profile) return S_OK;
  int flag = 0;
  // Each output is optional, and a null one skips its read. A failed read does not stop the
  // others, and only the value 1 raises a flag.
  if (ioFirst && SUCCEEDED(profile->GetFirstFlag(&flag)) && flag == 1) *ioFirst = true;
  // Cleared before each read so that a getter that succeeds without writing cannot reuse the
  // previous 1.
  flag = 0;
  if (ioSecond && SUCCEEDED(profile->GetSecondFlag(&flag)) && flag == 1) *ioSecond = true;
  flag = 0;
  if (ioThird && SUCCEEDED(profile->GetThirdFlag(&flag)) && flag == 1) *ioThird = true;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::HasUnitBasis(QORBaseUnknown* iAnnotation, bool* oHas) {
  if (!iAnnotation || !oHas) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  bool value = false;
  // A missing attribute and one that is false give the same E_FAIL, so oHas is only ever written
  // as true and the result code alone answers the question.
  if (!ReadBoolean(attributes.get(), "UnitBasis", &value) || !value) return E_FAIL;
  *oHas = true;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetRefinementToleranceFlag(QORBaseUnknown* iAnnotation, bool* oFlag) {
  if (!iAnnotation || !oFlag) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  bool value = false;
  // The return value is not needed: a missing attribute leaves the local false, and that is the
  // answer given, with S_OK.
  ReadBoolean(attributes.get(), "RefinementTolerance", &value);
  *oFlag = value;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::IsPerpendicularDirectionValuated(QORBaseUnknown* iAnnotation, bool* oValuated) {
  if (!iAnnotation || !oValuated) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  bool valuated = false;
  ReadBoolean(attributes.get(), "PerpendicularDirectionValuated", &valuated);
  // The boolean attribute alone is not enough here; the direction must also hold a surface set.
  // This is the difference from GetPerpendicularDirectionValuated.
  if (valuated && !QORQuery<QORITTRS>(ReadObject(attributes.get(), "PerpendicularDirection"))) valuated = false;
  *oValuated = valuated;
  return S_OK;
}

// Reports the attribute as stored. When it is true but "PerpendicularDirection" holds no surface
// set, this method answers true and IsPerpendicularDirectionValuated answers false.
HRESULT QORTPSExpertToleranceQueries::GetPerpendicularDirectionValuated(QORBaseUnknown* iAnnotation, bool* oValuated) {
  if (!iAnnotation || !oValuated) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  bool valuated = false;
  ReadBoolean(attributes.get(), "PerpendicularDirectionValuated", &valuated);
  *oValuated = valuated;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetTTRSClass(QORBaseUnknown* iAnnotation, int* oClass) {
  if (!iAnnotation || !oClass) return E_FAIL;
  QORITTRS_var first = FirstTTRSOf(iAnnotation);
  if (!first) return E_FAIL;
  // The caller's pointer is passed straight on, so what it holds after a failure is up to the
  // surface set.
  return first->GetClass(oClass);
}

// Needs the advanced interface on the first surface set; a surface set without it gives E_FAIL,
// even though GetTTRSClass may still answer for it.
HRESULT QORTPSExpertToleranceQueries::GetFirstTTRSFlags(QORBaseUnknown* iAnnotation, int* oFlags) {
  QORITTRSAdvanced_var advanced = FirstAdvanced(iAnnotation);
  if (!advanced || !oFlags) return E_FAIL;
  return advanced->GetFlags(oFlags);
}

HRESULT QORTPSExpertToleranceQueries::GetFirstTTRSAdvancedClass(QORBaseUnknown* iAnnotation, int* oClass) {
  QORITTRSAdvanced_var advanced = FirstAdvanced(iAnnotation);
  if (!advanced || !oClass) return E_FAIL;
  return advanced->GetAdvancedClass(oClass);
}

HRESULT QORTPSExpertToleranceQueries::GetReferenceFrame(QORBaseUnknown* iAnnotation, QORBaseUnknown** oFrame) {
  if (!iAnnotation || !oFrame) return E_FAIL;
  QORITPSAssociatedRefFrame_var associated = QORQuery<QORITPSAssociatedRefFrame>(iAnnotation);
  if (!associated) return E_FAIL;
  // The frame is stored directly in the caller's pointer. HasMaterialModifierOnDatums tests both
  // the result and the pointer afterwards, since success alone does not show that a frame was
  // stored.
  return associated->GetReferenceFrame(oFrame);
}

HRESULT QORTPSExpertToleranceQueries::HasMaterialModifierOnDatums(QORBaseUnknown* iAnnotation, bool* oHas) {
  // A null annotation gives E_INVALIDARG here, where the neighbouring methods give E_FAIL, so a
  // caller comparing exact codes must know the difference.
  if (!iAnnotation) return E_INVALIDARG;
  if (!oHas) return E_FAIL;
  *oHas = false;
  QORBaseUnknown_var frame;
  if (FAILED(GetReferenceFrame(iAnnotation, frame.Out())) || !frame) return E_FAIL;
  QORITPSMaterialCondition_var conditions = QORQuery<QORITPSMaterialCondition>(frame);
  if (!conditions) return E_FAIL;
  // Compartments and the datums inside them are both counted from 1. The search stops at the first
  // datum with modifier 1 or 2.
  for (int compartment = 1; compartment <= 3; ++compartment) {
    int count = 0;
    HRESULT result = conditions->GetNumberOfDatums(compartment, &count);
    // A failure ends the search but not the method: the answer is then S_OK with oHas false, as no
    // modifier was found in the earlier compartments.
    if (FAILED(result)) break;
    // S_FALSE passes the FAILED test above, so it is handled here together with an empty
    // compartment; the next compartment is still looked at.
    if (result == S_FALSE || count < 1) continue;
    for (int datum = 1; datum <= count; ++datum) {
      // The preset -1 matches neither accepted modifier, so a call that succeeds without writing
      // is not counted.
      int modifier = -1;
      if (SUCCEEDED(conditions->GetDatumMaterialCondition(compartment, datum, &modifier)) &&
          (modifier == 1 || modifier == 2)) {
        *oHas = true;
        return S_OK;
      }
    }
  }
  return S_OK;
}

// On S_OK with geometry, the caller owns both elements and must delete them.
// ComputeZoneDefinitionDirection does so by putting them into holders.
HRESULT QORTPSExpertToleranceQueries::ComputeAssociationWithDatum(QORBaseUnknown* iAnnotation, int* oCode,
                                                                  QORMathRGE** oDatumGeometry,
                                                                  QORMathRGE** oTolerancedGeometry) {
  if (!iAnnotation || !oCode || !oDatumGeometry || !oTolerancedGeometry) return E_FAIL;
  *oDatumGeometry = nullptr;
  *oTolerancedGeometry = nullptr;
  QORBaseUnknown_var frame;
  QORITPSAssociatedRefFrame_var associated = QORQuery<QORITPSAssociatedRefFrame>(iAnnotation);
  if (associated && FAILED(associated->GetReferenceFrame(frame.Out()))) frame = nullptr;
  QORITTRS_var datum = FirstTTRSOf(frame.get());
  QORITTRS_var toleranced = FirstTTRSOf(iAnnotation);
  // A tolerance without a datum or without surfaces has nothing to associate, which is not an
  // error: S_OK with both geometries null and oCode unwritten. Callers must therefore test the
  // pointers as well as the result.
  if (!datum || !toleranced) return QORQuery<QORITPS>(iAnnotation) ? S_OK : E_FAIL;
  Geometry datumGeometry = GeometryOf(datum.get());
  Geometry tolerancedGeometry = GeometryOf(toleranced.get());
  // Both geometries or none: an element handed out before a failure would
  // be lost to the caller.
  if (!datumGeometry || !tolerancedGeometry) return E_FAIL;
  int code = 0;
  // The computed element is not needed, only the code, so it is deleted at once. The order of the
  // arguments matters: datum first, toleranced element second, and the codes tested in
  // ComputeZoneDefinitionDirection rely on it.
  delete QORMathComputeRGE::ComputeRGE(datumGeometry.get(), tolerancedGeometry.get(), &code, nullptr, nullptr, nullptr,
                                       nullptr);
  *oCode = code;
  *oDatumGeometry = datumGeometry.release();
  *oTolerancedGeometry = tolerancedGeometry.release();
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::ComputeZoneDefinitionDirection(QORBaseUnknown* iAnnotation,
                                                                     double oDirection[3]) {
  if (!oDirection) return E_FAIL;
  int code = 0;
  QORMathRGE *datumOut = nullptr, *tolerancedOut = nullptr;
  HRESULT result = ComputeAssociationWithDatum(iAnnotation, &code, &datumOut, &tolerancedOut);
  // The holders take the pointers before the result is looked at, so that each return below
  // deletes the geometry.
  Geometry datumGeometry(datumOut), tolerancedGeometry(tolerancedOut);
  if (FAILED(result)) return result;
  // Nothing to associate: S_OK, and oDirection keeps what the caller had in it. A caller that
  // needs to notice this presets the array.
  if (!datumGeometry) return S_OK;
  QORMathVector direction;
  QORMathPoint point;
  QORMathLine line;
  QORMathPlane plane;
  // The code decides which shapes are read from the two elements: here the datum as a point and
  // the toleranced element as a line.
  if (code == 130 || code == 150) {
    if (FAILED(datumGeometry->GetPoint(point)) || FAILED(tolerancedGeometry->GetLine(line))) return E_FAIL;
    // Runs from the datum point to its projection on the line. With the point at (0, 0, 0) and its
    // projection at (3, 0, 0), the direction is (3, 0, 0).
    direction = line.Project(point) - point;
  } else if (code == 231 || code == 232) {
    // Here the datum plane's normal is enough, so the toleranced geometry is not read.
    if (FAILED(datumGeometry->GetPlane(plane))) return E_FAIL;
    direction = plane.GetNormal();
  } else if (code == 230 || code == 250) {
    if (FAILED(datumGeometry->GetPlane(plane)) || FAILED(tolerancedGeometry->GetLine(line))) return E_FAIL;
    QORMathVector axis = line.GetDirection();
    // The double cross product removes the part of the normal that runs along the axis and turns
    // the rest round. Normal (0, 0, 1) and axis (1, 0, 0) give (0, 1, 0) and then (0, 0, -1). A
    // normal parallel to the axis gives the zero vector.
    direction = (plane.GetNormal() ^ axis) ^ axis;
  } else {
    return E_FAIL;
  }
  // The components are copied as computed, without scaling to unit length, and only after every
  // read has succeeded.
  oDirection[0] = direction.GetX();
  oDirection[1] = direction.GetY();
  oDirection[2] = direction.GetZ();
  return S_OK;
}

// Gives the same answer as a direct call, because GetZoneFormFlag uses nothing of the object it is
// called on.
HRESULT QORTPSExpertToleranceQueries::GetZoneFormFlagOnNewServices(QORBaseUnknown* iAnnotation, bool* ioFlag) {
  QORTPSExpertToleranceQueries services;
  return services.GetZoneFormFlag(iAnnotation, ioFlag);
}

HRESULT QORTPSExpertToleranceQueries::GetMaterialCondition(QORBaseUnknown* iAnnotation, int* oCondition) {
  QORITPSMaterialCondition_var condition = QORQuery<QORITPSMaterialCondition>(iAnnotation);
  if (!condition || !oCondition) return E_FAIL;
  int value = 0;
  // The condition is asked for at index 0; conditions on datums are read separately, through
  // HasMaterialModifierOnDatums.
  HRESULT result = condition->GetMaterialCondition(0, &value);
  if (SUCCEEDED(result)) *oCondition = value;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetTabulatedValueName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName) {
  if (!iAnnotation) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int valueType = 0;
  // Only value type 1 leads to the table value. Any other type gives E_FAIL even if "TolTabValue"
  // holds a parameter.
  if (!ReadInteger(attributes.get(), "TolValueType", &valueType) || valueType != 1) return E_FAIL;
  return ParameterText(attributes.get(), "TolTabValue", oName);
}

HRESULT QORTPSExpertToleranceQueries::GetProfileTabulatedValueName(QORBaseUnknown* iAnnotation,
                                                                   QORUnicodeString& oName) {
  if (!iAnnotation) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  int valueType = 0;
  // Any non-zero type is accepted, unlike the test for 1 in GetTabulatedValueName: type 2 goes on
  // to the parameter here and is refused there.
  if (!ReadInteger(attributes.get(), "ProfTolValueType", &valueType) || valueType == 0) return E_FAIL;
  return ParameterText(attributes.get(), "ProfTabValue", oName);
}

HRESULT QORTPSExpertToleranceQueries::GetShiftedProfileValue(QORBaseUnknown* iAnnotation, double* oValue) {
  if (!iAnnotation || !oValue) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  bool shifted = false;
  // "ProfNumValue" is only considered for a shifted profile; a missing or false attribute gives
  // E_FAIL with oValue unchanged.
  if (!ReadBoolean(attributes.get(), "ShiftedProf", &shifted) || !shifted) return E_FAIL;
  QORIJvdParm_var parameter = QORQuery<QORIJvdParm>(ReadObject(attributes.get(), "ProfNumValue"));
  QORBaseUnknown_var valueObject;
  // The number is reached in two steps: the parameter hands out a value object, which must then
  // answer QORIJvdValue. A stored 0.0025 comes out as 2.5.
  if (!parameter || FAILED(parameter->GetValueObject(valueObject.Out()))) return E_FAIL;
  QORIJvdValue_var value = QORQuery<QORIJvdValue>(valueObject);
  double real = 0.0;
  if (!value || FAILED(value->GetRealValue(&real))) return E_FAIL;
  // The parameter is a length in metres; the shift is given in millimetres.
  *oValue = real * 1000.0;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetFrameSymbolFlag(QORBaseUnknown* iAnnotation, bool* ioFlag) {
  QORIDrwGDT_var frame = QORQuery<QORIDrwGDT>(iAnnotation);
  if (!frame || !ioFlag) return E_FAIL;
  int valueType = 0, modifier = 0;
  QORUnicodeString text;
  // The result is not looked at; the presets make a call that writes nothing look like type 0 with
  // an empty text, which ends in E_FAIL below.
  frame->Operation58(1, &valueType, &text, &modifier);
  // Type 1 settles the question by itself, so the text is not searched and may be empty.
  if (valueType == 1) {
    *ioFlag = true;
    return S_OK;
  }
  if (text.GetLengthInChar() == 0) return E_FAIL;
  // The search needs a terminated string, so the single glyph of the first symbol entry is
  // followed by a zero character.
  const char16_t symbol[] = {SymbolList[0].glyph, u'\0'};
  // A text without the glyph still gives S_OK, and the flag stays as it was; only a found glyph
  // raises it.
  if (text.GetUTF16().find(symbol) != std::u16string::npos) *ioFlag = true;
  return S_OK;
}

// GetFrameSymbolFlag works from its arguments alone, so the new object changes nothing in the
// answer.
HRESULT QORTPSExpertToleranceQueries::GetFrameSymbolFlagOnNewServices(QORBaseUnknown* iAnnotation, bool* ioFlag) {
  QORTPSExpertToleranceQueries services;
  return services.GetFrameSymbolFlag(iAnnotation, ioFlag);
}

HRESULT QORTPSExpertToleranceQueries::GetRestrictiveValue(QORBaseUnknown* iAnnotation, double* oValue) {
  QORITPSTolerancePerUnitBasisRestrictiveValue_var restrictive =
      QORQuery<QORITPSTolerancePerUnitBasisRestrictiveValue>(iAnnotation);
  // E_FAIL for an annotation without this interface, so a tolerance that simply has no restrictive
  // value looks the same as a failed call.
  if (!restrictive || !oValue) return E_FAIL;
  double value = 0.0;
  HRESULT result = restrictive->GetValue(&value);
  if (SUCCEEDED(result)) *oValue = value;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetUnitBasisValueName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName) {
  QORITPSUnitBasisRefinement_var refinement = QORQuery<QORITPSUnitBasisRefinement>(iAnnotation);
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  if (!refinement || !attributes) return E_FAIL;
  unsigned char refined = 0;
  // The flag's own result is not tested: if nothing is written, refined stays 0 and the tolerance
  // is treated as not refined.
  refinement->GetRefinementFlag(&refined);
  if (refined) {
    int valueType = 0;
    // The value type is only checked for a refinement, where it must be 1. Without a refinement,
    // the name is asked for directly and the outcome rests on GetUnitBasisValueRef.
    if (FAILED(refinement->GetRefinementValueType(&valueType)) || valueType != 1) return E_FAIL;
  }
  return QORTPSSemanticGDTAdvance::GetUnitBasisValueRef(attributes.get(), oName);
}

HRESULT QORTPSExpertToleranceQueries::GetUnitBasisLength(QORBaseUnknown* iAnnotation, double* oLength) {
  QORITPSToleranceUnitBasisValue_var unitBasis = QORQuery<QORITPSToleranceUnitBasisValue>(iAnnotation);
  if (!unitBasis || !oLength) return E_FAIL;
  double length = 0.0, width = 0.0;
  // The interface hands out both values in one call; the width is read only because the call
  // requires it and is then dropped.
  HRESULT result = unitBasis->GetValues(&length, &width);
  if (SUCCEEDED(result)) *oLength = length;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetProjectedLength(QORBaseUnknown* iAnnotation, double* oLength) {
  QORITPSProjectedToleranceZone_var zone = QORQuery<QORITPSProjectedToleranceZone>(iAnnotation);
  if (!zone || !oLength) return E_FAIL;
  double length = 0.0;
  HRESULT result = zone->GetLength(&length);
  // Written only on success, so a length preset by the caller survives a failed read.
  if (SUCCEEDED(result)) *oLength = length;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::HasProjectedZoneDimension(QORBaseUnknown* iAnnotation,
                                                                QORBaseUnknown** oDimension) {
  if (!iAnnotation || !oDimension) return E_FAIL;
  QORISpecAttrAccess_var attributes = QORISpecAttrAccess_var::FromQuery(iAnnotation);
  QORITPS_var dimension = QORQuery<QORITPS>(ReadObject(attributes.get(), "Dimension1"));
  // The attribute may hold an object that is no annotation, and that counts as having no
  // dimension. On success, Detach passes the reference on to the caller, who has to release it.
  if (!dimension) return E_FAIL;
  *oDimension = dimension.Detach();
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetPerpendicularDirectionClass(QORBaseUnknown* iAnnotation, int* oClass) {
  if (!iAnnotation || !oClass) return E_FAIL;
  QORITTRS_var ttrs = PerpendicularDirectionTTRS(iAnnotation);
  if (!ttrs) return E_FAIL;
  int ttrsClass = 0;
  // A class that cannot be read still gives S_OK with oClass unchanged, whereas GetTTRSClass
  // passes the failure on. The caller's preset tells the cases apart.
  if (SUCCEEDED(ttrs->GetClass(&ttrsClass))) *oClass = ttrsClass;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetPerpendicularDirectionPlane(QORBaseUnknown* iAnnotation,
                                                                     QORMathPlane& oPlane) {
  if (!iAnnotation) return E_FAIL;
  QORITTRS_var ttrs = PerpendicularDirectionTTRS(iAnnotation);
  if (!ttrs) return E_FAIL;
  // The holder keeps the geometry alive until the plane has been copied out, then deletes it on
  // each return.
  Geometry geometry = GeometryOf(ttrs.get());
  if (!geometry) return E_FAIL;
  QORMathPlane plane;
  HRESULT result = geometry->GetPlane(plane);
  if (SUCCEEDED(result)) oPlane = plane;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetPerpendicularDirection(QORBaseUnknown* iAnnotation, double oDirection[3]) {
  if (!iAnnotation || !oDirection) return E_FAIL;
  QORITTRS_var ttrs = PerpendicularDirectionTTRS(iAnnotation);
  if (!ttrs) return E_FAIL;
  Geometry geometry = GeometryOf(ttrs.get());
  QORMathLine line;
  // The surface set must offer a line here, where GetPerpendicularDirectionPlane needs a plane. A
  // geometry without a line gives E_FAIL and leaves the three numbers untouched.
  if (!geometry || FAILED(geometry->GetLine(line))) return E_FAIL;
  const QORMathVector direction = line.GetDirection();
  oDirection[0] = direction.GetX();
  oDirection[1] = direction.GetY();
  oDirection[2] = direction.GetZ();
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetViewPlane(QORBaseUnknown* iAnnotation, QORMathPlane& oPlane) {
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(iAnnotation);
  QORBaseUnknown_var view;
  if (!drawable || FAILED(drawable->GetView(view.Out()))) return E_FAIL;
  QORITPSView_var asView = QORQuery<QORITPSView>(view);
  QORMathPlane* plane = nullptr;
  if (!asView) return E_FAIL;
  // Success is judged by the pointer, which starts as null, not by the result. The plane handed
  // out belongs to this method, so it is copied and then deleted.
  asView->GetPlane(&plane);
  if (!plane) return E_FAIL;
  oPlane = *plane;
  delete plane;
  return S_OK;
}

HRESULT QORTPSExpertToleranceQueries::GetRefFrameValidityStatus(QORBaseUnknown* iAnnotation, int* oStatus) {
  if (!iAnnotation || !oStatus) return E_FAIL;
  // The status is that of the reference frame, not of the tolerance itself; a tolerance without a
  // frame gives E_FAIL.
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(FrameOf(iAnnotation));
  if (!validity) return E_FAIL;
  int status = 0;
  HRESULT result = validity->GetValidityStatus(&status);
  if (SUCCEEDED(result)) *oStatus = status;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetRefFrameFirstTTRS(QORBaseUnknown* iAnnotation, QORBaseUnknown** oTTRS) {
  if (!iAnnotation || !oTTRS) return E_FAIL;
  QORITPS_var frame = QORQuery<QORITPS>(FrameOf(iAnnotation));
  if (!frame) return E_FAIL;
  QORITTRSList_var list;
  HRESULT result = frame->GetTTRS(list.Out());
  // Failures of the list and of the item are passed on with their own codes, while an absent or
  // empty list and a null item become E_FAIL.
  if (FAILED(result)) return result;
  int count = 0;
  if (!list || FAILED(list->Count(&count)) || count == 0) return E_FAIL;
  QORITTRS_var first;
  // The item is held locally first, so oTTRS is only written for a real surface set. Its reference
  // then passes to the caller, who has to release it.
  result = list->Item(0, first.Out());
  if (FAILED(result)) return result;
  if (!first) return E_FAIL;
  *oTTRS = first.Detach();
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetRefFrameActivation(QORBaseUnknown* iAnnotation, bool* oActive) {
  if (!iAnnotation || !oActive) return E_FAIL;
  QORIZEKActivateDeactivate_var activation = QORQuery<QORIZEKActivateDeactivate>(FrameOf(iAnnotation));
  if (!activation) return E_FAIL;
  int active = 0;
  HRESULT result = activation->IsActivated(&active);
  // Any non-zero state counts as active; after a failed read oActive keeps its value.
  if (SUCCEEDED(result)) *oActive = active != 0;
  return result;
}

HRESULT QORTPSExpertToleranceQueries::GetRefFrameCustomization(QORBaseUnknown* iAnnotation, int* oFirst,
                                                               int* oSecond, int* oThird) {
  if (!iAnnotation || !oFirst || !oSecond || !oThird) return E_FAIL;
  QORITPSReferenceFrame_var frame = QORQuery<QORITPSReferenceFrame>(FrameOf(iAnnotation));
  // No frame means nothing to customize, so this is S_OK with the three values as they were,
  // unlike the other frame methods, which give E_FAIL.
  if (!frame) return S_OK;
  int* values[3] = {oFirst, oSecond, oThird};
  for (int compartment = 1; compartment <= 3; ++compartment) {
    int value = 0;
    // Compartments count from 1 and the array from 0, so compartment 2 fills oSecond. One that
    // cannot be read keeps the caller's value and does not stop the rest or change the result.
    if (SUCCEEDED(frame->GetCompartmentValue(compartment, &value))) *values[compartment - 1] = value;
  }
  return S_OK;
}
