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
// The feature types whose rule against a frame reads the member list.
bool ReadsMembersWithContext(int iFeatureType) {
  return iFeatureType == 63 || (iFeatureType >= 64 && iFeatureType <= 79);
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
    QORListValQORBaseUnknown_var members;
    if (ReadsMembersWithContext(iFeatureType) && FAILED(ttrs->GetComponentTTRS(&members))) members.RemoveAll();
    ApplyRuleWithContext(iFeatureType, ttrs.get(), cls, bits, subtype, associationCase, location, orientation,
                         variants, members);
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
                                                       int iSubtype, int iAssociationCase,
                                                       QORListValQORBaseUnknown_var& iLocation,
                                                       QORListValQORBaseUnknown_var& iOrientation,
                                                       QORRawCollint& iVariants, QORListValQORBaseUnknown_var& iMembers) {
  Datums& l = iLocation;
  Datums& o = iOrientation;
  QORRawCollint& v = iVariants;
  const int a = iAssociationCase;
  switch (iFeatureType) {
    case 20:
      HandleFeatureType20(iTTRS, iBits, a, l, o, v);
      return;
    case 21:
      ApplyCentreRule21(iTTRS, a, l, v);
      return;
    case 22:
      HandleFeatureType22(iTTRS, a, l, o, v);
      return;
    case 23:
      HandleFeatureType23(iTTRS, iBits, a, l, o, v);
      return;
    case 24:
      HandleFeatureType24(iTTRS, iBits, a, l, o, v);
      return;
    case 25:
      HandleFeatureType25(iTTRS, a, l, o, v);
      return;
    case 26:
      HandleFeatureType26(iTTRS, iBits, a, l, o, v);
      return;
    case 27:
    case 85:
      HandleFeatureTypes27And85(iTTRS, iBits, a, l, o, v);
      return;
    case 28:
      HandleFeatureType28(iTTRS, iBits, a, l, o, v);
      return;
    case 35:
      HandleFeatureType35(iTTRS, a, l, o, v);
      return;
    case 36:
      HandleFeatureType36(iTTRS, a, l, o, v);
      return;
    case 37:
      HandleFeatureType37(iTTRS, a, l, o, v);
      return;
    case 46:
      ApplyCentreRule46(iTTRS, iClass, a, l, v);
      return;
    case 47:
      HandleFeatureType47(iTTRS, iClass, a, l, o, v);
      return;
    case 48:
      // A planar set of coplanar faces has its own handler, the others take
      // the class-set rule.
      if (iClass == 2 && HaveCoplanarComponentFaces())
        HandleFeatureType48(iTTRS, a, l, o, v);
      else
        ApplyClassSetRule(48, iTTRS, iClass, iSubtype, a, o, iMembers);
      return;
    case 49:
    case 50:
      HandleFeatureTypes49And50(iTTRS, iClass, a, l, o, v);
      return;
    case 51:
      HandleFeatureType51(iTTRS, iClass, a, l, o, v);
      return;
    case 52:
      HandleFeatureType52(iTTRS, iClass, a, l, o, v);
      return;
    case 53:
    case 54:
      HandleFeatureTypes53And54(iTTRS, iClass, a, l, o, v);
      return;
    case 55:
      ApplyAssociationFallback(iTTRS, iAssociationCase, iOrientation);
      HandleFeatureType55(iClass, iAssociationCase);
      return;
    case 59:
    case 61:
      ApplyAssociationFallback(iTTRS, iAssociationCase, iOrientation);
      HandleFeatureTypes59And61(iClass, iAssociationCase);
      return;
    case 64:
      HandleFeatureType64(iTTRS, iClass, a, l, o, v, iMembers);
      return;
    case 65:
      HandleFeatureType65(iTTRS, iClass, a, l, o, v, iMembers);
      return;
    case 66:
    case 73:
      HandlePlanarGroup(iFeatureType, iTTRS, iClass, a, l, o, v, iMembers);
      return;
    case 67:
    case 68:
    case 69:
    case 71:
    case 72:
      HandleAxisGroup(iFeatureType, iTTRS, iClass, a, l, o, v, iMembers);
      return;
    case 70:
      HandleFeatureType70(iTTRS, iClass, a, l, o, v, iMembers);
      return;
    case 76:
    case 77:
    case 78:
    case 79:
      ApplyAssociationFallback(iTTRS, iAssociationCase, iOrientation);
      HandleFeatureTypes76To79(iClass, iAssociationCase, iMembers);
      return;
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 38:
    case 39:
    case 40:
    case 41:
    case 45:
    case 56:
    case 57:
    case 58:
    case 60:
    case 63:
    case 74:
    case 75:
    case 84:
    case 86:
      ApplyClassSetRule(iFeatureType, iTTRS, iClass, iSubtype, a, o, iMembers);
      return;
    default:
      // 42 to 44, 62, 80, 81, 87 and 88 set nothing against a frame.
      return;
  }
}
