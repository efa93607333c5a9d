/*
 * Stores the show state of an object in a slide and puts it back later. GrabFeat reads the state
 * from the object's visual properties and has CreateUSMProperty store it under the object's
 * identifier text; UpdateFeat finds it again through GetObjUSMVis, writes it to the object and
 * tells the model and the display. Both sides build the property name with GetObjUUID, so a change
 * to that text would cut them off from each other. The methods share no data in memory: the slide
 * object carries everything between capture and restore.
 */
#include "QORZEKUSMToolbox.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "QORAssertion.h"
#include "QORGetEnv.h"
#include "QORGetUniqueIdentifier.h"
#include "QORIAlias.h"
#include "QORIModelEvents.h"
#include "QORIRedrawEvent.h"
#include "QORIVisProperties.h"
#include "QORIZEKSet.h"
#include "QORListValQORUnicodeString.h"
#include "QORModify.h"
#include "QORTPSAnnotSetNavToolbox.h"
#include "QORUSMOverload.h"

namespace {
constexpr const char* File = "QORTPSModel\\QORTPSUSM.m\\src\\QORZEKUSMToolbox";

void Assert(const char* iKind, const char* iMessage, int iLine) { QORAssertionReport(iKind, iMessage, File, iLine); }

std::string Utf8(const QORUnicodeString& iText) { return iText.ToUTF8(); }
}  // namespace

// Presence alone counts: a variable set to 0 switches the traces on as well.
bool QORZEKUSMToolbox::IsTraceOn() { return QORGetEnv("QOR_TPS_SLIDE_TRACES") != nullptr; }

bool QORZEKUSMToolbox::IsSlideOn() { return QORGetEnv("QOR_ZEK_RVQ_SLIDE") != nullptr; }

HRESULT QORZEKUSMToolbox::GetObjName(const QORBaseUnknown_var& iObject, QORUnicodeString& oName) {
  if (!iObject) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 154);
    return E_UNEXPECTED;
  }
  QORIAlias_var alias = QORQuery<QORIAlias>(iObject);
  if (!alias) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 161);
    return E_UNEXPECTED;
  }
  QORUnicodeString text;
  alias->GetAlias(text);
  if (text.GetLengthInChar() < 1) {
    Assert(QORAssertKindBool, "", 163);
    return E_UNEXPECTED;
  }
  // Written only here, so after a failure the caller's string is as it was; TraceObject relies on
  // this and prints an empty name.
  oName = text;
  return S_OK;
}

HRESULT QORZEKUSMToolbox::GetObjUUID(const QORBaseUnknown_var& iObject, QORUnicodeString& oName) {
  if (!iObject) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 223);
    return E_UNEXPECTED;
  }
  // Room for the longest 32-bit unsigned value, 4294967295: ten digits and the closing zero.
  char text[16] = {};
  std::snprintf(text, sizeof text, "%u", QORGetUniqueIdentifier(QORISpecObject_var(iObject)));
  QORUnicodeString name(text);
  if (name.GetLengthInChar() == 0) {
    Assert(QORAssertKindBool, "", 231);
    return E_UNEXPECTED;
  }
  oName = name;
  return S_OK;
}

// Goes through the annotation sets found from the context and appends their annotations to oList,
// which is not cleared first. A set that is null, lacks QORIZEKSet or cannot list its annotations
// is skipped, so S_OK with nothing added is a normal answer.
HRESULT QORZEKUSMToolbox::GetAllTPSFromContext(const QORBaseUnknown_var& iContext,
                                               QORListValQORBaseUnknown_var& oList) {
  if (!iContext) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 57);
    return E_UNEXPECTED;
  }
  ASTB_Filter filter(0);
  filter.SetRecursionLevel(8, 0);
  std::vector<AnnotSetInContext> sets;
  QORTPSAnnotSetNavToolbox::GetAnnotSetsFromCtx(iContext.get(), filter, sets);
  for (const AnnotSetInContext& entry : sets) {
    QORBaseUnknown_var set = entry.GetAnnotSet();
    if (!set) continue;
    QORIZEKSet_var zekSet = QORQuery<QORIZEKSet>(set);
    if (!zekSet) continue;
    QORListValQORBaseUnknown_var annotations;
    if (FAILED(zekSet->GetAllTPS(annotations))) continue;
    // These lists count from 1 up to and including Size(). Null entries are copied too; the
    // iterator's Next deals with them.
    for (int index = 1; index <= annotations.Size(); ++index) oList.Append(annotations[index]);
  }
  return S_OK;
}

