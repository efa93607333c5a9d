// The error object of the annotation-plane operator's messages: an internal
// error whose identifier is the message key, in the catalog given. It keeps
// no data of its own.
#pragma once

#include "QORInternalError.h"

class QORTPSAnnotPlaneMessage : public QORInternalError {
 public:
  QORTPSAnnotPlaneMessage(const char* iKey, const char* iCatalog) : QORInternalError(iKey, "", iCatalog) {}
  ~QORTPSAnnotPlaneMessage() override;
  QORError* Clone() const override;
};
