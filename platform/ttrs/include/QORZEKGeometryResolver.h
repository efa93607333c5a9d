// The platform's resolution of geometry handles, component 0 of
// QORZEKInstantiateComponentBase (bound at platform start); a new one is made
// for each creation. A face with a surface resolves to its surface, which
// answers QORITTRSGeometry through the resolver's wrapper; anything else does
// not resolve. Resolutions are counted. It also answers
// QORIZEKStandardInformation with the standard the standard service was given
// for each object (QORZEKStandardService::SetObjectStandard writes it here),
// and the yes/no query QORIZEKGeometryQuery (QORZEKGeometryQueryAnswers).
#pragma once

#include "QORIZEKGeometryResolution.h"
#include "QORIZEKStandardInformation.h"
#include "QORObject.h"

class QORZEKGeometryResolver : public QORObject {
 public:
  QORZEKGeometryResolver();
  static QORBaseUnknown* Create();

  // ResolveGeometry calls since the last reset.
  static int Resolutions();
  // The standard information of an object (known by its identity until it dies).
  static void SetStandardInformation(QORBaseUnknown* iObject, int iFirst, int iSecond, int iVersion);
  // Forgets the count and every standard information given.
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ResolutionFacet;
  class StandardInformationFacet;
  class TopologyFacet;
};
