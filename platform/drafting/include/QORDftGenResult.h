// One result of the drawing generator's temporary-geometry protocol: what a
// generation request hands the generator for one face it contributes. The
// record keeps a reference on every object it is given and a copy of the
// placement; arrays of records are allocated with array new and freed with
// array delete by whoever receives them.
//
//   SetFeature(object)          the model feature the result comes from
//   SetGeoFactory(factory)      the geometric factory of its geometry
//   SetFilledFace(face)         the face drawn filled
//   SetFilled(flag)             1: drawn filled (0 at start)
//   SetBody(body)               the body drawn for the result
//   SetLineType(type, priority) the line type and graphic priority (0, 0 at start)
//   SetTransfo(transformation)  the placement of the result's geometry (identity at start)
#pragma once

#include "QORMathTransformation.h"
#include "QORVar.h"

class QORDftGenResult {
 public:
  void SetFeature(QORBaseUnknown* iFeature) { feature_ = iFeature; }
  void SetGeoFactory(QORBaseUnknown* iFactory) { factory_ = iFactory; }
  void SetFilledFace(QORBaseUnknown* iFace) { filledFace_ = iFace; }
  void SetFilled(int iFilled) { filled_ = iFilled; }
  void SetBody(QORBaseUnknown* iBody) { body_ = iBody; }
  void SetLineType(int iLineType, int iPriority) {
    lineType_ = iLineType;
    priority_ = iPriority;
  }
  void SetTransfo(const QORMathTransformation& iTransformation) { transformation_ = iTransformation; }

  QORBaseUnknown* GetFeature() const { return feature_.get(); }
  QORBaseUnknown* GetGeoFactory() const { return factory_.get(); }
  QORBaseUnknown* GetFilledFace() const { return filledFace_.get(); }
  int GetFilled() const { return filled_; }
  QORBaseUnknown* GetBody() const { return body_.get(); }
  int GetLineType() const { return lineType_; }
  int GetGraphicPriority() const { return priority_; }
  const QORMathTransformation& GetTransfo() const { return transformation_; }

 private:
  QORBaseUnknown_var feature_, factory_, filledFace_, body_;
  int filled_ = 0;
  int lineType_ = 0;
  int priority_ = 0;
  QORMathTransformation transformation_;
};
