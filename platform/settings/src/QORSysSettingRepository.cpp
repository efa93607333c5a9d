/*
 * Keeps the process-wide map of named repositories and, in each one, separate stores for int and
 * double attributes. A write first replaces the stored values and then goes through Notify, which
 * sends the changed names to the callbacks registered on that repository. The map owns the
 * repositories, so a pointer from GetRepository or CreateRepository is valid only until RemoveAll.
 */
#include "QORSysSettingRepository.h"

#include <memory>
#include <new>

#include "QOREventSubscriber.h"
#include "QORSettingNotif.h"

namespace {
std::map<std::string, std::unique_ptr<QORSysSettingRepository>>& Repositories() {
  static std::map<std::string, std::unique_ptr<QORSysSettingRepository>> repositories;
  return repositories;
}
}  // namespace

QORSysSettingRepository* QORSysSettingRepository::GetRepository(const char* iName) {
  if (!iName) return nullptr;
  auto found = Repositories().find(iName);
  return found == Repositories().end() ? nullptr : found->second.get();
}

QORSysSettingRepository* QORSysSettingRepository::CreateRepository(const char* iName) {
  if (!iName) return nullptr;
  // Indexing inserts an empty slot for a new name, which is filled next; a known name gives back
  // its existing repository with its attributes untouched.
  std::unique_ptr<QORSysSettingRepository>& slot = Repositories()[iName];
  if (!slot) slot = std::make_unique<QORSysSettingRepository>();
  return slot.get();
}

void QORSysSettingRepository::RemoveAll() { Repositories().clear(); }

HRESULT QORSysSettingRepository::ReadAttr(const char* iAttribute, int* oValues, int iCount) {
  if (!iAttribute || !oValues || iCount <= 0) return E_INVALIDARG;
  // Counted before the lookup, so a read that fails still counts; int and double reads of one name
  // share this counter.
  ++reads_[iAttribute];
  auto found = attributes_.find(iAttribute);
  // Asking for fewer values than stored gives the first ones: of {64, 64, 0}, a count of 2 reads
  // 64, 64, while a count of 4 fails.
  if (found == attributes_.end() || static_cast<int>(found->second.size()) < iCount) return E_FAIL;
  for (int i = 0; i < iCount; ++i) oValues[i] = found->second[static_cast<std::size_t>(i)];
  return S_OK;
}

HRESULT QORSysSettingRepository::WriteAttr(const char* iAttribute, const int* iValues, int iCount) {
  if (!iAttribute || !iValues || iCount <= 0) return E_INVALIDARG;
  attributes_[iAttribute].assign(iValues, iValues + iCount);
  // Fired after the store, so a callback that reads the attribute gets the new values. Writing an
  // unchanged value notifies too.
  Notify({iAttribute});
  return S_OK;
}

HRESULT QORSysSettingRepository::ReadAttr(const char* iAttribute, double* oValues, int iCount) {
  if (!iAttribute || !oValues || iCount <= 0) return E_INVALIDARG;
  ++reads_[iAttribute];
  auto found = doubles_.find(iAttribute);
  if (found == doubles_.end() || static_cast<int>(found->second.size()) < iCount) return E_FAIL;
  for (int i = 0; i < iCount; ++i) oValues[i] = found->second[static_cast<std::size_t>(i)];
  return S_OK;
}

HRESULT QORSysSettingRepository::WriteAttr(const char* iAttribute, const double* iValues, int iCount) {
  if (!iAttribute || !iValues || iCount <= 0) return E_INVALIDARG;
  doubles_[iAttribute].assign(iValues, iValues + iCount);
  Notify({iAttribute});
  return S_OK;
}

int QORSysSettingRepository::ReadCount(const char* iAttribute) const {
  if (!iAttribute) return 0;
  auto found = reads_.find(iAttribute);
  return found == reads_.end() ? 0 : found->second;
}

QORSysSettingRepository::~QORSysSettingRepository() { QOREventSystem::RemovePublisher(this); }

const char* QORSysSettingRepository::Repository_Modified() {
  static const char name[] = "Repository_Modified";
  return name;
}

QORSysSettingRepository* QORSysSettingRepository::GetRepository(const char* iName, int, int, void*) {
  return GetRepository(iName);
}

int QORSysSettingRepository::Notify(const std::vector<std::string>& iNames) {
  std::string text;
  for (const std::string& name : iNames) text += name + "\t";
  QORSettingNotif* notification = new (std::nothrow) QORSettingNotif(text);
  if (!notification) return 0;
  const int called = QOREventSystem::Fire(this, Repository_Modified(), notification);
  // Drops the reference held here since the creation, once the callbacks have run.
  notification->Release();
  return called;
}
