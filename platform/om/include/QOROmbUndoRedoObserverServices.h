// The mode of the host's undo/redo manager, as its observers read it: 0 at
// rest; other codes are the host's (3: an undo or redo is being replayed).
// Process-wide; tests set it; Reset (in QORResetPlatform) puts 0 back.
#pragma once

class QOROmbUndoRedoObserverServices {
 public:
  static int GetUndoRedoManagerMode();
  static void SetUndoRedoManagerMode(int iMode);
  static void Reset();
};
