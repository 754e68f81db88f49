#include "engine/core/BuildSettings.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
// Built on first use, so settings can be read even while other files' statics are being
// initialised.
nlohmann::json& Root() {
  static nlohmann::json root = nlohmann::json::object();
  return root;
}

template <typename T, typename Check>
T Read(std::string_view path, T fallback, Check isType) {
  const nlohmann::json* value = BuildSettings::Find(path);
  // The type test must come first, since converting a mismatched JSON value throws.
  return value && isType(*value) ? value->get<T>() : fallback;
}
}  // namespace

bool BuildSettings::LoadFile(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open settings file " + path.string();
    return false;
  }
  // The last argument turns parse exceptions off; malformed text gives a discarded value instead,
  // caught by the next test before the old tree is touched.
  nlohmann::json parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    error = "settings file " + path.string() + " is not a JSON object";
    return false;
  }
  Load(std::move(parsed));
  return true;
}

void BuildSettings::Load(nlohmann::json settings) {
  Root() = std::move(settings);
}

void BuildSettings::Set(std::string_view path, nlohmann::json value) {
  nlohmann::json* node = &Root();
  while (true) {
    const std::size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    // A level just inserted by operator[] is null and becomes an object here. Setting "a.b" on an
    // empty tree inserts "a" as null, turns it into an object, then stores "b". A plain value in
    // the way is overwritten too.
    if (!node->is_object()) *node = nlohmann::json::object();
    if (dot == std::string_view::npos) {
      (*node)[key] = std::move(value);
      return;
    }
    node = &(*node)[key];
    path.remove_prefix(dot + 1);
  }
}

void BuildSettings::Reset() {
  Root() = nlohmann::json::object();
}

const nlohmann::json* BuildSettings::Find(std::string_view path) {
  const nlohmann::json* node = &Root();
  // An empty path skips the loop and returns the root itself.
  while (!path.empty()) {
    const std::size_t dot = path.find('.');
    const std::string key(path.substr(0, dot));
    if (!node->is_object()) return nullptr;
    const auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return node;
}

std::string BuildSettings::GetString(std::string_view path, std::string_view fallback) {
  return Read<std::string>(path, std::string(fallback),
                           [](const auto& v) { return v.is_string(); });
}

int BuildSettings::GetInt(std::string_view path, int fallback) {
  // A value written as 3.0 counts as a float and gives the fallback here, whereas GetFloat accepts
  // both 3 and 3.0.
  return Read<int>(path, fallback, [](const auto& v) { return v.is_number_integer(); });
}

float BuildSettings::GetFloat(std::string_view path, float fallback) {
  return Read<float>(path, fallback, [](const auto& v) { return v.is_number(); });
}

bool BuildSettings::GetBool(std::string_view path, bool fallback) {
  return Read<bool>(path, fallback, [](const auto& v) { return v.is_boolean(); });
}

}  // namespace engine
