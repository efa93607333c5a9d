/*
 * Puts the host's slide services in front of an adapter's visual properties. The services are
 * fetched anew at each call, so nothing is kept between calls; a read stops at the first success,
 * while a write goes to the slides and to the adapter.
 */
#include "VisPropertiesSlides.h"

#include "QORExtIVisProperties.h"
#include "QORIUSMServices.h"
#include "QORUSMMonitor.h"

HRESULT ReadFromSlides(QORBaseUnknown* iExtension, QORVisPropertiesValues& oValues, QORVisPropertyType iPropertyType,
                       int iGeomType, unsigned iSubType, int iFlag) {
  QORVar<QORIUSMServices> slides = QORVar<QORIUSMServices>::Adopt(QORUSMMonitor::GetServices());
  if (!slides) return E_FAIL;
  return slides->GetPropertiesAtt(iExtension, oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

void RecordInSlides(QORBaseUnknown* iExtension, const QORVisPropertiesValues& iValues, QORVisPropertyType iPropertyType,
                    int iGeomType, unsigned iSubType, int iFlag) {
  if (QORVar<QORIUSMServices> slides = QORVar<QORIUSMServices>::Adopt(QORUSMMonitor::GetServices()))
    slides->SetPropertiesAtt(iExtension, iValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT ReadSlidesThenAdapter(QORExtIVisProperties* iAdapter, QORVisPropertiesValues& oValues,
                              QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag) {
  const HRESULT answered = ReadFromSlides(iAdapter, oValues, iPropertyType, iGeomType, iSubType, iFlag);
  if (SUCCEEDED(answered)) return answered;
  // The qualified name switches off virtual dispatch: an override of GetPropertiesAtt that calls
  // this function would otherwise be entered again without end.
  return iAdapter->QORExtIVisProperties::GetPropertiesAtt(oValues, iPropertyType, iGeomType, iSubType, iFlag);
}

HRESULT WriteSlidesThenAdapter(QORExtIVisProperties* iAdapter, const QORVisPropertiesValues& iValues,
                               QORVisPropertyType iPropertyType, int iGeomType, unsigned iSubType, int iFlag) {
  // Recording comes first and gives no result, so closed slides never keep the adapter's own write
  // from happening.
  RecordInSlides(iAdapter, iValues, iPropertyType, iGeomType, iSubType, iFlag);
  return iAdapter->QORExtIVisProperties::SetPropertiesAtt(iValues, iPropertyType, iGeomType, iSubType, iFlag);
}
