// A value of any of a few kinds, as the object modeler's properties hand them
// over: nothing, an integer, a real or a text. Extraction into a C++ value
// succeeds only when the kind fits (an integer into a short only within its
// range); on failure the target is left as it was.
#pragma once

#include <string>

class CORBAAny {
 public:
  enum class Kind { None, Integer, Real, Text };

  CORBAAny() = default;
  static CORBAAny FromInteger(long iValue);
  static CORBAAny FromReal(double iValue);
  static CORBAAny FromText(const std::string& iValue);

  Kind GetKind() const { return kind_; }
  bool operator>>=(short& oValue) const;
  bool operator>>=(int& oValue) const;
  bool operator>>=(double& oValue) const;

 private:
  Kind kind_ = Kind::None;
  long integer_ = 0;
  double real_ = 0.0;
  std::string text_;
};
