#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/storage/PreferencesStore.h"

namespace engine {
namespace {

struct Slot {
  std::unique_ptr<PreferencesStore> store;
  bool opened = false;  // by Open/OpenInMemory, not by the fallback
};

Slot& State() {
  static Slot slot;
  return slot;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataDirectory) {
  Slot& slot = State();
  slot.store.reset();  // let the old connection go before a new one opens the same file
  slot.store = PreferencesStore::Open(dataDirectory);
  slot.opened = true;
}

void PlayerPrefs::OpenInMemory() {
  Slot& slot = State();
  slot.store = PreferencesStore::OpenInMemory();
  slot.opened = true;
}

void PlayerPrefs::Close() {
  Slot& slot = State();
  slot.store.reset();
  slot.opened = false;
}

bool PlayerPrefs::IsOpen() {
  return State().opened;
}

PreferencesStore& PlayerPrefs::Store() {
  Slot& slot = State();
  if (!slot.store) {
    Debug::LogWarning(
        "PlayerPrefs used before a preferences store was opened; using a temporary in-memory "
        "store");
    slot.store = PreferencesStore::OpenInMemory();
  }
  return *slot.store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Store().SetInt(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
}

}  // namespace engine
