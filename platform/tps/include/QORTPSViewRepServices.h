// The host's view representation service, component 26 of
// QORTPSInstantiateComponentBase (interface QORITPSViewRepServices). A new one
// is made for each creation.
//
// IsSetShown answers what a test (or the host program) set (SetSetShown; 0
// by default). AddViewRep takes the frame in every case: it adds the frame and
// a marker of its own (an empty QOR3DBagRep) to the bag; without a bag it
// destroys the frame and fails (E_INVALIDARG). Every call is recorded with
// its arguments.
#pragma once

#include <vector>

#include "QORObject.h"

class QORRep;

class QORTPSViewRepServices : public QORObject {
 public:
  struct ViewRepCall {
    const void* view = nullptr;  // identity
    QORRep* bag = nullptr;
    QORRep* frame = nullptr;
    int mode = 0;
    unsigned char viewFlag = 0;
    unsigned char setFlag = 0;
    QORBaseUnknown* context = nullptr;
  };

  QORTPSViewRepServices();
  static QORBaseUnknown* Create();

  static void SetSetShown(bool iShown);
  static const std::vector<ViewRepCall>& ViewRepCalls();
  static int SetQuestions();
  // The marker it adds, told apart from other reps.
  static bool IsMarker(const QORRep* iRep);
  static void Reset();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ServiceFacet;
};
