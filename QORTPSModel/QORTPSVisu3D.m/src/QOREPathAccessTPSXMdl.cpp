/*
 * Builds the path under which an annotation is displayed, with the support plane read from its
 * drawing access as the father of the annotation. GetPathElement starts a new path from the
 * extended object, while AddSupportPlaneToPath extends a path the caller owns. Both treat a
 * missing drawing access as no plane to add, and an unreadable plane as a failure.
 */
#include "QOREPathAccessTPSXMdl.h"

#include <new>

#include "QORITPSNavigateExposedModel.h"
#include "QORIZEKDrawable.h"

QOR_DEFINE_CLASS(QOREPathAccessTPSXMdl, QORCacheExtension, QORIZEKDifPathAccess::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticTarget", "QORTPSNonSemanticGDT", "QORTPSNonSemanticDimension", "QORTPSDatum",
                 "QORTPSTarget", "QORTPSReferenceFrame", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF",
                 "QORTPSDimension", "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon",
                 "QORTPSTable", "QORTPSTransitionSpecification", "QORTPSLabel", "QORTPSNonSemanticGroupOfDims")
QOR_DEFINE_BOA(QORIZEKDifPathAccess, QOREPathAccessTPSXMdl)

QOREPathAccessTPSXMdl::QOREPathAccessTPSXMdl() = default;
QOREPathAccessTPSXMdl::~QOREPathAccessTPSXMdl() = default;

QORPathElement* QOREPathAccessTPSXMdl::GetPathElement() {
  QORBaseUnknown* annotation = GetImpl();
  QORPathElement* path = new (std::nothrow) QORPathElement(annotation);
  if (!path) return nullptr;
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(annotation);
  if (!drawable) return path;
  QORIDibSupportPlane_var plane;
  if (SUCCEEDED(drawable->GetSupportPlane(plane.Out())) && plane) {
    path->AddFatherElement(plane.get(), nullptr);
    return path;
  }
  // The drawing access exists but gives no plane, so the half-built path is released and the
  // caller gets null rather than a path that lacks its father.
  path->Release();
  return nullptr;
}

HRESULT QOREPathAccessTPSXMdl::AddSupportPlaneToPath(QORPathElement* ioPath, QORBaseUnknown* iObject) {
  if (!ioPath) return E_INVALIDARG;
  // A non-null object is tested against the exposed model first. Only a null one falls back to
  // GetImpl, so a caller that builds this class as a plain object passes the object itself.
  QORBaseUnknown* target = iObject;
  if (iObject) {
    QORITPSNavigateExposedModel_var exposed = QORQuery<QORITPSNavigateExposedModel>(iObject);
    if (!exposed) return E_FAIL;
    QORIDifSupplementalGeometry_var supplemental;
    if (SUCCEEDED(exposed->GetSupplementalGeometry(supplemental.Out())) && supplemental) return E_FAIL;
  } else {
    target = GetImpl();
  }
  QORIZEKDrawable_var drawable = QORQuery<QORIZEKDrawable>(target);
  if (!drawable) return S_OK;
  QORIDibSupportPlane_var plane;
  if (FAILED(drawable->GetSupportPlane(plane.Out())) || !plane) return E_FAIL;
  ioPath->AddFatherElement(plane.get(), nullptr);
  return S_OK;
}
