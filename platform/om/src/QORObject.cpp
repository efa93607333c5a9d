#include "QORObject.h"

#include "QORMetaClass.h"

QORObject::QORObject(const char* iLateType) { QORObjectModeler::SetLateType(this, iLateType); }

QORMetaClass* QORObject::GetMetaObject() const { return QORObjectModeler::LateTypeOf(this); }

const char* QORObject::IsA() const {
  QORMetaClass* meta = GetMetaObject();
  return meta ? meta->GetClassName() : "QORBaseUnknown";
}
