// The frame-content manager stand-in holds the content it is given (a null
// handle clears it), gives it back, and records every call.
#include <gtest/gtest.h>

#include "QORAnnFrameContentManagerStandIn.h"
#include "QORIAnnFrameContentManager.h"

namespace {

// A frame content of its own late type (the platform's test object).
class Content : public QORObject {
 public:
  Content() : QORObject("TestFrameContent") {}

 protected:
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    // Other interfaces fall through to the base class, which keeps the object's ordinary queries
    // working.
    if (iid == IID_QORIAnnFrameContent) return ProvideFacet<Facet>(oObject);
    return QORObject::QueryOwnInterface(iid, oObject);
  }

 private:
  class Facet : public QORFacet<QORIAnnFrameContent, Content> {
   public:
    using QORFacet::QORFacet;
    // The manager is tested for holding a content, not for using it, so this body just has to
    // exist to make the facet concrete.
    HRESULT GetFrameContent(QORBaseUnknown*, QORBaseUnknown*, QORBaseUnknown*, int, int, QORBaseUnknown*, QORRep**,
                            QORAnnFrameContentBehavior**) override {
      return E_NOTIMPL;
    }
    HRESULT ReleaseFrameContent() override { return S_OK; }
  };
};

TEST(FrameContentManagerStandIn, HoldsTheContentItIsGivenUntilCleared) {
  QORAnnFrameContentManagerStandIn* component = new QORAnnFrameContentManagerStandIn;
  Content* content = new Content;
  {
    // The handles live in this inner block so that their references are gone before the objects
    // are released at the end.
    QORIAnnFrameContentManager_var manager = QORQuery<QORIAnnFrameContentManager>(component);
    ASSERT_TRUE(manager);
    QORIAnnFrameContent_var given = QORQuery<QORIAnnFrameContent>(content);
    EXPECT_EQ(manager->SetFrameContent(given), S_OK);
    QORIAnnFrameContent_var read;
    EXPECT_EQ(manager->GetFrameContent(&read), S_OK);
    // read is an interface pointer and content the object, so the check is on identity.
    EXPECT_TRUE(QORComCmp(read.get(), content));
    EXPECT_EQ(manager->GetFrameContent(nullptr), E_POINTER);
    component->SetSetResult(E_FAIL);
    // The forced result changes what is returned, not what is done: the null handle still clears
    // the held content.
    EXPECT_EQ(manager->SetFrameContent(QORIAnnFrameContent_var()), E_FAIL);
    EXPECT_EQ(component->HeldContent(), nullptr);
  }
  const auto& calls = component->Calls().All();
  // Two sets and two gets; the get with a null pointer and the set that returned E_FAIL count too.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].arguments, std::vector<std::string>{"content"});
  EXPECT_EQ(calls[3].arguments, std::vector<std::string>{"null"});
  // calls refers into the component, so it must be read before the component is released.
  content->Release();
  component->Release();
}

}  // namespace
