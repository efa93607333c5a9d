/*
 * Registers the note's text properties and answers whether a ditto stands for the note.
 */
#include "QOREDrwTextPropertiesNOA.h"

#include "QORITPSNoaRepresentation.h"

QOR_DEFINE_CLASS(QOREDrwTextPropertiesNOA, QORCacheExtension, QORIDrwTextProperties::MetaObject(), QORTracked,
                 "QORTPSNoa")
QOR_DEFINE_BOA(QORIDrwTextProperties, QOREDrwTextPropertiesNOA)

bool QOREDrwTextPropertiesNOA::HasDitto() const {
  QORITPSNoaRepresentation_var representation = QORQuery<QORITPSNoaRepresentation>(Annotation());
  if (!representation) return false;
  QORBaseUnknown_var ditto;
  // Success with a null ditto also counts as none, leaving the call to the base.
  return SUCCEEDED(representation->GetDitto(ditto.Out())) && ditto;
}
