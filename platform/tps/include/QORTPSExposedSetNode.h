// Stand-in of an annotation set of the exposed annotation model: a model node
// (late type "QORTPSSet", role ZEKSet beside the roles given) that also
// answers
//   QORITPSNavigateExposedModel  its MBD view and its annotation set
//                                (SetExposedModel; kept weakly); no
//                                supplemental geometry.
//   QORIZEKSetSavedViewsReader   once given (SetSavedViewsReader or
//                                AddReaderSavedView): the saved views and
//                                kinds added, in order, whatever the filter
//                                (the filter is recorded: "null" or its value).
//   QORITPSViewFactory           once given (SetViewFactory): CreateView makes
//                                a QORTPSViewObject on the plane with the view
//                                code, associated with the list's surface
//                                sets, adds it to the set's views and keeps it
//                                (the set owns the views it made); the next
//                                view's support plane gets the alias a test
//                                gives (SetNextAlias). SetCreateViewResult
//                                makes the creation fail.
// These calls are recorded apart (SetCalls).
#pragma once

#include <vector>

#include "QORRawCollint.h"
#include "QORTPSModelNode.h"
#include "QORTPSViewObject.h"

class QORTPSExposedSetNode : public QORTPSModelNode {
 public:
  explicit QORTPSExposedSetNode(std::uint64_t iRoles = 0);
  ~QORTPSExposedSetNode() override;

  void SetExposedModel(QORBaseUnknown* iMBDView, QORBaseUnknown* iAnnotationSet);
  void SetSavedViewsReader(bool iReader) { reader_ = iReader; }
  void AddReaderSavedView(QORBaseUnknown* iSavedView, int iKind);
  void SetReaderResult(HRESULT iResult) { readerResult_ = iResult; }
  void SetViewFactory(bool iFactory) { factory_ = iFactory; }
  void SetCreateViewResult(HRESULT iResult) { createResult_ = iResult; }
  void SetNextAlias(const QORUnicodeString& iAlias) {
    nextAlias_ = iAlias;
    hasNextAlias_ = true;
  }
  // The views made by CreateView, in order.
  const std::vector<QORTPSViewObject*>& CreatedViews() const { return created_; }
  const QORStandInCalls& SetCalls() const { return setCalls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class NavigateFacet;
  class ReaderFacet;
  class FactoryFacet;
  QORStandInCalls setCalls_;
  QORWeakRef<QORBaseUnknown> mbdView_, annotationSet_;
  bool exposed_ = false;
  bool reader_ = false;
  std::vector<QORWeakRef<QORBaseUnknown>> readerViews_;
  std::vector<int> readerKinds_;
  HRESULT readerResult_ = S_OK;
  bool factory_ = false;
  HRESULT createResult_ = S_OK;
  bool hasNextAlias_ = false;
  QORUnicodeString nextAlias_;
  std::vector<QORTPSViewObject*> created_;  // owned
};
