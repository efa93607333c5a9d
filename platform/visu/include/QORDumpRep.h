// A readable, indented print of a representation tree: one line per rep
// with its kind, attribute words, filtered state, identificator and bounding
// element (plus the primitives of custom reps and the placement of 2D-in-3D
// reps), its children two spaces further in. "(null)" for a null rep.
#pragma once

#include <string>

class QORRep;

std::string QORDumpRep(const QORRep* iRep);
