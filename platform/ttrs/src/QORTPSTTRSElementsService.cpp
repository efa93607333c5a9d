/*
 * Answers questions about surface sets through five interfaces of one object, each served by a
 * facet that QueryOwnInterface hands out. Some answers are worked out by walking the set through
 * QORITTRS; the others come from tables that the static setters fill beforehand. Tables, call
 * counters and recorded directions are function-local statics, so all instances share them and
 * they last until Reset clears them.
 */
#include "QORTPSTTRSElementsService.h"

#include "QORITPSTTRSRelatedElements.h"
#include "QORPerObject.h"

#include <map>
#include <new>

#include "QORCell.h"
#include "QORIRGE.h"
#include "QORIRGETopology.h"
#include "QORITPSDirectionTTRS.h"
#include "QORITPSTTRSElementServices.h"
#include "QORITTRS.h"
#include "QORIUnknownListImpl.h"
#include "QORListPtrQORCell.h"
#include "QORPerObject.h"
#include "QORTTRSStructServices.h"

namespace {
int& QuestionCount() {
  static int questions = 0;
  return questions;
}

// Counts ListElements calls by mode. Modes that the method goes on to refuse are counted too.
std::map<int, int>& ListCalls() {
  static std::map<int, int> calls;
  return calls;
}

// The reference geometric elements below a surface set, depth first.
void AddElements(QORITTRS* iTTRS, QORIUnknownList* ioList, unsigned& ioCount, int iDepth) {
  QORListValQORBaseUnknown_var components;
  // Sets are walked at depths 0 to 16, and a call at depth 17 returns at once, which ends the
  // recursion even if sets contain each other. A set whose components cannot be read adds nothing
  // and raises no error.
  if (iDepth > 16 || FAILED(iTTRS->GetComponents(&components))) return;
  // Positions in the component list run from 1, while ioCount numbers the entries of ioList from
  // 0.
  for (int position = 1; position <= components.Size(); ++position) {
    QORBaseUnknown* component = components[position].get();
    // The test for a set comes first, so a component that answers to both interfaces is descended
    // into and not added itself. A component with neither is skipped and takes no index.
    if (QORITTRS_var inner = QORQuery<QORITTRS>(component))
      AddElements(inner.get(), ioList, ioCount, iDepth + 1);
    else if (QORQuery<QORIRGE>(component))
      ioList->Add(ioCount++, component);
  }
}

// The geometries given to surface sets, by the surface set's identity.
std::map<const void*, QORBaseUnknown_var>& Geometries() {
  // The key is a bare address and does not keep the set alive.
  static std::map<const void*, QORBaseUnknown_var> geometries;
  return geometries;
}
QORPerObject<QORListValQORBaseUnknown_var>& Annotations() {
  static QORPerObject<QORListValQORBaseUnknown_var> annotations;
  return annotations;
}
QORPerObject<QORListValQORBaseUnknown_var>& Containing() {
  static QORPerObject<QORListValQORBaseUnknown_var> containing;
  return containing;
}
QORListValQORBaseUnknown_var& Directions() {
  static QORListValQORBaseUnknown_var directions;
  return directions;
}
// A set with no entry is not an error: the result is S_OK with an empty list. A null set gives
// E_INVALIDARG, but the caller's list has been emptied by then.
HRESULT ListOf(const QORPerObject<QORListValQORBaseUnknown_var>& iTable, QORBaseUnknown* iTTRS,
               QORListValQORBaseUnknown_var* oList) {
  if (!oList) return E_POINTER;
  oList->RemoveAll();
  if (!iTTRS) return E_INVALIDARG;
  if (const QORListValQORBaseUnknown_var* list = iTable.Find(iTTRS)) *oList = *list;
  return S_OK;
}
}  // namespace

class QORTPSTTRSElementsService::AnnotationsFacet : public QORFacet<QORITPSTTRSAnnotations, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetAnnotationsOfTTRS(QORBaseUnknown* iTTRS, QORListValQORBaseUnknown_var* oList) override {
    return ListOf(Annotations(), iTTRS, oList);
  }
  HRESULT GetContainingTTRS(QORBaseUnknown* iTTRS, QORListValQORBaseUnknown_var* oList) override {
    return ListOf(Containing(), iTTRS, oList);
  }
};

