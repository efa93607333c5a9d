#include "VisPropertiesSlides.h"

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
