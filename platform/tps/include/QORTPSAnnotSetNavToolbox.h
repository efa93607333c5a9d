// The host's navigation toolbox of annotation sets: the sets found in a
// context (a product, a part), as a test (or the host program) placed them
// there (SetContextSets), filtered by nothing but recorded with the filter
// each request used.
#pragma once

#include <vector>

#include "QORVar.h"

// The filter of a request: a format and a recursion level.
class ASTB_Filter {
 public:
  explicit ASTB_Filter(int iFormat) : format_(iFormat) {}
  void SetRecursionLevel(int iLevel, int iMode) {
    level_ = iLevel;
    levelMode_ = iMode;
  }
  int GetFormat() const { return format_; }
  int GetRecursionLevel() const { return level_; }
  int GetRecursionMode() const { return levelMode_; }

 private:
  int format_;
  int level_ = 0;
  int levelMode_ = 0;
};

// One set found in a context.
class AnnotSetInContext {
 public:
  explicit AnnotSetInContext(QORBaseUnknown* iSet) : set_(iSet) {}
  QORBaseUnknown_var GetAnnotSet() const { return set_; }

 private:
  QORBaseUnknown_var set_;
};

class QORTPSAnnotSetNavToolbox {
 public:
  // Appends the sets of the context, in the order they were placed; E_FAIL for
  // a null context.
  static HRESULT GetAnnotSetsFromCtx(QORBaseUnknown* iContext, const ASTB_Filter& iFilter,
                                     std::vector<AnnotSetInContext>& oSets);

  // The sets of a context (null entries allowed); references are held until Reset.
  static void SetContextSets(QORBaseUnknown* iContext, const std::vector<QORBaseUnknown*>& iSets);
  // The filters of every request, in order.
  static const std::vector<ASTB_Filter>& Filters();
  static void Reset();
};
