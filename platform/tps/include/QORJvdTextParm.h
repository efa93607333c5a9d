// Stand-in of a knowledge parameter holding a text (late type "QORJvdParm"):
// answers QORIJvdParm with the text it was made with (magnitude "STRING"; no
// value object); SetText changes it.
#pragma once

#include "QORObject.h"
#include "QORUnicodeString.h"

class QORJvdTextParm : public QORObject {
 public:
  explicit QORJvdTextParm(const QORUnicodeString& iText) : QORObject("QORJvdParm"), text_(iText) {}
  void SetText(const QORUnicodeString& iText) { text_ = iText; }
  const QORUnicodeString& GetText() const { return text_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ParmFacet;
  QORUnicodeString text_;
};
