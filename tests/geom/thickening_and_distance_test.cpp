// Bodies built cell by cell, thickened faces (volume and side), surface
// distances and moved copies of faces.
#include <gtest/gtest.h>

#include <cmath>

#include "QORCylinder.h"
#include "QORDomain.h"
#include "QORFace.h"
#include "QORPGMDistance.h"
#include "QORPGMThickPlus.h"
#include "QORTransfoManager.h"
#include "QORWQZContainer.h"

namespace {
// The face of the box whose outward normal is the direction.
QORGeomShape FaceAlong(const QORGeomShape& iBox, const QORMathVector& iNormal) {
  // The normal has to be a unit vector, since the comparison is on the difference: the opposite
  // face differs by 2 and is not taken. Faces without a plane are skipped, and a null shape is
  // returned when no face fits.
  for (const QORGeomShape& face : iBox.Faces()) {
    QORMathPoint origin;
    QORMathVector normal;
    if (SUCCEEDED(face.GetPlane(origin, normal)) && (normal - iNormal).Norm() < 1e-9) return face;
  }
  return QORGeomShape();
}
}  // namespace

TEST(GeomThickening, FacesOfABoxThickenOnTheirNormalSide) {
  const QORGeomShape box = QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 5);
  // The volume is the face's area times the size of the thickness: 10 * 10 * 0.2 = 20 for the top
  // and 10 * 5 * 0.2 = 10 for the side. A negative thickness goes into the box, from 4.8 to 5.0,
  // and still gives a positive volume.
  struct Case {
    QORMathVector normal;
    double thickness;
    double volume;
    double zMin, zMax;  // the solid's extent along z
  } cases[] = {
      {QORMathVector(0, 0, 1), 0.2, 20.0, 5.0, 5.2},
      {QORMathVector(0, 0, 1), -0.2, 20.0, 4.8, 5.0},
      {QORMathVector(1, 0, 0), 0.2, 10.0, 0.0, 5.0},
  };
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  for (const Case& c : cases) {
    QORBody* body = factory->CreateBody(2, "Unknown", 0, 0);
    QORDomain* domain = body->CreateDomain(2, 3, 3);
    // The face goes into the domain and the domain into the body before the operator is made, so
    // the body is complete when Run reads it.
    ASSERT_EQ(domain->AddCell(FaceAlong(box, c.normal), 1), S_OK);
    ASSERT_EQ(body->AddDomain(domain, 3), S_OK);
    domain->Release();
    QORTopData data;
    QORPGMThickPlus* thick = QORPGMCreateThickPlus(&data, body);
    thick->SetThickness(c.thickness);
    ASSERT_EQ(thick->Run(), S_OK);
    QORBody* result = thick->GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(result->GetShape().Volume(), c.volume, 1e-6);
    // The result is made in the factory of the body that was thickened, although the operator was
    // not given a factory.
    EXPECT_EQ(result->GetFactory(), factory);
    std::vector<float> vertices, normals;
    std::vector<int> triangles;
    // The limits start inverted, so the first vertex read replaces both.
    double zMin = 1e9, zMax = -1e9;
    for (const QORGeomShape& face : result->GetShape().Faces()) {
      vertices.clear();
      ASSERT_EQ(face.Tessellate(0.1, 0.3, vertices, normals, triangles), S_OK);
      // Starting at 2 and stepping by 3 reads only the z of each x, y, z triple.
      for (std::size_t i = 2; i < vertices.size(); i += 3) {
        zMin = std::min(zMin, double(vertices[i]));
        zMax = std::max(zMax, double(vertices[i]));
      }
    }
    // The first two cases have the same volume, so only the extent shows on which side of the face
    // the material was added.
    EXPECT_NEAR(zMin, c.zMin, 1e-4);
    EXPECT_NEAR(zMax, c.zMax, 1e-4);
    result->Release();
    thick->Release();
    // Remove ends the factory's hold on the body; the Release after it gives back the caller's own
    // reference.
    EXPECT_EQ(factory->Remove(body), S_OK);
    body->Release();
  }
  QORCloseWQZContainer(factory);
}

TEST(GeomThickening, ACylindricalFaceThickensOutwardOrInward) {
  const QORGeomShape face =
      QORGeomShape::MakeAnalyticFace(QORGeomShape::Surface::Cylinder, QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1),
                                     QORMathVector(1, 0, 0), 2.0, 0, 0, 0, 2 * M_PI, 0, 10);
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  QORBody* body = factory->CreateBody(face);
  // Both passes use the same body, so a Run that changed its input would spoil the second one.
  for (double thickness : {0.2, -0.2}) {
    QORPGMThickPlus* thick = QORPGMCreateThickPlus(nullptr, body);
    thick->SetThickness(thickness);
    ASSERT_EQ(thick->Run(), S_OK);
    QORBody* result = thick->GetResult();
    const double outer = thickness > 0 ? 2.2 : 2.0, inner = thickness > 0 ? 2.0 : 1.8;
    // Outward the ring lies between radius 2.0 and 2.2, pi * 0.84 * 10 or about 26.39; inward
    // between 1.8 and 2.0, pi * 0.76 * 10 or about 23.88. The two differ because the face's own
    // radius is the inner one in the first case and the outer one in the second.
    EXPECT_NEAR(result->GetShape().Volume(), M_PI * (outer * outer - inner * inner) * 10, 1e-3);
    result->Release();
    thick->Release();
  }
  body->Release();
  QORCloseWQZContainer(factory);
}

