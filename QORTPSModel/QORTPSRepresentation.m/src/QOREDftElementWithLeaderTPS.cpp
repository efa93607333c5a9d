/*
 * Registers one leader adapter for the listed annotation types and ties the drafting leader
 * interface to it.
 */
#include "QOREDftElementWithLeaderTPS.h"

// A type gets the adapter from this class by being named here; the forwarding needs no change for
// it.
QOR_DEFINE_CLASS(QOREDftElementWithLeaderTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORTracked, "QORTPSText",
                 "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa", "QORTPSNonSemanticDatum",
                 "QORTPSNonSemanticGDT", "QORTPSNonSemanticTarget", "QORTPSDatum", "QORTPSTarget",
                 "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSCoordDim", "QORTPSUndefinedEdgeSymbol",
                 "QORTPSBalloon", "QORTPSTable", "QORTPSTransitionSpecification", "QORTPSNonSemanticGroupOfDims",
                 "QORTPSLabel")
QOR_DEFINE_TIE(QORIDftElementWithLeader, QOREDftElementWithLeaderTPS, QORTieNew)
