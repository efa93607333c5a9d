// The answers of the host's yes/no and code queries on surface sets and
// their geometry (QORIZEKGeometryQueries.h), given per object by tests (an
// object is known by its identity until it dies) and reset by
// QORResetPlatform:
//   - ZEK 23 (QORZEKModelServices) IsTTRSOnTopology: SetTTRSOnTopology; no
//     by default;
//   - ZEK base 0 (QORZEKGeometryResolver) NeedsTopology: SetNeedsTopology;
//     no by default;
//   - ZEK 40 (QORZEKGeometryTypeService) GetGeometryTypeCode: SetTypeCode;
//     without one, the geometry's own QORIZEKGeometry::GetGeometryType, else
//     E_FAIL.
// Each query asked is counted (Questions).
#pragma once

#include "QORBaseUnknown.h"
#include "QORObject.h"

class QORZEKGeometryQueryAnswers {
 public:
  enum Query { TTRSOnTopology = 0, NeedsTopology = 1, TypeCode = 2 };
  static void SetTTRSOnTopology(QORBaseUnknown* iTTRS, bool iYes);
  static void SetNeedsTopology(QORBaseUnknown* iGeometry, bool iYes);
  static void SetTypeCode(QORBaseUnknown* iGeometry, int iCode);
  static int Questions(Query iQuery);
  static void Reset();

  // The services' answers.
  static HRESULT AnswerTTRSOnTopology(QORBaseUnknown* iTTRS, int* oYes);
  static HRESULT AnswerNeedsTopology(QORBaseUnknown* iGeometry, int* oYes);
  static HRESULT AnswerTypeCode(QORBaseUnknown* iGeometry, int* oCode);
};

// Component 40 of QORZEKInstantiateComponent: the geometry type codes
// (QORIZEKGeometryTypeQuery); a new one for each creation.
class QORZEKGeometryTypeService : public QORObject {
 public:
  QORZEKGeometryTypeService();
  static QORBaseUnknown* Create();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class TypeFacet;
};
