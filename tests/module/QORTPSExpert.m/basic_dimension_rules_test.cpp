// The rules of the basic-dimension expert: for each pair of classes, the
// records that the association case and the cases of the elements (and of
// the edge lines and axis foot points built from them) give. Records read
// "CGs; BDs" (or BDs alone), each naming its elements.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "AdvisorFixture.h"
#include "QORComponentFactory.h"
#include "QORITTRSList.h"
#include "QORIZEKBasicDimensionExpert.h"
#include "QORMathComputeRGE.h"
#include "QORMathCylindricalRGE.h"
#include "QORMathSphericalRGE.h"
#include "QORTPSBasicDimData.h"

namespace {

const QORMathVector kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

QORMathRGE PlaneGeometry(const QORMathPoint& iPoint, const QORMathVector& iNormal) {
  return QORMathRGE(2, iPoint, QORMathLine(iPoint, iNormal), QORMathPlane(iPoint, iNormal));
}
QORMathRGE LineGeometry(const QORMathPoint& iPoint, const QORMathVector& iDirection) {
  return QORMathRGE(1, iPoint, QORMathLine(iPoint, iDirection), QORMathPlane(iPoint, iDirection));
}
QORMathRGE PointGeometry(const QORMathPoint& iPoint) {
  return QORMathRGE(0, iPoint, QORMathLine(iPoint, kZ), QORMathPlane(iPoint, kZ));
}

class BasicDimensionRulesTest : public AdvisorTest {
 protected:
  void TearDown() override {
    names_.clear();
    AdvisorTest::TearDown();
  }
  // A named surface set of the class with this geometry (none: a set whose
  // geometry cannot be read).
  QORMmrTTRSObject* Set(const std::string& iName, int iClass, std::optional<QORMathRGE> iGeometry) {
    QORMmrTTRSObject* set = NewSet(iClass);
    if (iGeometry) set->SetGeometry(*iGeometry);
    names_[QORIdentityOf(set)] = iName;
    return set;
  }
  // A set of the class whose geometry is a point at the origin: the pair's
  // own case is set with SetCase.
  QORMmrTTRSObject* Whole(const std::string& iName, int iClass) {
    QORMathRGE geometry = PointGeometry(QORMathPoint(0, 0, 0));
    geometry.SetTTRSclass(iClass);
    return Set(iName, iClass, geometry);
  }
  static void SetCase(QORBaseUnknown* iA, QORBaseUnknown* iB, int iCase) {
    QORMathComputeRGE::SetPairCode(iA, iB, iCase);
  }
  static void SetCase(const QORMathRGE& iA, const QORMathRGE& iB, int iCase) {
    QORMathComputeRGE::SetGeometryPairCode(iA, iB, iCase);
  }
  static QORMathRGE Geometry(QORMmrTTRSObject* iSet) { return *iSet->Geometry(); }

  std::string Name(QORBaseUnknown* iObject) const {
    if (!iObject) return "none";
    auto found = names_.find(QORIdentityOf(iObject));
    return found == names_.end() ? "?" : found->second;
  }
  // The records of the pair's rule as "CGs; BDs", with the pair's case set
  // and a provider of that many elements V0, V1, ...
  std::string Records(QORMmrTTRSObject* iFirst, std::initializer_list<QORBaseUnknown*> iFirstElements,
                      QORMmrTTRSObject* iSecond, std::initializer_list<QORBaseUnknown*> iSecondElements, int iPairCase,
                      int iProvided, HRESULT iResult = S_OK) {
    SetCase(iFirst, iSecond, iPairCase);
    QORIZEKBasicDimensionExpert_var expert;
    EXPECT_EQ(
        QORInstantiateComponent("QORTPSBasicDimensionExpert", IID_QORIZEKBasicDimensionExpert, expert.OutPointer()),
        S_OK);
    QORITTRSList_var first = List(iFirstElements), second = List(iSecondElements), provider;
    QORCreateQORITTRSList(provider.Out());
    for (int i = 0; i < iProvided; ++i)
      provider->AddTTRS(i, Set("V" + std::to_string(i), 1, LineGeometry(QORMathPoint(90 + i, 90, 90), kZ)));
    expert->SetFirstTTRS(iFirst, first.get());
    expert->SetSecondTTRS(iSecond, second.get());
    expert->SetGeometryProvider(provider.get());
    EXPECT_EQ(expert->ComputeBasicDimensions(), iResult) << "pair case " << iPairCase;
    QORRawCollPV *dimensions = nullptr, *constructions = nullptr;
    expert->GetBasicDimensions(dimensions);
    expert->GetConstructedGeometries(constructions);
    std::string cgs, bds;
    for (int i = 1; i <= constructions->Size(); ++i) {
      const auto* cg = static_cast<const QORTPSCGData*>((*constructions)[i]);
      cgs += (i > 1 ? " " : "") + ("CG(" + Name(cg->First()) + ", " + Name(cg->Second()) + ", ") +
             std::to_string(cg->Type()) + ")";
    }
    for (int i = 1; i <= dimensions->Size(); ++i) {
      const auto* bd = static_cast<const QORTPSBasicDimData*>((*dimensions)[i]);
      bds += (i > 1 ? " " : "") + ("BD(" + Name(bd->First()) + ", " + Name(bd->Second()) + ", ") +
             std::to_string(bd->Type()) + ")";
    }
    const std::string text = cgs.empty() || bds.empty() ? cgs + bds : cgs + "; " + bds;
    if (iResult != S_OK) {
      EXPECT_EQ(text, "") << "a failing rule leaves the lists empty";
    }
    delete dimensions;
    delete constructions;
    return text;
  }

