/*
 * Collects what the dimension texts are built from, through the dimension's attributes and
 * interfaces. ReadDimensionParameters reads the main, sub and value types first, because they
 * decide whether limits, a tabulated value or a thread is read next, whether limits are converted
 * and whether the dimension is oriented. A thread comes from its attribute or, failing that, from
 * the first surface set, and its values come from the specification behind its geometry. The
 * helpers mostly stay silent when something is missing, so a preset that survives means "not
 * found". GetStandardToleranceFormats works apart from this and needs none of these values.
 */
#include "QORTPSDimensionParameters.h"

#include <cmath>

#include "QORComponentFactory.h"
#include "QORDrwStandardInterfaces.h"
#include "QORIAnnotationStandard.h"
#include "QORIDftElementWithStandard.h"
#include "QORIDrwAccessContainer.h"
#include "QORIJvdParm.h"
#include "QORIRGE.h"
#include "QORISpecAttrAccess.h"
#include "QORISpecObject.h"
#include "QORITPS.h"
#include "QORITPSDimensionInterfaces.h"
#include "QORITTRS.h"
#include "QORIZEKGeometry.h"
#include "QORIZEKSet.h"
#include "QORMathConstants.h"
#include "QORTPSAttrModelCste.h"
#include "QORTPSStandardFormatsService.h"
#include "QORThreadInterfaces.h"

