// The host's message catalogs: texts by catalog and key, their parameters,
// and the key itself for a text the catalog does not hold.
#include "QORMsgCatalog.h"
#include "SystemStateFixture.h"

namespace {

using MessageCatalog = SystemStateTest;

TEST_F(MessageCatalog, TextsByCatalogAndKeyWithTheirParameters) {
  QORMsgCatalog::SetText("QORTPSErrors", "Plane.Moved", "/p1 moved to /p2 (/p1)");
  QORMsgCatalog::SetText("QORTPSRules", "Plane.Moved", "other catalog");
  const QORUnicodeString parameters[] = {"AP.7", "Top"};
  const struct {
    const char* catalog;
    const char* key;
    int count;
    const char* text;
  } rows[] = {
      {"QORTPSErrors", "Plane.Moved", 2, "AP.7 moved to Top (AP.7)"},
      {"QORTPSErrors", "Plane.Moved", 1, "AP.7 moved to /p2 (AP.7)"},
      {"QORTPSErrors", "Plane.Moved", 0, "/p1 moved to /p2 (/p1)"},
      {"QORTPSRules", "Plane.Moved", 2, "other catalog"},
      {"QORTPSErrors", "Unknown.Key", 0, "Unknown.Key"},
      {"QORTPS", "Plane.Moved", 0, "Plane.Moved"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(QORMsgCatalog::BuildMessage(row.catalog, row.key, row.count, parameters).ToUTF8(), row.text)
        << row.catalog << " " << row.key << " " << row.count;
  EXPECT_EQ(QORMsgCatalog::BuildMessage(nullptr, "Plane.Moved").ToUTF8(), "");
  ASSERT_EQ(QORMsgCatalog::Requests().size(), std::size(rows));
  EXPECT_EQ(QORMsgCatalog::Requests()[0].parameters, 2);

  // The reset forgets texts and requests.
  QORResetPlatform();
  EXPECT_EQ(QORMsgCatalog::BuildMessage("QORTPSErrors", "Plane.Moved").ToUTF8(), "Plane.Moved");
  EXPECT_EQ(QORMsgCatalog::Requests().size(), 1u);
}

}  // namespace
