// The drafting element-with-leaders adapter of texts, flag notes and the
// other leader-carrying annotation types: each operation handed to the
// same operation of the drawing component's QORIDftElementWithLeader.
#pragma once

#include "QORETPSExtensionBase.h"
#include "QORExtensionMacros.h"
#include "QORMathPoint2D.h"

class QOREDftElementWithLeaderTPS : public QORETPSExtensionBase {
  QOR_DECLARE_CLASS(QOREDftElementWithLeaderTPS)
 public:
  // E_FAIL when the annotation has no drawing component with the interface.
  HRESULT GetLeaderCount(int* oCount);
  HRESULT GetLeader(int iIndex, QORBaseUnknown** oLeader);
  HRESULT GetLeaderPoint(int iIndex, QORMathPoint2D* oPoint);
};
