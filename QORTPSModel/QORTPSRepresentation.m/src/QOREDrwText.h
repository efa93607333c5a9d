// The drafting text adapter of texts, flag notes, notes with attributes,
// captures and balloons: QORIDrwText, QORIDrwPrivateText and
// QORIDftComplexText, each operation handed to the drawing component's
// interface of the same kind.
#pragma once

#include "QOREDrwTextComponent.h"
#include "QORIDftComplexText.h"

class QOREDrwText : public QOREDrwTextComponent {
  QOR_DECLARE_CLASS(QOREDrwText)
 public:
  using QOREDrwTextComponent::Operation16;
  using QOREDrwTextComponent::Operation17;

  // QORIDftComplexText's operations.
  HRESULT Operation16(QORUnicodeString iString);
  HRESULT Operation17(QORDftComplexTextData* iData);
};