class QORTPSTTRSElementsService::DirectionFacet : public QORFacet<QORITPSDirectionTTRS, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT SetDirectionTTRS(QORITTRS* iTTRS) override {
    if (!iTTRS) return E_INVALIDARG;
    // Directions add up in call order over all instances, and a set given twice is listed twice.
    Directions().Append(QORBaseUnknown_var(iTTRS));
    return S_OK;
  }
};

class QORTPSTTRSElementsService::ElementListsFacet
    : public QORFacet<QORITPSTTRSElementServices, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT ListElements(QORBaseUnknown* iTTRS, int iMode, QORIUnknownList** oList, int iReserved) override {
    // Counted before the checks, so refused calls show up in ListElementsCalls.
    ++ListCalls()[iMode];
    if (!oList) return E_POINTER;
    *oList = nullptr;
    // Mode 2 is refused like any other value outside 0, 1 and 3.
    if (!iTTRS || iReserved != 0 || (iMode != 0 && iMode != 1 && iMode != 3)) return E_INVALIDARG;
    QORITTRS_var ttrs = QORQuery<QORITTRS>(iTTRS);
    if (!ttrs) return E_FAIL;
    // The creation reference passes to the caller through oList. No return lies between this check
    // and the hand-over, so the list needs no release here.
    auto* list = new (std::nothrow) QORIUnknownListImpl();
    if (!list) return E_OUTOFMEMORY;
    unsigned count = 0;
    // Mode 0 lists the direct component sets of a composite and goes no deeper. A set that is not
    // composite, or whose components cannot be read, gives an empty list and still S_OK.
    if (iMode == 0) {
      int composite = 0;
      QORListValQORBaseUnknown_var components;
      if (SUCCEEDED(ttrs->IsComposite(&composite)) && composite && SUCCEEDED(ttrs->GetComponents(&components)))
        for (int position = 1; position <= components.Size(); ++position)
          if (QORQuery<QORITTRS>(components[position].get())) list->Add(count++, components[position].get());
    } else {
      // Modes 1 and 3 both start with the set's own elements. Mode 3 then continues with the same
      // count: with two own elements at 0 and 1, the first element of the linked set lands at 2.
      AddElements(ttrs.get(), list, count, 0);
      QORBaseUnknown* linked = nullptr;
      if (iMode == 3 && SUCCEEDED(ttrs->GetLinkedTTRS(&linked)) && linked) {
        if (QORITTRS_var linkedTTRS = QORQuery<QORITTRS>(linked)) AddElements(linkedTTRS.get(), list, count, 0);
        // GetLinkedTTRS hands over a reference, which is given back only after the walk through
        // the linked set is done.
        linked->Release();
      }
    }
    *oList = list;
    return S_OK;
  }
  // Level 3 returns the elements below the set, level 4 the topological cells of those elements.
  // For two elements with one and three cells, level 3 reports 2 and level 4 reports 4.
  HRESULT GetElementsAtLevel(QORBaseUnknown* iObject, int iLevel, QORIUnknownList** oList, int* oSecond) override {
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (!iObject || (iLevel != 3 && iLevel != 4)) return E_INVALIDARG;
    QORITTRS_var ttrs = QORQuery<QORITTRS>(iObject);
    if (!ttrs) return E_FAIL;
    auto* elements = new (std::nothrow) QORIUnknownListImpl();
    if (!elements) return E_OUTOFMEMORY;
    unsigned count = 0;
    // Elements are gathered for both levels, since level 4 starts from them. A linked set is not
    // followed here, unlike in mode 3 of ListElements.
    AddElements(ttrs.get(), elements, count, 0);
    if (iLevel == 4) {
      auto* cells = new (std::nothrow) QORIUnknownListImpl();
      if (!cells) {
        // The element list is still owned here, so this early return has to release it.
        elements->Release();
        return E_OUTOFMEMORY;
      }
      unsigned cellCount = 0;
      for (unsigned index = 0; index < count; ++index) {
        QORBaseUnknown_var element;
        // An element that cannot be read, has no topology or yields no cells is passed over, so
        // level 4 can return fewer entries than level 3, even none.
        if (FAILED(elements->Item(index, element.Out()))) continue;
        QORIRGETopology_var topology = QORQuery<QORIRGETopology>(element);
        QORListPtrQORCell* found = nullptr;
        if (!topology || FAILED(topology->GetTopologicalObject(&found)) || !found) continue;
        for (QORCell* cell : *found) {
          if (cell) cells->Add(cellCount++, cell);
          // The cells in found come with a reference each, dropped here after Add; the list itself
          // belongs to this method and is deleted after the loop. Null cells take no index.
          if (cell) cell->Release();
        }
        delete found;
      }
      // The elements can go only now, because the loop reads them. Swapping in the cells and their
      // count lets both levels share the lines that return the result.
      elements->Release();
      elements = cells;
      count = cellCount;
    }
    // The count is optional: a null oSecond is accepted.
    if (oSecond) *oSecond = static_cast<int>(count);
    *oList = elements;
    return S_OK;
  }
};

