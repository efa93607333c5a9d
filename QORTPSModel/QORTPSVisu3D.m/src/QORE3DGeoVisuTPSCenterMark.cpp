/*
 * Gathers the current representations of the elements a center mark references into one new bag,
 * and asks those elements to build nothing. The keep flag decides how each element is shown: its
 * own representation goes into the bag, or only copies of its lines do. The restyle flag then acts
 * on the element's own primitives in the first case and on the copies alone in the second. Both
 * paths walk the whole representation tree and work on its wire representations. The status colour
 * comes last, once the bag is filled.
 */
#include "QORE3DGeoVisuTPSCenterMark.h"

#include <new>

#include "QOR3DBagRep.h"
#include "QOR3DLineGP.h"
#include "QORAssertion.h"
#include "QORMonoWireRep.h"
#include "QORPlacementInterfaces.h"

QOR_DEFINE_CLASS(QORE3DGeoVisuTPSCenterMark, QORDataExtension, QORBaseUnknown::MetaObject(), QORUntracked,
                 "TPSCGCenterMark")
QOR_DEFINE_TIE(QORI3DGeoVisu, QORE3DGeoVisuTPSCenterMark, QORTieReuse)

namespace {

constexpr const char* kSourceFile = "QORTPSModel\\QORTPSVisu3D.m\\src\\QORE3DGeoVisuTPSCenterMark";
constexpr int kLineKind = 8;
constexpr int kRestyledKind = 3;

// The number is passed on as given; it is a fixed value and does not follow the place of the call.
void Assert(int iLine) { QORAssertionReport(QORAssertKindPointer, "", kSourceFile, iLine); }

// Every rep of the tree, depth first, children before their parent.
template <class Visit>
void WalkChildrenFirst(QORRep* iRep, const Visit& iVisit) {
  for (int index = 0; index < iRep->GetChildCount(); ++index) WalkChildrenFirst(iRep->GetChild(index), iVisit);
  iVisit(iRep);
}

void Restyle(QORGraphicAttributeSet& ioSet) { ioSet.SetTwoBitField(1); }

// Restyles in place the line and kind-3 primitives of the tree's wire reps.
void RestyleLines(QORRep* iRep) {
  // This changes the representation that the element itself holds, so the new style is not
  // confined to the center mark's bag.
  WalkChildrenFirst(iRep, [](QORRep* iVisited) {
    auto* wire = dynamic_cast<QORMonoWireRep*>(iVisited);
    if (!wire) return;
    for (int index = 0; index < wire->GetGPSize(); ++index) {
      const int kind = wire->GetGPKind(index);
      if (kind != kLineKind && kind != kRestyledKind) continue;
      // The attributes are read into a local set, changed and written back, so the other
      // attributes keep their values. A primitive whose attributes cannot be read is skipped.
      QORGraphicAttributeSet attributes;
      if (FAILED(wire->GetAttribut(index, attributes))) continue;
      Restyle(attributes);
      wire->SetAttribut(index, attributes);
    }
  });
}

// Copies the lines of the tree's wire reps into new wire reps, gathered in a
// new bag (null when there was no line to copy).
QOR3DBagRep* CopyLines(QORRep* iRep, bool iRestyle) {
  QOR3DBagRep* copies = nullptr;
  WalkChildrenFirst(iRep, [&copies, iRestyle](QORRep* iVisited) {
    auto* wire = dynamic_cast<QORMonoWireRep*>(iVisited);
    if (!wire) return;
    // The copy is created at the first line found, so a wire without lines leaves no empty
    // representation behind.
    QORMonoWireRep* copy = nullptr;
    for (int index = 0; index < wire->GetGPSize(); ++index) {
      auto* line = dynamic_cast<QOR3DLineGP*>(wire->GetGP(index));
      if (!line || wire->GetGPKind(index) != kLineKind) continue;
      if (!copy && !(copy = QORMonoWireRep::CreateRep())) return;
      QORGraphicAttributeSet attributes;
      wire->GetAttribut(index, attributes);
      if (iRestyle) Restyle(attributes);
      auto* copied = new (std::nothrow) QOR3DLineGP(line->GetPoints(), line->GetPointCount(), line->GetLastArgument());
      if (copied) copy->AddGP(copied, attributes, kLineKind);
    }
    if (!copy) return;
    copy->SetGraphicAttributeSet(wire->GetGraphicAttributeSet());
    copy->SetBoundingElement(wire->GetBoundingElement());
    // The bag too is created on first need. If that fails, the copy has no parent to take it and
    // must be destroyed here.
    if (!copies && !(copies = QOR3DBagRep::CreateRep())) {
      copy->Destroy();
      return;
    }
    copies->AddChild(copy);
  });
  return copies;
}

}  // namespace

// Null is returned only when the bag cannot be created. A mark that is hidden, broken or without
// its interface gives an empty bag with no status colour.
QORRep* QORE3DGeoVisuTPSCenterMark::BuildRep() {
  QOR3DBagRep* bag = QOR3DBagRep::CreateRep();
  if (!bag) {
    Assert(284);
    return nullptr;
  }
  // Connecting comes before the visibility test, so hidden and broken marks are connected as well.
  ConnectVisuUpdate();
  if (!IsSetVisualized() || IsBroken()) return bag;
  QORIZEKCenterMark_var mark = QORQuery<QORIZEKCenterMark>(GetImpl());
  if (!mark) {
    Assert(240);
    return bag;
  }
  // These values hold when the mark does not answer: elements are shown themselves, without
  // restyling.
  unsigned char keep = 1, restyle = 0;
  mark->GetKeepElementReps(&keep);
  mark->GetRestyleLines(&restyle);
  // Each row pairs a getter with the two numbers reported for its elements, so that one loop
  // serves both lists.
  const struct List {
    HRESULT (QORIZEKCenterMark::*get)(QORListValQORBaseUnknown_var*);
    int noVisuLine, noRepLine;
  } lists[] = {{&QORIZEKCenterMark::GetFirstElements, 253, 255}, {&QORIZEKCenterMark::GetSecondElements, 289, 291}};
  for (const List& list : lists) {
    QORListValQORBaseUnknown_var elements;
    (mark.get()->*list.get)(&elements);
    // Positions in this list type start at 1, so the last one equals Size().
    for (int position = 1; position <= elements.Size(); ++position) {
      QORI3DGeoVisu_var visu = QORQuery<QORI3DGeoVisu>(elements[position].get());
      if (!visu) {
        Assert(list.noVisuLine);
        continue;
      }
      QORRep* rep = visu->GiveRep();
      if (!rep) {
        Assert(list.noRepLine);
        continue;
      }
      if (keep) {
        if (restyle) RestyleLines(rep);
        bag->AddChild(rep);
      } else if (QOR3DBagRep* copies = CopyLines(rep, restyle != 0)) {
        bag->AddChild(copies);
      }
    }
  }
  ApplyStatusColour(bag);
  return bag;
}
