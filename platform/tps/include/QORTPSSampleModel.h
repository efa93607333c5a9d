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
// The annotation tree, with a set and a view:
//
//   QORTPSSampleTree tree = model.AddTree();
//   QORTPSSampleModel::Place(text, tree, model.AddSetSubNode(tree), model.AddViewSubNode(tree));
//
// Surface sets, simple or composite, with faces on new surfaces:
//
//   QORMmrTTRSObject* shaft = model.AddSurfaceSet(1);
//   QORTPSSampleModel::AddFace(shaft, QORSurface::CreateCylinder(origin, axis, 10));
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
#include "QORMmrTTRSObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSDatumObject.h"
#include "QORTPSModelNode.h"
#include "QORTPSReferenceFrameObject.h"

// The nodes of an annotation tree built by QORTPSSampleModel::AddTree.
struct QORTPSSampleTree {
  // The late types of the tree's nodes; without a root type the set's path
  // starts at the product.
  struct Types {
    const char* root = nullptr;
    const char* product = "QORPrdProduct";
    const char* set = "QORTPSSetNode";
    const char* view = "QORTPSViewNode";
    const char* subNode = "QORTPSSubNode";
  };
  Types types;
  QORTPSModelNode* root = nullptr;
  QORTPSModelNode* product = nullptr;
  QORTPSModelNode* set = nullptr;
  QORTPSModelNode* view = nullptr;
};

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

  // A new node of the model tree.
  QORTPSModelNode* AddNode(const char* iLateType, std::uint64_t iRoles = 0);
  // The annotation tree: a product (under a root when its type is given), an
  // annotation set (a sub-node manager and a ZEK set) whose path runs from the
  // top of the tree to it, and a view of the set (a sub-node manager,
  // visu-updated).
  QORTPSSampleTree AddTree(const QORTPSSampleTree::Types& iTypes);
  QORTPSSampleTree AddTree() { return AddTree(QORTPSSampleTree::Types()); }
  // A sub-node for the set, and a visu-updated sub-node for the view (whose
  // graph father is the view).
  QORTPSModelNode* AddSetSubNode(const QORTPSSampleTree& iTree);
  QORTPSModelNode* AddViewSubNode(const QORTPSSampleTree& iTree);
  // Places the annotation in the tree's set and view: the set keeps
  // iSetSubNode for it, the view iViewSubNode.
  static void Place(QORTPSAnnotation* iAnnotation, const QORTPSSampleTree& iTree, QORTPSModelNode* iSetSubNode,
                    QORTPSModelNode* iViewSubNode);

  // A new surface set of the class given (QORITTRS::GetClass), answering the
  // interfaces given (QORMmrTTRSObject::Role).
  QORMmrTTRSObject* AddSurfaceSet(int iClass, bool iComposite = false,
                                  unsigned iAnswers = QORMmrTTRSObject::RoleAll & ~QORMmrTTRSObject::RoleRespec);
  // A face on the surface, added to the set; the surface's reference is handed over.
  static void AddFace(QORMmrTTRSObject* ioSet, QORSurface* iSurface, short iOrientation = 1, int iSide = 1);

  // A datum on the surface set (null: a datum without one), and a reference
  // frame whose own surface set is given (null: none), listing the datums
  // given (QORITPSReferenceFrame::GetDatums, in order).
  QORTPSDatumObject* AddDatum(QORMmrTTRSObject* iSet, const QORUnicodeString& iLabel = QORUnicodeString());
  QORTPSReferenceFrameObject* AddReferenceFrame(QORMmrTTRSObject* iOwnSet,
                                                std::initializer_list<QORTPSDatumObject*> iDatums = {});

  // Any other object the model is to keep (the model takes a reference).
  void Keep(QORBaseUnknown* iObject);

  // The drawing component of an annotation, when it is a stand-in; else null.
  static QORDrwComponent* ComponentOf(const QORTPSAnnotation* iAnnotation);
  // The 2D annotation object of an annotation, when it is a stand-in; else null.
  static QORAnnotation2DStandIn* Annotation2DOf(const QORTPSAnnotation* iAnnotation);

 private:
  std::vector<QORBaseUnknown*> objects_;
};
