/*
 * Times integer writes and reads of PreferencesStore on a file, and the same writes in memory, so
 * the gap between the two write results shows what the file costs. All three cycle through the
 * same 64 keys. In the file runs the folder object is declared before the store, so the store is
 * destroyed first and the folder is removed after it.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PreferencesStore.h"

namespace {

// A fresh store file per run in its own temporary folder, removed afterwards.
class BenchStoreDir {
 public:
  // The process id keeps parallel runs apart, and clearing first drops a folder left by a killed
  // run with the same id. Two of these in one process share a path, so they must not be alive
  // together.
  BenchStoreDir()
      : path_(std::filesystem::temp_directory_path() /
              ("skyramp-prefs-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
  }
  ~BenchStoreDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back("Mode" + std::to_string(i) + "LevelsUnlocked");
  return keys;
}

// One committed single-row upsert on the WAL file store, as every game write is.
void BM_PrefsSetInt(benchmark::State& state) {
  BenchStoreDir dir;
  auto store = engine::PreferencesStore::Open(dir.path());
  const auto keys = Keys(64);
  std::int32_t value = 0;
  for (auto _ : state) {
    // The counter is both key index and value: 64 returns to key 0 with a new number, so later
    // passes replace existing entries.
    store->SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
  BenchStoreDir dir;
  auto store = engine::PreferencesStore::Open(dir.path());
  const auto keys = Keys(64);
  // Every key is filled before timing, so each read finds a stored value.
  for (std::size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt(keys[i++ % keys.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsGetInt);

void BM_PrefsSetIntInMemory(benchmark::State& state) {
  auto store = engine::PreferencesStore::OpenInMemory();
  const auto keys = Keys(64);
  std::int32_t value = 0;
  for (auto _ : state) {
    store->SetInt(keys[static_cast<std::size_t>(value) % keys.size()], value);
    ++value;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PrefsSetIntInMemory);

}  // namespace
