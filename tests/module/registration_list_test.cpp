// The module's registration list and what its walk registers.
#include <set>
#include <string>

#include "ModuleFixture.h"
#include "QORETPSAnnDimensionTPS.h"
#include "QORETPSSubscriberCGBendingLine.h"
#include "QORObjectModeler.h"
#include "QORTPSRegistrationList.h"

// Checks the module's registration array first as data, then by the effect of walking it. The
// slots between the two null ends must be filled and distinct, and the module info must point at
// both ends. The second test compares the loader's counters and the dictionary entries of the
// linked module with that array.
TEST(RegistrationList, IsBoundedByTwoNullSlotsAndEachFunctionIsListedOnce) {
  ASSERT_GE(QORTPSRegistrationSlots, 2);
  EXPECT_EQ(QORTPSRegistrationList[0], nullptr);
  EXPECT_EQ(QORTPSRegistrationList[QORTPSRegistrationSlots - 1], nullptr);
  std::set<QORRegistrationFunction> functions;
  for (int slot = 1; slot < QORTPSRegistrationSlots - 1; ++slot) {
    EXPECT_NE(QORTPSRegistrationList[slot], nullptr) << "slot " << slot;
    // insert reports false in second when the function is already in the set, which is how a
    // repeated slot is found.
    EXPECT_TRUE(functions.insert(QORTPSRegistrationList[slot]).second) << "slot " << slot;
  }
  const QOROMModuleInfo& info = QORModuleObject().Info();
  EXPECT_EQ(info.first, &QORTPSRegistrationList[0]);
  EXPECT_EQ(info.last, &QORTPSRegistrationList[QORTPSRegistrationSlots - 1]);
}

TEST(RegistrationList, EveryRegistrationReturnsTheModuleAndIsTheModulesFramework) {
  const QORLoadedModule* module = LinkedModule();
  ASSERT_NE(module, nullptr);
  // The null slots at both ends are not counted: an array of 10 slots means 8 registrations
  // walked.
  EXPECT_EQ(module->registrationsWalked, QORTPSRegistrationSlots - 2);
  EXPECT_EQ(module->mismatches, 0);
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->module != module->module) continue;
    EXPECT_STREQ(entry->classMeta->GetFrameworkName(), "QORTPSModel") << entry->classMeta->GetClassName();
    EXPECT_EQ(entry->flag, 1);
    // The walk registers no condition; the loader guards the host's
    // conditional entries afterwards.
    const std::string name = entry->classMeta->GetClassName();
    // Just these two classes carry a condition; an entry of any other class must have none.
    const QORCondition expected = name == "QORETPSAnnDimensionTPS"           ? &QORTPSConditionQORIAnnDimension
                                  : name == "QORETPSSubscriberCGBendingLine" ? &QORTPSConditionBendAxis
                                                                             : nullptr;
    EXPECT_EQ(entry->condition, expected) << name;
  }
}
