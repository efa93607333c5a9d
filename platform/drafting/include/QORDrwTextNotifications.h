// Events that drafting texts send through their callback manager.
#pragma once

struct QORDrwTextNotifications {
  // A symbol was inserted into the text; the data of the dispatch is the text.
  static constexpr const char* OnAfterSymbolInsertion = "QORDrwTextNotifications::OnAfterSymbolInsertion";
};
