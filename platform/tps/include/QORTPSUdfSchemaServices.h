// The platform's tolerancing-schema services, the component created by name
// "QORETPSUdfSchemaServices" (registered at platform start); a new one is
// made for each creation and answers QORITPSUdfSchemaServices from what a
// test describes: which instance each element belongs to (directly or
// through a companion), the schema name of each instance, the schemas'
// container and the objects of each named schema. Objects are known by their
// identity; the description holds references until Reset. Every operation is
// recorded by name (Calls).
#pragma once

#include <string>
#include <vector>

#include "QORITPSUdfSchemaServices.h"
#include "QORObject.h"

class QORTPSUdfSchemaServices : public QORObject {
 public:
  static constexpr const char* Name = "QORETPSUdfSchemaServices";
  QORTPSUdfSchemaServices();
  static QORBaseUnknown* Create();

  static void SetElementInstance(QORBaseUnknown* iRGE, QORBaseUnknown* iInstance);
  static void SetFoundInstance(QORBaseUnknown* iRGE, QORBaseUnknown* iCompanion, QORBaseUnknown* iInstance);
  // An instance of a schema; an empty name makes an instance of no schema.
  static void SetInstanceSchemaName(QORBaseUnknown* iInstance, const QORUnicodeString& iName);
  static void SetContainer(QORBaseUnknown* iContainer);
  static void AddSchemaObject(const QORUnicodeString& iSchema, QORBaseUnknown* iObject,
                              const QORUnicodeString& iObjectName);

  static const std::vector<std::string>& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SchemaFacet;
};
