// The dimension-texts adapter of the three dimension types: GetText and
// CreateText handed to the drawing component's QORIAnnDimensionTexts (E_FAIL
// without it).
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORIAnnDimensionTexts.h"
#include "QueryDrawingComponentInterface.h"

class QOREAnnDimensionTextsTPS : public QORETPSExtensionBase,
                                 public QORDelegation<QORIAnnDimensionTexts, QOREAnnDimensionTextsTPS> {
  QOR_DECLARE_CLASS(QOREAnnDimensionTextsTPS)
 public:
  QOR_DELEGATE_TO(QueryDrawingComponent<QORIAnnDimensionTexts>(this), E_FAIL)
};
