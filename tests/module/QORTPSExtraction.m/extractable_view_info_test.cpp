// The extractable-view information of views: offline, a view whose
// document's favourite context is the product the generation context
// generates is answered 3 and 3; anything else 0 and 0.
#include <gtest/gtest.h>

#include "DraftingTestObjects.h"
#include "QORDftGenContextObject.h"
#include "QORDftLinkOccurrence.h"
#include "QORIDftExtractableViewInfo.h"
#include "QOROmyOnlineOfflineSwitch.h"
#include "QORTPSDocumentObject.h"
#include "QORTPSPartObject.h"

namespace {

// Drives the extractable-view query through one view whose document, favourite product and
// generation context are wired in SetUp to match, so a test changes one condition and reads the
// pair again. The raw pointers are borrowed: the model holds the objects, and the offline switch
// is static state shared by the tests.
class ExtractableViewInfo : public DraftingTest {
 protected:
  template <class T>
  T* Kept(T* iObject) {
    // The model takes its hold before the creating reference is given up; in the reverse order the
    // object could be gone before it is kept.
    Model().Keep(iObject);
    iObject->Release();
    return iObject;
  }
  void SetUp() override {
    DraftingTest::SetUp();
    p_ = Kept(new QORTPSPartObject("QORTPSProduct", QORTPSPartRole::PrdObject));
    q_ = Kept(new QORTPSPartObject("QORTPSProduct", QORTPSPartRole::PrdObject));
    document_ = Kept(new QORTPSDocumentObject());
    document_->SetFavoriteContext(0, p_);
    // q_ is listed as a favourite object but is not the favourite context, so the two roles can be
    // told apart.
    document_->AddFavoriteObject(q_);
    view_ = Model().AddNode("QORTPSView", QORTPSNodeRole::TPSView | QORTPSNodeRole::Linkable);
    view_->SetDocument(document_);
    context_ = Kept(new QORDftGenContextObject());
    context_->SetFirst(q_);
    context_->SetProduct(p_);
    // Set for each test, since a test may leave the static switch changed.
    QOROmyOnlineOfflineSwitch::SetOffline(true);
  }
  std::pair<int, int> Info(QORBaseUnknown* iContext) {
    QORIDftExtractableViewInfo_var info = QORQuery<QORIDftExtractableViewInfo>(view_);
    EXPECT_TRUE(info);
    // 7 is neither expected answer, so an output left unwritten shows up as 7 instead of passing
    // for 0.
    int first = 7, second = 7;
    QORBaseUnknown_var context(iContext);
    if (info) info->GetExtractableInfo(context, &first, &second);
    return {first, second};
  }

  QORTPSPartObject* p_ = nullptr;
  QORTPSPartObject* q_ = nullptr;
  QORTPSDocumentObject* document_ = nullptr;
  QORTPSModelNode* view_ = nullptr;
  QORDftGenContextObject* context_ = nullptr;
};

TEST_F(ExtractableViewInfo, AViewOfTheFavouriteContextsProductIsAnswered3And3) {
  EXPECT_EQ(Info(context_), std::make_pair(3, 3));
  // Being among the document's favourite objects is not enough: with q_ generated and p_ the
  // favourite context, the answer drops to 0 and 0.
  context_->SetProduct(q_);
  EXPECT_EQ(Info(context_), std::make_pair(0, 0));

  // Without a first object, the product of the first element's link.
  auto* context = Kept(new QORDftGenContextObject());
  // Neither SetFirst nor SetProduct is called here, so p_ can only come from the link.
  auto* link = Kept(new QORDftLinkOccurrence(q_, p_, QORListValQORBaseUnknown_var(), nullptr));
  context->AddElement(link);
  EXPECT_EQ(Info(context), std::make_pair(3, 3));
}

TEST_F(ExtractableViewInfo, OnlineOrWithoutAFavouriteContextBothAre0) {
  QOROmyOnlineOfflineSwitch::SetOffline(false);
  EXPECT_EQ(Info(context_), std::make_pair(0, 0));
  QOROmyOnlineOfflineSwitch::SetOffline(true);
  EXPECT_EQ(Info(nullptr), std::make_pair(0, 0));
  // The product still matches; only the number beside it changes from 0 to 1, and that alone gives
  // 0 and 0.
  document_->SetFavoriteContext(1, p_);
  EXPECT_EQ(Info(context_), std::make_pair(0, 0));
  document_->SetFavoriteContext(0, nullptr);
  EXPECT_EQ(Info(context_), std::make_pair(0, 0));
  // A context handle that is no generation context.
  document_->SetFavoriteContext(0, p_);
  EXPECT_EQ(Info(p_), std::make_pair(0, 0));
  // The same document answers 3 and 3 again, so the zeros just before came from the handle passed
  // in.
  EXPECT_EQ(Info(context_), std::make_pair(3, 3));
}

}  // namespace
