#include "QORDbiPLMComponentsToolbox.h"

#include "QORPerObject.h"
#include "QORWeakRef.h"

namespace {
QORPerObject<QORWeakRef<QORBaseUnknown>>& Representations() {
  static QORPerObject<QORWeakRef<QORBaseUnknown>> representations;
  return representations;
}
}  // namespace

QORBaseUnknown_var QORDbiPLMComponentsToolbox::GetPLMRepresentation(QORBaseUnknown* iObject) {
  const QORWeakRef<QORBaseUnknown>* found = Representations().Find(iObject);
  return found ? found->Lock() : QORBaseUnknown_var();
}

void QORDbiPLMComponentsToolbox::SetPLMRepresentation(QORBaseUnknown* iObject, QORBaseUnknown* iRepresentation) {
  Representations().Set(iObject, QORWeakRef<QORBaseUnknown>(iRepresentation));
}

void QORDbiPLMComponentsToolbox::Reset() { Representations().Clear(); }
