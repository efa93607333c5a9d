// The expert services' set queries: what the rule checks read of an
// annotation's set (a section of the expert services: no state, built on the
// caller's storage).
#pragma once

#include "QORBaseUnknown.h"
#include "QORListValQORUnicodeString.h"
#include "QORUnicodeString.h"

class QORTPSExpertSetQueries {
 public:
  QORTPSExpertSetQueries() = default;
  virtual ~QORTPSExpertSetQueries();

  // Appends the labels of the datums of the annotation's set, in the set's
  // order (proxies left out): kind 0 every datum, 1 the non-semantic ones,
  // 2 the semantic ones, any other kind none. E_FAIL without a set or its
  // list of annotations; S_OK also when no label was found.
  HRESULT GetDatumLabelsOfSet(QORBaseUnknown* iAnnotation, int iKind, QORListValQORUnicodeString& ioLabels);
  // The standard name of the annotation's set ("ISO", "ASME", "ANSI", ...);
  // the name is left as it was when it cannot be read.
  HRESULT GetStandardName(QORBaseUnknown* iAnnotation, QORUnicodeString& oName);
};
