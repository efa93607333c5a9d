// A link occurrence of the drawing generator (late type
// "QORDftLinkOccurrence"): the source object of a generated element in its
// product context: the root product, the instance path and the
// representation occurrence. It answers QORIDftLinkableObject; two
// occurrences compare 0 when their sources, roots, instance paths (element by
// element) and representation occurrences are the same objects, 1 otherwise.
// It holds a reference on each of them.
#pragma once

#include "QORListValQORBaseUnknown_var.h"
#include "QORObject.h"
#include "QORVar.h"

class QORDftLinkOccurrence : public QORObject {
 public:
  QORDftLinkOccurrence(QORBaseUnknown* iSource, QORBaseUnknown* iRoot, const QORListValQORBaseUnknown_var& iPath,
                       QORBaseUnknown* iOccurrence);
  QORBaseUnknown* Source() const { return source_.get(); }
  QORBaseUnknown* Root() const { return root_.get(); }
  const QORListValQORBaseUnknown_var& Path() const { return path_; }
  QORBaseUnknown* Occurrence() const { return occurrence_.get(); }
  bool SameAs(const QORDftLinkOccurrence& iOther) const;

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;

 private:
  class LinkFacet;
  QORBaseUnknown_var source_, root_;
  QORListValQORBaseUnknown_var path_;
  QORBaseUnknown_var occurrence_;
};