namespace {

// An absolute tolerance with two uses: two diameters closer than this are equal, and a diameter
// below it counts as not known.
constexpr double kThreadTolerance = 1e-06;

// The attribute's key, when the attribute exists.
bool Key(QORISpecAttrAccess* iAccess, const char* iName, int& oKey) {
  // Zeroed first, so that a call that succeeds without delivering a key still counts as a missing
  // attribute.
  oKey = 0;
  return SUCCEEDED(iAccess->GetAttrKey(iName, &oKey)) && oKey > 0;
}

// Whether the attribute of the key holds a value.
bool HasValue(QORISpecAttrAccess* iAccess, int iKey) { return iAccess->TestAttributeValue(iKey) == S_OK; }

void ReadInteger(QORISpecAttrAccess* iAccess, const char* iName, int& ioValue) {
  int key = 0;
  if (Key(iAccess, iName, key)) iAccess->GetIntegerByKey(key, &ioValue);
}

// The attribute access works with int, so the value passes through a local that starts from the
// present setting and is copied back only after a successful read.
void ReadBoolean(QORISpecAttrAccess* iAccess, const char* iName, bool& ioValue) {
  int key = 0;
  if (!Key(iAccess, iName, key)) return;
  int value = ioValue ? 1 : 0;
  if (SUCCEEDED(iAccess->GetBooleanByKey(key, &value))) ioValue = value != 0;
}

// An attribute that exists but holds no value gives null, just like one that does not exist.
QORBaseUnknown_var ReadObject(QORISpecAttrAccess* iAccess, const char* iName) {
  int key = 0;
  QORBaseUnknown_var object;
  if (Key(iAccess, iName, key) && HasValue(iAccess, key)) iAccess->GetObjectByKey(key, object.Out());
  return object;
}

// The limits of value types 0 and 2. A dimension without limits shows
// QORdoubleMax, which stays as it is: converting it to degrees would
// overflow into an infinite limit.
void ReadLimits(QORBaseUnknown* iDimension, QORTPSDimensionParameters& ioParameters) {
  QORITPSDimensionLimits_var limits = QORQuery<QORITPSDimensionLimits>(iDimension);
  if (!limits) {
    ioParameters.firstLimit = QORdoubleMax;
    ioParameters.secondLimit = QORdoubleMax;
    return;
  }
  limits->GetLimits(&ioParameters.firstLimit, &ioParameters.secondLimit);
  // Main types 2 and 6 are the angular ones. The limits are converted in place, so this must run
  // once per read: 0.0174533 becomes about 1.0. Code that needs the limits in the unit of the
  // nominal value has to read them again from the dimension.
  if (ioParameters.mainType == 2 || ioParameters.mainType == 6) {
    ioParameters.firstLimit *= QORRadianToDegree;
    ioParameters.secondLimit *= QORRadianToDegree;
  }
}

void ReadTabulatedValue(QORISpecAttrAccess* iAccess, QORTPSDimensionParameters& ioParameters) {
  QORBaseUnknown_var object = ReadObject(iAccess, TPSAttrModelCste_DimensionTabulatedValue);
  if (QORIJvdParm_var parameter = QORQuery<QORIJvdParm>(object.get())) {
    QORUnicodeString text;
    // Read into a local, so that a failed read leaves the preset text alone.
    if (SUCCEEDED(parameter->GetValueText(&text))) ioParameters.tabulated = text;
  }
}

// The diameter of the threaded cylinder: the thread itself as a cylinder, or
// the cylinder of its thread.
double ThreadDiameter(QORBaseUnknown* iThread) {
  // Stays 0.0 when no cylinder is found, which ReadStandardThread takes as a diameter still to be
  // supplied by the standard.
  double diameter = 0.0;
  QORITPSCylinder_var cylinder = QORQuery<QORITPSCylinder>(iThread);
  if (!cylinder) {
    if (QORITPSThread_var thread = QORQuery<QORITPSThread>(iThread)) {
      QORBaseUnknown_var object;
      thread->GetCylinder(object.Out());
      cylinder = QORQuery<QORITPSCylinder>(object.get());
    }
  }
  if (cylinder) cylinder->GetDiameter(&diameter);
  return diameter;
}

// The pitch text of a thread of a standard: a length pitch written with the
// dimension's number format, in millimetres.
QORUnicodeString PitchText(QORBaseUnknown* iDimension, QORBaseUnknown* iSpecification) {
  QORBaseUnknown_var parameterObject;
  if (QORIPrtHole_var hole = QORQuery<QORIPrtHole>(iSpecification))
    hole->GetPitchParameter(parameterObject.Out());
  else if (QORIThread_var thread = QORQuery<QORIThread>(iSpecification))
    thread->GetPitchParameter(parameterObject.Out());
  QORIJvdParm_var parameter = QORQuery<QORIJvdParm>(parameterObject.get());
  if (!parameter) return {};
  QORUnicodeString magnitude;
  parameter->GetMagnitude(&magnitude);
  QORIZEKNumFormatMangement_var format = QORQuery<QORIZEKNumFormatMangement>(iDimension);
  // Only a parameter of length magnitude is formatted. Any other one, or a dimension without
  // number format, gives an empty pitch text.
  if (magnitude != QORUnicodeString(QORParmDictionary::LengthType) || !format) return {};
  QORBaseUnknown_var valueObject;
  parameter->GetValueObject(valueObject.Out());
  double value = 0.0;
  if (QORIJvdValue_var jvdValue = QORQuery<QORIJvdValue>(valueObject.get())) jvdValue->GetRealValue(&value);
  QORUnicodeString text;
  // The factor turns a stored 0.0015 into 1.5 before the text is made.
  format->FormatValue(value * 1000.0, 0, 0, &text);
  return text;
}

// Thread found through a thread of a standard.
bool ReadStandardThread(QORBaseUnknown* iDimension, QORBaseUnknown* iSpecification, double& ioDiameter,
                        QORTPSDimensionParameters& ioParameters) {
  // The only false return, and it comes before ioParameters is touched, so ReadThread can go on to
  // the technological thread with the presets intact.
  QORIPrtThreadStandard_var standard = QORQuery<QORIPrtThreadStandard>(iSpecification);
  if (!standard) return false;
  ioParameters.threadFound = true;
  if (ioParameters.pitchShown) ioParameters.pitchText = PitchText(iDimension, iSpecification);
  standard->GetThreadText(&ioParameters.threadText);
  standard->GetNominalDiameter(&ioParameters.nominal);
  // A diameter of 1.0, or one of practically zero, is not taken as a real size and is replaced by
  // the standard's: 1.0000005 and 0.0 are replaced, 1.1 is kept. The caller sees the replacement
  // and compares it with the nominal.
  if (std::fabs(ioDiameter - 1.0) < kThreadTolerance || ioDiameter < kThreadTolerance)
    standard->GetStandardDiameter(&ioDiameter);
  return true;
}

// Thread found through a connector of kind 5 to a technological thread.
bool ReadTechnologicalThread(QORBaseUnknown* iDimension, QORBaseUnknown* iSpecification,
                             QORTPSDimensionParameters& ioParameters) {
  QORIDrwConnector_var connector = QORQuery<QORIDrwConnector>(iSpecification);
  int kind = 0;
  // Every false return of this method lies before threadFound is set, so a specification that does
  // not fit leaves the parameters as they were.
  if (!connector || FAILED(connector->GetConnectorKind(&kind)) || kind != 5) return false;
  QORIDrwConnectorFeatureAccess_var access = QORQuery<QORIDrwConnectorFeatureAccess>(iSpecification);
  QORBaseUnknown_var feature;
  if (access) access->GetFeature(feature.Out());
  QORIPrtTechResThread_var thread = QORQuery<QORIPrtTechResThread>(feature.get());
  if (!thread) return false;
  ioParameters.threadFound = true;
  if (ioParameters.pitchShown) {
    // Unlike in PitchText, the pitch is formatted as delivered, without a factor.
    double pitch = 0.0;
    unsigned char first = 0, second = 0;
    thread->GetPitch(&pitch, &first, &second);
    if (QORIZEKNumFormatMangement_var format = QORQuery<QORIZEKNumFormatMangement>(iDimension))
      format->FormatValue(pitch, 0, 0, &ioParameters.pitchText);
  }
  // GetNominal delivers three values; only the first is kept.
  double secondValue = 0.0, thirdValue = 0.0;
  thread->GetNominal(&ioParameters.nominal, &secondValue, &thirdValue);
  thread->GetThreadText(&ioParameters.threadText);
  return true;
}

// Each early return leaves threadFound false, and the builder's tolerance step for a thread then
// ends without writing anything.
void ReadThread(QORBaseUnknown* iDimension, QORISpecAttrAccess* iAccess, QORTPSDimensionParameters& ioParameters) {
  QORBaseUnknown_var thread = ReadObject(iAccess, TPSAttrModelCste_MetricThreadDimension);
  // The attribute has priority; the search through the surface set is only the fallback for a
  // dimension whose attribute is missing or empty.
  if (!thread) {
    QORISpecObject_var found;
    if (SUCCEEDED(FindThreadFeature(iDimension, found.Out()))) thread = found;
  }
  if (!thread) return;
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(thread.get());
  if (!geometry) return;
  QORBaseUnknown_var element;
  geometry->GetGeometricalElement(element.Out());
  QORISpecObject_var specification = QORQuery<QORISpecObject>(element.get());
  if (!specification) return;
  double diameter = ThreadDiameter(thread.get());
  // The order matters: the standard thread is tried first and may correct the diameter, and the
  // comparison below needs the corrected value.
  if (!ReadStandardThread(iDimension, specification.get(), diameter, ioParameters) &&
      !ReadTechnologicalThread(iDimension, specification.get(), ioParameters))
    return;
  // A nominal that equals the diameter says nothing new and is set back to "none", so the builder
  // does not write it as a substitute text. With nominal 10.0, a diameter of 10.0000001 gives
  // -1.0, while a diameter of 8.5 keeps 10.0.
  if (std::fabs(ioParameters.nominal - diameter) < kThreadTolerance) ioParameters.nominal = -1.0;
}

// The first surface set of the annotation, or null.
QORITTRS_var FirstTTRS(QORBaseUnknown* iDimension) {
  QORITPS_var tps = QORQuery<QORITPS>(iDimension);
  if (!tps) return {};
  QORITTRSList_var list;
  if (FAILED(tps->GetTTRS(list.Out())) || !list) return {};
  int count = 0;
  if (FAILED(list->Count(&count)) || count <= 0) return {};
  QORITTRS_var ttrs;
  // This list counts from 0, whereas the component lists taken from a surface set are read from
  // index 1.
  list->Item(0, ttrs.Out());
  return ttrs;
}

// The first update of an oriented dimension: "VisuUpdated" becomes true and
// the dimension is oriented along the first of exactly two components.
void MarkUpdatedAndOrient(QORBaseUnknown* iDimension, QORISpecAttrAccess* iAccess,
                          QORTPSDimensionParameters& ioParameters) {
  int key = 0;
  // Without the attribute nothing is marked or oriented, and the preset of "updated" stays.
  if (!Key(iAccess, "VisuUpdated", key)) return;
  int updated = 0;
  iAccess->GetBooleanByKey(key, &updated);
  // Holds the state from before this call. On the first update it stays false although the
  // attribute becomes true below, and that tells the builder to do its own one-time step in the
  // same run.
  ioParameters.updated = updated != 0;
  if (ioParameters.updated) return;
  // Marked before the orientation is tried, so a dimension that has no surface set, or not exactly
  // two components, is not tried again on the next update.
  iAccess->SetBooleanByKey(key, 1, 0);
  QORITTRS_var ttrs = FirstTTRS(iDimension);
  if (!ttrs) return;
  QORListValQORBaseUnknown_var components;
  ttrs->GetComponents(&components);
  if (components.Size() != 2) return;
  QORITTRS_var first = QORQuery<QORITTRS>(components[1].get());
  QORIZEKOrientedDimension_var oriented = QORQuery<QORIZEKOrientedDimension>(iDimension);
  if (first && oriented) oriented->Orient(first.get());
}

}  // namespace

