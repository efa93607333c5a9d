// What the two tolerance dialogs' advices read alike: the objects linked to
// a surface set (its dimensions, the sets linked to it), its canonicity
// re-specification, the level pair of the annotation and the validity of a
// shifted profile.
#pragma once

#include "QORISpecAttrAccess.h"
#include "QORITPSSemanticValidity.h"
#include "QORITPSToleranceInterfaces.h"
#include "QORITTRSCanonicityRespec.h"
#include "QORITTRSVersionningServices.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORVar.h"
#include "QORWideString.h"

// Appends the objects linked to an object that answer Itf; false when the
// object has no attributes or keeps no links.
template <class Itf>
bool QORTPSLinkedObjectsOf(QORBaseUnknown* iObject, QORListValQORBaseUnknown_var& oLinked) {
  QORISpecAttrAccess_var attributes = QORQuery<QORISpecAttrAccess>(iObject);
  if (!attributes) return false;
  QORListValQORBaseUnknown_var* linked = attributes->ListLinkedObjects();
  if (!linked) return false;
  for (int position = 1; position <= linked->Size(); ++position)
    if (QORQuery<Itf>((*linked)[position].get())) oLinked.Append((*linked)[position]);
  delete linked;
  return true;
}

// The second of the annotation's level pair (0 when it cannot be read).
inline int QORTPSAnnotationSecondLevel(QORBaseUnknown* iAnnotation) {
  QORITTRSVersionningServices* services = nullptr;
  if (FAILED(CreateQORITTRSVersionningServices(&services)) || !services) return 0;
  int first = 0, second = 0;
  services->GetVersion(iAnnotation, &first, &second);
  services->Release();
  return second;
}

// Whether the surface set was re-specified to canonicity class 1 or 2.
inline bool QORTPSIsCanonicallyRespecified(QORBaseUnknown* iTTRS) {
  QORITTRSCanonicityRespec_var respec = QORQuery<QORITTRSCanonicityRespec>(iTTRS);
  int canonicityClass = 0;
  return respec && SUCCEEDED(respec->GetCanonicityClass(&canonicityClass)) &&
         (canonicityClass == 1 || canonicityClass == 2);
}

// Whether the tolerance is a shifted profile made invalid (status 4) by an
// unequal-zone rule: its validity message names "TPSRuleUZTolASME" or
// "TPSRuleGTUZTolISO".
inline bool QORTPSIsShiftedProfileOfUnequalZone(QORBaseUnknown* iTolerance) {
  if (!QORQuery<QORITPSShiftedProfileTolerance>(iTolerance)) return false;
  QORITPSSemanticValidity_var validity = QORQuery<QORITPSSemanticValidity>(iTolerance);
  int status = 0;
  if (!validity || FAILED(validity->GetValidityStatus(&status)) || status != 4) return false;
  char16_t* text = nullptr;
  int value = 0;
  HRESULT result = validity->GetValidityMessage(&text, &value, 0);
  const QORUnicodeString message = QORTakeWideString(text);
  if (FAILED(result)) return false;
  const std::u16string& characters = message.GetUTF16();
  return characters.find(u"TPSRuleUZTolASME") != std::u16string::npos ||
         characters.find(u"TPSRuleGTUZTolISO") != std::u16string::npos;
}
