// A small annotation for the text-properties tests: a host object of any late
// type that answers, each only once the test gives it that role, the
// interfaces the text properties read on an annotation. Calls that matter for
// their order are written to a log.
#pragma once

#include <string>
#include <vector>

#include "QORIDrwSubString.h"
#include "QORITPSAssociatedTextVisu.h"
#include "QORITPSAssociativeVisu.h"
#include "QORITPSDimVisu.h"
#include "QORITPSDrawable.h"
#include "QORITPSDrawableAdvanced.h"
#include "QORITPSList.h"
#include "QORITPSModifiable.h"
#include "QORITPSNoaRepresentation.h"
#include "QORITPSVisuUpdate.h"
#include "QORObject.h"

// Answers QueryInterface from roles that a test switches on: QueryOwnInterface checks the flag of
// the interface asked for and hands out the matching facet, which reads its answers back from this
// object through owner(). The answers therefore come from the owner's fields at the time of the
// call, so a test may change them after it has obtained an interface. Objects given to the
// annotation are held with one reference each until the destructor releases them. The facets that
// record calls append to the one shared log, which gives a single order across interfaces.
class TextPropertiesAnnotation : public QORObject {
 public:
  explicit TextPropertiesAnnotation(const char* iLateType) : QORObject(iLateType) {}
  // Setting a slot to null releases what it held. The advanced list has no such slots, so its
  // references, one per AddAdvanced call, are released item by item.
  ~TextPropertiesAnnotation() override {
    SetObject(component, nullptr);
    for (QORBaseUnknown* item : advanced) item->Release();
    SetObject(associatedText, nullptr);
    SetObject(associatedObject, nullptr);
    SetObject(ditto, nullptr);
  }
  // Takes the new reference before it drops the old one, so setting a slot to the object it
  // already holds cannot destroy that object in between. Null on either side is accepted.
  static void SetObject(QORBaseUnknown*& ioSlot, QORBaseUnknown* iObject) {
    if (iObject) iObject->AddRef();
    if (ioSlot) ioSlot->Release();
    ioSlot = iObject;
  }

  // Roles (each held with a reference).
  bool drawable = false;  // answers QORITPSDrawable (with component, maybe null)
  // Fill the object slots through SetObject or SetComponent: a plain assignment takes no
  // reference, yet the destructor releases one.
  QORBaseUnknown* component = nullptr;
  bool drawableAdvanced = false;  // answers QORITPSDrawableAdvanced with the list below
  std::vector<QORBaseUnknown*> advanced;
  // Any value from 0 up makes the interface answer, but only 1 reads as modifiable.
  int modifiable = -1;  // -1: no QORITPSModifiable; 0 or 1: its answer
  bool associatedTextVisu = false;
  QORBaseUnknown* associatedText = nullptr;
  QORBaseUnknown* associatedObject = nullptr;
  bool dimension = false;
  bool subString = false;
  bool noaRepresentation = false;
  // Also decides the representation mode, and is reached only when noaRepresentation is set as
  // well.
  QORBaseUnknown* ditto = nullptr;
  bool associativeVisu = false;
  bool visuUpdate = false;

  std::vector<std::string> log;

  // Gives the role even for a null component, so a test can have a drawable that succeeds with no
  // drawing component.
  void SetComponent(QORBaseUnknown* iComponent) {
    drawable = true;
    SetObject(component, iComponent);
  }
  // The component must not be null. Adding the same one twice lists it twice, with a reference for
  // each entry. For the role with an empty list, set drawableAdvanced alone.
  void AddAdvanced(QORBaseUnknown* iComponent) {
    drawableAdvanced = true;
    iComponent->AddRef();
    advanced.push_back(iComponent);
  }

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override;
};

// Hands out a counted reference that the caller must release. A null object is still a success:
// the output is set to null and S_OK returned, so callers have to test the pointer and not just
// the result.
inline HRESULT GiveObject(QORBaseUnknown* iObject, QORBaseUnknown** oObject) {
  if (!oObject) return E_POINTER;
  *oObject = iObject;
  if (iObject) iObject->AddRef();
  return S_OK;
}