// Looks for the geometry in three ways, each tried only when the one before gave none: the
// geometry object itself, the feature behind its connector, and the object named by its connector
// model's descriptor. The output is null from the start, so it stays null on every early return.
HRESULT FindThreadFeature(QORBaseUnknown* iDimension, QORISpecObject** oThread) {
  if (!oThread) return E_POINTER;
  *oThread = nullptr;
  QORITTRS_var ttrs = FirstTTRS(iDimension);
  if (!ttrs) return E_FAIL;
  QORListValQORBaseUnknown_var components;
  ttrs->GetComponents(&components);
  if (components.Size() < 1) return E_FAIL;
  // Only the first component is looked at; if it is no QORIRGE or has no geometry, the search ends
  // here.
  QORIRGE_var rge = QORQuery<QORIRGE>(components[1].get());
  QORBaseUnknown_var geometryObject;
  if (!rge || FAILED(rge->GetGeometry(geometryObject.Out())) || !geometryObject) return E_FAIL;
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(geometryObject.get());
  if (!geometry) {
    if (QORIDrwConnectorFeatureAccess_var access = QORQuery<QORIDrwConnectorFeatureAccess>(geometryObject.get())) {
      QORBaseUnknown_var feature;
      access->GetFeature(feature.Out());
      geometry = QORQuery<QORIZEKGeometry>(feature.get());
    }
  }
  // Reached also when a connector feature was found that does not offer QORIZEKGeometry.
  if (!geometry) {
    if (QORIAnnBaseConnectorModel_var model = QORQuery<QORIAnnBaseConnectorModel>(geometryObject.get())) {
      QORBaseUnknown_var descriptorObject, object;
      model->GetObjectDescriptor(descriptorObject.Out());
      if (QORIAnnObjectDescriptor_var descriptor = QORQuery<QORIAnnObjectDescriptor>(descriptorObject.get()))
        descriptor->GetObject(object.Out());
      geometry = QORQuery<QORIZEKGeometry>(object.get());
    }
  }
  if (!geometry) return E_FAIL;
  // The result is the geometry object itself seen as a QORISpecObject, and a failed query is
  // returned as it is. The caller receives the reference and must release it, as ReadThread does
  // through its smart pointer.
  return geometry->QueryInterface(IID_QORISpecObject, reinterpret_cast<void**>(oThread));
}

