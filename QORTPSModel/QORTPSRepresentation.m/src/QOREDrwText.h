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
  // QORIDftComplexText: the drawing component's, E_FAIL without it.
  using ComplexTextImplementation = QORDrawingComponentDelegation<QORIDftComplexText, E_FAIL>;
  QOR_IMPLEMENTATION_FOR(QOREDrwText, QORIDftComplexText, ComplexTextImplementation)
};