namespace text_properties_facets {

using Owner = TextPropertiesAnnotation;

struct Drawable : QORFacet<QORITPSDrawable, Owner> {
  using QORFacet::QORFacet;
  HRESULT GetOffset(double* oOffset) override { return oOffset ? (*oOffset = 0.0, S_OK) : E_POINTER; }
  HRESULT GetDrawingComponent(QORBaseUnknown** oComponent) override {
    return GiveObject(owner().component, oComponent);
  }
  HRESULT GetPlane(QORMathPlane**) override { return E_NOTIMPL; }
};

struct DrawableAdvanced : QORFacet<QORITPSDrawableAdvanced, Owner> {
  using QORFacet::QORFacet;
  HRESULT Operation16() override { return E_NOTIMPL; }
  // Builds the list anew on each call, numbering the items from 0 in the order they were added.
  // With nothing added it succeeds with a list that received no items.
  HRESULT GetDrawingComponents(QORITPSList** oList) override {
    if (!oList) return E_POINTER;
    if (FAILED(QORCreateQORITPSList(oList))) return E_FAIL;
    int index = 0;
    for (QORBaseUnknown* item : owner().advanced) (*oList)->AddTPS(index++, item);
    return S_OK;
  }
};

struct Modifiable : QORFacet<QORITPSModifiable, Owner> {
  using QORFacet::QORFacet;
  HRESULT IsModifiable(bool* oModifiable) override {
    if (!oModifiable) return E_POINTER;
    *oModifiable = owner().modifiable == 1;
    return S_OK;
  }
};

struct AssociatedTextVisu : QORFacet<QORITPSAssociatedTextVisu, Owner> {
  using QORFacet::QORFacet;
  HRESULT AttachAssociatedText(const QORUnicodeString&, QORBaseUnknown*) override { return E_NOTIMPL; }
  // Only the text object is answered; the string output is left as the caller passed it.
  HRESULT GetAssociatedText(QORBaseUnknown** oText, QORUnicodeString*) override {
    return GiveObject(owner().associatedText, oText);
  }
  HRESULT GetAssociatedObject(QORBaseUnknown** oObject) override {
    return GiveObject(owner().associatedObject, oObject);
  }
};

struct DimVisu : QORFacet<QORITPSDimVisu, Owner> {
  using QORFacet::QORFacet;
};
struct SubString : QORFacet<QORIDrwSubString, Owner> {
  using QORFacet::QORFacet;
  HRESULT Select(int, int, int) override { return S_OK; }
  HRESULT Operation21(int*, int*) override { return S_OK; }
  HRESULT Operation25(const QORUnicodeString&) override { return S_OK; }
  HRESULT Operation26(QORUnicodeString*) override { return S_OK; }
// Stamps out the operations that take no arguments and merely succeed; the macro is undefined
// again below so that it does not leak into files including this header.
#define QOR_SUBSTRING_UNUSED(Op) \
  HRESULT Op() override { return S_OK; }
  QOR_SUBSTRING_UNUSED(Operation17)
  QOR_SUBSTRING_UNUSED(Operation18)
  QOR_SUBSTRING_UNUSED(Operation19)
  QOR_SUBSTRING_UNUSED(Operation20)
  QOR_SUBSTRING_UNUSED(Operation22)
  QOR_SUBSTRING_UNUSED(Operation23)
  QOR_SUBSTRING_UNUSED(Operation24)
#undef QOR_SUBSTRING_UNUSED
};

struct NoaRepresentation : QORFacet<QORITPSNoaRepresentation, Owner> {
  using QORFacet::QORFacet;
  // The mode follows from the ditto slot: 2 when a ditto is set, 0 when it is null, so the mode
  // and GetDitto agree.
  HRESULT GetRepresentationMode(int* oMode) override {
    return oMode ? (*oMode = owner().ditto ? 2 : 0, S_OK) : E_POINTER;
  }
  HRESULT GetDitto(QORBaseUnknown** oDitto) override { return GiveObject(owner().ditto, oDitto); }
};

struct AssociativeVisu : QORFacet<QORITPSAssociativeVisu, Owner> {
  using QORFacet::QORFacet;
  HRESULT BeginModification(int iMode) override {
    owner().log.push_back("BeginModification " + std::to_string(iMode));
    return S_OK;
  }
  HRESULT EndModification() override {
    owner().log.push_back("EndModification");
    return S_OK;
  }
  HRESULT GetAssociation(QORBaseUnknown** oAssociation) override {
    return oAssociation ? (*oAssociation = nullptr, S_OK) : E_POINTER;
  }
  // Logs the mode, for example "ApplyAssociation 1", and leaves the bool argument unchanged.
  HRESULT ApplyAssociation(int iMode, bool&) override {
    owner().log.push_back("ApplyAssociation " + std::to_string(iMode));
    return S_OK;
  }
  // Logs the number of points, so an empty set ("SetClashPoints 0") can be told from a null one
  // ("SetClashPoints null").
  HRESULT SetClashPoints(QORMathSetOfPoints* iPoints) override {
    owner().log.push_back(iPoints ? "SetClashPoints " + std::to_string(iPoints->GetNumberOfPoints())
                                  : std::string("SetClashPoints null"));
    return S_OK;
  }
};

struct VisuUpdate : QORFacet<QORITPSVisuUpdate, Owner> {
  using QORFacet::QORFacet;
  HRESULT CreateVisu(unsigned char, QORBaseUnknown*) override { return S_OK; }
  // The one call of this interface that is logged; the others return a fixed result without a
  // trace.
  HRESULT ModifyVisu() override {
    owner().log.push_back("ModifyVisu");
    return S_OK;
  }
  HRESULT ModifyVisuShowNoShow(QORShowAttribut) override { return S_OK; }
  HRESULT DeleteVisu(unsigned char) override { return S_OK; }
  HRESULT Connect(QORBaseUnknown*) override { return S_OK; }
  HRESULT Deconnect(QORBaseUnknown*) override { return S_OK; }
  HRESULT GetDispatcher(QORIModelEvents**) override { return E_NOTIMPL; }
  HRESULT CreateVisu2D(unsigned char, QORBaseUnknown*) override { return S_OK; }
  HRESULT ModifyVisu2D() override { return S_OK; }
  HRESULT DeleteVisu2D() override { return S_OK; }
  HRESULT CreateNode() override { return S_OK; }
  HRESULT RedrawNode(unsigned char) override { return S_OK; }
  HRESULT DeleteNode() override { return S_OK; }
  HRESULT GetGraphFather(QORBaseUnknown**) override { return E_NOTIMPL; }
  HRESULT GetAllPaths(QORRawCollPV**) override { return E_NOTIMPL; }
};

}  // namespace text_properties_facets