class QORTPSTTRSElementsService::ElementsFacet : public QORFacet<QORITPSTTRSElements, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetElements(QORBaseUnknown* iTTRS, int iKind, QORListValQORBaseUnknown_var* oList, int iOption) override {
    ++QuestionCount();
    if (!oList) return E_POINTER;
    if (!iTTRS || iOption != 0) return E_INVALIDARG;
    // Collected in a local list so that a failed query leaves the caller with an empty list and
    // not a partial one. The argument checks above return earlier and leave the caller's list as
    // it was.
    QORListValQORBaseUnknown_var elements;
    const HRESULT result = QORTTRSStructServices::GetComponentsList(iTTRS, iKind, &elements);
    *oList = SUCCEEDED(result) ? elements : QORListValQORBaseUnknown_var();
    return result;
  }
  HRESULT GetTTRSGeometry(QORBaseUnknown* iTTRS, QORBaseUnknown** oGeometry) override {
    if (!oGeometry) return E_POINTER;
    *oGeometry = nullptr;
    // A null set takes the same path as an unknown one and gives E_FAIL, not E_INVALIDARG.
    auto found = iTTRS ? Geometries().find(QORIdentityOf(iTTRS)) : Geometries().end();
    // An entry holding a null geometry counts as no geometry. Otherwise a temporary copy is
    // detached, so the caller gets a reference of its own and the table keeps its entry.
    if (found == Geometries().end() || !found->second) return E_FAIL;
    *oGeometry = QORBaseUnknown_var(found->second).Detach();
    return S_OK;
  }
};

QORTPSTTRSElementsService::QORTPSTTRSElementsService() : QORObject("QORTPSTTRSElementsService") {}

// Returns null when memory runs out.
QORBaseUnknown* QORTPSTTRSElementsService::Create() { return new (std::nothrow) QORTPSTTRSElementsService(); }

int QORTPSTTRSElementsService::Questions() { return QuestionCount(); }
// A mode never asked for reads as 0, because operator[] creates a zero entry for it.
int QORTPSTTRSElementsService::ListElementsCalls(int iMode) { return ListCalls()[iMode]; }

void QORTPSTTRSElementsService::SetGeometry(QORBaseUnknown* iTTRS, QORBaseUnknown* iGeometry) {
  // Replaces an earlier geometry of the same set; a null one makes GetTTRSGeometry fail for it.
  Geometries()[QORIdentityOf(iTTRS)] = iGeometry;
}

void QORTPSTTRSElementsService::SetAnnotationsOf(QORBaseUnknown* iTTRS,
                                                 const QORListValQORBaseUnknown_var& iAnnotations) {
  Annotations().Set(iTTRS, iAnnotations);
}

void QORTPSTTRSElementsService::SetContainingOf(QORBaseUnknown* iTTRS,
                                                const QORListValQORBaseUnknown_var& iContaining) {
  Containing().Set(iTTRS, iContaining);
}

