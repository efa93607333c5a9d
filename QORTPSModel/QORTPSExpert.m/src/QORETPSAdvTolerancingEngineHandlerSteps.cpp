// The steps that the advisor engine's handlers of feature types share: the
// pass over the orientation datum list, the material-modifier test of the
// reference frame, the plane-and-axis test, the versioning gate and the
// reference-frame tail.
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITPSMaterialCondition.h"
#include "QORITPSReferenceFrame.h"

// Decides whether the orientation list gets a pass of its own, and under which case code. It
// answers no for an empty list, for a list whose case cannot be computed, and for a list that
// gives the same code with the same number of datums as the location list. With code 221 on both
// sides but one location datum and two orientation datums, the sizes differ and the answer is yes.
// The elements themselves are not compared, and *oPassCase is written only when the answer is
// true.
bool QORETPSAdvTolerancingEngine::NeedsSecondListPass(QORIZEKTTRS* iTTRS, int iAssociationCase,
                                                      const QORListValQORBaseUnknown_var& iLocation,
                                                      const QORListValQORBaseUnknown_var& iOrientation,
                                                      int* oPassCase) {
  if (iOrientation.Size() == 0) return false;
  int code = 0;
  if (FAILED(ComputeAssociationCase(iTTRS, iOrientation, &code))) return false;
  if (code == iAssociationCase && iLocation.Size() == iOrientation.Size()) return false;
  *oPassCase = code;
  return true;
}

// Walks the three compartments and looks at the first datum of each. In the ASME reading one
// modifier of 1 or 2 ends the walk unmarked, whatever came before. In the other reading a single
// compartment without datum or modifier is enough to mark.
HRESULT QORETPSAdvTolerancingEngine::IsDRFWithoutMaterialModifier(bool* oMarked) {
  *oMarked = false;
  if (!context_) return E_FAIL;
  QORITPSMaterialCondition_var conditions = QORITPSMaterialCondition_var::FromQuery(context_);
  if (!conditions) return E_FAIL;

  HRESULT result = S_OK;
  bool marked = false;
  for (int compartment = 1; compartment <= 3; ++compartment) {
    if (Asme()) {
      int modifier = 0;
      const HRESULT read = conditions->GetDatumMaterialCondition(compartment, 1, &modifier);
      if (FAILED(read)) {
        // Only a failed read of the first compartment becomes the result; a failure in the second
        // or third just ends the walk with what was found so far.
        if (compartment == 1) result = read;
        break;
      }
      // A material modifier on a datum: unmarked at once.
      if (modifier == 1 || modifier == 2) return S_OK;
      marked = true;
    } else {
      int count = 0;
      const HRESULT read = conditions->GetNumberOfDatums(compartment, &count);
      if (FAILED(read)) {
        if (compartment == 1) result = read;
        break;
      }
      if (read == S_FALSE || count < 1) {
        marked = true;
      } else {
        int modifier = 0;
        if (FAILED(conditions->GetDatumMaterialCondition(compartment, 1, &modifier)) || modifier == 0) marked = true;
      }
    }
  }
  // A marked ASME frame must also give up the datums of its first compartment. If that fails, the
  // failure is returned although *oMarked still receives true.
  if (marked && Asme()) {
    QORITPSReferenceFrame_var frame = QORITPSReferenceFrame_var::FromQuery(context_);
    QORListValQORBaseUnknown_var datums;
    result = frame ? frame->GetCompartmentDatums(1, &datums) : E_FAIL;
  }
  *oMarked = marked;
  return SUCCEEDED(result) ? S_OK : result;
}

bool QORETPSAdvTolerancingEngine::PassesMaterialModifierTest() {
  bool marked = false;
  return SUCCEEDED(IsDRFWithoutMaterialModifier(&marked)) && marked;
}

// The pointer-like asme2018_ is tested before it is read, so a flag not yet known gives false,
// just as a non-zero one does.
bool QORETPSAdvTolerancingEngine::PassesMaterialModifierTest2018() {
  if (!Asme() || !asme2018_ || *asme2018_ != 0 || !context_) return false;
  return PassesMaterialModifierTest();
}

// Drops the HRESULT on purpose of the mark: a marked frame whose datums cannot be read gives true
// here but false in PassesMaterialModifierTest.
bool QORETPSAdvTolerancingEngine::IsMaterialModifierTestMarked() {
  bool marked = false;
  IsDRFWithoutMaterialModifier(&marked);
  return marked;
}

namespace {
// The datum of the plane-and-axis test: the only location datum, else the
// frame's own surface set.
QORIZEKTTRS_var PlaneAndAxisDatum(QORETPSAdvTolerancingEngine& iEngine, const QORListValQORBaseUnknown_var& iLocation) {
  if (iLocation.Size() == 1) return QORIZEKTTRS_var::FromQuery(iLocation[1].get());
  QORBaseUnknown_var datum;
  if (FAILED(iEngine.GetDatumTTRS(datum.Out()))) return QORIZEKTTRS_var();
  return QORIZEKTTRS_var::FromQuery(datum.get());
}
}  // namespace

bool QORETPSAdvTolerancingEngine::PlaneAndAxisTest(QORIZEKTTRS* iTTRS, const QORListValQORBaseUnknown_var& iLocation) {
  return IsLineParallelToPlane(PlaneAndAxisDatum(*this, iLocation), QORIZEKTTRS_var::FromQuery(iTTRS));
}

// Same two surface sets as PlaneAndAxisTest with the arguments swapped: here the toleranced set
// goes first and the datum second.
bool QORETPSAdvTolerancingEngine::PlaneAndAxisTestReversed(QORIZEKTTRS* iTTRS,
                                                           const QORListValQORBaseUnknown_var& iLocation) {
  return IsLineParallelToPlane(QORIZEKTTRS_var::FromQuery(iTTRS), PlaneAndAxisDatum(*this, iLocation));
}

void QORETPSAdvTolerancingEngine::VersioningGate() {
  if (!first_) return;
  if (!versioning_) ReadTTRSVersioning();
  // Flag 213 is set both when the versioning is still unknown after the read and when it is 0.
  if (!versioning_ || *versioning_ == 0) SetFirstFlags(213);
}

// Belongs at the very end of a handler, because it frees the element lists that the handler may
// hold by reference.
void QORETPSAdvTolerancingEngine::ReferenceFrameTail(QORRawCollint& ioVariants) {
  FreeDRFElementLists();
  if (first_ && ioVariants.Size() < 9) first_->KeepGTwithDRFXWithRespectToList(ioVariants);
}
