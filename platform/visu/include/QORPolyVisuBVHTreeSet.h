// One operand of the polyhedral clash: representations whose facets are
// clashed. Each representation added (AddVisuRep) is walked: every rep of its
// tree that draws facets (QOR3DPlanarFaceGP in a custom or surfacic rep) is
// one element of the set, with its facets moved by the bags' matrices above
// it and by the given transformation. The set holds a reference on each rep
// added until it is destroyed. Plain object, on the stack or deleted by its
// maker.
#pragma once

#include <optional>
#include <vector>

#include "QORGeomTriangleClash.h"
#include "QORMathTransformation.h"
#include "QORRep.h"

class QORPolyVisuBVHTreeSet {
 public:
  struct Element {
    int identifier;     // the identifier given with the rep
    int entityType;     // the entity type given with the rep
    const QORRep* rep;  // the rep that draws the facets
    std::vector<QORGeomTriangle> facets;
  };

  QORPolyVisuBVHTreeSet() = default;
  ~QORPolyVisuBVHTreeSet();
  QORPolyVisuBVHTreeSet(const QORPolyVisuBVHTreeSet&) = delete;
  QORPolyVisuBVHTreeSet& operator=(const QORPolyVisuBVHTreeSet&) = delete;

  // E_INVALIDARG for a null rep. iTransformation may be null (none); the two
  // flags are kept and have no effect here.
  HRESULT AddVisuRep(QORRep* iRep, int iIdentifier, const QORMathTransformation* iTransformation, int iFlag,
                     int iEntityType, int iSecondFlag);
  const std::vector<Element>& GetElements() const { return elements_; }

 private:
  void Walk(const QORRep* iRep, const QORMathTransformation& iPlacement, int iIdentifier, int iEntityType);
  std::vector<QORRep*> held_;
  std::vector<Element> elements_;
};
