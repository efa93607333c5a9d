// The stand-ins a dimension pattern's plane is read through: the pattern's
// surface set, the plane with its support (directly or behind a connector's
// descriptor), and the annotations that point at a surface set.
#include <gtest/gtest.h>

#include <memory>

#include "QORISpecAttrAccess.h"
#include "QORIZEKPlane.h"
#include "QORMmrTTRSObject.h"
#include "QORTPSAnnotation.h"
#include "QORTPSModelNode.h"
#include "QORTPSTypeInterfaces.h"
#include "QORThreadInterfaces.h"

TEST(DimensionPatternStandIn, GivesThePatternSurfaceSetWithAReference) {
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  QORBaseUnknown_var annotation = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSDimension"));
  auto* stand = QORTPSAnnotation::From(annotation.get());
  EXPECT_FALSE(QORQuery<QORITPSDimensionPattern>(annotation.get())) << "not a pattern until told";

  stand->AddTypeInterface(IID_QORITPSDimensionPattern);
  QORITPSDimensionPattern_var pattern = QORQuery<QORITPSDimensionPattern>(annotation.get());
  ASSERT_TRUE(pattern);
  QORBaseUnknown* given = reinterpret_cast<QORBaseUnknown*>(1);
  EXPECT_EQ(pattern->GetTTRS(&given), E_FAIL) << "a pattern without its surface set";
  EXPECT_EQ(given, nullptr);
  EXPECT_EQ(pattern->GetTTRS(nullptr), E_POINTER);

  stand->SetPatternTTRS(set.get());
  const int before = set->AddRef() - 1;
  set->Release();
  ASSERT_EQ(pattern->GetTTRS(&given), S_OK);
  EXPECT_TRUE(QORComCmp(given, set.get()));
  EXPECT_EQ(given->AddRef() - 1, before + 1) << "the caller holds one reference";
  given->Release();
  given->Release();
  EXPECT_EQ(stand->Calls().Count("GetTTRS"), 3);
}

TEST(PlaneStandIns, SupportAndDescriptorHandOutWhatTheyWereGiven) {
  QORTPSModelNode support("QORSupport");
  QORTPSModelNode plane("QORZEKPlane");
  QORTPSModelNode descriptor("QORDescriptor");
  QORTPSModelNode connector("QORConnector");
  EXPECT_FALSE(QORQuery<QORIZEKPlane>(&plane));
  EXPECT_FALSE(QORQuery<QORIAnnBaseConnectorModel>(&connector));

  struct Case {
    const char* what;
    std::function<HRESULT(QORBaseUnknown**)> call;
    std::function<void(QORBaseUnknown*)> give;
  };
  const Case cases[] = {
      {"plane support", [&](QORBaseUnknown** o) { return QORQuery<QORIZEKPlane>(&plane)->GetSupport(o); },
       [&](QORBaseUnknown* i) { plane.SetPlaneSupport(i); }},
      {"connector descriptor",
       [&](QORBaseUnknown** o) { return QORQuery<QORIAnnBaseConnectorModel>(&connector)->GetObjectDescriptor(o); },
       [&](QORBaseUnknown* i) { connector.SetObjectDescriptor(i); }},
      {"designated object",
       [&](QORBaseUnknown** o) { return QORQuery<QORIAnnObjectDescriptor>(&descriptor)->GetObject(o); },
       [&](QORBaseUnknown* i) { descriptor.SetDesignatedObject(i); }},
  };
  for (const Case& c : cases) {
    c.give(nullptr);
    QORBaseUnknown* given = reinterpret_cast<QORBaseUnknown*>(1);
    EXPECT_EQ(c.call(&given), E_FAIL) << c.what;
    EXPECT_EQ(given, nullptr) << c.what;
    EXPECT_EQ(c.call(nullptr), E_POINTER) << c.what;
    c.give(&support);
    ASSERT_EQ(c.call(&given), S_OK) << c.what;
    EXPECT_TRUE(QORComCmp(given, &support)) << c.what;
    given->Release();
  }
  EXPECT_EQ(plane.Calls().Count("GetSupport"), 3);
  EXPECT_EQ(connector.Calls().Count("GetObjectDescriptor"), 3);
  EXPECT_EQ(descriptor.Calls().Count("GetObject"), 3);
}

TEST(SurfaceSetStandIn, ListsTheLiveObjectsPointingAtItThatAnswerTheInterface) {
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  auto* stand = QORMmrTTRSObject::FromObject(set.get());
  EXPECT_FALSE(QORQuery<QORISpecAttrAccess>(set.get())) << "nothing points at it yet";

  QORBaseUnknown_var plain = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSText"));
  QORBaseUnknown_var marked = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSText"));
  QORTPSAnnotation::From(marked.get())->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
  QORBaseUnknown_var gone = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSText"));
  QORTPSAnnotation::From(gone.get())->AddTypeInterface(IID_QORIZEKDefaultAnnotation);
  for (QORBaseUnknown* object : {plain.get(), gone.get(), marked.get()}) stand->AddPointingObject(object);
  gone = nullptr;

  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(set.get());
  ASSERT_TRUE(access);
  std::unique_ptr<QORListValQORBaseUnknown_var> list(access->ListPointingObjects(IID_QORIZEKDefaultAnnotation, 0, 0));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 1) << "the plain one does not answer, the gone one is no longer there";
  EXPECT_TRUE(QORComCmp((*list)[1].get(), marked.get()));
  int key = 0, value = 0;
  EXPECT_EQ(access->GetAttrKey("Type", &key), E_FAIL) << "a surface set has no named attribute";
  EXPECT_EQ(access->GetIntegerByKey(1, &value), E_INVALIDARG);
  EXPECT_EQ(stand->CallCount("ListPointingObjects"), 1);
}

TEST(SurfaceSetStandIn, ListsTheLiveObjectsLinkedToIt) {
  QORBaseUnknown_var set = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  QORBaseUnknown_var other = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(1));
  auto* stand = QORMmrTTRSObject::FromObject(set.get());
  QORBaseUnknown_var dimension = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSDimension"));
  QORBaseUnknown_var gone = QORBaseUnknown_var::Adopt(new QORTPSAnnotation("QORTPSDimension"));
  for (QORBaseUnknown* object : {dimension.get(), gone.get(), other.get()}) stand->AddLinkedObject(object);
  // Two sets linking each other keep each other alive no longer than their holders.
  QORMmrTTRSObject::FromObject(other.get())->AddLinkedObject(set.get());
  gone = nullptr;

  QORISpecAttrAccess_var access = QORQuery<QORISpecAttrAccess>(set.get());
  ASSERT_TRUE(access) << "a set with links answers the attribute access";
  std::unique_ptr<QORListValQORBaseUnknown_var> list(access->ListLinkedObjects());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Size(), 2) << "the gone one is no longer there";
  EXPECT_TRUE(QORComCmp((*list)[1].get(), dimension.get()));
  EXPECT_TRUE(QORComCmp((*list)[2].get(), other.get()));
  EXPECT_EQ(stand->CallCount("ListLinkedObjects"), 1);

  // A set with only pointing objects keeps no links.
  QORBaseUnknown_var pointed = QORBaseUnknown_var::Adopt(new QORMmrTTRSObject(2));
  QORMmrTTRSObject::FromObject(pointed.get())->AddPointingObject(dimension.get());
  QORISpecAttrAccess_var pointedAccess = QORQuery<QORISpecAttrAccess>(pointed.get());
  ASSERT_TRUE(pointedAccess);
  EXPECT_EQ(pointedAccess->ListLinkedObjects(), nullptr);
}
