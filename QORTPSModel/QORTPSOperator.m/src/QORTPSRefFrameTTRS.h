// The reference-frame component, created by name "QORTPSRefFrameTTRS" (also
// TPS component 21) and answering QORITPSRefFrameTTRS: it turns the datum
// labels of a reference frame into the surface sets of its levels and of the
// whole frame, by the datums of the context's annotation set that carry the
// labels. A compound label names several datums joined by "-" into a common
// datum, each possibly followed by a modifier; under the extended label
// reading (standard version 3 or later with the second flag set) labels are
// read token by token through the host's label analyser.
#pragma once

#include "QORExtensionMacros.h"
#include "QORITPSRefFrameTTRS.h"

class QORTPSRefFrameTTRS : public QORBaseUnknown {
  QOR_DECLARE_CLASS(QORTPSRefFrameTTRS)
 public:
  QORTPSRefFrameTTRS();
  ~QORTPSRefFrameTTRS() override;
  QORTPSRefFrameTTRS(const QORTPSRefFrameTTRS&) = delete;
  QORTPSRefFrameTTRS& operator=(const QORTPSRefFrameTTRS&) = delete;

  // The datums, associations, groups, modifiers, texts and surface sets of the
  // three labels read token by token. E_INVALIDARG without an out surface
  // set, E_UNEXPECTED without a context, E_FAIL when a level cannot be read
  // or the pieces do not agree (every output list cleared then).
  HRESULT AnalyzeReferenceFrame(const QORUnicodeString& iLabel1, const QORUnicodeString& iLabel2,
                                const QORUnicodeString& iLabel3, QORListValQORBaseUnknown_var& oDatums,
                                QORRawCollint& oAssociations, QORRawCollint& oGroups, QORRawCollint& oGroupModifiers,
                                QORRawCollint& oDatumModifiers, QORListValQORUnicodeString& oTexts,
                                QORBaseUnknown** oTTRS, QORListValQORBaseUnknown_var* oLevels);
  // The datums (a new host list), association list (a new block) and surface
  // set of the frame whose labels are given, the labels split and matched
  // against the labels of the set's datums. On failure nothing is handed out.
  HRESULT GetReferenceFrameTTRS(const char16_t* iLabel1, const char16_t* iLabel2, const char16_t* iLabel3,
                                QORITPSList** oDatums, QORRawCollint** oAssociations, QORBaseUnknown** oTTRS,
                                QORListValQORBaseUnknown_var* oLevels);
  HRESULT NotImplemented();
  // The plain labels of a compound label, appended; S_OK when the list then
  // holds one label or more.
  HRESULT SplitLabel(const QORUnicodeString& iLabel, QORListValQORUnicodeString& oLabels);
  // A null context is ignored.
  HRESULT SetContext(QORITPS* iContext);
  // The labels of the context frame, its level surface sets, its datums and
  // its characteristic datums.
  HRESULT GetDatumLabels(QORListValQORUnicodeString& oLabels, QORListValQORBaseUnknown_var* oLevels,
                         QORBaseUnknown_var& oDatums, QORBaseUnknown_var& oCharacteristicDatums);

  QORITPS* Context() const { return context_; }

 private:
  QORITPS* context_ = nullptr;
};
