// A small annotation model for tests and the host program: annotations of any
// late type, each with its drawing component, in a few lines.
//
//   QORTPSSampleModel model;
//   QORTPSAnnotation* datum = model.AddAnnotation("QORTPSDatum", QORDrwRole::DraftingDatum);
//   QORDrwComponent* component = QORTPSSampleModel::ComponentOf(datum);
//
// Annotations shown in 3D as the module's visus build them:
//
//   QORTPSAnnotation* text = model.AddDrawnAnnotation("QORTPSText", "NOTE", 2, plane);
//   model.AddTextProperties(text)->SetValues(...);   // its drafting text properties
//   model.AddDrawnComponent(text, "PART");           // a drawing component drawing itself
//   text->SetActivated(0);                           // deactivated (and the other roles)
//
// The model holds a reference on everything it made and releases it when it
// goes; callers that keep an object longer take their own reference.
#pragma once

#include <string>
#include <vector>

#include "QORAnnotation2DStandIn.h"
#include "QORDrwComponent.h"
#include "QORDrwTextPropertiesStandIn.h"
#include "QORMathPlane.h"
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
  // An annotation drawn in 3D: an annotation of the model (QORITPS) whose
  // drafting annotation is a drafting text, drawn with a 2D annotation object
  // (a 2D visu building a complex text of iText, and iLeaders 3D leaders when
  // there are any), in the plane given.
  QORTPSAnnotation* AddDrawnAnnotation(const char* iLateType, const std::string& iText = "TEXT", int iLeaders = 0,
                                       const QORMathPlane& iPlane = QORMathPlane());
  // A 2D annotation object drawing a complex text of iText.
  QORAnnotation2DStandIn* Add2DObject(const std::string& iText = "TEXT", int iLeaders = 0);
  // Drafting text properties that become the annotation's drawing component
  // (what the annotation's text properties read).
  QORDrwTextPropertiesStandIn* AddTextProperties(QORTPSAnnotation* iAnnotation);
  // A drawing component that draws itself (a 2D visu building a complex text
  // of iText), appended to the annotation's drawing components.
  QORAnnotation2DStandIn* AddDrawnComponent(QORTPSAnnotation* iAnnotation, const std::string& iText = "TEXT");

  // Any other object the model is to keep (the model takes a reference).
  void Keep(QORBaseUnknown* iObject);

  // The drawing component of an annotation, when it is a stand-in; else null.
  static QORDrwComponent* ComponentOf(const QORTPSAnnotation* iAnnotation);
  // The 2D annotation object of an annotation, when it is a stand-in; else null.
  static QORAnnotation2DStandIn* Annotation2DOf(const QORTPSAnnotation* iAnnotation);

 private:
  std::vector<QORBaseUnknown*> objects_;
};
