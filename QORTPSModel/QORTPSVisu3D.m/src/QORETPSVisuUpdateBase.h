// The common visu-update base of annotations: their fathers in the 3D scene
// and in the tree, chosen by the three infrastructure switches of the
// annotation tree, and their display paths.
//
// Fathers are collected by kind: 1 the sub-node that the annotation's set
// keeps for it, 2 the sub-node that its view keeps for it, 3 the features
// that carry the geometry of its surface sets. Every entry appended to a
// father list is the object asked for QORBaseUnknown and carries one
// reference; whoever consumes the list releases every entry.
#pragma once

#include "QORETPSVisuUpdateAdapt.h"

class QORPathElement;

// The infrastructure switches: under the set's sub-node, under the view's
// sub-node, under the features of the geometry.
struct QORTPSInfraSwitches {
  unsigned char setSubNode = 1;
  unsigned char viewSubNode = 0;
  unsigned char featureNode = 0;
};

class QORETPSVisuUpdateBase : public QORETPSVisuUpdateAdapt {
 public:
  QORETPSVisuUpdateBase();
  ~QORETPSVisuUpdateBase() override;

  // The display paths of the annotation: a new list of new paths (each
  // released by whoever deletes the list). E_FAIL with a null list when no
  // path could be built (also with the switches at their defaults).
  HRESULT GetAllPaths(QORRawCollPV** oPaths) override;

  // The switches as the setting controller gives them at this moment; the
  // defaults (1, 0, 0) when it cannot be created.
  static QORTPSInfraSwitches ReadInfraSwitches();
  // Appends the object, asked for QORBaseUnknown (one reference); false when
  // it cannot be taken so.
  static bool AppendFather(QORBaseUnknown* iObject, QORRawCollPV& oFathers);

 protected:
  HRESULT RetrieveFathersForVisu(QORRawCollPV& oFathers) override;
  HRESULT RetrieveFathersForGraph(QORRawCollPV& oFathers) override;
  HRESULT RetrieveFathers(QORRawCollPV& oFathers) override;
  HRESULT SpecialFathersForGraphUpdate(QORRawCollPV& oFathers) override;

  // Appends the fathers of one kind (1, 2 or 3); E_FAIL for another kind.
  HRESULT CollectFathers(int iKind, QORRawCollPV& oFathers);
  // Puts the path of the annotation's set above the path.
  void AddSetPathFathers(QORPathElement& ioPath);
  bool IsExposedModelObject();

 private:
  HRESULT CollectSetSubNode(QORRawCollPV& oFathers);
  HRESULT CollectViewSubNode(QORRawCollPV& oFathers);
  HRESULT CollectFeatures(QORRawCollPV& oFathers);
  // Builds the path through the fathers of one kind and appends it to the
  // list; the result of the collection.
  HRESULT AddPathThrough(int iKind, bool iWithGraphFather, QORRawCollPV& ioPaths);
};
