// A tolerancing schema object of the model (late type
// "QORTPSTolerancingSchema"): it answers QORIZEKTolerancingSchema.
#pragma once

#include "QORObject.h"

class QORTPSTolerancingSchemaObject : public QORObject {
 public:
  QORTPSTolerancingSchemaObject();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class SchemaFacet;
};