 private:
  static QORITTRSList_var List(std::initializer_list<QORBaseUnknown*> iElements) {
    QORITTRSList_var list;
    QORCreateQORITTRSList(list.Out());
    int index = 0;
    for (QORBaseUnknown* element : iElements) list->AddTTRS(index++, element);
    return list;
  }
  std::map<const void*, std::string> names_;
};

// ---- pairs whose dimensions run between elements -----------------------------

TEST_F(BasicDimensionRulesTest, DirectPairsByTheirCase) {
  struct Row {
    int firstClass, secondClass, pairCase;
    HRESULT result;
    const char* records;
  };
  // Classes: 0 spherical, 1 cylindrical, 2 planar. Each set is its own element.
  const Row rows[] = {
      {0, 0, 110, S_OK, "BD(F, S, 0)"},
      {0, 0, 111, E_FAIL, ""},
      {0, 1, 130, S_OK, "BD(F, S, 0)"},
      {0, 1, 131, E_FAIL, ""},
      {0, 2, 120, S_OK, "BD(F, S, 0)"},
      {0, 2, 121, E_FAIL, ""},
      {2, 2, 220, S_OK, "BD(F, S, 4)"},
      {2, 2, 221, S_OK, ""},
      {2, 2, 222, S_OK, "BD(F, S, 0)"},
      {2, 2, 223, S_OK, ""},
      {2, 2, 224, E_FAIL, ""},
      {2, 1, 230, S_OK, "BD(F, S, 4)"},
      {2, 1, 231, S_OK, ""},
      {2, 1, 232, S_OK, "BD(F, S, 0)"},
      {2, 1, 233, S_OK, ""},
      {2, 1, 234, E_FAIL, ""},
      {1, 1, 330, S_OK, "BD(F, S, 0) BD(F, S, 4)"},
      {1, 1, 331, S_OK, ""},
      {1, 1, 332, S_OK, "BD(F, S, 0)"},
      {1, 1, 333, S_OK, "BD(F, S, 0)"},
      {1, 1, 334, S_OK, "BD(F, S, 4)"},
      {1, 1, 335, S_OK, ""},
      {1, 1, 336, E_FAIL, ""},
  };
  for (const Row& row : rows) {
    QORMmrTTRSObject* first = Whole("F", row.firstClass);
    QORMmrTTRSObject* second = Whole("S", row.secondClass);
    EXPECT_EQ(Records(first, {first}, second, {second}, row.pairCase, 0, row.result), row.records)
        << row.firstClass << "/" << row.secondClass << " case " << row.pairCase;
  }
}

TEST_F(BasicDimensionRulesTest, ACylinderAndAPlaneAreSwappedIntoClassOrder) {
  QORMmrTTRSObject* y = Whole("Y", 1);
  QORMmrTTRSObject* p = Whole("P", 2);
  EXPECT_EQ(Records(y, {y}, p, {p}, 230, 0), "BD(P, Y, 4)");
  EXPECT_EQ(Records(y, {y}, p, {p}, 233, 0), "");
  EXPECT_EQ(Records(y, {y}, p, {p}, 234, 0, E_FAIL), "");
}

TEST_F(BasicDimensionRulesTest, ASphereWithARevolutePrismaticOrComplexSet) {
  QORMmrTTRSObject* s = Whole("S", 0);
  QORMmrTTRSObject* revolute = Whole("R", 4);
  QORMmrTTRSObject* a = Set("A", 1, LineGeometry(QORMathPoint(0, 0, 0), kZ));
  QORMmrTTRSObject* q = Set("Q", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kZ));
  EXPECT_EQ(Records(s, {s}, revolute, {a, q}, 150, 0), "BD(S, A, 0) BD(S, Q, 0)");
  EXPECT_EQ(Records(s, {s}, revolute, {a, q}, 151, 0), "BD(S, Q, 0)");
  EXPECT_EQ(Records(s, {s}, revolute, {a, q}, 152, 0, E_FAIL), "");
  SetCase(s, q, 121);
  EXPECT_EQ(Records(s, {s}, revolute, {a, q}, 150, 0), "BD(S, A, 0)");
  EXPECT_EQ(Records(s, {s}, revolute, {a, q}, 151, 0), "");

