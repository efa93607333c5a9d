/*
 * Shares one set of display metrics across the process under a mutex and counts how often it is
 * read.
 */
#include "QORDisplayMetrics.h"

#include <mutex>

namespace {
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
QORDisplayMetricsValues& Current() {
  static QORDisplayMetricsValues values;
  return values;
}
int& Reads() {
  static int reads = 0;
  return reads;
}
}  // namespace

// Returns a copy, so the caller can use the values after the lock is released.
QORDisplayMetricsValues QORDisplayMetrics::Get() {
  std::lock_guard<std::mutex> guard(Lock());
  ++Reads();
  return Current();
}

void QORDisplayMetrics::Set(const QORDisplayMetricsValues& iValues) {
  std::lock_guard<std::mutex> guard(Lock());
  Current() = iValues;
}

void QORDisplayMetrics::Reset() {
  std::lock_guard<std::mutex> guard(Lock());
  Current() = QORDisplayMetricsValues();
  Reads() = 0;
}

// Asking for the count does not raise it; Reset sets it back to zero.
int QORDisplayMetrics::GetReadCount() {
  std::lock_guard<std::mutex> guard(Lock());
  return Reads();
}