const QORListValQORBaseUnknown_var& QORTPSTTRSElementsService::DirectionTTRSGiven() { return Directions(); }
namespace {
// The related elements a test gave each set, by kind (0, 1, 3, 4), and the
// kinds made to fail.
struct Related {
  // Indexed directly by kind, so five slots are needed to reach kind 4.
  QORListValQORBaseUnknown_var byKind[5];
  bool fails[5] = {false, false, false, false, false};
};
QORPerObject<Related>& RelatedElements() {
  static QORPerObject<Related> related;
  return related;
}
// Must be checked before indexing Related: a negative kind or one above 4 would fall outside its
// arrays.
bool IsRelatedKind(int iKind) { return iKind == 0 || iKind == 1 || iKind == 3 || iKind == 4; }
}  // namespace

// Drops the status of ListOf, so a null set and a set without an entry both give an empty list.
QORListValQORBaseUnknown_var QORTPSTTRSElementsService::ContainingOf(QORBaseUnknown* iTTRS) {
  QORListValQORBaseUnknown_var list;
  ListOf(Containing(), iTTRS, &list);
  return list;
}

// Has to cover each static table and counter above, or one user's data would show up in the next
// one's answers.
void QORTPSTTRSElementsService::Reset() {
  Directions().RemoveAll();
  Annotations().Clear();
  Containing().Clear();
  QuestionCount() = 0;
  ListCalls().clear();
  Geometries().clear();
  RelatedElements().Clear();
}


class QORTPSTTRSElementsService::RelatedFacet
    : public QORFacet<QORITPSTTRSRelatedElements, QORTPSTTRSElementsService> {
 public:
  using QORFacet::QORFacet;
  HRESULT GetRelatedElements(QORBaseUnknown* iTTRS, int iKind, QORITPSList** oList) override {
    if (!oList) return E_POINTER;
    *oList = nullptr;
    if (!iTTRS || !IsRelatedKind(iKind)) return E_INVALIDARG;
    // Without an entry the answer is S_OK and an empty list; only a kind marked as failing gives
    // E_FAIL at this point.
    const Related* related = RelatedElements().Find(iTTRS);
    if (related && related->fails[iKind]) return E_FAIL;
    QORITPSList* list = nullptr;
    if (FAILED(QORCreateQORITPSList(&list))) return E_FAIL;
    // The stored list counts from 1 and the returned one from 0: elements 1 to 3 go to positions 0
    // to 2.
    if (related)
      for (int i = 1; i <= related->byKind[iKind].Size(); ++i) list->AddTPS(i - 1, related->byKind[iKind][i].get());
    *oList = list;
    return S_OK;
  }
};

void QORTPSTTRSElementsService::SetRelatedElements(QORBaseUnknown* iTTRS, int iKind,
                                                   const QORListValQORBaseUnknown_var& iElements) {
  if (!IsRelatedKind(iKind)) return;
  // The whole record is copied, changed and stored back, so the other kinds and the failure marks
  // survive. Elements set for kind 1 stay in place when kind 3 is set later.
  Related related = RelatedElements().Find(iTTRS) ? *RelatedElements().Find(iTTRS) : Related();
  related.byKind[iKind] = iElements;
  RelatedElements().Set(iTTRS, related);
}

void QORTPSTTRSElementsService::SetRelatedElementsFail(QORBaseUnknown* iTTRS, int iKind, bool iFails) {
  if (!IsRelatedKind(iKind)) return;
  Related related = RelatedElements().Find(iTTRS) ? *RelatedElements().Find(iTTRS) : Related();
  // The elements stored for the kind are kept, so clearing the mark brings them back.
  related.fails[iKind] = iFails;
  RelatedElements().Set(iTTRS, related);
}

// A new facet has to be added here to be reachable; identifiers not listed go to the base class.
HRESULT QORTPSTTRSElementsService::QueryOwnInterface(const QORIID& iid, void** oObject) {
  if (iid == IID_QORITPSTTRSRelatedElements) return ProvideFacet<RelatedFacet>(oObject);
  if (iid == IID_QORITPSTTRSElements) return ProvideFacet<ElementsFacet>(oObject);
  if (iid == IID_QORITPSTTRSElementServices) return ProvideFacet<ElementListsFacet>(oObject);
  if (iid == IID_QORITPSTTRSAnnotations) return ProvideFacet<AnnotationsFacet>(oObject);
  if (iid == IID_QORITPSDirectionTTRS) return ProvideFacet<DirectionFacet>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
