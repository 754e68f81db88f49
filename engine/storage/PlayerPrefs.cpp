/*
 * Keeps one process-wide slot with a store and a revision counter, and forwards the static calls
 * to that store. Key accesses go through Store(), which creates a temporary in-memory store when
 * the slot is empty, so they need no earlier Open. Opening, closing, writes and deletes raise the
 * revision; reads leave it alone unless they create the temporary store.
 */
#include "engine/storage/PlayerPrefs.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/storage/PreferencesStore.h"

namespace engine {
namespace {

struct Slot {
  std::unique_ptr<PreferencesStore> store;
  bool opened = false;  // by Open/OpenInMemory, not by the fallback
  std::uint64_t revision = 0;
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
  ++slot.revision;
}

void PlayerPrefs::OpenInMemory() {
  Slot& slot = State();
  slot.store = PreferencesStore::OpenInMemory();
  slot.opened = true;
  ++slot.revision;
}

void PlayerPrefs::Close() {
  Slot& slot = State();
  slot.store.reset();
  slot.opened = false;
  ++slot.revision;
}

std::uint64_t PlayerPrefs::revision() {
  return State().revision;
}

bool PlayerPrefs::IsOpen() {
  return State().opened;
}

// `opened` stays false here, so IsOpen() still reports false while the temporary store serves
// calls. A later Open or OpenInMemory replaces that store, and values written to it are not
// carried over.
PreferencesStore& PlayerPrefs::Store() {
  Slot& slot = State();
  if (!slot.store) {
    Debug::LogWarning(
        "PlayerPrefs used before a preferences store was opened; using a temporary in-memory "
        "store");
    slot.store = PreferencesStore::OpenInMemory();
    ++slot.revision;
  }
  return *slot.store;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Store().SetInt(key, value);
  // Raised whether or not the value was stored, as the store's result is not looked at here.
  ++State().revision;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  ++State().revision;
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return Store().HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
  ++State().revision;
}

void PlayerPrefs::DeleteAll() {
  Store().DeleteAll();
  ++State().revision;
}

}  // namespace engine
