// Cleans a representation tree of the representations whose model is gone:
// every rep below iRep (with iRecursive, at any depth; else its children
// only) whose model identificator names an object that no longer exists
// leaves the tree and is destroyed with what it holds; with iSelf, iRep itself
// is destroyed too when its own model is gone. Answers how many reps were
// taken away (0 for a null rep).
#pragma once

class QORRep;

int QORCleanRepsWithoutModel(QORRep* iRep, bool iSelf, bool iRecursive);
