// Base of the scene-graph representations.
//
// Ownership. A representation is held by its holders: each parent (a rep it
// was added to with AddChild) and each reference taken with AddRef (the visu
// adapter takes one on the representation it keeps). A new representation is
// held by its creator alone (the creator's hold). The rules:
//  - AddChild: the parent becomes a holder; a child still held by its creator
//    is handed over to the parent (the creator's hold ends there).
//  - A rep freed, or Empty, lets go of its children; a child left without any
//    holder is freed with it. So a tree is freed once, from its root, and a
//    child that has another parent (or a reference) survives.
//  - RemoveChild: the parent stops holding the child without freeing it; a
//    child left without any holder goes back to the caller, as if the caller
//    had just created it (the caller adds it elsewhere or destroys it).
//  - Destroy: the caller gives the rep up: it leaves every parent, its
//    creator's hold ends, and it is freed unless a reference is still held
//    (then the last Release frees it).
//  - Release: drops a reference; the last holder gone frees the rep.
//  - ReleaseCreatorHold: the creator hands over its hold after giving the rep
//    to a holder that took a reference (the visu adapter does this).
// Every representation class is created with new (or its CreateRep) and is
// never deleted directly.
#pragma once

#include <memory>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORGraphicAttributeSet.h"
#include "QORModelIdentificator.h"
#include "QORVisuClass.h"

class QORRep : public QORBaseUnknown {
  QOR_VISU_DECLARE_CLASS(QORRep)
 public:
  QORRep();

  ULONG AddRef() override;
  ULONG Release() override;
  // References taken with AddRef and not yet released, the creator's hold included.
  long GetReferenceCount() const { return references_; }
  bool IsHeldByCreator() const { return creatorHold_; }
  void ReleaseCreatorHold();
  void Destroy();

  // Scene graph. AddChild fails with E_INVALIDARG for a null child, the rep
  // itself or one of its ancestors, and gives S_FALSE (nothing done) for a
  // child the rep already holds. RemoveChild fails with E_FAIL for a rep that
  // is not a child.
  HRESULT AddChild(QORRep* iChild);
  HRESULT RemoveChild(QORRep* iChild);
  // Removes every child; a child left without any holder is freed.
  void Empty();
  // The children in order; null when the rep has none.
  const std::vector<QORRep*>* GetChildren() const;
  int GetChildCount() const { return static_cast<int>(children_.size()); }
  QORRep* GetChild(int iIndex) const;
  int GetNbParents() const { return static_cast<int>(parents_.size()); }
  const std::vector<QORRep*>& GetParents() const { return parents_; }
  bool IsAncestorOf(const QORRep* iRep) const;

  // Model identificator: none until SetNewId gives one.
  void SetNewId(const QORModelIdentificator& iId);
  QORModelIdentificator* GetIdentificator() { return id_.get(); }
  const QORModelIdentificator* GetIdentificator() const { return id_.get(); }

  // Filtering: a filtered rep is kept in the graph but not drawn.
  void SetFiltered(int iFiltered) {
    filtered_ = iFiltered ? 1 : 0;
    ++filterCalls_;
  }
  static void SetFiltered(QORRep* iRep, int iFiltered);
  int IsFiltered() const { return filtered_; }
  // How many times the filtering was set, for tests.
  int GetFilterCallCount() const { return filterCalls_; }

  // Recomputes the rep's bounding element from its primitives and children;
  // with iRecursive set the children recompute theirs first. The base rep
  // has no bounding element of its own and only passes the request on.
  virtual void ComputeBoundingElement(int iRecursive = 1);

  // Graphic attributes of the rep itself.
  const QORGraphicAttributeSet& GetGraphicAttributeSet() const { return attributes_; }
  void SetGraphicAttributeSet(const QORGraphicAttributeSet& iSet) { attributes_ = iSet; }
  virtual void SetColorRGBA(int iRed, int iGreen, int iBlue, int iAlpha);
  // How the rep's attributes combine with those of its children (the host's code).
  void SetInheritanceMode(int iMode) { inheritanceMode_ = iMode; }
  int GetInheritanceMode() const { return inheritanceMode_; }

  // Representations alive in the process, for leak checks in tests.
  static long GetLiveRepCount();

 protected:
  ~QORRep() override;

 private:
  void FreeIfUnheld();
  void DetachFromParents();

  std::vector<QORRep*> parents_;
  std::vector<QORRep*> children_;
  std::unique_ptr<QORModelIdentificator> id_;
  QORGraphicAttributeSet attributes_;
  int inheritanceMode_ = 0;
  int filtered_ = 0;
  int filterCalls_ = 0;
  long references_ = 1;  // the creator's hold
  bool creatorHold_ = true;
};
