/*
 * Passes a single integer read on to the drafting text properties of the same object, for the
 * annotation types listed below.
 */
#include "QOREZEKAnnotationTextProperties.h"

#include "QORIDrwTextProperties.h"

QOR_DEFINE_CLASS(QOREZEKAnnotationTextProperties, QORCacheExtension, QORIZEKAnnotationTextProperties::MetaObject(),
                 QORUntracked, "QORTPSText", "QORTPSFlagNote", "QORTPSRoughness", "QORTPSWeld", "QORTPSNoa",
                 "QORTPSNonSemanticDatum", "QORTPSNonSemanticGDT", "QORTPSNonSemanticTarget",
                 "QORTPSNonSemanticDimension", "QORTPSDatum", "QORTPSTarget", "QORTPSDimension",
                 "QORTPSToleranceWithoutDRF", "QORTPSToleranceWithDRF", "QORTPSBasicDim", "QORTPSCoordDim",
                 "QORTPSCapture", "QORTPSUndefinedEdgeSymbol", "QORTPSTransitionSpecification", "QORTPSTable",
                 "QORTPSLabel")
QOR_DEFINE_BOA(QORIZEKAnnotationTextProperties, QOREZEKAnnotationTextProperties)

HRESULT QOREZEKAnnotationTextProperties::GetPropertyValue(int* oValue) {
  QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(GetImpl());
  if (!properties) return E_FAIL;
  // The local starts at 0 and is copied out whatever Operation101 returns, so callers must test
  // the result code before using the value. A null oValue is accepted: the operation still runs
  // and its result is returned.
  int value = 0;
  const HRESULT result = properties->Operation101(&value);
  if (oValue) *oValue = value;
  return result;
}