HRESULT ReadDimensionParameters(QORBaseUnknown* iDimension, QORTPSDimensionParameters& ioParameters) {
  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(iDimension);
  if (!access) return E_FAIL;
  ReadInteger(access.get(), TPSAttrModelCste_DimensionMainType, ioParameters.mainType);
  ReadInteger(access.get(), TPSAttrModelCste_DimensionSubType, ioParameters.subType);
  ReadInteger(access.get(), TPSAttrModelCste_DimensionValueType, ioParameters.valueType);
  {
    int key = 0;
    if (Key(access.get(), TPSAttrModelCste_ThreadDimensionPitch, key)) {
      int pitch = 0;
      // Unlike ReadBoolean, this overwrites the preset whenever the attribute exists: without a
      // value or after a failed read the pitch is not shown.
      ioParameters.pitchShown = HasValue(access.get(), key) && SUCCEEDED(access->GetBooleanByKey(key, &pitch)) && pitch;
    }
  }
  ReadBoolean(access.get(), TPSAttrModelCste_ControlRadiusDimension, ioParameters.controlRadius);

  // Value types 4, 5 and 6 need nothing here; the builder reads the second limit of type 6 from
  // the dimension itself.
  switch (ioParameters.valueType) {
    case 0:
      ReadLimits(iDimension, ioParameters);
      break;
    case 2:
      // The builder takes the first limit for 0 and the second for any other number.
      ReadInteger(access.get(), TPSAttrModelCste_DimensionSingleLimitValue, ioParameters.singleLimitSide);
      ReadLimits(iDimension, ioParameters);
      break;
    case 1:
      ReadTabulatedValue(access.get(), ioParameters);
      break;
    case 3:
      if (ioParameters.subType == 3) {
        ReadThread(iDimension, access.get(), ioParameters);
        // For a thread this text is no value of its own: the builder appends it to the pitch after
        // a dash.
        ReadTabulatedValue(access.get(), ioParameters);
      }
      break;
    default:
      break;
  }

  // Comes last, so the values above are those from before the orientation.
  if (ioParameters.mainType == 5 || ioParameters.mainType == 6)
    MarkUpdatedAndOrient(iDimension, access.get(), ioParameters);
  return S_OK;
}

