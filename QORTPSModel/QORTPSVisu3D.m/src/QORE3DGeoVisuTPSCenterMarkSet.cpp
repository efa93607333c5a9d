/*
 * Fills one new bag with the current representations of the set's center marks, then with those of
 * further elements when the kind of set calls for them. Every list goes through the same helper,
 * which reports and skips an object it cannot show, so one bad element does not stop the rest. The
 * set's status colour is applied after the bag is filled.
 */
#include "QORE3DGeoVisuTPSCenterMarkSet.h"

#include "QOR3DBagRep.h"
#include "QORAssertion.h"
#include "QORIZEKCenterMarkSet.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSCenterMarkSet, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "TPSCGCenterMarkSet")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSCenterMarkSet, QORTieReuse)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSCenterMarkSet";
constexpr int kWithRelatedElements = 49;
constexpr int kWithLinkedElements = 48;

void Assert(int iLine) { QORAssertionReport(QORAssertKindPointer, "", kSourceFile, iLine); }

// Adds the current representation of each object (none is built); an object
// without visu or without representation is reported at its line and skipped.
void AddCurrentReps(const QORListValQORBaseUnknown_var& iObjects, QOR3DBagRep& ioBag, int iNoVisuLine,
                    int iNoRepLine) {
  for (int position = 1; position <= iObjects.Size(); ++position) {
    QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(iObjects[position].get());
    if (!visu) {
      Assert(iNoVisuLine);
      continue;
    }
    QORRep* rep = visu->GiveRep();
    if (!rep) {
      Assert(iNoRepLine);
      continue;
    }
    ioBag.AddChild(rep);
  }
}

}  // namespace

// Null means that no bag could be created; a hidden or broken set gives an empty bag, but is still
// connected for updates.
QORRep* QORE3DGeoVisuTPSCenterMarkSet::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) return nullptr;
  ConnectVisuUpdate();
  if (!IsSetVisualized() || IsBroken()) return bag;
  QORIZEKCenterMarkSet_var set = QORQuery<QORIZEKCenterMarkSet>(GetImpl());
  if (!set) {
    Assert(69);
    return bag;
  }
  QORListValQORBaseUnknown_var marks;
  set->GetCenterMarks(&marks);
  AddCurrentReps(marks, *bag, 76, 78);
  // The starting value matches neither kind below, so if the call leaves it unchanged only the
  // center marks are shown.
  int kind = 100;
  set->GetCenterMarkSetType(&kind);
  if (kind == kWithRelatedElements) {
    QORListValQORBaseUnknown_var related;
    if (SUCCEEDED(set->GetRelatedElements(&related)) && related.Size() > 0) AddCurrentReps(related, *bag, 96, 98);
  } else if (kind == kWithLinkedElements) {
    QORListValQORBaseUnknown_var linked;
    const HRESULT list = set->GetLinkedElements(&linked);
    QORBaseUnknown_var element;
    const HRESULT single = set->GetLinkedElement(element.Out());
    // The single element joins the list, so two linked elements plus a single one are shown as
    // three. Either call may fail without losing what the other one gave.
    if (SUCCEEDED(single) && element) linked.Append(element);
    if ((SUCCEEDED(list) || SUCCEEDED(single)) && linked.Size() > 0) AddCurrentReps(linked, *bag, 120, 122);
  }
  ApplyStatusColour(bag);
  return bag;
}

HRESULT QORE3DGeoVisuTPSCenterMarkSet::DecodeGraphic(QORPickPath& iPickPath, QORPathElement& oPathElement) {
  return QORExtIVisu::DecodeGraphic(iPickPath, oPathElement);
}
