// The feature-type dispatcher of the advisor engine: reads the surface set's
// characteristics, analyses the reference frame when there is a context, and
// runs the rule of one feature type.
#include "QORETPSAdvTolerancingEngine.h"
#include "QORITTRSAdvanced.h"
#include "QORIZEKTTRS.h"

namespace {
// The feature types whose rule without a context reads the member list.
bool ReadsMembers(int iFeatureType) {
  switch (iFeatureType) {
    case 42:
    case 45:
    case 46:
    case 49:
    case 50:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 63:
    case 64:
    case 66:
    case 67:
    case 68:
    case 70:
    case 71:
    case 72:
    case 73:
    case 74:
    case 75:
    case 76:
    case 77:
    case 78:
    case 79:
      return true;
    default:
      return false;
  }
}
}  // namespace

HRESULT QORETPSAdvTolerancingEngine::ComputeForFeatureType(int iFeatureType) {
  if (!first_ || !standardMode_ || *standardMode_ == -1) return E_FAIL;

  QORIZEKTTRS_var ttrs = QORIZEKTTRS_var::FromQuery(this);
  if (!ttrs) return S_OK;
  int firstCode = 0, cls = 6, bits = 0, subtype = 0;
  if (FAILED(ttrs->GetCharacteristics(&firstCode, &cls, &bits, &subtype))) return S_OK;

  int associationCase = 0;
  QORListValQORBaseUnknown_var location, orientation;
  QORRawCollint variants;
  if (context_ && FAILED(AnalyseReferenceFrame(ttrs.get(), &associationCase, location, orientation, variants)))
    return S_OK;

  if (iFeatureType < 20 || iFeatureType > 88 || iFeatureType == 82 || iFeatureType == 83) {
    *standardMode_ = -1;
    return E_FAIL;
  }

  if (context_) {
    ApplyRuleWithContext(iFeatureType, ttrs.get(), cls, bits, associationCase, location, orientation, variants);
    return S_OK;
  }

  int ownCase = 0;
  if (iFeatureType == 22 || iFeatureType == 42 || iFeatureType == 85) {
    QORITTRSAdvanced_var advanced = QORITTRSAdvanced_var::FromQuery(this);
    if (!advanced || FAILED(advanced->GetAssociationCase(&ownCase))) return S_OK;
  }
  QORListValQORBaseUnknown_var members;
  if (ReadsMembers(iFeatureType) && FAILED(ttrs->GetComponentTTRS(&members))) members.RemoveAll();

  ApplyRuleWithoutContext(iFeatureType, ttrs.get(), firstCode, cls, bits, subtype, ownCase, members);
  return S_OK;
}

void QORETPSAdvTolerancingEngine::ApplyRuleWithContext(int iFeatureType, QORIZEKTTRS* iTTRS, int iClass, int iBits,
                                                       int iAssociationCase, QORListValQORBaseUnknown_var& iLocation,
                                                       QORListValQORBaseUnknown_var& iOrientation,
                                                       QORRawCollint& iVariants) {
  switch (iFeatureType) {
    case 23:
      HandleFeatureType23(iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
      return;
    case 24:
      HandleFeatureType24(iTTRS, iBits, iAssociationCase, iLocation, iOrientation, iVariants);
      return;
    case 25:
      HandleFeatureType25(iTTRS, iAssociationCase, iLocation, iOrientation, iVariants);
      return;
    case 49:
    case 50:
      HandleFeatureTypes49And50(iTTRS, iClass, iAssociationCase, iLocation, iOrientation, iVariants);
      return;
    case 48:
      // A planar set of coplanar faces has its own handler, the others take
      // the class-set rule: neither sets a flag in this engine yet, so the
      // faces are not read.
      return;
    case 55:
    case 59:
    case 61:
    case 76:
    case 77:
    case 78:
    case 79:
      // These rules read the code against the orientation datums when the
      // analysis gave none; their handlers set no flag in this engine yet.
      ApplyAssociationFallback(iTTRS, iAssociationCase, iOrientation);
      return;
    default:
      // The other feature types' rules against a frame set nothing here yet.
      return;
  }
}
