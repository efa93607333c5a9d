#include "QORTolerance.h"

namespace {

QORTolerance& DefaultTolerance() {
  static QORTolerance tolerance;
  return tolerance;
}

int& ToleranceErrorReports() {
  static int count = 0;
  return count;
}

}  // namespace

const QORTolerance& QORGetDefaultTolerance() { return DefaultTolerance(); }

void QORSetDefaultTolerance(const QORTolerance& tolerance) { DefaultTolerance() = tolerance; }

void QORResetDefaultTolerance() { DefaultTolerance() = QORTolerance(); }

void QORToleranceError(const QORTolerance& tolerance) {
  (void)tolerance;
  ++ToleranceErrorReports();
}

int QORGetToleranceErrorReportCount() { return ToleranceErrorReports(); }

void QORResetToleranceErrorReportCount() { ToleranceErrorReports() = 0; }