HRESULT GetStandardToleranceFormats(QORBaseUnknown* iDimension, QORListValQORUnicodeString& oNumerical,
                                    QORListValQORUnicodeString& oAlphanumerical) {
  // The two standards are found in different ways: the drafting standard from the dimension as a
  // drafting element, the annotation standard through the access container of its annotation set.
  QORIDrwStandard_var draftingStandard;
  if (QORIDftElementWithStandard_var element = QORQuery<QORIDftElementWithStandard>(iDimension)) {
    QORBaseUnknown_var standard;
    element->GetStandard(standard.Out());
    draftingStandard = QORQuery<QORIDrwStandard>(standard.get());
  }
  QORIAnnotationStandard_var annotationStandard;
  if (QORITPS_var tps = QORQuery<QORITPS>(iDimension)) {
    QORBaseUnknown_var set;
    tps->GetSet(set.Out());
    if (QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set.get())) {
      QORBaseUnknown_var container;
      zekSet->GetAccessContainer(container.Out());
      if (QORIDrwAccessContainer_var access = QORQuery<QORIDrwAccessContainer>(container.get())) {
        QORBaseUnknown_var standard;
        access->GetComponent(IID_QORIAnnotationStandard, standard.Out());
        annotationStandard = QORQuery<QORIAnnotationStandard>(standard.get());
      }
    }
  }
  QORITPSStandardFormats_var formats;
  QORTPSInstantiateComponent(42, IID_QORITPSStandardFormats, formats.OutPointer());
  // Only the drafting standard is required; a missing annotation standard is passed on as null.
  // Both lists are left untouched on failure.
  if (!formats || !draftingStandard) return E_FAIL;
  oNumerical = formats->GetToleranceFormats(annotationStandard.get(), draftingStandard.get(), 1);
  oAlphanumerical = formats->GetToleranceFormats(annotationStandard.get(), draftingStandard.get(), 2);
  return S_OK;
}
