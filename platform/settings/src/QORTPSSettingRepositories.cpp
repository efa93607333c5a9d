/*
 * Holds one table of default values and uses it both to answer single defaults and to fill a
 * repository through WriteAttr. A colour is an entry of three ints, a switch an entry of one.
 */
#include "QORTPSSettingRepositories.h"

#include <cstring>

namespace QORTPSSettings {

const std::vector<Default>& Defaults() {
  static const std::vector<Default> defaults = {
      {Editor, DimDesignMode, {1}},
      {Editor, AnnotOnDelGeom, {1}},
      {Editor, AnnotOnDelGeomCol, {64, 64, 0}},
      {Editor, AnnotOnUnloadGeom, {1}},
      {Editor, AnnotOnUnloadGeomCol, {128, 0, 0}},
      {Editor, AnnotInvalid, {1}},
      {Editor, AnnotInvalidCol, {0, 0, 0}},
      {Editor, AnnotWithStaticGeomLink, {1}},
      {Editor, AnnotWithStaticGeomLinkCol, {0, 0, 0}},
      {Editor, SwitchOffTxtFlagNoteNOAMarking, {0}},
      {Editor, SwitchOffWeldMarking, {0}},
      {Editor, SwitchOffSurfaceTextureMarking, {0}},
      {Editor, SwitchOffEdgeUndefShapeMarking, {0}},
      {Editor, SwitchOffTransitionSpecMarking, {0}},
      {CheckHdr, AnnotationBlanking, {0}},
      {Browser, ParallelOnScreen, {0}},
  };
  return defaults;
}

std::vector<int> DefaultOf(const char* iRepository, const char* iAttribute) {
  if (!iRepository || !iAttribute) return {};
  for (const Default& entry : Defaults())
    if (!std::strcmp(entry.repository, iRepository) && !std::strcmp(entry.attribute, iAttribute)) return entry.values;
  return {};
}

QORSysSettingRepository* CreateWithDefaults(const char* iRepository) {
  if (!iRepository) return nullptr;
  QORSysSettingRepository* repository = nullptr;
  for (const Default& entry : Defaults()) {
    // A non-zero strcmp means another repository, so its entry is skipped.
    if (std::strcmp(entry.repository, iRepository)) continue;
    // Created at the first matching entry only, so an unknown name creates nothing and the result
    // stays null.
    if (!repository) repository = QORSysSettingRepository::CreateRepository(iRepository);
    // Each write notifies, so filling "QORTPSEditor" fires fourteen times, in table order.
    repository->WriteAttr(entry.attribute, entry.values.data(), static_cast<int>(entry.values.size()));
  }
  return repository;
}

}  // namespace QORTPSSettings
