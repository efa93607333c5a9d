/*
 * Takes the platform's request to restore one object from a slide and passes it to
 * QORZEKUSMToolbox::UpdateFeat. It is the counterpart of QOREUSMGrabberTPS, holds no state either,
 * and unlike the grabber does its work only while the slide switch is on.
 */
#include "QOREUSMUpdaterTPS.h"

#include <cstdio>

#include "QORAssertion.h"
#include "QORIUSMUpdater.h"
#include "QORZEKUSMToolbox.h"

QOR_DEFINE_CLASS(QOREUSMUpdaterTPS, QORCacheExtension, QORIUSMUpdater::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticTarget", "QORTPSNonSemanticGDT", "QORTPSNonSemanticDimension", "QORTPSDatum",
                 "QORTPSTarget", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSDimension",
                 "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSCapture", "QORTPSView", "QORTPSExtractionView",
                 "QORTPSReferenceFrame", "QORTPSRestrictedArea", "TPSCGCircle", "TPSCGCurve", "TPSCGCylinder",
                 "TPSCGExtendedCylinder", "TPSCGLine", "TPSCGPlane", "TPSCGPoint", "TPSCGThread",
                 "QORTPSUndefinedEdgeSymbol", "QORTPSTransitionSpecification", "QORTPSTable", "QORTPSLabel")
QOR_DEFINE_TIE(QORIUSMUpdater, QOREUSMUpdaterTPS, QORTieNew)

namespace {
constexpr const char* File = "QORTPSModel\\QORTPSUSM.m\\src\\QOREUSMUpdaterTPS";
}

QOREUSMUpdaterTPS::QOREUSMUpdaterTPS() = default;
QOREUSMUpdaterTPS::~QOREUSMUpdaterTPS() = default;

HRESULT QOREUSMUpdaterTPS::Update(QORUSMOverload* iSlideObject) {
  // The switch is tested before the pointer, so with slides off even a null object gives S_OK and
  // no report.
  if (!QORZEKUSMToolbox::IsSlideOn()) return S_OK;
  if (!iSlideObject) {
    QORAssertionReport(QORAssertKindPointer, "", File, 97);
    return E_UNEXPECTED;
  }
  if (QORZEKUSMToolbox::IsTraceOn()) std::fprintf(stderr, "QOREUSMUpdaterTPS::Update Updater call:\n\n");
  // Fails when there is no physical object or the recorded value cannot be fetched. Trouble with
  // the object's visual properties is reported inside UpdateFeat and comes back as S_OK.
  if (FAILED(QORZEKUSMToolbox::UpdateFeat(iSlideObject))) {
    QORAssertionReport(QORAssertKindBool, "", File, 107);
    return E_UNEXPECTED;
  }
  return S_OK;
}