// Defined after the facets because ProvideFacet needs their complete types, and inline because it
// stands in a header. An interface whose role is off falls through to the base class like an
// unknown one. The flag is read only here, so clearing it later does not stop a facet already
// handed out from answering.
inline HRESULT TextPropertiesAnnotation::QueryOwnInterface(const QORIID& iid, void** oObject) {
  using namespace text_properties_facets;
  if (iid == IID_QORITPSDrawable && drawable) return ProvideFacet<Drawable>(oObject);
  if (iid == IID_QORITPSDrawableAdvanced && drawableAdvanced) return ProvideFacet<DrawableAdvanced>(oObject);
  if (iid == IID_QORITPSModifiable && modifiable >= 0) return ProvideFacet<Modifiable>(oObject);
  if (iid == IID_QORITPSAssociatedTextVisu && associatedTextVisu) return ProvideFacet<AssociatedTextVisu>(oObject);
  if (iid == IID_QORITPSDimVisu && dimension) return ProvideFacet<DimVisu>(oObject);
  if (iid == IID_QORIDrwSubString && subString) return ProvideFacet<SubString>(oObject);
  if (iid == IID_QORITPSNoaRepresentation && noaRepresentation) return ProvideFacet<NoaRepresentation>(oObject);
  if (iid == IID_QORITPSAssociativeVisu && associativeVisu) return ProvideFacet<AssociativeVisu>(oObject);
  if (iid == IID_QORITPSVisuUpdate && visuUpdate) return ProvideFacet<VisuUpdate>(oObject);
  return QORObject::QueryOwnInterface(iid, oObject);
}
