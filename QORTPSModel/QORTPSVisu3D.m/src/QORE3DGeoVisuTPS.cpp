/*
 * Attaches the common annotation visu to the listed annotation types and changes one step of it:
 * the highlight look of an object that answers to QORITPSBasicDim bypasses the common class and
 * comes straight from QORExtIVisu.
 */
#include "QORE3DGeoVisuTPS.h"

#include "QORI3DGeoVisu.h"
#include "QORITPSBasicDim.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPS, QORDataExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNonSemanticDatum", "QORTPSNonSemanticTarget",
                 "QORTPSNonSemanticGDT", "QORTPSTarget", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF",
                 "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSCapture", "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon",
                 "QORTPSNonSemanticGroupOfDims", "QORTPSTransitionSpecification", "QORTPSLabel")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPS, QORTieReuse)

HRESULT QORE3DGeoVisuTPS::BuildHighlightLook(const QORPathElement& iPathElement, QORRepPath& ioRepPath) {
  // A basic dimension is highlighted as a whole, by the platform's own look.
  if (QORITPSBasicDim_var basicDimension = QORQuery<QORITPSBasicDim>(GetImpl()))
    return QORExtIVisu::BuildHighlightLook(iPathElement, ioRepPath);
  // Only the highlight differs; the representation of a basic dimension is still built and emptied
  // by the common class.
  return QORE3DGeoVisuTPSAdapt::BuildHighlightLook(iPathElement, ioRepPath);
}
