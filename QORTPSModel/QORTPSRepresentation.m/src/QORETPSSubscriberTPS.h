// The subscriber of the semantic annotation types (datums, targets,
// tolerances, reference frames' annotations, roughness, labels, ...): the
// common subscriber base as it stands. Its tie runs every call inside the
// platform's stack context of code extensions.
#pragma once

#include "QORETPSSubscriberBase.h"
#include "QORExtensionMacros.h"
#include "QORStackContext.h"

class QORETPSSubscriberTPS : public QORETPSSubscriberBase {
  QOR_DECLARE_CLASS(QORETPSSubscriberTPS)
 public:
  using QORTieCallContext = QORCodeExtensionStackContext;
  QORETPSSubscriberTPS();
  ~QORETPSSubscriberTPS() override;
};
