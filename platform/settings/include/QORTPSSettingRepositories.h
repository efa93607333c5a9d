// The annotation settings the host keeps in its setting repositories, by
// repository: the names of their attributes and the values the host gives
// them when it makes the repositories (what a reader also takes as its
// default when an attribute is missing).
//
//   "QORTPSEditor"    status colours of annotations and the switches of the
//                     non-semantic marking;
//   "QORTPSCheckHdr"  "AnnotationBlanking";
//   "QORTPSBrowser"   "PARALLEL_ON_SCREEN_SETTING".
//
// CreateWithDefaults makes a repository exist with every attribute at its
// default (attributes already there are overwritten); tests and the host
// program call it, then change what they need.
#pragma once

#include <vector>

#include "QORSysSettingRepository.h"

namespace QORTPSSettings {

inline constexpr const char* Editor = "QORTPSEditor";
inline constexpr const char* CheckHdr = "QORTPSCheckHdr";
inline constexpr const char* Browser = "QORTPSBrowser";

inline constexpr const char* DimDesignMode = "DimDesignMode";
inline constexpr const char* AnnotOnDelGeom = "AnnotOnDelGeom";
inline constexpr const char* AnnotOnDelGeomCol = "AnnotOnDelGeomCol";
inline constexpr const char* AnnotOnUnloadGeom = "AnnotOnUnloadGeom";
inline constexpr const char* AnnotOnUnloadGeomCol = "AnnotOnUnloadGeomCol";
inline constexpr const char* AnnotInvalid = "AnnotInvalid";
inline constexpr const char* AnnotInvalidCol = "AnnotInvalidCol";
inline constexpr const char* AnnotWithStaticGeomLink = "AnnotWithStaticGeomLink";
inline constexpr const char* AnnotWithStaticGeomLinkCol = "AnnotWithStaticGeomLinkCol";
inline constexpr const char* SwitchOffTxtFlagNoteNOAMarking = "SwitchOffTxtFlagNoteNOAMarking";
inline constexpr const char* SwitchOffWeldMarking = "SwitchOffWeldMarking";
inline constexpr const char* SwitchOffSurfaceTextureMarking = "SwitchOffSurfaceTextureMarking";
inline constexpr const char* SwitchOffEdgeUndefShapeMarking = "SwitchOffEdgeUndefShapeMarking";
inline constexpr const char* SwitchOffTransitionSpecMarking = "SwitchOffTransitionSpecMarking";
inline constexpr const char* AnnotationBlanking = "AnnotationBlanking";
inline constexpr const char* ParallelOnScreen = "PARALLEL_ON_SCREEN_SETTING";

struct Default {
  const char* repository;
  const char* attribute;
  std::vector<int> values;
};

// Every attribute of the three repositories with its default, in a fixed order.
const std::vector<Default>& Defaults();
// The default of one attribute (empty when the attribute is not one of them).
std::vector<int> DefaultOf(const char* iRepository, const char* iAttribute);
// Makes the repository exist with its attributes at their defaults; null
// for a name that is not one of the three.
QORSysSettingRepository* CreateWithDefaults(const char* iRepository);

}  // namespace QORTPSSettings
