// The section operator: the curves where the plane of a section view (or,
// for an extraction view unfolded along a profile, each plane of the
// profile over its own segment) cuts the shown representations of the
// viewed product, as line representations coloured with the host's section
// curve colour. A component of its own, created by name.
#pragma once

#include <vector>

#include "QOR3DBagRep.h"
#include "QOR3DBoundingSphere.h"
#include "QORExtensionMacros.h"
#include "QORITPSView.h"
#include "QORMathPlane.h"
#include "QORMathTransformation.h"
#include "QORPathElement.h"
#include "QORRepPath.h"

class QORZEKOperatorSect : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORZEKOperatorSect)
 public:
  QORZEKOperatorSect();
  ~QORZEKOperatorSect() override;
  QORZEKOperatorSect(const QORZEKOperatorSect&) = delete;
  QORZEKOperatorSect& operator=(const QORZEKOperatorSect&) = delete;

  virtual HRESULT SetSectionView(QORITPSView* iView);
  virtual HRESULT Compute(const QORPathElement& iPickPath, QOR3DBagRep** ioBag);
  virtual HRESULT SetTransformation(const QORMathTransformation& iTransformation);
  HRESULT SetRootObject(QORBaseUnknown* iObject);

  // The cutting faces of the last Compute (held by the operator).
  const QOR3DBagRep* KeptFaces() const { return keptFaces_; }

 private:
  struct Extraction;
  void ReadExtraction(Extraction& oExtraction);
  // The representation paths of the object to cut (none: empty).
  std::vector<QORRepPath> FindRepPaths(const QORPathElement& iPickPath) const;
  QORBaseUnknown_var FindObject(const QORPathElement& iPickPath) const;
  HRESULT ProfileFace(QORBaseUnknown* iObject, const QORMathPlane& iPlane, int iCode,
                      const QORMathTransformation& iSectionTransformation, const QOR3DBoundingSphere& iSphere,
                      QORRep** oFace) const;
  void Cut(const std::vector<QORRepPath>& iPaths, QORRep* iFace, QOR3DBagRep& ioBag) const;

  QORMathPlane* sectionPlane_ = nullptr;
  QORITPSView* view_ = nullptr;
  unsigned char extractionView_ = 0;
  QORMathTransformation transformation_;
  QORBaseUnknown* root_ = nullptr;
  QOR3DBagRep* keptFaces_ = nullptr;
};
