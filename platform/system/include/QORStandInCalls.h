// What the platform's stand-in objects record of the calls they receive: the
// interface it came through, the operation and a text for each argument, with
// a sequence number shared by every stand-in so that a test can tell the order
// of calls received by different objects.
#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "QORString.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

struct QORStandInCall {
  long sequence = 0;
  std::string interfaceName;
  std::string operation;
  std::vector<std::string> arguments;
};

// The next sequence number (platform-wide, from 1).
long QORStandInNextSequence();

// The text an argument is recorded as: numbers as printed by a stream (bytes
// as numbers), strings as their UTF-8 text, pointers and handles as the
// address they hold ("null" for none), other values as their own address.
std::string QORStandInDescribeAddress(const void* iAddress);

template <class T>
struct QORIsHandle : std::false_type {};
template <class T>
struct QORIsHandle<QORVar<T>> : std::true_type {};

template <class T>
std::string QORStandInDescribe(const T& iValue) {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_pointer_v<U>) {
    return QORStandInDescribeAddress(static_cast<const void*>(iValue));
  } else if constexpr (std::is_same_v<U, unsigned char> || std::is_same_v<U, signed char> || std::is_same_v<U, char>) {
    return std::to_string(static_cast<int>(iValue));
  } else if constexpr (std::is_arithmetic_v<U>) {
    std::ostringstream text;
    text << iValue;
    return text.str();
  } else if constexpr (std::is_same_v<U, QORUnicodeString>) {
    return iValue.ToUTF8();
  } else if constexpr (std::is_same_v<U, std::string>) {
    return iValue;
  } else if constexpr (std::is_same_v<U, QORString>) {
    return iValue.GetText();
  } else if constexpr (QORIsHandle<U>::value) {
    return QORStandInDescribeAddress(static_cast<const void*>(iValue.get()));
  } else {
    return QORStandInDescribeAddress(static_cast<const void*>(&iValue));
  }
}

// A record of calls, in the order received.
class QORStandInCalls {
 public:
  template <class... Args>
  const QORStandInCall& Record(const char* iInterface, const char* iOperation, const Args&... iArguments) {
    calls_.push_back(
        QORStandInCall{QORStandInNextSequence(), iInterface, iOperation, {QORStandInDescribe(iArguments)...}});
    return calls_.back();
  }
  const std::vector<QORStandInCall>& All() const { return calls_; }
  void Clear() { calls_.clear(); }
  // How many calls of an operation were received (through any interface when
  // iInterface is null).
  int Count(const char* iOperation, const char* iInterface = nullptr) const;
  // The last call of an operation, or null.
  const QORStandInCall* Last(const char* iOperation, const char* iInterface = nullptr) const;

 private:
  std::vector<QORStandInCall> calls_;
};
