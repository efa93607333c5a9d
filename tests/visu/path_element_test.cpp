// Paths of model objects: fathers put on top, a search by interface from the
// leaf up, and paths handed out by pointer given up with Release.
#include <gtest/gtest.h>

#include "QORExtIVisProperties.h"
#include "QORPathElement.h"
#include "QORTPSModelNode.h"

namespace {

TEST(PathElement, FathersGoOnTopAndTheSearchStartsAtTheLeaf) {
  QORTPSModelNode* leaf = new QORTPSModelNode("QORTestLeaf");
  QORTPSModelNode* plane = new QORTPSModelNode("QORTestPlane", QORTPSNodeRole::SupportPlane);
  QORTPSModelNode* upper = new QORTPSModelNode("QORTestPlane", QORTPSNodeRole::SupportPlane);
  QORPathElement* path = new QORPathElement(leaf);
  EXPECT_EQ(path->AddFatherElement(plane, nullptr), S_OK);
  EXPECT_EQ(path->AddFatherElement(upper, nullptr), S_OK);
  EXPECT_EQ(path->AddFatherElement(nullptr, nullptr), E_INVALIDARG);
  ASSERT_EQ(path->GetSize(), 3);
  EXPECT_EQ((*path)[0], upper);
  EXPECT_EQ((*path)[2], leaf);
  QORBaseUnknown* found = path->Search(QORMakeIID("QORIDibSupportPlane"));
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(QORComCmp(found, plane));
  found->Release();
  EXPECT_EQ(path->Search(IID_QORIVisProperties), nullptr);
  // The walk from the leaf sees the new fathers.
  EXPECT_EQ(path->InitToLeafElement(), leaf);
  EXPECT_EQ(path->NextFatherElement(), plane);
  EXPECT_EQ(path->NextFatherElement(), upper);
  EXPECT_EQ(path->NextFatherElement(), nullptr);
  // A copy counts for itself.
  QORPathElement copy(*path);
  path->AddRef();
  EXPECT_EQ(path->Release(), 1u);
  EXPECT_EQ(path->Release(), 0u);
  EXPECT_EQ(copy.GetSize(), 3);
  EXPECT_EQ(leaf->RefCount(), 2);  // the node's own and the copy's
  leaf->Release();
  plane->Release();
  upper->Release();
}

TEST(VisPropertiesAdapter, KeepsWhatIsWrittenByPropertyAndGeometryType) {
  QORExtIVisProperties* properties = new QORExtIVisProperties();
  QORVisPropertiesValues red;
  red.SetColor(255, 0, 0);
  QORVisPropertiesValues read;
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), E_FAIL);
  ASSERT_EQ(properties->SetPropertiesAtt(red, QORVPColor, QORVPLine, 0, 0), S_OK);
  ASSERT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), S_OK);
  EXPECT_EQ(read, red);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPMesh, 0, 0), E_FAIL);
  // Colour to thickness at once; the path form goes through the sub-type.
  ASSERT_EQ(properties->SetPropertiesAtt(red, QORVPColorToWidth, QORVPEdge, 0, 0), S_OK);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPWidth, QORVPEdge, 0, 0), S_OK);
  QORPathElement path;
  ASSERT_EQ(properties->GetProperties(read, QORVPColor, path), S_OK);  // line colour
  EXPECT_EQ(properties->ResetPropertiesAtt(QORVPColor, QORVPLine, 0, 0), S_OK);
  EXPECT_EQ(properties->GetPropertiesAtt(read, QORVPColor, QORVPLine, 0, 0), E_FAIL);
  QORGraphicAttributeSet attributes;
  EXPECT_EQ(properties->GetGraphicAttributSet(attributes, QORVPEdge, 0), S_OK);
  int r = 0, g = 0, b = 0, a = 0;
  attributes.GetColorRGBA(r, g, b, a);
  EXPECT_EQ(r, 255);
  for (int geomType = -1; geomType <= 5; ++geomType) {
    int asked = geomType;
    EXPECT_EQ(properties->IsGeomTypeDefined(asked), geomType >= 0 && geomType <= 4 ? S_OK : E_FAIL);
  }
  EXPECT_EQ(properties->Store().Count("SetPropertiesAtt"), 2);
  // Standalone, it answers its interface itself.
  QORVar<QORIVisProperties> itself = QORQuery<QORIVisProperties>(properties);
  EXPECT_EQ(itself.get(), properties);
  itself = nullptr;
  properties->Release();
}

TEST(PathElement, AWalkDownFindsRemovesAndPlacesFathersUnderAnElement) {
  QORTPSModelNode* root = new QORTPSModelNode("QORTestRoot");
  QORTPSModelNode* middle = new QORTPSModelNode("QORTestPlane", QORTPSNodeRole::SupportPlane);
  QORTPSModelNode* leaf = new QORTPSModelNode("QORTestLeaf");
  QORTPSModelNode* inserted = new QORTPSModelNode("QORTestInserted");
  QORTPSModelNode* stranger = new QORTPSModelNode("QORTestStranger");
  QORPathElement path;
  for (QORBaseUnknown* object : {static_cast<QORBaseUnknown*>(root), static_cast<QORBaseUnknown*>(middle),
                                 static_cast<QORBaseUnknown*>(leaf)})
    path.AddChild(object);
  // From an unplaced position the walk down starts at the root.
  EXPECT_EQ(path.NextChildElement(), root);
  EXPECT_EQ(path.NextChildElement(), middle);
  EXPECT_EQ(path.NextChildElement(), leaf);
  EXPECT_EQ(path.NextChildElement(), nullptr);
  // Found by interface from the leaf up: the position moves there.
  QORBaseUnknown* plane = path.FindElement(QORMakeIID("QORIDibSupportPlane"));
  ASSERT_TRUE(plane);
  EXPECT_TRUE(QORComCmp(plane, middle));
  plane->Release();
  EXPECT_EQ(path.NextFatherElement(), root);
  EXPECT_EQ(path.FindElement(QORMakeIID("QORIUnanswered")), nullptr);
  // Found by identity; a father placed just above an element.
  EXPECT_EQ(path.FindElement(stranger), E_FAIL);
  ASSERT_EQ(path.FindElement(leaf), S_OK);
  EXPECT_EQ(path.AddFatherElement(inserted, leaf), S_OK);
  EXPECT_EQ(path.AddFatherElement(inserted, stranger), E_FAIL);
  ASSERT_EQ(path.GetSize(), 4);
  EXPECT_EQ(path[2], inserted);
  EXPECT_EQ(path[3], leaf);
  EXPECT_EQ(path.NextFatherElement(), inserted);  // the position stayed on the leaf
  // Removal by identity.
  EXPECT_EQ(path.RemoveElement(middle), S_OK);
  EXPECT_EQ(path.RemoveElement(middle), E_FAIL);
  ASSERT_EQ(path.GetSize(), 3);
  EXPECT_EQ(path[1], inserted);
  path.Empty();
  for (QORTPSModelNode* node : {root, middle, leaf, inserted, stranger}) node->Release();
}

}  // namespace
