// Stand-in of a placed object of the model: answers QORIMovable with the
// placement a test gives it (identity by default), recording each request.
#pragma once

#include "QORMathTransformation.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORMovableObject : public QORObject {
 public:
  explicit QORMovableObject(const char* iLateType = "QORMovableObject") : QORObject(iLateType) {}
  void SetAbsPosition(const QORMathTransformation& iTransformation) { position_ = iTransformation; }
  // GetAbsPosition answers this (a failure writes nothing).
  void SetAbsPositionResult(HRESULT iResult) { result_ = iResult; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class MovableFacet;
  QORMathTransformation position_;
  HRESULT result_ = S_OK;
  QORStandInCalls calls_;
};
