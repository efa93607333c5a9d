// Stand-in of a representation reference of the PLM model (late type
// "QORPLMRepReference"). It answers QORIPLMNavRepReference (its instances)
// and, when it holds an annotation document, QORIZEKDocument (the document's
// annotation sets, in the order they were added).
#pragma once

#include <vector>

#include "QORObject.h"
#include "QORVar.h"

class QORPLMRepReferenceObject : public QORObject {
 public:
  QORPLMRepReferenceObject();

  // Whether the reference holds a document (off: QORIZEKDocument is not answered).
  void SetHasDocument(bool iHas) { hasDocument_ = iHas; }
  bool HasDocument() const { return hasDocument_; }
  // The document's annotation sets, each held with a reference.
  void AddAnnotationSet(QORBaseUnknown* iSet);
  const std::vector<QORBaseUnknown_var>& AnnotationSets() const { return sets_; }
  // The representation instances of the reference, held with a reference.
  void AddRepInstance(QORBaseUnknown* iInstance);
  const std::vector<QORBaseUnknown_var>& RepInstances() const { return instances_; }
  void Clear();

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class ReferenceFacet;
  class DocumentFacet;
  bool hasDocument_ = true;
  std::vector<QORBaseUnknown_var> sets_;
  std::vector<QORBaseUnknown_var> instances_;
};