void QORZEKUSMToolbox::TraceObject(const char* iPrefix, const QORBaseUnknown_var& iObject) {
  QORUnicodeString name;
  GetObjName(iObject, name);
  QORBaseUnknown* impl = iObject ? iObject->GetImpl() : nullptr;
  std::fprintf(stderr, "%s name = %s\n", iPrefix, Utf8(name).c_str());
  std::fprintf(stderr, "%s ClassName = %s\n", iPrefix, QORBaseUnknown::ClassName());
  std::fprintf(stderr, "%s IsA = %s\n", iPrefix, iObject ? iObject->IsA() : "");
  std::fprintf(stderr, "%s GetImpl ClassName = %s\n", iPrefix, QORBaseUnknown::ClassName());
  std::fprintf(stderr, "%s GetImpl IsA = %s\n\n", iPrefix, impl ? impl->IsA() : "");
}

// Captures the show state of the object behind iSlideObject. Only a missing slide object or
// physical object is a failure to the caller; later trouble is reported by assertion and answered
// with S_OK, so that one unreadable object does not count as a failed capture.
HRESULT QORZEKUSMToolbox::GrabFeat(QORUSMOverload* iSlideObject) {
  if (!iSlideObject) {
    Assert(QORAssertKindPointer, "", 97);
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var object = iSlideObject->GetPhysicalObject();
  if (!object) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 105);
    return E_UNEXPECTED;
  }
  QORUnicodeString uuid;
  GetObjUUID(object, uuid);
  // Stands in for a test of GetObjUUID's result, which leaves uuid empty when it fails.
  if (uuid.GetLengthInChar() == 0) {
    Assert(QORAssertKindBool, "", 254);
    return S_OK;
  }
  int show = 0;
  bool read = false;
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(object);
  if (!properties) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 179);
  } else {
    QORVisPropertiesValues values;
    if (FAILED(properties->GetPropertiesAtt(values, QORVPShow, 0, 0, 0)))
      Assert(QORAssertKindBool, "", 181);
    else if (FAILED(values.GetShow(show)))
      Assert(QORAssertKindBool, "", 182);
    else
      read = true;
  }
  // Nothing is stored for an unread state: the initial 0 would otherwise be recorded as shown.
  if (!read) {
    Assert(QORAssertKindBool, "", 260);
    return S_OK;
  }
  if (IsTraceOn()) {
    QORUnicodeString name;
    GetObjName(object, name);
    std::fprintf(stderr, "QORZEKUSMToolbox::GrabFeat Property creation:\n");
    std::fprintf(stderr, "QORZEKUSMToolbox::GrabFeat Name = %s\n", Utf8(name).c_str());
    std::fprintf(stderr, "QORZEKUSMToolbox::GrabFeat UUID = %s\n", Utf8(uuid).c_str());
    std::fprintf(stderr, "QORZEKUSMToolbox::GrabFeat USMVis = %d\n\n", show);
  }
  if (FAILED(CreateUSMProperty(iSlideObject, uuid, show))) Assert(QORAssertKindBool, "", 272);
  return S_OK;
}

// Stores iValue as the slide object's property named iName, with the name as its single key. Each
// step must succeed before the next, and the value is handed over last.
HRESULT QORZEKUSMToolbox::CreateUSMProperty(QORUSMOverload* iSlideObject, const QORUnicodeString& iName, int iValue) {
  if (!iSlideObject) {
    Assert(QORAssertKindPointer, "", 384);
    return E_UNEXPECTED;
  }
  if (iName.GetLengthInChar() == 0) {
    Assert(QORAssertKindBool, "", 385);
    return E_UNEXPECTED;
  }
  const std::string name = Utf8(iName);
  QORUSMProperty* raw = nullptr;
  if (FAILED(iSlideObject->GetProperty(name.c_str(), raw, 0))) {
    // A failed call may still have set raw, and its reference has to be given back here because
    // property does not own it yet.
    if (raw) raw->Release();
    Assert(QORAssertKindBool, "", 395);
    return E_UNEXPECTED;
  }
  // Released on every path, the failures included.
  QORVar<QORUSMProperty> property = QORVar<QORUSMProperty>::Adopt(raw);
  if (!property) {
    Assert(QORAssertKindPointer, "", 396);
    return E_UNEXPECTED;
  }
  QORListValQORUnicodeString keys;
  keys.Append(iName);
  if (FAILED(property->SetKeys(keys, 1))) {
    Assert(QORAssertKindBool, "", 400);
    return E_UNEXPECTED;
  }
  // The value needs a heap block because the slide keeps the pointer once SetValue succeeds; the
  // address of a local would dangle. After success the block must not be freed here.
  int* block = static_cast<int*>(std::malloc(sizeof(int)));
  if (!block) {
    Assert(QORAssertKindPointer, "", 402);
    return E_UNEXPECTED;
  }
  *block = iValue;
  if (FAILED(property->SetValue(block, 1))) {
    // Not taken by the slide: still ours.
    std::free(block);
    Assert(QORAssertKindBool, "", 405);
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Reads back what CreateUSMProperty stored for iObject. A missing property is not an error: the
// answer is S_OK with oValue 0, the same as a recorded shown state.
HRESULT QORZEKUSMToolbox::GetObjUSMVis(const QORBaseUnknown_var& iObject, QORUSMOverload* iSlideObject, int& oValue) {
  if (!iObject) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 326);
    return E_UNEXPECTED;
  }
  if (!iSlideObject) {
    Assert(QORAssertKindPointer, "", 327);
    return E_UNEXPECTED;
  }
  oValue = 0;
  QORUnicodeString uuid;
  if (FAILED(GetObjUUID(iObject, uuid))) {
    Assert(QORAssertKindBool, "", 339);
    return E_UNEXPECTED;
  }
  if (uuid.GetLengthInChar() == 0) {
    Assert(QORAssertKindBool, "", 340);
    return E_UNEXPECTED;
  }
  QORUSMProperty* raw = nullptr;
  if (FAILED(iSlideObject->GetProperty(Utf8(uuid).c_str(), raw, 1))) {
    if (raw) raw->Release();
    if (IsTraceOn()) {
      QORUnicodeString name;
      GetObjName(iObject, name);
      std::fprintf(stderr, "QORZEKUSMToolbox::GetObjUSMVis No property defined for = %s\n\n", Utf8(name).c_str());
    }
    return S_OK;
  }
  QORVar<QORUSMProperty> property = QORVar<QORUSMProperty>::Adopt(raw);
  if (!property) {
    Assert(QORAssertKindPointer, "", 348);
    return E_UNEXPECTED;
  }
  void* block = nullptr;
  int size = 0;
  property->GetValue(block, size);
  // GetValue's result is not tested; a block still null is what marks the failure.
  if (!block) {
    Assert(QORAssertKindPointer, "", 352);
    return E_UNEXPECTED;
  }
  // Must match the type CreateUSMProperty writes, one int. The block stays the property's, so it
  // is read and not freed.
  oValue = *static_cast<const int*>(block);
  if (IsTraceOn()) {
    QORUnicodeString name;
    GetObjName(iObject, name);
    std::fprintf(stderr, "QORZEKUSMToolbox::GetObjUSMVis Property Get:\n");
    std::fprintf(stderr, "QORZEKUSMToolbox::GetObjUSMVis Name = %s\n", Utf8(name).c_str());
    std::fprintf(stderr, "QORZEKUSMToolbox::GetObjUSMVis USMVis = %d\n\n", oValue);
  }
  return S_OK;
}

