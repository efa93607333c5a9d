// The curve of an edge: a curve (of the edge's range) over a basis curve,
// which GetCurve gives with a reference for the caller. Evaluation follows
// the basis curve.
#pragma once

#include "QORCurve.h"

class QOREdgeCurve : public QORCurve {
 public:
  // Holds a reference on the basis curve; null for a null basis.
  static QOREdgeCurve* Create(QORCurve* iBasis);
  ~QOREdgeCurve() override;

  static constexpr const char* ClassName() { return "QOREdgeCurve"; }
  const char* IsA() const override { return ClassName(); }
  int IsAKindOf(const char* iClassName) const override;

  QORCurve* GetCurve() override;

 private:
  QOREdgeCurve(std::unique_ptr<Native> iNative, QORCurve* iBasis);
  QORCurve* basis_;
};
