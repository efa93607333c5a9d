// The records of the basic-dimension expert: one basic dimension between two
// surface sets (QORTPSBasicDimData) and one construction geometry to build
// from one or two surface sets (QORTPSCGData). Each holds a reference on its
// surface sets.
#pragma once

#include "QORBaseUnknown.h"

// The dimension type of a basic dimension (the expert uses 0 and 4).
using QORDrwDimType = int;
// The type of a construction geometry (the expert uses 2, 11 and 14).
using QORZEKCGType = int;

class QORTPSBasicDimData {
 public:
  QORTPSBasicDimData(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORDrwDimType iType);
  virtual ~QORTPSBasicDimData();
  QORTPSBasicDimData(const QORTPSBasicDimData&) = delete;
  QORTPSBasicDimData& operator=(const QORTPSBasicDimData&) = delete;

  QORBaseUnknown* First() const { return first_; }
  QORBaseUnknown* Second() const { return second_; }
  QORDrwDimType Type() const { return type_; }

 private:
  QORBaseUnknown* first_;
  QORBaseUnknown* second_;
  QORDrwDimType type_;
};

class QORTPSCGData {
 public:
  // iFirst may be null.
  QORTPSCGData(QORBaseUnknown* iFirst, QORBaseUnknown* iSecond, QORZEKCGType iType);
  virtual ~QORTPSCGData();
  QORTPSCGData(const QORTPSCGData&) = delete;
  QORTPSCGData& operator=(const QORTPSCGData&) = delete;

  QORBaseUnknown* First() const { return first_; }
  QORBaseUnknown* Second() const { return second_; }
  QORZEKCGType Type() const { return type_; }

 private:
  QORBaseUnknown* first_;
  QORBaseUnknown* second_;
  QORZEKCGType type_;
};
