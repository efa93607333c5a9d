#include "QORTPSSampleModel.h"

#include <new>

QORTPSSampleModel::~QORTPSSampleModel() {
  // Each object holds what it uses, so the order of release does not matter.
  for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) (*object)->Release();
}

QORTPSAnnotation* QORTPSSampleModel::AddAnnotation(const char* iLateType, unsigned iComponentRoles, unsigned iRoles) {
  QORTPSAnnotation* annotation = new QORTPSAnnotation(iLateType, iRoles);
  objects_.push_back(annotation);
  if (iComponentRoles) {
    QORDrwComponent* component = AddComponent(iComponentRoles);
    annotation->SetDrawingComponent(component);
    if (component->Has(QORDrwRole::DftAnnotation)) annotation->SetDraftingAnnotation(component);
  }
  return annotation;
}

QORDrwComponent* QORTPSSampleModel::AddComponent(unsigned iRoles, const char* iLateType) {
  QORDrwComponent* component = new QORDrwComponent(iRoles, iLateType);
  objects_.push_back(component);
  return component;
}

void QORTPSSampleModel::Keep(QORBaseUnknown* iObject) {
  if (!iObject) return;
  iObject->AddRef();
  objects_.push_back(iObject);
}

QORDrwComponent* QORTPSSampleModel::ComponentOf(const QORTPSAnnotation* iAnnotation) {
  return iAnnotation ? QORDrwComponent::From(iAnnotation->DrawingComponent()) : nullptr;
}
