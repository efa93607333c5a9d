// The 3D visu of an annotation set: a bag of the current representations of
// its sub-nodes and, when the set shows them, of the surfaces related to its
// annotations; it tells whether a change of the set's visualization state
// makes the bag obsolete, and turns the tree paths that go through sub-nodes
// into paths of the 3D scene.
#pragma once

#include "QOR3DGeoVisuSetAdapt.h"
#include "QORExtensionMacros.h"

class QORE3DGeoVisuSet : public QOR3DGeoVisuSetAdapt {
  QOR_DECLARE_CLASS(QORE3DGeoVisuSet)
 public:
  QORE3DGeoVisuSet() = default;
  ~QORE3DGeoVisuSet() override = default;

  QORRep* BuildRep() override;
  // A change of the set's visualization state (QORTPSModify): 1 while the bag
  // still suits the state, 0 once it does not.
  int ModifyRep(QORNotification* iNotification) override;
  HRESULT BuildRepPath(const QORPathElement& iPath, QORRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) override;

  // The path of the 3D scene for a tree path through the set's sub-nodes (a
  // new path for the caller, null on failure).
  HRESULT ConvertTreePath(const QORPathElement& iPath, QORPathElement** oPath);

  int GetConnected() const { return Connected; }
  int GetBuiltState() const { return BuiltState; }

 private:
  int Connected = 0;
  int BuiltState = 0;
};
