// The platform's geometrical-requirement services, the component created by
// name "QORETPSGeometricalReqServices" (a new one for each creation). It
// answers QORITPSGeometricalReqServices: the identifiers a test gave a
// requirement (SetFailedRules; a requirement is known by its identity until it
// dies) are appended for any annotation checked against it. Every check is
// recorded (Checks: the annotation's and the requirement's identities), and a
// test makes the component unavailable (SetUnavailable: the creation gives
// nothing). Reset forgets all of it.
#pragma once

#include <vector>

#include "QORListValQORString.h"
#include "QORObject.h"

class QORTPSGeometricalReqServices : public QORObject {
 public:
  static constexpr const char* Name = "QORETPSGeometricalReqServices";
  QORTPSGeometricalReqServices();
  static QORBaseUnknown* Create();

  static void SetFailedRules(QORBaseUnknown* iRequirement, const QORListValQORString& iFailed);
  static void SetUnavailable(bool iUnavailable);
  struct Check {
    QORBaseUnknown* annotation;  // identities, not held
    QORBaseUnknown* requirement;
  };
  static std::vector<Check> Checks();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServicesFacet;
};
