// The drawing generator's context of one generation: which mode the
// generation runs in, the drawing view being generated, the product path of
// the generated object and the object the view is generated from.
//
//   CheckMode(name)            S_OK when the generation runs in that mode (a
//                              test or the host program accepts names with
//                              AcceptMode), E_FAIL otherwise.
//   GetView(oView)             the generated drawing view (a reference for the
//                              caller); E_FAIL and null when none.
//   GetProductPath(oPath)      the product path, root first (copied into the
//                              list); E_FAIL when none was given.
//   GetRootObject(oRoot)       the object the view is generated from (a
//                              reference); E_FAIL and null when none.
//
// The context holds a reference on what it is given and records every call
// (Calls()), also through a const context, which is how requests receive it.
#pragma once

#include <set>
#include <string>

#include "QORListValQORBaseUnknown_var.h"
#include "QORStandInCalls.h"
#include "QORVar.h"

class QORDftGenContext {
 public:
  QORDftGenContext() = default;
  QORDftGenContext(const QORDftGenContext&) = delete;
  QORDftGenContext& operator=(const QORDftGenContext&) = delete;

  void AcceptMode(const std::string& iMode) { modes_.insert(iMode); }
  void RefuseMode(const std::string& iMode) { modes_.erase(iMode); }
  void SetView(QORBaseUnknown* iView) { view_ = iView; }
  void SetProductPath(const QORListValQORBaseUnknown_var& iPath) {
    path_ = iPath;
    hasPath_ = true;
  }
  void SetRootObject(QORBaseUnknown* iRoot) { root_ = iRoot; }
  // Forgets the modes, objects and path it was given (not its record).
  void Clear() {
    modes_.clear();
    view_ = nullptr;
    root_ = nullptr;
    path_.RemoveAll();
    hasPath_ = false;
  }

  HRESULT CheckMode(const char* iMode) const;
  HRESULT GetView(QORBaseUnknown** oView) const;
  HRESULT GetProductPath(QORListValQORBaseUnknown_var& oPath) const;
  HRESULT GetRootObject(QORBaseUnknown** oRoot) const;

  const QORStandInCalls& Calls() const { return calls_; }

 private:
  std::set<std::string> modes_;
  QORBaseUnknown_var view_, root_;
  QORListValQORBaseUnknown_var path_;
  bool hasPath_ = false;
  mutable QORStandInCalls calls_;
};
