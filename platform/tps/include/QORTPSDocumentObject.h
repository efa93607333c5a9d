// Stand-in of a document of the PLM model and of the representation
// reference that holds an object (late type "QORTPSDocument"). By the roles a
// test gives it, it answers:
//   FavoriteContext  QORIDftFavoriteContextAccess: the test's answer (1 at
//                    start: the favourite context does not apply), the
//                    favourite component and objects;
//   RootContainer    QORInit: its root container (the interface name asked
//                    for is recorded; the document has one root container);
//   RepRefData       QORIPsiRepRefDataAccess: the document of the representation;
//   PLMComponent     QORIPLMComponent: its name;
//   RepOccurrence    QORIPLMNavRepOccurrence: the representation reference it
//                    is an occurrence of.
// Every object it is given is held by weak link (the test holds the model);
// every call is recorded.
#pragma once

#include <vector>

#include "QORObject.h"
#include "QORStandInCalls.h"
#include "QORUnicodeString.h"
#include "QORWeakRef.h"

namespace QORTPSDocumentRole {
enum : unsigned {
  FavoriteContext = 1u << 0,
  RootContainer = 1u << 1,
  RepRefData = 1u << 2,
  PLMComponent = 1u << 3,
  RepOccurrence = 1u << 4,
};
}  // namespace QORTPSDocumentRole

class QORTPSDocumentObject : public QORObject {
 public:
  explicit QORTPSDocumentObject(const char* iLateType = "QORTPSDocument");

  void SetFavoriteContext(int iTest, QORBaseUnknown* iComponent);
  void AddFavoriteObject(QORBaseUnknown* iObject);
  void SetRootContainer(QORBaseUnknown* iContainer);
  void SetRepresentationDocument(QORBaseUnknown* iDocument);
  void SetComponentName(const QORUnicodeString& iName);
  void SetOccurrenceOf(QORBaseUnknown* iReference);

  const QORStandInCalls& Calls() const { return calls_; }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class FavoriteFacet;
  class InitFacet;
  class RepRefFacet;
  class ComponentFacet;
  class OccurrenceFacet;
  using Weak = QORWeakRef<QORBaseUnknown>;
  unsigned roles_ = 0;
  int test_ = 1;
  Weak component_, container_, document_, reference_;
  std::vector<Weak> favorites_;
  QORUnicodeString name_;
  QORStandInCalls calls_;
};
