// The platform's stand-in of a drafting datum target: a drawing component
// (QORDrwComponent, with the roles a test gives it) that also answers
// QORIDftDatumTarget. It keeps the label, the size text and the mark value
// written to it, and records every QORIDftDatumTarget call in order
// (TargetCalls: the label and the size text as written, the mark as an int).
#pragma once

#include "QORDrwComponent.h"
#include "QORUnicodeString.h"

class QORDftDatumTargetStandIn : public QORDrwComponent {
 public:
  explicit QORDftDatumTargetStandIn(unsigned iRoles = 0);

  const QORStandInCalls& TargetCalls() const { return targetCalls_; }
  const QORUnicodeString& Label() const { return label_; }
  const QORUnicodeString& SizeText() const { return sizeText_; }
  int Mark() const { return mark_; }
  // Presets what the target shows before an update.
  void SetSizeText(const QORUnicodeString& iText, int iMark) {
    sizeText_ = iText;
    mark_ = iMark;
  }

  static QORDftDatumTargetStandIn* FromTarget(QORBaseUnknown* iObject);

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class TargetFacet;
  QORStandInCalls targetCalls_;
  QORUnicodeString label_;
  QORUnicodeString sizeText_;
  int mark_ = -1;
};
