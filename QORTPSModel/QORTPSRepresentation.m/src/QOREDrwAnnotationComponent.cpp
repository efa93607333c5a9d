/*
 * Attaches the inherited drafting-component behaviour to the listed annotation types through a
 * single tie, adding no operation of its own.
 */
#include "QOREDrwAnnotationComponent.h"

#include "QORInterface.h"

QOR_DEFINE_CLASS(QOREDrwAnnotationComponent, QORCodeExtension, QORBaseUnknown::MetaObject(), QORUntracked, "QORTPSWeld",
                 "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim", "QORTPSUndefinedEdgeSymbol",
                 "QORTPSNonSemanticGroupOfDims", "QORTPSTransitionSpecification")
QOR_DEFINE_TIE(QORIDrwAnnotationComponent, QOREDrwAnnotationComponent, QORTieReuse)
