/*
 * Answers visual property requests on a restricted area, with one flag deciding how far they
 * reach. Every request first makes sure that flag has been read from the versioning service. Reads
 * and writes then go through the slide helpers with this extension as the adapter, and a write may
 * afterwards be repeated on the elements of the area's surface set. The two "defined" queries use
 * the same flag to choose which geometry types and properties they accept.
 */
#include "QOREVisPropertiesTPSRestrictedArea.h"

#include "QORIModelEvents.h"
#include "QORIRGEGeomServicesForVisProperties.h"
#include "QORITTRSVersionningServices.h"
#include "QORIZEKRestrictedArea.h"
#include "QORModify.h"
#include "QORTTRSStructServices.h"
#include "VisPropertiesSlides.h"

QOR_DEFINE_CLASS(QOREVisPropertiesTPSRestrictedArea, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked,
                 "QORTPSRestrictedArea")
QOR_DEFINE_TIE(QORIVisProperties, QOREVisPropertiesTPSRestrictedArea, QORTieReuse)

namespace {
// The scan of a surface set that lists every reference geometric element below it.
constexpr int ElementsScan = 3;
}  // namespace

QOREVisPropertiesTPSRestrictedArea::QOREVisPropertiesTPSRestrictedArea() = default;
QOREVisPropertiesTPSRestrictedArea::~QOREVisPropertiesTPSRestrictedArea() = default;

void QOREVisPropertiesTPSRestrictedArea::ReadVersion() {
  // The extended object is known only once the extension is attached to it,
  // so the flag is read at the first request and kept from then on.
  if (versionRead_) return;
  // Set before the service is asked, so a failure is not retried: the area then keeps the older
  // behaviour for as long as this extension lives.
  versionRead_ = true;
  QORITTRSVersionningServices* raw = nullptr;
  if (FAILED(CreateQORITTRSVersionningServices(&raw)) || !raw) return;
  QORVar<QORITTRSVersionningServices> services = QORVar<QORITTRSVersionningServices>::Adopt(raw);
  int first = 0, second = 0;
  // Only the second level decides: 18 leaves the flag at 0, 19 sets it.
  if (SUCCEEDED(services->GetVersion(GetImpl(), &first, &second)) && second >= FacesLevel) newerVersion_ = 1;
}

HRESULT QOREVisPropertiesTPSRestrictedArea::GetPropertiesAtt(QORVisPropertiesValues& oValues,
                                                             QORVisPropertyType iPropertyType, int iGeomType,
                                                             unsigned iSubType, int iFlag) {
  ReadVersion();
  return ReadSlidesThenAdapter(this, oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT QOREVisPropertiesTPSRestrictedArea::SetPropertiesAtt(const QORVisPropertiesValues& iValues,
                                                             QORVisPropertyType iPropertyType, int iGeomType,
                                                             unsigned iSubType, int iFlag) {
  ReadVersion();
  const HRESULT result = WriteSlidesThenAdapter(this, iValues, iPropertyType, iGeomType, iSubType, iFlag);
  // The caller gets the result of the area's own write; what happens on the elements does not
  // change it.
  if (newerVersion_ && iGeomType != QORVPGlobalType) CarryToFaces(iValues, iPropertyType, iGeomType);
  return result;
}

HRESULT QOREVisPropertiesTPSRestrictedArea::CarryToFaces(const QORVisPropertiesValues& iValues,
                                                         QORVisPropertyType iPropertyType, int iGeomType) {
  QORIZEKRestrictedArea_var area = QORQuery<QORIZEKRestrictedArea>(GetImpl());
  if (!area) return E_FAIL;
  QORITTRS* ttrs = nullptr;
  if (FAILED(area->GetTTRS(&ttrs)) || !ttrs) return S_FALSE;
  // Adopt takes over the reference GetTTRS returned, so each return below releases it.
  QORITTRS_var surfaceSet = QORITTRS_var::Adopt(ttrs);
  QORListValQORBaseUnknown_var components;
  QORTTRSStructServices::GetComponentsList(surfaceSet.get(), ElementsScan, &components);
  if (components.Size() == 0) return E_FAIL;
  // This list is indexed from 1, unlike the surface set lists of QORITPS, which start at 0.
  for (int index = 1; index <= components.Size(); ++index) {
    QORBaseUnknown_var component = components[index];
    QORVar<QORIRGEGeomServicesForVisProperties> services = QORQuery<QORIRGEGeomServicesForVisProperties>(component);
    if (!services) continue;
    unsigned char concerned = 0;
    // Only a successful answer of 0 excludes an element; when the call fails, the element is still
    // tried.
    if (SUCCEEDED(services->IsConcerned(&concerned)) && concerned == 0) continue;
    QORBaseUnknown_var visual, events;
    if (FAILED(services->GetVisualTargets(visual.Out(), events.Out()))) continue;
    QORIVisProperties_var properties = QORQuery<QORIVisProperties>(visual);
    QORIModelEvents_var modelEvents = QORQuery<QORIModelEvents>(events);
    if (!properties || !modelEvents) continue;
    properties->SetPropertiesAtt(iValues, iPropertyType, iGeomType, 0, 0);
    // Sent after the write, so that a receiver reading the properties back finds the new values.
    QORModify modify(modelEvents->GetImpl(), IID_QORBaseUnknown, 1);
    modelEvents->Dispatch(modify);
  }
  return S_OK;
}

HRESULT QOREVisPropertiesTPSRestrictedArea::IsGeomTypeDefined(int& iGeomType) {
  ReadVersion();
  if (newerVersion_) return iGeomType >= 0 && iGeomType <= 4 ? S_OK : E_FAIL;
  return iGeomType == QORVPGlobalType || iGeomType == QORVPLine ? S_OK : E_FAIL;
}

// With the flag set, types 1 to 4 take any property and type 0 only the show state. Without it,
// types 0 and 3 take only the show state. A colour on type 3 thus gives S_OK in the first case and
// E_FAIL in the second.
HRESULT QOREVisPropertiesTPSRestrictedArea::IsPropertyDefined(int iGeomType, QORVisPropertyType iPropertyType) {
  ReadVersion();
  if (newerVersion_) {
    if (iGeomType == QORVPGlobalType) return iPropertyType == QORVPShow ? S_OK : E_FAIL;
    return iGeomType >= 1 && iGeomType <= 4 ? S_OK : E_FAIL;
  }
  if (iGeomType == QORVPGlobalType || iGeomType == QORVPLine) return iPropertyType == QORVPShow ? S_OK : E_FAIL;
  return E_FAIL;
}
