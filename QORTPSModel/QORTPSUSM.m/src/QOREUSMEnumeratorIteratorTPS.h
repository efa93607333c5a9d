// The iterator over the annotations of a slide's context: every annotation
// of every annotation set found in the context, walked once.
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORUSMObjIterator.h"
#include "QORVar.h"

class QOREUSMEnumeratorIteratorTPS : public QORUSMObjIterator {
 public:
  explicit QOREUSMEnumeratorIteratorTPS(const QORBaseUnknown_var& iContext);
  ~QOREUSMEnumeratorIteratorTPS() override;

  HRESULT Init(const QORBaseUnknown_var& iContext);
  // E_FAIL at the end; E_UNEXPECTED for a null entry, which is passed over.
  HRESULT Next(QORUSMObject& oObject) override;

  int GetPosition() const { return position_; }

 private:
  QORListValQORBaseUnknown_var objects_;
  int position_ = -1;
};