TEST(GeomDistance, SurfacesInContactAndApart) {
  QORSurface* z0 = QORSurface::CreatePlane(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1));
  QORSurface* z10 = QORSurface::CreatePlane(QORMathPoint(3, 4, 10), QORMathVector(0, 0, 1));
  // The same plane as z10 with another origin and the opposite normal: neither may change the
  // distance, which has to be 0.
  QORSurface* z10b = QORSurface::CreatePlane(QORMathPoint(-50, 0, 10), QORMathVector(0, 0, -1));
  QORSurface* cylinder = QORSurface::CreateCylinder(QORMathPoint(0, 0, 0), QORMathVector(0, 0, 1), 2.0);
  // The cylinder is bounded to one full turn and the heights 0 to 10, so its lower rim lies in the
  // plane z = 0 and their distance is 0.
  cylinder->SetParamBox(0, 2 * M_PI, 0, 10);
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  struct Case {
    QORSurface* first;
    QORSurface* second;
    double distance;
  } cases[] = {{z0, z10, 10.0}, {z10, z10b, 0.0}, {z0, cylinder, 0.0}};
  for (const Case& c : cases) {
    QORPGMDistance* distance = QORPGMCreateDistance(factory, c.first, c.second, 0, 1);
    // The status tells the stages apart: 0 before Run and 2 after a successful one, when the
    // distance can be read.
    EXPECT_EQ(distance->GetStatus(), 0);
    ASSERT_EQ(distance->Run(), S_OK);
    EXPECT_EQ(distance->GetStatus(), 2);
    EXPECT_NEAR(distance->GetDistance(), c.distance, 1e-6);
    distance->Release();
  }
  EXPECT_TRUE(cylinder->IsAKindOf(QORCylinder::ClassName()));
  EXPECT_FALSE(z0->IsAKindOf(QORCylinder::ClassName()));
  EXPECT_EQ(QORPGMCreateDistance(nullptr, z0, z10, 0, 1), nullptr);
  for (QORSurface* surface : {z0, z10, z10b, cylinder}) surface->Release();
  QORCloseWQZContainer(factory);
}

TEST(GeomTransfoManager, CopiesAFaceIntoTheFactory) {
  const QORGeomShape box = QORGeomShape::MakeBox(QORMathPoint(0, 0, 0), 10, 10, 5);
  QORSurface* plane = QORSurface::CreatePlane(QORMathPoint(0, 0, 5), QORMathVector(0, 0, 1));
  auto* face = new QORFace(plane, 1);
  // The face has to hold its own reference to the plane, as this one is given up at once and the
  // surface is still read from the face below.
  plane->Release();
  face->SetShape(FaceAlong(box, QORMathVector(0, 0, 1)));
  face->SetMode(5);
  QORGeoFactory* factory = QORCreateWQZContainer(0.001);
  {
    // The inner block ends the manager's life before the factory it was given is closed.
    QORTransfoManager manager(QORMathTransformation(), factory, 10);
    // An image exists only after Add and Run; until then the lookup gives null.
    EXPECT_EQ(manager.ReadImage(face), nullptr);
    manager.Add(face);
    ASSERT_EQ(manager.Run(), S_OK);
    QORFace* image = manager.ReadImage(face);
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image, face);
    // Even without any movement the shape is a new one of the same area, while the surface is
    // shared with the original, as the next checks show.
    EXPECT_FALSE(image->GetShape().IsSame(face->GetShape()));
    EXPECT_NEAR(image->GetShape().Area(), 100.0, 1e-9);
    EXPECT_EQ(image->GetSurface(0), face->GetSurface(0));
    EXPECT_EQ(image->GetMode(), 5);
    EXPECT_EQ(image->GetContainer(1, 8), factory);
    EXPECT_EQ(image->GetContainer(0, 0), nullptr);
    image->Release();
  }
  QORTransfoManager other(QORMathTransformation(), factory, 3);
  other.Add(face);
  // The transformation, the factory and the face are those of the manager above, so it is the
  // third argument, 3 instead of 10, that makes this Run fail.
  EXPECT_EQ(other.Run(), E_FAIL);
  face->Release();
  QORCloseWQZContainer(factory);
}
