#include "QORTPSAnnotSetNavToolbox.h"

#include <map>

namespace {
struct Toolbox {
  std::map<const void*, std::vector<QORBaseUnknown_var>> sets;
  std::vector<ASTB_Filter> filters;
};
Toolbox& State() {
  static Toolbox toolbox;
  return toolbox;
}
}  // namespace

HRESULT QORTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(QORBaseUnknown* iContext, const ASTB_Filter& iFilter,
                                                      std::vector<AnnotSetInContext>& oSets) {
  State().filters.push_back(iFilter);
  if (!iContext) return E_FAIL;
  auto found = State().sets.find(QORIdentityOf(iContext));
  if (found == State().sets.end()) return S_OK;
  for (const QORBaseUnknown_var& set : found->second) oSets.emplace_back(set.get());
  return S_OK;
}

void QORTPSAnnotSetNavToolbox::SetContextSets(QORBaseUnknown* iContext, const std::vector<QORBaseUnknown*>& iSets) {
  std::vector<QORBaseUnknown_var>& sets = State().sets[QORIdentityOf(iContext)];
  sets.clear();
  for (QORBaseUnknown* set : iSets) sets.emplace_back(set);
}

const std::vector<ASTB_Filter>& QORTPSAnnotSetNavToolbox::Filters() { return State().filters; }

void QORTPSAnnotSetNavToolbox::Reset() {
  Toolbox former;
  std::swap(former, State());
}
