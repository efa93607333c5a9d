#include "QORDrwExtITextProperties.h"

#include "QORITPSDrawable.h"
#include "QORObjectModeler.h"

QOR_DEFINE_CLASS_META(QORDrwExtITextProperties, QORCacheExtension, QORIDrwTextProperties::MetaObject(),
                      "QORDraftingInterfaces")

QORDrwExtITextProperties::QORDrwExtITextProperties() = default;
QORDrwExtITextProperties::~QORDrwExtITextProperties() = default;

QORIDrwTextProperties_var QORDrwExtITextProperties::DrawingComponentTextProperties() const {
  QORITPSDrawable_var drawable = QORQuery<QORITPSDrawable>(GetImpl());
  if (!drawable) return nullptr;
  QORBaseUnknown_var component;
  if (FAILED(drawable->GetDrawingComponent(component.Out())) || !component) return nullptr;
  return QORQuery<QORIDrwTextProperties>(component);
}
