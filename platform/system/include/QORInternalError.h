// The host's internal-error kind of error object: what module code derives
// its message errors from (see QORError).
#pragma once

#include "QORError.h"

class QORInternalError : public QORError {
 public:
  using QORError::QORError;
  QORError* Clone() const override { return new (std::nothrow) QORInternalError(*this); }
  const char* IsA() const override { return "QORInternalError"; }
};
