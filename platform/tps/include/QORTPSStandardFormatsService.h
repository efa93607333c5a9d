// TPS component 42: the tolerance-format names that the standards allow.
// QORITPSStandardFormats::GetToleranceFormats (slot 38) takes the annotation
// standard (may be null), the drafting standard and a kind (1 numerical, 2
// alphanumerical) and gives the list of names. The lists are configured
// (process-wide; empty at start; Reset restores the start), and every request
// is recorded.
#pragma once

#include "QORInterface.h"
#include "QORListValQORUnicodeString.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

// clang-format off
#define QORITPSStandardFormats_OPERATIONS(OP) \
  OP(QORListValQORUnicodeString, GetToleranceFormats, \
     (QORBaseUnknown* iAnnotationStandard, QORBaseUnknown* iDraftingStandard, int iKind), \
     (iAnnotationStandard, iDraftingStandard, iKind))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSStandardFormats, QORBaseUnknown, "QORTPSInterfaces", QORITPSStandardFormats_OPERATIONS)

class QORTPSStandardFormatsService : public QORObject {
 public:
  QORTPSStandardFormatsService();
  static QORBaseUnknown* Create();

  static void SetFormats(int iKind, const QORListValQORUnicodeString& iNames);
  static const QORStandInCalls& Calls();
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class Facet;
};
