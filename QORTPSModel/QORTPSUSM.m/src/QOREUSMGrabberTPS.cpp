/*
 * Takes the platform's request to capture one object in a slide and passes it to
 * QORZEKUSMToolbox::GrabFeat, which does the reading and storing. This class keeps no state; it
 * checks the pointer, traces and turns a failure into an assertion report and E_UNEXPECTED.
 */
#include "QOREUSMGrabberTPS.h"

#include <cstdio>

#include "QORAssertion.h"
#include "QORZEKUSMToolbox.h"

// The late types this grabber serves. QOREUSMUpdaterTPS lists the same ones; keep both lists
// equal, or a type would be captured without being restored, or the reverse.
QOR_DEFINE_CLASS(QOREUSMGrabberTPS, QORCacheExtension, QORIUSMGrabber::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticTarget", "QORTPSNonSemanticGDT", "QORTPSNonSemanticDimension", "QORTPSDatum",
                 "QORTPSTarget", "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSDimension",
                 "QORTPSBasicDim", "QORTPSCoordDim", "QORTPSCapture", "QORTPSView", "QORTPSExtractionView",
                 "QORTPSReferenceFrame", "QORTPSRestrictedArea", "TPSCGCircle", "TPSCGCurve", "TPSCGCylinder",
                 "TPSCGExtendedCylinder", "TPSCGLine", "TPSCGPlane", "TPSCGPoint", "TPSCGThread",
                 "QORTPSUndefinedEdgeSymbol", "QORTPSTransitionSpecification", "QORTPSTable", "QORTPSLabel")
QOR_DEFINE_BOA(QORIUSMGrabber, QOREUSMGrabberTPS)

namespace {
constexpr const char* File = "QORTPSModel\\QORTPSUSM.m\\src\\QOREUSMGrabberTPS";
}

QOREUSMGrabberTPS::QOREUSMGrabberTPS() = default;
QOREUSMGrabberTPS::~QOREUSMGrabberTPS() = default;

HRESULT QOREUSMGrabberTPS::Grab(QORUSMOverload* iSlideObject) {
  if (!iSlideObject) {
    QORAssertionReport(QORAssertKindPointer, "", File, 91);
    return E_UNEXPECTED;
  }
  if (QORZEKUSMToolbox::IsTraceOn()) std::fprintf(stderr, "QOREUSMGrabberTPS::Grab Grabber call:\n\n");
  // Fails only when the slide object has no physical object: GrabFeat reports an unreadable or
  // unstored show state itself and still returns S_OK.
  if (FAILED(QORZEKUSMToolbox::GrabFeat(iSlideObject))) {
    QORAssertionReport(QORAssertKindBool, "", File, 101);
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QOREUSMGrabberTPS::GrabList(QORUSMOverload*, int) { return E_FAIL; }

HRESULT QOREUSMGrabberTPS::GetGrabbedKinds(int*) { return E_FAIL; }