  QORMmrTTRSObject* prismatic = Whole("M", 3);
  QORMmrTTRSObject* p0 = Set("P0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
  QORMmrTTRSObject* p1 = Set("P1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
  SetCase(s, p0, 121);
  EXPECT_EQ(Records(s, {s}, prismatic, {p0, p1}, 160, 0), "BD(S, P1, 0)");

  QORMmrTTRSObject* complex = Whole("C", 5);
  QORMmrTTRSObject* k0 = Set("K0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
  QORMmrTTRSObject* k1 = Set("K1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
  QORMmrTTRSObject* k2 = Set("K2", 2, std::nullopt);
  SetCase(s, k1, 121);
  EXPECT_EQ(Records(s, {s}, complex, {k0, k1, k2}, 170, 0), "BD(S, K0, 0) BD(S, K2, 0)")
      << "K2 without geometry: its case is 0";
  EXPECT_EQ(Records(s, {s}, complex, {k0, k1, k2}, 171, 0, E_FAIL), "");
}

TEST_F(BasicDimensionRulesTest, ACylinderAndAComplexSetByTheCasesOfItsPlanes) {
  struct Row {
    int c0, c1, c2;
    const char* records;
  };
  const Row rows[] = {
      {232, 231, 232, "BD(Y, K0, 0)"},
      {231, 231, 232, ""},
      {231, 232, 232, "BD(Y, K1, 0)"},
      {232, 232, 232, "BD(Y, K0, 0) BD(Y, K1, 0)"},
      {230, 230, 232, ""},
      {231, 230, 230, ""},
  };
  for (const Row& row : rows) {
    QORMmrTTRSObject* y = Whole("Y", 1);
    QORMmrTTRSObject* complex = Whole("C", 5);
    QORMmrTTRSObject* k[3];
    const int c[3] = {row.c0, row.c1, row.c2};
    for (int i = 0; i < 3; ++i) {
      k[i] = Set("K" + std::to_string(i), 2, PlaneGeometry(QORMathPoint(0, 0, i), kZ));
      SetCase(k[i], y, c[i]);
    }
    EXPECT_EQ(Records(y, {y}, complex, {k[0], k[1], k[2]}, 370, 1), row.records)
        << row.c0 << ", " << row.c1 << ", " << row.c2;
  }
  QORMmrTTRSObject* y = Whole("Y", 1);
  QORMmrTTRSObject* complex = Whole("C", 5);
  EXPECT_EQ(Records(y, {y}, complex, {y, y, y}, 371, 0, E_FAIL), "");
}

// ---- a cylinder or a plane with a revolute, prismatic or complex set ---------

TEST_F(BasicDimensionRulesTest, ACylinderAndAPrismaticSet) {
  struct Row {
    int pairCase, a, b, edge;
    int provided;
    const char* records;
  };
  const Row rows[] = {
      {360, 232, 231, 0, 1, "BD(Y, P0, 4)"},
      {360, 231, 232, 0, 1, "BD(Y, P1, 4)"},
      {360, 232, 230, 0, 1, "BD(Y, P0, 0) BD(Y, P1, 4)"},
      {360, 230, 232, 0, 1, "BD(Y, P1, 0) BD(Y, P0, 4)"},
      {360, 230, 230, 335, 1, "BD(Y, P0, 4)"},
      {360, 230, 230, 333, 1, "CG(P0, P1, 11); BD(Y, V0, 0) BD(Y, P0, 4)"},
      {360, 230, 230, 334, 1, "CG(P0, P1, 11) CG(none, Y, 14); BD(Y, V0, 4)"},
      {360, 230, 230, 334, 2, "CG(P0, P1, 11) CG(none, Y, 14); BD(Y, V0, 4) BD(P0, V1, 4)"},
      {360, 230, 230, 0, 1, ""},
      {362, 231, 230, 0, 1, "BD(Y, P1, 0)"},
      {362, 230, 230, 0, 1, "BD(Y, P0, 0) BD(Y, P1, 0)"},
  };
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* y = Set("Y", 1, LineGeometry(QORMathPoint(3, 3, 0), kZ));
    QORMmrTTRSObject* prismatic = Whole("M", 3);
    QORMmrTTRSObject* p0 = Set("P0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
    QORMmrTTRSObject* p1 = Set("P1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
    SetCase(p0, y, row.a);
    SetCase(p1, y, row.b);
    if (row.edge) SetCase(Geometry(y), QORMathCylindricalRGE(QORMathLine(QORMathPoint(0, 0, 0), kZ)), row.edge);
    EXPECT_EQ(Records(y, {y}, prismatic, {p0, p1}, row.pairCase, row.provided), row.records)
        << row.pairCase << " (" << row.a << ", " << row.b << ") edge " << row.edge;
  }
  // Without a provider the rule fails; with parallel planes there is no edge line.
  QORMmrTTRSObject* y = Set("Y", 1, LineGeometry(QORMathPoint(3, 3, 0), kZ));
  QORMmrTTRSObject* prismatic = Whole("M", 3);
  QORMmrTTRSObject* p0 = Set("P0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
  QORMmrTTRSObject* p1 = Set("P1", 2, PlaneGeometry(QORMathPoint(5, 0, 0), kX));
  EXPECT_EQ(Records(y, {y}, prismatic, {p0, p1}, 360, 1), "") << "parallel planes: no edge line, no record";
  EXPECT_EQ(Records(y, {y}, prismatic, {p0, p1}, 361, 1, E_FAIL), "");
}

TEST_F(BasicDimensionRulesTest, ACylinderAndARevoluteSet) {
  struct Row {
    int pairCase, a, b;
    bool footOnAxis;
    const char* records;
  };
  const Row rows[] = {
      {350, 231, 335, false, ""},
      {350, 231, 333, false, "BD(Y, A, 0)"},
      {350, 232, 335, false, "BD(Y, Q, 0)"},
      {350, 232, 333, false, "BD(Y, A, 0) BD(Y, Q, 0)"},
      {350, 232, 334, false, "CG(A, Q, 2); BD(V0, Y, 0) BD(Y, A, 4)"},
      {350, 232, 334, true, "BD(Y, A, 4)"},
      {350, 231, 334, false, "CG(A, Q, 2); BD(V0, Y, 0) BD(Y, A, 4)"},
      {350, 230, 330, false, "CG(A, Q, 2); BD(V0, Y, 0) BD(Y, Q, 0) BD(Y, A, 4)"},
      {352, 230, 330, false, "BD(Y, A, 0)"},
  };
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* y = Set("Y", 1, LineGeometry(QORMathPoint(0, 0, 0), kX));
    QORMmrTTRSObject* revolute = Whole("R", 4);
    QORMmrTTRSObject* a = Set("A", 1, LineGeometry(QORMathPoint(5, 0, 0), kZ));
    QORMmrTTRSObject* q = Set("Q", 2, PlaneGeometry(QORMathPoint(0, 0, 2), kZ));
    SetCase(q, y, row.a);
    SetCase(y, a, row.b);
    if (row.footOnAxis) SetCase(QORMathSphericalRGE(QORMathPoint(5, 0, 2)), Geometry(y), 131);
    EXPECT_EQ(Records(y, {y}, revolute, {a, q}, row.pairCase, 1), row.records)
        << row.pairCase << " (" << row.a << ", " << row.b << ") foot on the axis " << row.footOnAxis;
  }
}

TEST_F(BasicDimensionRulesTest, APlaneAndAComplexSet) {
  struct Row {
    std::function<void(QORMmrTTRSObject*, QORMmrTTRSObject* const*)> cases;
    int provided;
    const char* records;
  };
  const QORMathCylindricalRGE e01(QORMathLine(QORMathPoint(0, 0, 0), kZ));
  const QORMathCylindricalRGE e02(QORMathLine(QORMathPoint(0, 0, 5), kY));
  const QORMathCylindricalRGE e12(QORMathLine(QORMathPoint(0, 0, 5), kX));
  const Row rows[] = {
      {[](auto, auto) {}, 3, "CG(K0, K1, 11) CG(none, K2, 2) CG(P, K0, 11); BD(V1, P, 0) BD(P, K0, 4) BD(V2, K1, 4)"},
      {[](auto, auto) {}, 2, "CG(K0, K1, 11) CG(none, K2, 2) CG(P, K0, 11); BD(V1, P, 0) BD(P, K0, 4)"},
      {[](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), QORMathSphericalRGE(QORMathPoint(0, 0, 5)), 121); }, 1,
       "CG(P, K0, 11); BD(P, K0, 4) BD(V0, K1, 4)"},
      {[](QORMmrTTRSObject* p, QORMmrTTRSObject* const* k) {
         SetCase(p, k[1], 221);
         SetCase(p, k[0], 222);
       },
       1, ""},
      {[](QORMmrTTRSObject* p, QORMmrTTRSObject* const* k) { SetCase(p, k[2], 222); }, 1, "BD(P, K2, 0)"},
      {[&](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), e02, 231); }, 1, "BD(P, K0, 4)"},
      {[&](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), e12, 231); }, 1, "BD(P, K1, 4)"},
      {[&](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), e01, 232); }, 1,
       "CG(K0, K1, 11); BD(V0, P, 0) BD(P, K0, 4)"},
      {[&](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), e02, 232); }, 1,
       "CG(K0, K2, 11); BD(V0, P, 0) BD(P, K0, 4)"},
      {[&](QORMmrTTRSObject* p, auto) { SetCase(Geometry(p), e12, 232); }, 1,
       "CG(K1, K2, 11); BD(V0, P, 0) BD(P, K1, 4)"},
  };
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* p = Set("P", 2, PlaneGeometry(QORMathPoint(5, 0, 0), QORMathVector(1, 1, 1)));
    QORMmrTTRSObject* complex = Whole("C", 5);
    QORMmrTTRSObject* const k[3] = {Set("K0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX)),
                                    Set("K1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY)),
                                    Set("K2", 2, PlaneGeometry(QORMathPoint(0, 0, 5), kZ))};
    row.cases(p, k);
    EXPECT_EQ(Records(p, {p}, complex, {k[0], k[1], k[2]}, 270, row.provided), row.records);
  }
}

