#include "QORZEKGeometryQueryAnswers.h"

#include <new>

#include "QORIZEKGeometry.h"
#include "QORIZEKGeometryQueries.h"
#include "QORPerObject.h"

namespace {
struct Tables {
  QORPerObject<bool> onTopology;
  QORPerObject<bool> needsTopology;
  QORPerObject<int> codes;
  int questions[3] = {0, 0, 0};
};
Tables& State() {
  static Tables tables;
  return tables;
}
HRESULT AnswerYes(const QORPerObject<bool>& iTable, QORBaseUnknown* iObject, int* oYes) {
  if (!oYes) return E_POINTER;
  if (!iObject) return E_INVALIDARG;
  const bool* yes = iTable.Find(iObject);
  *oYes = (yes && *yes) ? 1 : 0;
  return S_OK;
}
}  // namespace

void QORZEKGeometryQueryAnswers::SetTTRSOnTopology(QORBaseUnknown* iTTRS, bool iYes) {
  State().onTopology.Set(iTTRS, iYes);
}
void QORZEKGeometryQueryAnswers::SetNeedsTopology(QORBaseUnknown* iGeometry, bool iYes) {
  State().needsTopology.Set(iGeometry, iYes);
}
void QORZEKGeometryQueryAnswers::SetTypeCode(QORBaseUnknown* iGeometry, int iCode) {
  State().codes.Set(iGeometry, iCode);
}
int QORZEKGeometryQueryAnswers::Questions(Query iQuery) { return State().questions[iQuery]; }
void QORZEKGeometryQueryAnswers::Reset() { State() = Tables(); }

HRESULT QORZEKGeometryQueryAnswers::AnswerTTRSOnTopology(QORBaseUnknown* iTTRS, int* oYes) {
  ++State().questions[TTRSOnTopology];
  return AnswerYes(State().onTopology, iTTRS, oYes);
}
HRESULT QORZEKGeometryQueryAnswers::AnswerNeedsTopology(QORBaseUnknown* iGeometry, int* oYes) {
  ++State().questions[NeedsTopology];
  return AnswerYes(State().needsTopology, iGeometry, oYes);
}
HRESULT QORZEKGeometryQueryAnswers::AnswerTypeCode(QORBaseUnknown* iGeometry, int* oCode) {
  ++State().questions[TypeCode];
  if (!oCode) return E_POINTER;
  if (!iGeometry) return E_INVALIDARG;
  if (const int* code = State().codes.Find(iGeometry)) {
    *oCode = *code;
    return S_OK;
  }
  QORIZEKGeometry_var geometry = QORQuery<QORIZEKGeometry>(iGeometry);
  if (!geometry) return E_FAIL;
  return geometry->GetGeometryType(oCode);
}

class QORZEKGeometryTypeService::TypeFacet : public QORFacet<QORIZEKGeometryTypeQuery, QORZEKGeometryTypeService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetGeometryTypeCode(QORBaseUnknown* iGeometry, int* oCode) override {
    return QORZEKGeometryQueryAnswers::AnswerTypeCode(iGeometry, oCode);
  }
};

QORZEKGeometryTypeService::QORZEKGeometryTypeService() : QORObject("QORZEKGeometryTypeService") {}
QORBaseUnknown* QORZEKGeometryTypeService::Create() { return new (std::nothrow) QORZEKGeometryTypeService(); }
HRESULT QORZEKGeometryTypeService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKGeometryTypeQuery) return ProvideFacet<TypeFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
