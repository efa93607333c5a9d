/*
 * Offers the tolerancing schema interface through a facet without methods of its own, so callers
 * can learn that the object is a schema; other requests go to QORObject.
 */
#include "QORTPSTolerancingSchemaObject.h"

#include "QORIZEKTolerancingSchema.h"

class QORTPSTolerancingSchemaObject::SchemaFacet
    : public QORFacet<QORIZEKTolerancingSchema, QORTPSTolerancingSchemaObject> {
 public:
  using QORFacet::QORFacet;
};

QORTPSTolerancingSchemaObject::QORTPSTolerancingSchemaObject() : QORObject("QORTPSTolerancingSchema") {}

HRESULT QORTPSTolerancingSchemaObject::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORIZEKTolerancingSchema) return ProvideFacet<SchemaFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
