// The refresh of an annotation's text properties marks the drawing view that
// shows an annotation drawn in a sketch out of date.
#include "ModuleFixture.h"
#include "QORIDrwTextProperties.h"
#include "QORITPSExtractedViewUpToDate.h"
#include "QORTPSAnnotation.h"

namespace {

// A view of the drawing generation: whether it was marked out of date.
class TestExtractedView;
// Passes a mark on to the view that owns it. The body of SetUpToDate stands after
// TestExtractedView because it reaches into owner().marks, which needs the complete class.
struct UpToDateFacet : QORFacet<QORITPSExtractedViewUpToDate, TestExtractedView> {
  using QORFacet::QORFacet;
  HRESULT SetUpToDate(unsigned char iUpToDate) override;
  HRESULT Operation17() override { return S_OK; }
};

class TestExtractedView : public QORObject {
 public:
  explicit TestExtractedView(bool iAnswers) : QORObject("QORTestExtractedView"), answers_(iAnswers) {}
  std::vector<int> marks;

 protected:
  // With answers_ false the view refuses QORITPSExtractedViewUpToDate, as a view of another kind
  // would, and the refresh must still return S_OK.
  HRESULT QueryOwnInterface(const QORIID& iid, void** oObject) override {
    if (answers_ && iid == IID_QORITPSExtractedViewUpToDate) return ProvideFacet<UpToDateFacet>(oObject);
    return E_NOINTERFACE;
  }

 private:
  bool answers_;
};

HRESULT UpToDateFacet::SetUpToDate(unsigned char iUpToDate) {
  // Repeats are kept, so the expected {0} asks for exactly one call, with 0.
  owner().marks.push_back(iUpToDate);
  return S_OK;
}

using TextPropertiesRefreshView = ModuleTest;

TEST_F(TextPropertiesRefreshView, MarksTheViewOfAnAnnotationDrawnInASketchOutOfDate) {
  struct Case {
    const char* what;
    bool sketch;
    bool viewAnswers;
    std::vector<int> marks;
  };
  const Case cases[] = {
      {"drawn in a sketch, view of the drawing generation", true, true, {0}},
      {"not drawn in a sketch", false, true, {}},
      {"a view that is not one of the drawing generation", true, false, {}},
  };
  for (const Case& test : cases) {
    auto* annotation = new QORTPSAnnotation("QORTPSText");
    auto* view = new TestExtractedView(test.viewAnswers);
    auto* sketch = new QORObject("QORTestSketch");
    annotation->SetView(view);
    if (test.sketch) annotation->SetSketch(sketch);
    QORIDrwTextProperties_var properties = QORQuery<QORIDrwTextProperties>(annotation);
    ASSERT_FALSE(properties.IsNull()) << test.what;
    EXPECT_EQ(properties->Operation110(nullptr), S_OK) << test.what;
    EXPECT_EQ(view->marks, test.marks) << test.what;
    // The handle holds a reference on the annotation, so it is dropped before Release(). With the
    // annotation gone, the view and the sketch must be back to the test's own single reference; a
    // higher count means that one was kept.
    properties = nullptr;
    annotation->Release();
    EXPECT_EQ(view->RefCount(), 1) << test.what;
    EXPECT_EQ(sketch->RefCount(), 1) << test.what;
    sketch->Release();
    view->Release();
  }
}

}  // namespace
