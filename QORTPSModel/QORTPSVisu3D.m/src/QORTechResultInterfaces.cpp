#include "QORTechResultInterfaces.h"

#include "QORExtensionMacros.h"
#include "QORObjectModeler.h"

namespace {

QORMetaClass* DeclaredMetaObject(QORMetaClass*& ioMeta, const QORIID& iid, const char* iName) {
  vbr::internal::om_guard guard;
  if (!ioMeta) {
    ioMeta = vbr::internal::fct_InitMetaObjectItf(iid, QORBaseUnknown::MetaObject(), iName,
                                                  QORTechResultInterfacesFramework);
    vbr::internal::fct_InitMetaObjectItfEpilog(ioMeta, QORTechResultInterfacesFramework, iid);
  }
  return ioMeta;
}

QORBaseUnknown_var HandleOf(QORBaseUnknown* iObject, const QORIID& iid) {
  QORBaseUnknown_var handle;
  if (iObject) iObject->QueryInterface(iid, handle.OutPointer());
  return handle;
}

}  // namespace

QORMetaClass* QORITerBodyMetaObject() {
  static QORMetaClass* meta = nullptr;
  return DeclaredMetaObject(meta, IID_QORITerBody, "QORITerBody");
}

QORMetaClass* QORITerTechResBodyMetaObject() {
  static QORMetaClass* meta = nullptr;
  return DeclaredMetaObject(meta, IID_QORITerTechResBody, "QORITerTechResBody");
}

QORBaseUnknown_var QORITerBodyHandle(QORBaseUnknown* iObject) { return HandleOf(iObject, IID_QORITerBody); }

QORBaseUnknown_var QORITerTechResBodyHandle(QORBaseUnknown* iObject) {
  return HandleOf(iObject, IID_QORITerTechResBody);
}

QOROMModule* QORRegister_QORITerBody_Declaration() {
  QORFillDictionary::Register(IID_QORITerBody, QORITerBodyMetaObject());
  return &QORModuleObject();
}

QOROMModule* QORRegister_QORITerTechResBody_Declaration() {
  QORFillDictionary::Register(IID_QORITerTechResBody, QORITerTechResBodyMetaObject());
  return &QORModuleObject();
}
