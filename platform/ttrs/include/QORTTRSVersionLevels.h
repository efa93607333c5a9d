// The versioning levels of a stand-in of the model other than an annotation
// set (QORTPSSetObject keeps its own): a stand-in class derives it, and the
// versioning services read the levels of an object whose identity is one.
#pragma once

class QORBaseUnknown;

class QORTTRSVersionLevels {
 public:
  virtual ~QORTTRSVersionLevels() = default;
  void SetVersioningLevels(int iFirst, int iLevel) {
    first_ = iFirst;
    level_ = iLevel;
    given_ = true;
  }
  // Without levels given the services cannot read the object's.
  bool HasVersioningLevels() const { return given_; }
  int FirstVersioningLevel() const { return first_; }
  int VersioningLevel() const { return level_; }

  // The levels behind an object (its identity), or null.
  static QORTTRSVersionLevels* FromObject(QORBaseUnknown* iObject);

 private:
  bool given_ = false;
  int first_ = 0;
  int level_ = 0;
};
