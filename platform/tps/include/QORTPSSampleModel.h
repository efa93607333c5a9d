// A small annotation model for tests and the host program: annotations of any
// late type, each with its drawing component, in a few lines.
//
//   QORTPSSampleModel model;
//   QORTPSAnnotation* datum = model.AddAnnotation("QORTPSDatum", QORDrwRole::DraftingDatum);
//   QORDrwComponent* component = QORTPSSampleModel::ComponentOf(datum);
//
// The model holds a reference on everything it made and releases it when it
// goes; callers that keep an object longer take their own reference.
#pragma once

#include <vector>

#include "QORDrwComponent.h"
#include "QORTPSAnnotation.h"

class QORTPSSampleModel {
 public:
  QORTPSSampleModel() = default;
  QORTPSSampleModel(const QORTPSSampleModel&) = delete;
  QORTPSSampleModel& operator=(const QORTPSSampleModel&) = delete;
  ~QORTPSSampleModel();

  // A new annotation of the late type with the annotation roles given. With
  // component roles it is drawable and owns a new drawing component with those
  // roles; when that component is a drafting annotation
  // (QORDrwRole::DftAnnotation) it is also the annotation's drafting
  // annotation (QORIZEKDrawable).
  QORTPSAnnotation* AddAnnotation(const char* iLateType, unsigned iComponentRoles = 0, unsigned iRoles = 0);
  // A new drawing component with the roles given.
  QORDrwComponent* AddComponent(unsigned iRoles, const char* iLateType = "QORDrwComponent");
  // Any other object the model is to keep (the model takes a reference).
  void Keep(QORBaseUnknown* iObject);

  // The drawing component of an annotation, when it is a stand-in; else null.
  static QORDrwComponent* ComponentOf(const QORTPSAnnotation* iAnnotation);

 private:
  std::vector<QORBaseUnknown*> objects_;
};
