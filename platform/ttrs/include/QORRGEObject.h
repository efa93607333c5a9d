// Stand-in of a reference geometric element (late type "QORRGE"): one face of
// a simple surface set. It answers QORIRGE (its class and its face) and
// QORIRGETopology (its cells: the face, and the side factor by which the
// face's normal is multiplied). A test can take the topology away or make its
// cell list empty.
#pragma once

#include <optional>
#include <vector>

#include "QORBody.h"
#include "QORFace.h"
#include "QORGeomShape.h"
#include "QORMathTransformation.h"
#include "QORObject.h"

class QORRGEObject : public QORObject {
 public:
  // Holds a reference on the face (which may be null: an element without cells).
  QORRGEObject(QORFace* iFace, int iClass);
  ~QORRGEObject() override;

  // An element on a new face of the surface: the class follows the surface
  // (plane 2 planar, cylinder 1 cylindrical, sphere 0 spherical, cone and
  // torus 4 revolute).
  static QORRGEObject* CreateOnSurface(QORSurface* iSurface, short iOrientation = 1, int iSide = 1);
  // An element on a face of a B-rep body: its cells are the face (with the
  // plane as its surface when the face is planar) and the face's edges; the
  // class follows the surface (as above; 5 for other surfaces).
  static QORRGEObject* CreateOnBRepFace(const QORGeomShape& iFace);
  // The class of an element on a surface of the kind: plane 2, cylinder 1,
  // sphere 0, cone and torus 4, others 5.
  static int ClassOfSurface(QORGeomShape::Surface iSurface);
  // An element without cells whose geometry is the object (a curve, a point),
  // held with a reference.
  static QORRGEObject* CreateOnGeometry(QORBaseUnknown* iGeometry, int iClass);

  QORFace* Face() const { return face_; }
  int GetClassCode() const { return class_; }
  void SetClassCode(int iClass) { class_ = iClass; }
  int Side() const { return side_; }
  void SetSide(int iSide) { side_ = iSide; }
  // Whether QORIRGETopology is answered (on by default).
  void SetAnswersTopology(bool iAnswers) { answersTopology_ = iAnswers; }
  // Whether QORIZEKRGETopology is answered (off by default); its matrix
  // conversions are counted.
  void SetAnswersZEKTopology(bool iAnswers) { answersZEKTopology_ = iAnswers; }
  int MatrixConversions() const { return matrixConversions_; }
  // Extra cells of the element after its face (held with a reference).
  void AddCell(QORCell* iCell);
  const std::vector<QORCell*>& Cells() const { return cells_; }
  // The geometry QORIRGE::GetGeometry gives: this object (held with a
  // reference) in place of the face.
  void SetGeometry(QORBaseUnknown* iGeometry);
  QORBaseUnknown* Geometry() const { return geometry_ ? geometry_ : face_; }
  // The placement of the element's geometry (QORIRGETopology::GetTransformation).
  void SetTransformation(const QORMathTransformation& iTransformation) { transformation_ = iTransformation; }
  const std::optional<QORMathTransformation>& Transformation() const { return transformation_; }
  // The body that holds the element's cells (held with a reference;
  // QORIRGETopology::GetCellsAndDomains); the cells' container becomes the
  // body's factory.
  void SetBody(QORBody* iBody);
  QORBody* Body() const { return body_; }
  // An element on a face of a body of a factory: CreateOnBRepFace, then SetBody.
  static QORRGEObject* CreateOnBodyFace(QORBody* iBody, const QORGeomShape& iFace);

  // QORIRGEGeomServicesForVisProperties, answered once set: whether the element
  // takes the visual properties of its area (1, 0; a negative value makes
  // IsConcerned fail) and its two visual targets (held with a reference; null
  // allowed).
  void SetVisPropertiesServices(int iConcerned, QORBaseUnknown* iVisual, QORBaseUnknown* iEvents);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class RGEFacet;
  class TopologyFacet;
  class VisPropertiesFacet;
  class ZEKTopologyFacet;
  QORFace* face_;
  int class_;
  int side_ = 1;
  bool answersTopology_ = true;
  bool answersZEKTopology_ = false;
  int matrixConversions_ = 0;
  std::vector<QORCell*> cells_;
  QORBaseUnknown* geometry_ = nullptr;
  std::optional<QORMathTransformation> transformation_;
  QORBody* body_ = nullptr;  // one reference held
  bool answersVisProperties_ = false;
  int concerned_ = 0;
  QORBaseUnknown* visual_ = nullptr;  // one reference held
  QORBaseUnknown* events_ = nullptr;  // one reference held
};
