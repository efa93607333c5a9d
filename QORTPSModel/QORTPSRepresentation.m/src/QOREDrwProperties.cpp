/*
 * Attaches the QORIDrwProperties interface to the annotation types named in the class definition
 * and forwards Refresh to the text properties found on the extended object.
 */
#include "QOREDrwProperties.h"

#include "QORAssertion.h"
#include "QORIDrwTextProperties.h"

// The extended types are given as strings, so the compiler does not catch a misspelt name.
QOR_DEFINE_CLASS(QOREDrwProperties, QORCacheExtension, QORIDrwProperties::MetaObject(), QORUntracked, "QORTPSBasicDim",
                 "QORTPSCapture", "QORTPSCoordDim", "QORTPSDatum", "QORTPSDimension", "QORTPSFlagNote", "QORTPSNoa",
                 "QORTPSNonSemanticDatum", "QORTPSNonSemanticDimension", "QORTPSNonSemanticGDT",
                 "QORTPSNonSemanticTarget", "QORTPSRoughness", "QORTPSTarget", "QORTPSText", "QORTPSToleranceWithDRF",
                 "QORTPSToleranceWithoutDRF", "QORTPSWeld", "QORTPSUndefinedEdgeSymbol", "QORTPSBalloon", "QORTPSTable",
                 "QORTPSNonSemanticGroupOfDims", "QORTPSTransitionSpecification", "QORTPSLabel")
QOR_DEFINE_BOA(QORIDrwProperties, QOREDrwProperties)

HRESULT QOREDrwProperties::Refresh(int& iMode) {
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl());
  if (!properties) {
    QORAssertionReport(QORAssertKindPointer, QORAssertKindNullHandler,
                       "QORTPSModel\\QORTPSRepresentation.m\\src\\QOREDrwProperties", __LINE__);
    return E_UNEXPECTED;
  }
  // iMode goes on by address, so a value written there reaches the caller's variable.
  return properties->Operation110(&iMode);
}