TEST_F(BasicDimensionRulesTest, APlaneAndAPrismaticOrRevoluteSet) {
  QORMmrTTRSObject* p = Set("P", 2, PlaneGeometry(QORMathPoint(0, 0, 9), kZ));
  QORMmrTTRSObject* prismatic = Whole("M", 3);
  QORMmrTTRSObject* p0 = Set("P0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
  QORMmrTTRSObject* p1 = Set("P1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 260, 1), "BD(P, P0, 4) BD(P, P1, 4)");
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 262, 1), "CG(P0, P1, 11); BD(P, P0, 4) BD(V0, P, 0)");
  SetCase(Geometry(p), QORMathCylindricalRGE(QORMathLine(QORMathPoint(0, 0, 0), kZ)), 231);
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 262, 1), "BD(P, P0, 4)") << "the edge line in the plane";
  SetCase(p, p1, 222);
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 262, 1), "BD(P, P1, 0)");
  SetCase(p, p0, 221);
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 262, 1), "");
  EXPECT_EQ(Records(p, {p}, prismatic, {p0, p1}, 263, 1, E_FAIL), "");

  QORMmrTTRSObject* revolute = Whole("R", 4);
  QORMmrTTRSObject* a = Set("A", 1, LineGeometry(QORMathPoint(1, 1, 0), kZ));
  QORMmrTTRSObject* q = Set("Q", 2, PlaneGeometry(QORMathPoint(0, 0, 3), kZ));
  EXPECT_EQ(Records(p, {p}, revolute, {a, q}, 250, 1), "CG(A, Q, 2); BD(P, A, 4) BD(V0, P, 0)");
  SetCase(Geometry(p), QORMathSphericalRGE(QORMathPoint(1, 1, 3)), 121);
  EXPECT_EQ(Records(p, {p}, revolute, {a, q}, 250, 1), "BD(P, A, 4)");
  EXPECT_EQ(Records(p, {p}, revolute, {a, q}, 253, 1), "BD(P, Q, 0)");
  SetCase(p, q, 221);
  EXPECT_EQ(Records(p, {p}, revolute, {a, q}, 253, 1), "");
  QORMmrTTRSObject* bare = Set("Q", 2, std::nullopt);
  EXPECT_EQ(Records(p, {p}, revolute, {a, bare}, 250, 1, E_FAIL), "") << "Q without geometry";
}

