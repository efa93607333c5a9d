// Every class the module registers has the meta-object its own definition
// says: kind, base meta-object, framework and the whole list of late types in
// the order written, and its dictionary entries are filed on each of them.
#include <algorithm>
#include <string>
#include <vector>

#include "ModuleFixture.h"
#include "QORObjectModeler.h"

namespace {

std::vector<std::string> DefinedLateTypes(const QORClassDefinition& iDefinition) {
  std::vector<std::string> names;
  for (const char* const* lateType = iDefinition.lateTypes; *lateType; ++lateType) names.emplace_back(*lateType);
  return names;
}

std::vector<std::string> MetaLateTypes(const QORMetaClass& iMeta) {
  std::vector<std::string> names;
  for (const QORMetaClass* lateType : iMeta.GetLateTypes()) names.emplace_back(lateType->GetClassName());
  return names;
}

void ExpectAsDefined(const QORMetaClass* iMeta) {
  ASSERT_NE(iMeta, nullptr);
  const QORClassDefinition* definition = iMeta->GetDefinition();
  ASSERT_NE(definition, nullptr) << iMeta->GetClassName() << " has no class definition";
  EXPECT_STREQ(definition->className, iMeta->GetClassName());
  EXPECT_EQ(definition->kind, iMeta->GetTypeOfClass()) << iMeta->GetClassName();
  EXPECT_EQ(definition->baseMetaObject(), iMeta->GetBaseMetaObject()) << iMeta->GetClassName();
  EXPECT_STREQ(definition->framework, iMeta->GetFrameworkName());
  EXPECT_EQ(DefinedLateTypes(*definition), MetaLateTypes(*iMeta)) << iMeta->GetClassName();
}

}  // namespace

TEST(ClassDefinitions, EveryRegisteredClassHasTheMetaObjectOfItsDefinition) {
  const QORLoadedModule* module = LinkedModule();
  ASSERT_NE(module, nullptr);
  int classes = 0;
  for (const QORDictionaryEntry* entry : QORObjectModeler::DictionaryEntries()) {
    if (entry->module != module->module) continue;
    ++classes;
    ExpectAsDefined(entry->classMeta);
    // The entry answers its interface on every late type of the definition.
    for (QORMetaClass* lateType : entry->classMeta->GetLateTypes()) {
      const auto& byInterface = lateType->ExtensionsByInterface();
      auto found = byInterface.find(entry->interfaceMeta->GetIID());
      ASSERT_NE(found, byInterface.end()) << entry->classMeta->GetClassName() << " on " << lateType->GetClassName();
      EXPECT_NE(std::find(found->second.begin(), found->second.end(), entry), found->second.end())
          << entry->classMeta->GetClassName() << " on " << lateType->GetClassName();
    }
  }
  for (const QORCreationEntry& creation : QORObjectModeler::CreationEntries()) {
    if (creation.module != module->module) continue;
    ++classes;
    ExpectAsDefined(QORObjectModeler::FindClassMetaObject(creation.name.c_str()));
  }
  EXPECT_GT(classes, 0);
}
