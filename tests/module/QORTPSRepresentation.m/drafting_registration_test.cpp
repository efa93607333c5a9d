// The registrations of the drafting adapters: class meta-objects, late types
// in order, dictionary entries in order, and the kind of tie each entry gives.
#include <string>
#include <vector>

#include "DraftingTestObjects.h"
#include "QOREDrwAnnotationComponent.h"
#include "QOREDrwDatumFeature.h"
#include "QOREDrwText.h"
#include "QORIDftComplexText.h"
#include "QORIDrwDatumFeature.h"
#include "QORIDrwPrivateText.h"
#include "QORIDrwText.h"
#include "QORObjectModeler.h"

namespace {

// One row describes one adapter class, and both tests below walk the same rows: the first compares
// them with the class meta-object and the dictionary, the second asks annotations of each late
// type for each interface. A new late type or interface needs its place in the row, because the
// lists are compared in order.
struct RegistrationCase {
  const char* name;
  QORMetaClass* (*meta)();
  std::vector<std::string> lateTypes;
  // The interfaces of the class's dictionary entries, in registration order.
  std::vector<QORMetaClass*> interfaces;
  // One value holds for all ties of the class. An adapter with ties of both kinds would not fit
  // into a single row.
  int tieKind;
};

std::vector<RegistrationCase> Cases() {
  return {
      {"QOREDrwAnnotationComponent",
       &QOREDrwAnnotationComponent::ClassMetaObject,
       {"QORTPSWeld", "QORTPSNonSemanticDimension", "QORTPSDimension", "QORTPSBasicDim", "QORTPSUndefinedEdgeSymbol",
        "QORTPSNonSemanticGroupOfDims", "QORTPSTransitionSpecification"},
       {QORIDrwAnnotationComponent::MetaObject()},
       QORTieReuse},
      {"QOREDrwDatumFeature",
       &QOREDrwDatumFeature::ClassMetaObject,
       {"QORTPSNonSemanticDatum", "QORTPSDatum"},
       {QORIDrwDatumFeature::MetaObject(), QORIDrwAnnotationComponent::MetaObject(), QORIDrwText::MetaObject(),
        QORIDrwPrivateText::MetaObject()},
       QORTieNew},
      {"QOREDrwText",
       &QOREDrwText::ClassMetaObject,
       {"QORTPSText", "QORTPSFlagNote", "QORTPSNoa", "QORTPSCapture", "QORTPSBalloon"},
       {QORIDrwText::MetaObject(), QORIDftComplexText::MetaObject(), QORIDrwPrivateText::MetaObject()},
       QORTieNew},
  };
}

using DraftingRegistration = DraftingTest;

}  // namespace

TEST_F(DraftingRegistration, ClassesAreCodeExtensionsOnTheirLateTypesWithTheirEntriesInOrder) {
  for (const RegistrationCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    QORMetaClass* meta = c.meta();
    ASSERT_NE(meta, nullptr);
    EXPECT_STREQ(meta->GetClassName(), c.name);
    EXPECT_EQ(static_cast<int>(meta->GetTypeOfClass()), 3);
    EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
    EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
    std::vector<std::string> lateTypes;
    // The names are copied into strings so that the lists are compared by text and not by pointer.
    for (const QORMetaClass* lateType : meta->GetLateTypes()) lateTypes.emplace_back(lateType->GetClassName());
    EXPECT_EQ(lateTypes, c.lateTypes);

    std::vector<QORMetaClass*> interfaces;
    for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
      // The dictionary holds the entries of other classes too. Skipping those keeps the relative
      // order of the rest, so a missing, doubled or moved entry makes the comparison below fail.
      if (entry->classMeta != meta) continue;
      interfaces.push_back(entry->interfaceMeta);
      EXPECT_EQ(entry->condition, nullptr);
      EXPECT_EQ(entry->flag, 1);
    }
    EXPECT_EQ(interfaces, c.interfaces);
  }
}

TEST_F(DraftingRegistration, EveryLateTypeAnswersEachInterfaceThroughATieOfItsKind) {
  for (const RegistrationCase& c : Cases()) {
    for (const std::string& lateType : c.lateTypes) {
      // The parentheses are needed: they make a std::string first, as two plain character pointers
      // cannot be added.
      SCOPED_TRACE(c.name + (" on " + lateType));
      QORTPSAnnotation* annotation = Model().AddAnnotation(lateType.c_str(), QORDrwRole::DraftingDatum);
      // For QOREDrwDatumFeature this makes 2 late types times 4 interfaces, 8 pairs to query.
      for (QORMetaClass* itf : c.interfaces) {
        const QORIID iid = itf->GetIID();
        QORBaseUnknown* first = nullptr;
        QORBaseUnknown* second = nullptr;
        ASSERT_EQ(annotation->QueryInterface(iid, reinterpret_cast<void**>(&first)), S_OK);
        // The first tie is still held while the second is asked for. Were it released earlier, a
        // new tie could get the same address and look like a reused one.
        ASSERT_EQ(annotation->QueryInterface(iid, reinterpret_cast<void**>(&second)), S_OK);
        EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), c.tieKind);
        EXPECT_EQ(first->GetMetaObject()->GetInterfaceMetaObject(), itf);
        // Kind 7 gives the object's tie again, kind 6 a new one each time.
        EXPECT_EQ(first == second, c.tieKind == QORTieReuse);
        EXPECT_EQ(QORComCmp(first, annotation), 1);
        // Each successful query gave a reference, so both are released even when the two pointers
        // are the same.
        first->Release();
        second->Release();
      }
    }
  }
}
