// The host's adapter of text-model listeners: every event is answered S_OK
// with nothing done; a listener overrides the events it reacts to.
#pragma once

#include "QORIDrwTextModelListener.h"

class QORDrwTextModelListenerAdapter : public QORIDrwTextModelListener {
 public:
  HRESULT OnTextModelEvent1() override { return S_OK; }
  HRESULT OnTextModelEvent2() override { return S_OK; }
  HRESULT OnTextModelEvent3() override { return S_OK; }
  HRESULT OnTextModelEvent4() override { return S_OK; }
  HRESULT OnTextModelEvent5() override { return S_OK; }
  HRESULT OnTextModelEvent6() override { return S_OK; }
  HRESULT OnTextModelEvent7() override { return S_OK; }
  HRESULT OnTextModelEvent8() override { return S_OK; }
  HRESULT OnTextModelEvent9() override { return S_OK; }
  HRESULT OnTextModelEvent10() override { return S_OK; }
};