// Writes the recorded show state back to the object and announces the change. An object hidden now
// (1) with no property in the slide gets recorded = 0 and is therefore shown again.
HRESULT QORZEKUSMToolbox::UpdateFeat(QORUSMOverload* iSlideObject) {
  if (!iSlideObject) {
    Assert(QORAssertKindPointer, "", 116);
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var object = iSlideObject->GetPhysicalObject();
  if (!object) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 126);
    return E_UNEXPECTED;
  }
  int recorded = 0;
  if (FAILED(GetObjUSMVis(object, iSlideObject, recorded))) {
    Assert(QORAssertKindBool, "", 128);
    return E_UNEXPECTED;
  }
  QORIVisProperties_var properties = QORQuery<QORIVisProperties>(object);
  if (!properties) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 201);
    return S_OK;
  }
  QORVisPropertiesValues values;
  // The present values are fetched first and only their show part is replaced before they are
  // written back.
  if (FAILED(properties->GetPropertiesAtt(values, QORVPShow, 0, 0, 0))) {
    Assert(QORAssertKindBool, "", 203);
    return S_OK;
  }
  int current = 0;
  if (FAILED(values.GetShow(current))) {
    Assert(QORAssertKindBool, "", 205);
    return S_OK;
  }
  if (FAILED(values.SetShow(recorded))) {
    Assert(QORAssertKindBool, "", 208);
    return S_OK;
  }
  if (FAILED(properties->SetPropertiesAtt(values, QORVPShow, 0, 0, 0))) {
    Assert(QORAssertKindBool, "", 209);
    return S_OK;
  }
  // Comes after the write, so that whoever reacts to the events reads the restored state. Its
  // result does not affect the answer.
  NotifyChange(object);
  return S_OK;
}

// Sends a modification event for the object, then asks for a redraw. When only the redraw
// interface is missing the answer is E_UNEXPECTED, although the modification has already been
// dispatched.
HRESULT QORZEKUSMToolbox::NotifyChange(QORBaseUnknown_var iObject) {
  if (!iObject) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 284);
    return E_UNEXPECTED;
  }
  QORIModelEvents_var events = QORQuery<QORIModelEvents>(iObject);
  if (!events) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 286);
    return E_UNEXPECTED;
  }
  // The event names the implementation object, not the interface pointer that was passed in.
  QORModify modify(iObject->GetImpl(), IID_QORBaseUnknown, 1);
  events->Dispatch(modify);
  QORIRedrawEvent_var redraw = QORQuery<QORIRedrawEvent>(iObject);
  if (!redraw) {
    Assert(QORAssertKindPointer, QORAssertKindNullHandler, 290);
    return E_UNEXPECTED;
  }
  redraw->Redraw();
  return S_OK;
}
