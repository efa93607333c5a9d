// The modeler's transformation manager: images of cells by a transformation,
// made in a factory.
//
//   QORTransfoManager(transformation, factory, type, configuration)   type 10
//       copies (the images share nothing with their sources); other types
//       make no image. The factory is held; the configuration may be null.
//   Add(face)         a face to transform (held).
//   Run()             makes the images: each a new QORFace on a moved copy of
//                     the source's B-rep, with the source's surface when the
//                     transformation is the identity (else the moved plane of
//                     a planar face, none for others), its orientation and
//                     mode, in the factory. E_FAIL for another type or a
//                     face without geometry.
//   ReadImage(face)   the image of a face added (one reference for the
//                     caller); null before Run or for a face not added.
#pragma once

#include <utility>
#include <vector>

#include "QORBody.h"
#include "QORFace.h"
#include "QORMathTransformation.h"
#include "QORSoftwareConfiguration.h"

class QORTransfoManager {
 public:
  QORTransfoManager(const QORMathTransformation& iTransformation, QORGeoFactory* iFactory, int iType,
                    QORSoftwareConfiguration* iConfiguration = nullptr);
  ~QORTransfoManager();
  QORTransfoManager(const QORTransfoManager&) = delete;
  QORTransfoManager& operator=(const QORTransfoManager&) = delete;

  void Add(QORFace* iFace);
  HRESULT Run();
  QORFace* ReadImage(QORFace* iFace) const;

 private:
  QORMathTransformation transformation_;
  QORGeoFactory* factory_;  // one reference held
  int type_;
  std::vector<std::pair<QORFace*, QORFace*>> images_;  // source, image: one reference each
};
