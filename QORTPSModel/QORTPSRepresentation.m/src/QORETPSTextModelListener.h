// The text-model listener of text-like annotations: each drafting event of
// the annotation's text is re-emitted through the annotation's own
// text-model observable. Events 8 and 10 first mark the annotation out of
// date; after event 9 the annotation's 3D visualization is rebuilt when its
// knowledge links do not hold. An annotation without observable (or, for 8
// and 10, without specification object) reports an assertion and answers
// E_UNEXPECTED.
#pragma once

#include "QORDrwTextModelListenerAdapter.h"
#include "QORExtensionMacros.h"

class QORETPSTextModelListener : public QORDrwTextModelListenerAdapter {
  QOR_DECLARE_CLASS(QORETPSTextModelListener)
 public:
  HRESULT OnTextModelEvent1() override;
  HRESULT OnTextModelEvent2() override;
  HRESULT OnTextModelEvent3() override;
  HRESULT OnTextModelEvent4() override;
  HRESULT OnTextModelEvent5() override;
  HRESULT OnTextModelEvent6() override;
  HRESULT OnTextModelEvent7() override;
  HRESULT OnTextModelEvent8() override;
  HRESULT OnTextModelEvent9() override;
  HRESULT OnTextModelEvent10() override;

 private:
  // The event relayed through the annotation's observable; the assertion
  // line when there is none.
  HRESULT Relay(int iEvent, int iLine);
  // Events 8 and 10: the annotation marked out of date first.
  HRESULT RelayOutOfDate(int iEvent, int iSpecLine, int iLine);
};