// ---- revolute and prismatic pairs --------------------------------------------

TEST_F(BasicDimensionRulesTest, TwoRevoluteSets) {
  struct Row {
    int pairCase, qr, ra, qb, ab;
    const char* records;
  };
  const Row rows[] = {
      {550, 0, 232, 232, 333, "BD(A1, A2, 0) BD(A1, Q2, 0) BD(A2, Q1, 0)"},
      {550, 0, 232, 231, 335, "BD(A1, Q2, 0)"},
      {550, 0, 230, 231, 335, ""},
      {551, 220, 0, 0, 0, "BD(Q1, Q2, 0)"},
      {551, 221, 0, 0, 0, ""},
      {552, 221, 0, 0, 0, "BD(A1, A2, 0)"},
      {552, 222, 0, 0, 0, "BD(Q1, Q2, 0) BD(A1, A2, 0)"},
  };
  for (const Row& row : rows) {
    QORMmrTTRSObject* first = Whole("R1", 4);
    QORMmrTTRSObject* second = Whole("R2", 4);
    QORMmrTTRSObject* a1 = Set("A1", 1, LineGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* q1 = Set("Q1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* a2 = Set("A2", 1, LineGeometry(QORMathPoint(4, 0, 0), kZ));
    QORMmrTTRSObject* q2 = Set("Q2", 2, PlaneGeometry(QORMathPoint(0, 0, 4), kZ));
    if (row.qr) SetCase(q1, q2, row.qr);
    if (row.ra) SetCase(q2, a1, row.ra);
    if (row.qb) SetCase(q1, a2, row.qb);
    if (row.ab) SetCase(a1, a2, row.ab);
    EXPECT_EQ(Records(first, {a1, q1}, second, {a2, q2}, row.pairCase, 0), row.records) << row.pairCase;
  }
}

TEST_F(BasicDimensionRulesTest, ARevoluteAndAPrismaticSet) {
  struct Row {
    int pairCase, a0, a1, t0, t1;
    bool axisAlongEdge, footOnEdge;
    int provided;
    const char* records;
  };
  const Row rows[] = {
      {560, 0, 0, 0, 0, true, false, 3, "CG(A, Q, 2) CG(P0, P1, 11) CG(none, A, 14); BD(P0, V2, 4) BD(V0, V1, 0)"},
      {560, 0, 0, 0, 0, true, false, 2, "CG(A, Q, 2) CG(P0, P1, 11) CG(none, A, 14); BD(V0, V1, 0)"},
      {560, 0, 0, 0, 0, true, false, 1, "CG(A, Q, 2) CG(P0, P1, 11) CG(none, A, 14)"},
      {560, 0, 0, 0, 0, true, true, 2, "CG(P0, P1, 11) CG(none, A, 14); BD(P0, V1, 4)"},
      {560, 231, 0, 0, 121, false, false, 1, "BD(A, P1, 4)"},
      {560, 231, 0, 0, 120, false, false, 1, "CG(A, Q, 2); BD(A, P1, 4) BD(V0, P1, 0)"},
      {560, 0, 231, 121, 0, false, false, 1, "BD(A, P0, 4)"},
      {560, 0, 231, 0, 0, false, false, 1, "CG(A, Q, 2); BD(A, P0, 4) BD(V0, P0, 0)"},
      {560, 232, 0, 0, 121, false, false, 1, "BD(A, P1, 4) BD(A, P0, 0)"},
      {560, 0, 232, 121, 0, false, false, 1, "BD(A, P0, 4) BD(A, P1, 0)"},
      {560, 232, 0, 0, 0, false, false, 1, "CG(A, Q, 2); BD(A, P1, 4) BD(V0, P1, 0) BD(A, P0, 0)"},
      {560, 0, 232, 0, 0, false, false, 1, "CG(A, Q, 2); BD(A, P0, 4) BD(V0, P0, 0) BD(A, P1, 0)"},
      {560, 0, 0, 0, 0, false, false, 1, ""},
      {562, 0, 231, 0, 0, false, false, 1, "BD(A, P0, 0)"},
      {562, 0, 0, 0, 0, false, false, 1, "BD(A, P0, 0) BD(A, P1, 0)"},
  };
  const QORMathCylindricalRGE edge(QORMathLine(QORMathPoint(5, 5, 0), kZ));
  const QORMathSphericalRGE foot(QORMathPoint(0, 0, 0));
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* revolute = Whole("R", 4);
    QORMmrTTRSObject* prismatic = Whole("M", 3);
    QORMmrTTRSObject* a = Set("A", 1, LineGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* q = Set("Q", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* p0 = Set("P0", 2, PlaneGeometry(QORMathPoint(5, 0, 0), kX));
    QORMmrTTRSObject* p1 = Set("P1", 2, PlaneGeometry(QORMathPoint(0, 5, 0), kY));
    if (row.a0) SetCase(a, p0, row.a0);
    if (row.a1) SetCase(a, p1, row.a1);
    if (row.t0) SetCase(foot, Geometry(p0), row.t0);
    if (row.t1) SetCase(foot, Geometry(p1), row.t1);
    if (row.axisAlongEdge) SetCase(Geometry(a), edge, 335);
    if (row.footOnEdge) SetCase(foot, edge, 131);
    EXPECT_EQ(Records(revolute, {a, q}, prismatic, {p0, p1}, row.pairCase, row.provided), row.records)
        << row.pairCase << " (" << row.a0 << ", " << row.a1 << ", " << row.t0 << ", " << row.t1 << ")";
  }
}

TEST_F(BasicDimensionRulesTest, ARevoluteAndAComplexSet) {
  struct Row {
    std::array<int, 3> a, s;
    const char* records;
  };
  const Row rows[] = {
      {{232, 231, 232}, {220, 220, 221}, "BD(A, K0, 0)"},
      {{231, 232, 232}, {221, 221, 221}, "BD(A, K1, 0)"},
      {{231, 232, 232}, {220, 220, 220}, "BD(A, K1, 0) BD(Q, K2, 0)"},
      {{231, 232, 230}, {220, 220, 220}, "BD(A, K1, 0) BD(Q, K2, 0)"},
      {{231, 232, 230}, {220, 220, 221}, "BD(A, K1, 0)"},
      {{231, 230, 230}, {220, 220, 220}, ""},
      {{231, 231, 230}, {220, 220, 220}, "BD(Q, K2, 0)"},
      {{231, 231, 230}, {220, 220, 221}, ""},
      {{231, 231, 231}, {221, 220, 220}, ""},
      {{231, 231, 231}, {220, 220, 220}, "BD(Q, K2, 0)"},
      {{232, 232, 232}, {221, 221, 220}, "BD(A, K0, 0) BD(A, K2, 0)"},
      {{232, 232, 232}, {220, 220, 220}, "BD(A, K0, 0) BD(A, K1, 0) BD(Q, K2, 0)"},
      {{232, 230, 232}, {220, 220, 220}, "BD(A, K0, 0) BD(A, K2, 0) BD(Q, K1, 0)"},
      {{232, 230, 232}, {220, 221, 220}, "BD(A, K0, 0) BD(A, K2, 0)"},
      {{232, 230, 230}, {220, 220, 220}, ""},
  };
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* revolute = Whole("R", 4);
    QORMmrTTRSObject* complex = Whole("C", 5);
    QORMmrTTRSObject* a = Set("A", 1, LineGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* q = Set("Q", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kZ));
    QORMmrTTRSObject* k[3];
    for (int i = 0; i < 3; ++i) {
      k[i] = Set("K" + std::to_string(i), 2, PlaneGeometry(QORMathPoint(i, 0, 0), kX));
      SetCase(a, k[i], row.a[i]);
      SetCase(q, k[i], row.s[i]);
    }
    EXPECT_EQ(Records(revolute, {a, q}, complex, {k[0], k[1], k[2]}, 570, 0), row.records)
        << row.a[0] << " " << row.a[1] << " " << row.a[2] << " / " << row.s[0] << " " << row.s[1] << " " << row.s[2];
  }
}

TEST_F(BasicDimensionRulesTest, TwoPrismaticSets) {
  struct Row {
    int pairCase;
    std::array<int, 4> c;  // (M0, N0), (M0, N1), (M1, N0), (M1, N1)
    int e, f;              // of the edge line of M0 and M1 with N0 and N1
    const char* records;
  };
  const Row rows[] = {
      {660, {220, 223, 222, 220}, 0, 0, "BD(M1, N0, 0)"},
      {660, {221, 223, 222, 220}, 0, 0, ""},
      {660, {220, 220, 222, 220}, 0, 0, ""},
      {662, {221, 221, 221, 221}, 0, 0, ""},
      {662, {221, 220, 222, 220}, 0, 0, "BD(M1, N0, 0)"},
      {662, {220, 222, 220, 222}, 0, 0, "BD(M0, N1, 0) BD(M1, N1, 0)"},
      {662, {220, 220, 220, 220}, 231, 231, "BD(M0, N0, 4)"},
      {662, {220, 220, 220, 220}, 232, 231, "CG(M0, M1, 11); BD(V0, N0, 0) BD(M0, N0, 4)"},
      {662, {220, 220, 220, 220}, 231, 232, "CG(M0, M1, 11); BD(V0, N1, 0) BD(M0, N0, 4)"},
      {662, {220, 220, 220, 220}, 0, 0, "CG(M0, M1, 11); BD(V0, N0, 0) BD(V0, N1, 0) BD(M0, N0, 4)"},
  };
  const QORMathCylindricalRGE edge(QORMathLine(QORMathPoint(0, 0, 0), kZ));
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* first = Whole("M", 3);
    QORMmrTTRSObject* second = Whole("N", 3);
    QORMmrTTRSObject* m0 = Set("M0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
    QORMmrTTRSObject* m1 = Set("M1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
    QORMmrTTRSObject* n0 = Set("N0", 2, PlaneGeometry(QORMathPoint(7, 0, 0), kX));
    QORMmrTTRSObject* n1 = Set("N1", 2, PlaneGeometry(QORMathPoint(0, 7, 0), kY));
    QORMmrTTRSObject* const pairs[4][2] = {{m0, n0}, {m0, n1}, {m1, n0}, {m1, n1}};
    for (int i = 0; i < 4; ++i) SetCase(pairs[i][0], pairs[i][1], row.c[i]);
    if (row.e) SetCase(edge, Geometry(n0), row.e);
    if (row.f) SetCase(edge, Geometry(n1), row.f);
    EXPECT_EQ(Records(first, {m0, m1}, second, {n0, n1}, row.pairCase, 1), row.records) << row.pairCase;
  }
}

TEST_F(BasicDimensionRulesTest, APrismaticAndAComplexSet) {
  struct Row {
    std::array<int, 6> c;  // (M0, K0..K2), (M1, K0..K2)
    std::array<int, 3> onEdge;
    const char* records;
  };
  const Row rows[] = {
      {{221, 221, 221, 221, 221, 221}, {0, 0, 0}, ""},
      {{221, 220, 220, 220, 222, 220}, {0, 0, 0}, "BD(M1, K1, 0)"},
      {{220, 222, 220, 222, 220, 220}, {0, 0, 0}, "BD(M0, K1, 0) BD(M1, K0, 0)"},
      {{220, 220, 220, 220, 220, 220}, {231, 231, 0}, "BD(M0, K0, 4)"},
      {{220, 220, 220, 220, 220, 220}, {232, 0, 231}, "CG(M0, M1, 11); BD(V0, K0, 0) BD(M0, K0, 4)"},
      {{220, 220, 220, 220, 220, 220}, {231, 232, 0}, "CG(M0, M1, 11); BD(V0, K1, 0) BD(M0, K0, 4)"},
      {{220, 220, 220, 220, 220, 220}, {0, 231, 232}, "CG(M0, M1, 11); BD(V0, K2, 0) BD(M0, K0, 4)"},
      {{220, 220, 220, 220, 220, 220}, {232, 230, 232}, "CG(M0, M1, 11); BD(V0, K0, 0) BD(V0, K2, 0) BD(M0, K0, 4)"},
      {{220, 220, 220, 220, 220, 220}, {232, 0, 0}, ""},
  };
  const QORMathCylindricalRGE edge(QORMathLine(QORMathPoint(0, 0, 0), kZ));
  for (const Row& row : rows) {
    QORMathComputeRGE::Reset();
    QORMmrTTRSObject* prismatic = Whole("M", 3);
    QORMmrTTRSObject* complex = Whole("C", 5);
    QORMmrTTRSObject* m0 = Set("M0", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kX));
    QORMmrTTRSObject* m1 = Set("M1", 2, PlaneGeometry(QORMathPoint(0, 0, 0), kY));
    QORMmrTTRSObject* k[3];
    for (int i = 0; i < 3; ++i) {
      k[i] = Set("K" + std::to_string(i), 2, PlaneGeometry(QORMathPoint(0, 0, i + 1), kZ));
      SetCase(m0, k[i], row.c[i]);
      SetCase(m1, k[i], row.c[3 + i]);
      if (row.onEdge[i]) SetCase(edge, Geometry(k[i]), row.onEdge[i]);
    }
    EXPECT_EQ(Records(prismatic, {m0, m1}, complex, {k[0], k[1], k[2]}, 670, 1), row.records);
  }
  QORMmrTTRSObject* prismatic = Whole("M", 3);
  QORMmrTTRSObject* complex = Whole("C", 5);
  EXPECT_EQ(Records(prismatic, {prismatic, prismatic}, complex, {complex, complex, complex}, 671, 1, E_FAIL), "");
}

}  // namespace
