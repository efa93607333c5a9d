// The object modeler: meta-objects, the interface dictionary, ties,
// basic-object adapters and extension objects.
#pragma once

#include <string>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORInterface.h"
#include "QORMetaClass.h"

class QOROMModule;

using QORCreationFunction = QORBaseUnknown* (*)();
using QORInterfaceCreator = QORBaseUnknown* (*)(QORBaseUnknown* iObject, QORBaseUnknown* iOuter);
using QORCondition = int (*)(QORBaseUnknown* iObject);

// One entry of the interface dictionary: the extension class that answers an
// interface on each of its late types.
struct QORDictionaryEntry {
  QORMetaClass* classMeta = nullptr;
  QORMetaClass* interfaceMeta = nullptr;
  QORInterfaceCreator creator = nullptr;
  QORCondition condition = nullptr;  // guards the entry when set
  int flag = 0;                      // 0 disables the entry
  const QOROMModule* module = nullptr;
};

// A creation-by-name entry.
struct QORCreationEntry {
  std::string name;
  QORCreationFunction creator = nullptr;
  const QOROMModule* module = nullptr;
};

// An interface declared by a module for another framework.
struct QORDeclaredInterface {
  QORIID iid;
  QORMetaClass* interfaceMeta = nullptr;
  const QOROMModule* module = nullptr;
};

// What registration functions call.
class QORFillDictionary {
 public:
  static void Register(QORMetaClass* iClassMeta, QORMetaClass* iInterfaceMeta, QORInterfaceCreator iCreator,
                       QORCondition iCondition, int iFlag);
  static void RegisterFunctionCreation(const char* iClassName, QORCreationFunction iCreator);
  static void Register(const QORIID& iid, QORMetaClass* iInterfaceMeta);
};

namespace vbr::internal {

// The object-modeler lock, held for the guard's life (recursive).
class om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

QORMetaClass* fct_RetrieveMetaObject(const char* iClassName, ENUMTypeOfClass iKind, QORMetaClass* iBase,
                                     const char* iFirstLateType, const char* iFramework, std::size_t iSize);
// The meta-object of a late type, created on first mention.
QORMetaClass* fct_FindMetaObject(const char* iLateTypeName);
QORMetaClass* fct_InitMetaObjectItf(const QORIID& iid, QORMetaClass* iBase, const char* iInterfaceName,
                                    const char* iFramework);
void fct_InitMetaObjectItfEpilog(QORMetaClass* iInterfaceMeta, const char* iFramework, const QORIID& iid);
QORMetaClass* Tie_InitMetaObject(const QORIID& iid, const char* iInterfaceName, QORMetaClass* iInterfaceMeta,
                                 QORMetaClass* iClassMeta, int iTieKind);

// The existing kind-7 tie of an object for an interface, with a new reference, or null.
QORBaseUnknown* Tie_Link(QORBaseUnknown* iObject, QORBaseUnknown* iOuter, const QORIID& iid);
// Binds a new tie to its object and extension object (created through
// iCreate when the object has none of that class). A failure leaves nothing
// bound; the caller then destroys the tie.
HRESULT Tie_Construct(QORBaseUnknown* iTie, QORTieState& ioState, QORMetaClass* iTieMeta, QORBaseUnknown* iObject,
                      QORMetaClass* iClassMeta, ENUMTypeOfClass iClassKind, long* iLiveTies,
                      QORCreationFunction iCreate, QORBaseUnknown* iOuter);
// Second form, for ties allocated with the plain allocator: the reference
// word and the rest of the tie's state are handed over by address; the
// reference word starts at 1.
HRESULT Tie_Construct(QORBaseUnknown* iTie, long* iRefWord, QORTieState* iStateWord, QORMetaClass* iTieMeta,
                      QORBaseUnknown* iObject, QORMetaClass* iClassMeta, ENUMTypeOfClass iClassKind, long* iLiveTies,
                      QORCreationFunction iCreate, QORBaseUnknown* iOuter);

// Basic-object adapter: the extension object itself (it derives from the
// interface), with a new reference, or null.
QORBaseUnknown* ToCreateBOA(QORBaseUnknown* iObject, QORBaseUnknown* iOuter, QORMetaClass* iClassMeta,
                            const QORIID& iid, QORCreationFunction iCreate);

}  // namespace vbr::internal

// Read-back of the dictionary and of the object modeler's state.
class QORObjectModeler {
 public:
  static std::vector<const QORDictionaryEntry*> DictionaryEntries();
  static std::vector<QORCreationEntry> CreationEntries();
  static std::vector<QORDeclaredInterface> DeclaredInterfaces();
  static QORMetaClass* FindClassMetaObject(const char* iClassName);
  static QORMetaClass* FindInterfaceMetaObject(const QORIID& iid);
  static QORMetaClass* FindInterfaceMetaObject(const char* iInterfaceName);
  static QORCreationFunction FindCreationFunction(const char* iClassName);

  // Guards the entry of a class and an interface with a condition.
  static HRESULT SetCondition(const char* iClassName, const char* iInterfaceName, QORCondition iCondition);

  // The late type an object answers for (its own, or a component's first late type).
  static QORMetaClass* LateTypeOf(const QORBaseUnknown* iObject);
  static void SetLateType(QORBaseUnknown* iObject, const char* iLateTypeName);

  // The module whose registration functions are being walked (loader use).
  static void SetRegisteringModule(const QOROMModule* iModule);

  // The extension object that a tie forwards to, given any interface pointer
  // of the tie (no reference added); null when iInterface is not a tie.
  static QORBaseUnknown* TieExtension(QORBaseUnknown* iInterface);

  // Number of extension objects currently alive on an object.
  static int ExtensionCount(const QORBaseUnknown* iObject);

  // The platform's own use (object modeler internals).
  static HRESULT QueryExtension(QORBaseUnknown* iObject, const QORIID& iid, void** oObject);
  static QORObjectRecord& Record(QORBaseUnknown* iObject);
  static QORBaseUnknown* AcquireExtension(QORBaseUnknown* iObject, QORMetaClass* iClassMeta,
                                          QORCreationFunction iCreate);
  static QORBaseUnknown* AcquireFacet(QORBaseUnknown* iObject, const void* iKey,
                                      QORBaseUnknown* (*iMake)(QORBaseUnknown*));
  static void ReleaseLast(QORBaseUnknown* iObject);
  static QORBaseUnknown* FindTie(QORBaseUnknown* iObject, const QORIID& iid);
  static void BindTie(QORBaseUnknown* iTie, QORBaseUnknown* iObject, QORBaseUnknown* iExtension, bool iReusable,
                      const QORIID& iid, bool iGuarded);
  static void UnbindTie(QORBaseUnknown* iTie);
  static void DestroyRecord(QORBaseUnknown* iObject);
};
