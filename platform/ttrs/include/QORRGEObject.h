// Stand-in of a reference geometric element (late type "QORRGE"): one face of
// a simple surface set. It answers QORIRGE (its class and its face) and
// QORIRGETopology (its cells: the face, and the side factor by which the
// face's normal is multiplied). A test can take the topology away or make its
// cell list empty.
#pragma once

#include <vector>

#include "QORFace.h"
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

  QORFace* Face() const { return _face; }
  int GetClassCode() const { return _class; }
  void SetClassCode(int iClass) { _class = iClass; }
  int Side() const { return _side; }
  void SetSide(int iSide) { _side = iSide; }
  // Whether QORIRGETopology is answered (on by default).
  void SetAnswersTopology(bool iAnswers) { _answersTopology = iAnswers; }
  // Extra cells of the element after its face (held with a reference).
  void AddCell(QORCell* iCell);
  const std::vector<QORCell*>& Cells() const { return _cells; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class RGEFacet;
  class TopologyFacet;
  QORFace* _face;
  int _class;
  int _side = 1;
  bool _answersTopology = true;
  std::vector<QORCell*> _cells;
};
