// The drafting tolerances that apply to an object: kind 1 is the length
// tolerance (millimetres), kind 2 the angle tolerance (radians). The platform
// answers the same tolerances for every object: 0.001 and 1e-5 at start; a
// test may set others (SetTolerance) and Reset restores them. Kinds other
// than 1 and 2 give 0.
#pragma once

class QORBaseUnknown;

class QORDibTolerances {
 public:
  explicit QORDibTolerances(QORBaseUnknown* iObject = nullptr) : object_(iObject) {}
  double GetTolerance(int iKind) const;
  QORBaseUnknown* GetObject() const { return object_; }

  static void SetTolerance(int iKind, double iValue);
  static void Reset();

 private:
  QORBaseUnknown* object_;
};
