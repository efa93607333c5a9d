// Base of the modeler's topological operators that make one body in a
// container: the container (one reference held) and the result.
//
//   Run()        computes the result (kept by the container); E_FAIL when
//                there is none.
//   GetResult()  the body, with a reference for the caller; null before a
//                successful Run.
#pragma once

#include "QORBody.h"

class QORTopResultOperator : public QORBaseUnknown {
 public:
  explicit QORTopResultOperator(QORGeoFactory* iContainer);
  ~QORTopResultOperator() override;
  QORTopResultOperator(const QORTopResultOperator&) = delete;
  QORTopResultOperator& operator=(const QORTopResultOperator&) = delete;

  HRESULT Run();
  QORBody* GetResult() const;

 protected:
  // The result's shape (a null shape: none).
  virtual QORGeomShape Compute() = 0;
  QORGeoFactory* Container() const { return container_; }

 private:
  QORGeoFactory* container_;
  QORBody* result_ = nullptr;
};
