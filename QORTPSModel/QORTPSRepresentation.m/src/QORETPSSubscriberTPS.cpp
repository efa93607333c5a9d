#include "QORETPSSubscriberTPS.h"

#include "QORITPSSubscriber.h"

// The constructors track themselves (here and in the base): the creation
// function does not track once more.
QOR_DEFINE_CLASS(QORETPSSubscriberTPS, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSDatum",
                 "QORTPSCoordDim", "QORTPSLabel", "QORTPSNoa", "QORTPSNonSemanticDatum", "QORTPSNonSemanticGDT",
                 "QORTPSNonSemanticGroupOfDims", "QORTPSNonSemanticTarget", "QORTPSRoughness", "QORTPSTarget",
                 "QORTPSToleranceWithDRF", "QORTPSToleranceWithoutDRF", "QORTPSTransitionSpecification",
                 "QORTPSUndefinedEdgeSymbol", "QORTPSBasicDim")
QOR_DEFINE_TIE(QORITPSSubscriber, QORETPSSubscriberTPS, QORTieReuse)

QORETPSSubscriberTPS::QORETPSSubscriberTPS() {
  if (QORTPSPurifyEnv) QORTPSPurifyPush(this);
}

QORETPSSubscriberTPS::~QORETPSSubscriberTPS() {
  if (QORTPSPurifyEnv) QORTPSPurifyPop(this);
}
