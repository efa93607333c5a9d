#include "QORStandInCalls.h"

#include <cstdio>

long QORStandInNextSequence() {
  static long sequence = 0;
  return ++sequence;
}

std::string QORStandInDescribeAddress(const void* iAddress) {
  if (!iAddress) return "null";
  char text[32];
  std::snprintf(text, sizeof(text), "%p", iAddress);
  return text;
}

namespace {
bool Matches(const QORStandInCall& iCall, const char* iOperation, const char* iInterface) {
  return iCall.operation == iOperation && (!iInterface || iCall.interfaceName == iInterface);
}
}  // namespace

int QORStandInCalls::Count(const char* iOperation, const char* iInterface) const {
  int count = 0;
  for (const QORStandInCall& call : calls_)
    if (Matches(call, iOperation, iInterface)) ++count;
  return count;
}

const QORStandInCall* QORStandInCalls::Last(const char* iOperation, const char* iInterface) const {
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call)
    if (Matches(*call, iOperation, iInterface)) return &*call;
  return nullptr;
}
