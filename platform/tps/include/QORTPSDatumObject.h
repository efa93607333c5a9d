// Stand-in of a datum of the annotation model (late type "QORTPSDatum"): an
// annotation (QORTPSAnnotation, its surface sets through QORITPS) that also
// answers QORITPSDatumSimple (switched off with SetAnswersDatum(false)):
// whether it is a qualifying datum, the surface set of its parent datum and
// its label, and its targets (GetRelatedObject). Calls through
// QORITPSDatumSimple are recorded (DatumCalls), and any of them can be made
// to fail (Fail: E_FAIL).
//
// It also answers QORIZEKDatumSimple (what it declares of its geometry,
// GeometryDeclaration; switched off with SetAnswersZEKDatum(false); its calls
// are recorded in DatumCalls too, and GetProjectedExtensionState fails with
// Fail("GetProjectedExtensionState")), and QORITPSAssociatedBasicDim once a
// basic dimension is given (AddBasicDimension, or SetAssociatesBasicDims).
// Once told (SetAnswersComponent), it also answers QORITPSComponent
// (presence only), as the datums that a frame's host list holds do.
// Once told (SetAnswersThreadSpecification), it answers
// QORIZEKThreadGeometrySpecification, whose calls are recorded in DatumCalls.
#pragma once

#include <set>
#include <string>

#include "QORStandInCalls.h"
#include "QORTPSAnnotation.h"
#include "QORUnicodeString.h"

class QORTPSDatumObject : public QORTPSAnnotation {
 public:
  explicit QORTPSDatumObject(const QORUnicodeString& iLabel = QORUnicodeString());

  void SetAnswersDatum(bool iAnswers) { answersDatum_ = iAnswers; }
  void SetAnswersComponent(bool iAnswers) { answersComponent_ = iAnswers; }
  void SetAnswersThreadSpecification(bool iAnswers) { answersThread_ = iAnswers; }
  void SetQualifying(int iQualifying) { qualifying_ = iQualifying; }
  // The parent datum's surface set (held with a reference; null: none).
  void SetParentDatum(QORBaseUnknown* iTTRS) { parent_ = iTTRS; }
  void SetLabel(const QORUnicodeString& iLabel) { label_ = iLabel; }
  const QORUnicodeString& Label() const { return label_; }
  void Fail(const std::string& iOperation) { failures_.insert(iOperation); }
  // A target of the datum (held with a reference), in order.
  void AddTarget(QORBaseUnknown* iTarget) { targets_.Append(QORBaseUnknown_var(iTarget)); }

  // What the datum declares of its geometry (QORIZEKDatumSimple).
  struct GeometryDeclaration {
    QORBaseUnknown_var contactingFeature;  // null: none
    bool contactingFeatureNonCompatible = false;
    bool exactSize = false;
    bool exactHighDiameter = false;
    QORBaseUnknown_var highDiameterDimension;  // null: none designated
    bool projectedExtension = false;
    bool projectedExtensionOffset = false;
    bool extensionCylinderInvalid = false;
    bool offsetLengthValid = true;
    double length = 0.0;
    double offset = 0.0;
    int sizeDimensionMode = 0;  // GetSizeDimensionMode (1: the size dimension is the datum's)
  };
  GeometryDeclaration& Geometry() { return geometry_; }
  void SetAnswersZEKDatum(bool iAnswers) { answersZEKDatum_ = iAnswers; }
  // A basic dimension associated with the datum (held with a reference).
  void AddBasicDimension(QORBaseUnknown* iDimension) {
    basicDims_.Append(QORBaseUnknown_var(iDimension));
    answersBasicDims_ = true;
  }
  void SetAssociatesBasicDims(bool iAnswers) { answersBasicDims_ = iAnswers; }

  const QORStandInCalls& DatumCalls() const { return datumCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class DatumSimpleFacet;
  class ZEKDatumFacet;
  class BasicDimsFacet;
  bool answersZEKDatum_ = true;
  bool answersBasicDims_ = false;
  GeometryDeclaration geometry_;
  QORListValQORBaseUnknown_var targets_;
  QORListValQORBaseUnknown_var basicDims_;
  class ComponentFacet;
  class ThreadSpecificationFacet;
  bool answersThread_ = false;
  bool answersDatum_ = true;
  bool answersComponent_ = false;
  int qualifying_ = 0;
  QORBaseUnknown_var parent_;
  QORUnicodeString label_;
  std::set<std::string> failures_;
  QORStandInCalls datumCalls_;
};
