// The module's reference-frame component ("QORTPSRefFrameTTRS"): the surface
// sets of a datum reference frame from its datum labels, the analysis of
// compound labels and the split of a label into its datums' labels.
#pragma once

#include "QORITPS.h"
#include "QORITPSList.h"
#include "QORInterface.h"
#include "QORListValQORBaseUnknown_var.h"
#include "QORListValQORUnicodeString.h"
#include "QORRawCollint.h"
#include "QORUnicodeString.h"
#include "QORVar.h"

// clang-format off
#define QORITPSRefFrameTTRS_OPERATIONS(OP)                                                                       \
  OP(HRESULT, AnalyzeReferenceFrame,                                                                             \
     (const QORUnicodeString& iLabel1, const QORUnicodeString& iLabel2, const QORUnicodeString& iLabel3,         \
      QORListValQORBaseUnknown_var& oDatums, QORRawCollint& oAssociations, QORRawCollint& oGroups,               \
      QORRawCollint& oGroupModifiers, QORRawCollint& oDatumModifiers, QORListValQORUnicodeString& oTexts,        \
      QORBaseUnknown** oTTRS, QORListValQORBaseUnknown_var* oLevels),                                            \
     (iLabel1, iLabel2, iLabel3, oDatums, oAssociations, oGroups, oGroupModifiers, oDatumModifiers, oTexts,      \
      oTTRS, oLevels))                                                                                           \
  OP(HRESULT, GetReferenceFrameTTRS,                                                                             \
     (const char16_t* iLabel1, const char16_t* iLabel2, const char16_t* iLabel3, QORITPSList** oDatums,          \
      QORRawCollint** oAssociations, QORBaseUnknown** oTTRS, QORListValQORBaseUnknown_var* oLevels),             \
     (iLabel1, iLabel2, iLabel3, oDatums, oAssociations, oTTRS, oLevels))                                        \
  OP(HRESULT, NotImplemented, (), ())                                                                            \
  OP(HRESULT, SplitLabel, (const QORUnicodeString& iLabel, QORListValQORUnicodeString& oLabels),                 \
     (iLabel, oLabels))                                                                                          \
  OP(HRESULT, SetContext, (QORITPS* iContext), (iContext))                                                       \
  OP(HRESULT, GetDatumLabels,                                                                                    \
     (QORListValQORUnicodeString& oLabels, QORListValQORBaseUnknown_var* oLevels, QORBaseUnknown_var& oDatums,   \
      QORBaseUnknown_var& oCharacteristicDatums),                                                                \
     (oLabels, oLevels, oDatums, oCharacteristicDatums))
// clang-format on
QOR_DECLARE_INTERFACE(QORITPSRefFrameTTRS, QORBaseUnknown, "QORTPSInterfaces", QORITPSRefFrameTTRS_OPERATIONS)
