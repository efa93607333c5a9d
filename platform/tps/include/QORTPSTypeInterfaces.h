// The type interfaces of the annotation model: one per kind of annotation.
// An annotation answers the one of its kind; the semantic type of an
// annotation (QORITPSSemanticValidity::GetSemanticType) is the identifier of
// one of them. QORITPSTextVisu marks the texts shown by a visu of their own.
// They carry no operation, but for QORITPSText's SetText.
#pragma once

#include "QORITPSDimensionPattern.h"
#include "QORInterface.h"

#define QORTPSTypeInterface_OPERATIONS(OP)
#define QOR_TPS_TYPE_INTERFACE(Name) \
  QOR_DECLARE_INTERFACE(Name, QORBaseUnknown, "QORTPSInterfaces", QORTPSTypeInterface_OPERATIONS)

// A text annotation: SetText writes its text (a wide string; null as empty),
// which its drafting text shows.
#define QORITPSText_OPERATIONS(OP) OP(HRESULT, SetText, (const char16_t* iText), (iText))
QOR_DECLARE_INTERFACE(QORITPSText, QORBaseUnknown, "QORTPSInterfaces", QORITPSText_OPERATIONS)
QOR_TPS_TYPE_INTERFACE(QORITPSFlagNote)
QOR_TPS_TYPE_INTERFACE(QORITPSBalloon)
QOR_TPS_TYPE_INTERFACE(QORITPSNoa)
QOR_TPS_TYPE_INTERFACE(QORITPSWeld)
QOR_TPS_TYPE_INTERFACE(QORITPSCoordDim)
QOR_TPS_TYPE_INTERFACE(QORITPSTable)
QOR_TPS_TYPE_INTERFACE(QORITPSLabel)
QOR_TPS_TYPE_INTERFACE(QORITPSNonSemanticDimension)
QOR_TPS_TYPE_INTERFACE(QORITPSNonSemanticDatum)
QOR_TPS_TYPE_INTERFACE(QORITPSNonSemanticTarget)
QOR_TPS_TYPE_INTERFACE(QORITPSNonSemanticGDT)
QOR_TPS_TYPE_INTERFACE(QORITPSEdgeOfUndefinedShape)
QOR_TPS_TYPE_INTERFACE(QORITPSTransitionSpecification)
QOR_TPS_TYPE_INTERFACE(QORITPSTextVisu)
QOR_TPS_TYPE_INTERFACE(QORITPSDatum)
// Markers of the same kind (presence only): a dimension, a default
// annotation, construction geometry. A dimension of a pattern answers
// QORITPSDimensionPattern (its own header: it gives the pattern's surface set).
QOR_TPS_TYPE_INTERFACE(QORITPSDimension)
QOR_TPS_TYPE_INTERFACE(QORIZEKDefaultAnnotation)
QOR_TPS_TYPE_INTERFACE(QORITPSGeometry)
// Markers of dimensions: linear, the second value of a linear dimension,
// user-defined; and of every non-semantic annotation.
QOR_TPS_TYPE_INTERFACE(QORITPSLinearDimension)
QOR_TPS_TYPE_INTERFACE(QORITPSSecondLinearDim)
QOR_TPS_TYPE_INTERFACE(QORITPSDimUserDefined)
QOR_TPS_TYPE_INTERFACE(QORITPSNonSemantic)
// Further semantic types and families of dimensions and tolerances
// (identifiers compared with GetSemanticType and GetSuperType).
QOR_TPS_TYPE_INTERFACE(QORITPSOrientedLinearDimension)
QOR_TPS_TYPE_INTERFACE(QORITPSAngularDimension)
QOR_TPS_TYPE_INTERFACE(QORITPSOrientedAngularDimension)
QOR_TPS_TYPE_INTERFACE(QORITPSForm)
QOR_TPS_TYPE_INTERFACE(QORITPSOrientation)
QOR_TPS_TYPE_INTERFACE(QORITPSPosition)
QOR_TPS_TYPE_INTERFACE(QORITPSRunOut)
