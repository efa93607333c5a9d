// Stand-in of a drafting component with a frame-content manager (late type
// "QORDrwFrameContentComponent"): it answers QORIAnnFrameContentManager
// through a facet, holds the content it is given (one reference), and records
// every call (Calls: "SetFrameContent" with "null" or "content",
// "GetFrameContent"). A test can give it a content held by another object
// (SetHeldContent) and make SetFrameContent answer another code.
#pragma once

#include "QORIAnnFrameContent.h"
#include "QORObject.h"
#include "QORStandInCalls.h"

class QORAnnFrameContentManagerStandIn : public QORObject {
 public:
  QORAnnFrameContentManagerStandIn();
  ~QORAnnFrameContentManagerStandIn() override;

  // The content held now (no reference added), null when none.
  QORIAnnFrameContent* HeldContent() const { return content_.get(); }
  void SetHeldContent(QORIAnnFrameContent* iContent) { content_ = QORIAnnFrameContent_var(iContent); }
  void SetSetResult(HRESULT iResult) { setResult_ = iResult; }
  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ManagerFacet;
  QORIAnnFrameContent_var content_;
  HRESULT setResult_ = S_OK;
  QORStandInCalls calls_;
};
