#include "CORBAAny.h"

#include <limits>

CORBAAny CORBAAny::FromInteger(long iValue) {
  CORBAAny any;
  any.kind_ = Kind::Integer;
  any.integer_ = iValue;
  return any;
}

CORBAAny CORBAAny::FromReal(double iValue) {
  CORBAAny any;
  any.kind_ = Kind::Real;
  any.real_ = iValue;
  return any;
}

CORBAAny CORBAAny::FromText(const std::string& iValue) {
  CORBAAny any;
  any.kind_ = Kind::Text;
  any.text_ = iValue;
  return any;
}

bool CORBAAny::operator>>=(short& oValue) const {
  if (kind_ != Kind::Integer || integer_ < std::numeric_limits<short>::min() ||
      integer_ > std::numeric_limits<short>::max())
    return false;
  oValue = static_cast<short>(integer_);
  return true;
}

bool CORBAAny::operator>>=(int& oValue) const {
  if (kind_ != Kind::Integer || integer_ < std::numeric_limits<int>::min() ||
      integer_ > std::numeric_limits<int>::max())
    return false;
  oValue = static_cast<int>(integer_);
  return true;
}

bool CORBAAny::operator>>=(double& oValue) const {
  if (kind_ == Kind::Real) {
    oValue = real_;
    return true;
  }
  if (kind_ == Kind::Integer) {
    oValue = static_cast<double>(integer_);
    return true;
  }
  return false;
}
