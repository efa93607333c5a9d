// The annotation 3D visu's registration: class meta-object, late types and
// the reused tie of QORI3DGeoVisu.
#include <string>
#include <vector>

#include "QORE3DGeoVisuTPS.h"
#include "Visu3DFixture.h"

// Pins how the annotation visu is registered with the object modeler. One expected list of late
// types is compared with the class meta-object, and the same list then drives a test that creates
// one annotation of each type in the sample model and asks it for its visu. The registration
// entries are searched for the visu's class, whose creator must be the function declared here, and
// two requests on one annotation must end in one tie.
extern "C" QORBaseUnknown* CreateTIEQORI3DGeoVisuQORE3DGeoVisuTPS(QORBaseUnknown* iObject, QORBaseUnknown* iOuter);

using Visu3DRegistration = Visu3DTest;

namespace {
// Compared element by element with the class's own list, so a type added, removed or moved there
// needs the same change at the same position here.
const std::vector<std::string> kLateTypes = {"QORTPSText",
                                             "QORTPSFlagNote",
                                             "QORTPSRoughness",
                                             "QORTPSWeld",
                                             "QORTPSNonSemanticDatum",
                                             "QORTPSNonSemanticTarget",
                                             "QORTPSNonSemanticGDT",
                                             "QORTPSTarget",
                                             "QORTPSToleranceWithoutDRF",
                                             "QORTPSToleranceWithDRF",
                                             "QORTPSBasicDim",
                                             "QORTPSCoordDim",
                                             "QORTPSCapture",
                                             "QORTPSUndefinedEdgeSymbol",
                                             "QORTPSBalloon",
                                             "QORTPSNonSemanticGroupOfDims",
                                             "QORTPSTransitionSpecification",
                                             "QORTPSLabel"};
}  // namespace

TEST_F(Visu3DRegistration, ClassMetaObjectIsADataExtensionOnItsEighteenLateTypesInOrder) {
  QORMetaClass* meta = QORE3DGeoVisuTPS::ClassMetaObject();
  ASSERT_NE(meta, nullptr);
  // Meta-objects are compared by address here and in the registration entries, which needs one
  // instance per class however often it is requested.
  EXPECT_EQ(meta, QORE3DGeoVisuTPS::ClassMetaObject());
  EXPECT_STREQ(meta->GetClassName(), "QORE3DGeoVisuTPS");
  EXPECT_EQ(meta->GetTypeOfClass(), QORDataExtension);
  // The number is pinned beside the enumerator, so renumbering the enumeration fails even though
  // the line above would still pass.
  EXPECT_EQ(static_cast<int>(meta->GetTypeOfClass()), 2);
  EXPECT_STREQ(meta->GetFrameworkName(), "QORTPSModel");
  EXPECT_EQ(meta->GetBaseMetaObject(), QORBaseUnknown::MetaObject());
  std::vector<std::string> lateTypes;
  for (const QORMetaClass* lateType : meta->GetLateTypes()) lateTypes.emplace_back(lateType->GetClassName());
  EXPECT_EQ(lateTypes, kLateTypes);
  // Stops the test here on an empty list, because front() and back() are undefined on an empty
  // vector.
  ASSERT_FALSE(lateTypes.empty());
  EXPECT_EQ(lateTypes.front(), "QORTPSText");
  EXPECT_EQ(lateTypes.back(), "QORTPSLabel");
}

TEST_F(Visu3DRegistration, SecondRequestOnOneTextGivesTheSameTieOfKindSeven) {
  QORTPSAnnotation* text = Model().AddAnnotation("QORTPSText");
  QORI3DGeoVisu_var first = VisuOf(text);
  // The first handle is still held here, so the second request meets a living tie.
  QORI3DGeoVisu_var second = VisuOf(text);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(first->GetMetaObject()->GetInterfaceMetaObject(), QORI3DGeoVisu::MetaObject());
  EXPECT_EQ(first->GetMetaObject()->GetTypeOfClass(), QORTieReuse);
  EXPECT_EQ(static_cast<int>(first->GetMetaObject()->GetTypeOfClass()), 7);
  // The tie leads back to the annotation and shares one visu object.
  EXPECT_EQ(first->GetImpl(), static_cast<QORBaseUnknown*>(text));
  EXPECT_NE(ImplOf(first), nullptr);
  EXPECT_EQ(ImplOf(first), ImplOf(second));
}

TEST_F(Visu3DRegistration, EveryLateTypeAnswersTheVisuAndEachObjectHasItsOwn) {
  std::vector<QORE3DGeoVisuTPSAdapt*> impls;
  for (const std::string& lateType : kLateTypes) {
    QORTPSAnnotation* annotation = Model().AddAnnotation(lateType.c_str());
    QORI3DGeoVisu_var visu = VisuOf(annotation);
    ASSERT_TRUE(visu) << lateType;
    QORE3DGeoVisuTPSAdapt* impl = ImplOf(visu);
    ASSERT_NE(impl, nullptr) << lateType;
    EXPECT_STREQ(impl->IsA(), "QORE3DGeoVisuTPS");
    // Compares with the visu of each earlier annotation, so the 18 types give 153 pairs. The
    // stored pointers are only compared, not dereferenced, once their handle has gone out of
    // scope.
    for (QORE3DGeoVisuTPSAdapt* other : impls) EXPECT_NE(impl, other) << lateType;
    impls.push_back(impl);
  }
}

TEST_F(Visu3DRegistration, TheRegistrationListHoldsOneEntryForTheVisu) {
  int entries = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    // Entries of other classes are passed over; the checks below apply to this visu alone.
    if (entry->classMeta != QORE3DGeoVisuTPS::ClassMetaObject()) continue;
    ++entries;
    EXPECT_EQ(entry->interfaceMeta, QORI3DGeoVisu::MetaObject());
    EXPECT_EQ(entry->creator, &CreateTIEQORI3DGeoVisuQORE3DGeoVisuTPS);
    EXPECT_EQ(entry->flag, 1);
    EXPECT_EQ(entry->condition, nullptr);
  }
  // Without this count a missing entry would pass unnoticed, since the checks in the loop would
  // not run; a duplicate would give 2.
  EXPECT_EQ(entries, 1);
}
