/*
 * Finds the asset folder once and serves the text resources from one store shared by the whole
 * program. A parsed load looks among the finished documents first, then asks `LoadText`, which
 * prefers an override to a file. An override therefore has to clear the finished documents of its
 * name, both when it begins and when it ends.
 */
#include "engine/data/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace dusk {
namespace {

namespace fs = std::filesystem;

// `std::less<>` allows a lookup by `string_view` without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Library {
  void Forget(const std::string& name) {
    overrides.erase(name);
    json.erase(name);
    xml.erase(name);
  }

  ByName<std::string> overrides;
  ByName<Json> json;
  ByName<Xml> xml;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

std::string FindRoot() {
  std::error_code error;
  // If the link cannot be read, the folder is empty and the root becomes the relative path
  // "assets".
  const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path beside = folder / "assets";
  const fs::path installed = folder.parent_path() / "share/dusk-raiders";
  // The installed folder is used only if it exists and the one beside the executable does not.
  // With neither, errors name the one beside.
  return !fs::is_directory(beside, error) && fs::is_directory(installed, error) ? installed : beside;
}

template <class Document>
Document LoadParsed(ByName<Document>& cache, std::string_view name) {
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const auto text = Resources::LoadText(name);
  if (!text) throw DataError(std::string(name) + ": no such resource in " + Resources::Path("data"));
  // Parsing comes before the insertion, so a document that throws leaves nothing in the cache.
  return cache.emplace(name, Document::Parse(*text, std::string(name))).first->second;
}

}  // namespace

const std::string& Resources::Root() {
  static const std::string root = FindRoot();
  return root;
}

std::string Resources::Path(std::string_view file) { return Root() + '/' + std::string(file); }

bool Resources::Exists(std::string_view file) {
  std::error_code error;
  return fs::is_regular_file(Path(file), error);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  const auto& overrides = TheLibrary().overrides;
  if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
  // Keeps a name from climbing out of data/. Overrides are looked up before this and may have any
  // name.
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  // The order decides which file answers when several share a name.
  for (const char* extension : {".json", ".xml", ".txt"}) {
    if (auto text = ReadFile(Path("data/").append(name).append(extension))) return text;
  }
  return std::nullopt;
}

Json Resources::LoadJson(std::string_view name) { return LoadParsed(TheLibrary().json, name); }
Xml Resources::LoadXml(std::string_view name) { return LoadParsed(TheLibrary().xml, name); }

void Resources::LoadAll() {
  const fs::path folder = Path("data");
  if (!fs::is_directory(folder)) throw DataError("the game's assets are missing from " + Root());
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // "data/Localize/English.json" becomes "Localize/English", the name under which later loads
    // find it in the cache.
    const std::string name = file.lexically_relative(folder).replace_extension();
    if (file.extension() == ".json") LoadJson(name);
    if (file.extension() == ".xml") LoadXml(name);
  }
}

Json Resources::ReadJsonFile(std::string_view file) {
  const auto text = ReadFile(Path(file));
  if (!text) throw DataError(Path(file) + ": cannot be read");
  return Json::Parse(*text, std::string(file));
}

Resources::Override::Override(std::string name, std::string text) : name_(std::move(name)) {
  // `emplace` would keep an existing text, and a document parsed earlier would hide the new one,
  // so both are cleared first.
  TheLibrary().Forget(name_);
  TheLibrary().overrides.emplace(name_, std::move(text));
}

Resources::Override::~Override() { TheLibrary().Forget(name_); }

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  // Opening a folder as a stream can succeed on Linux, so anything but a regular file is turned
  // away here.
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  // An empty file gives an empty text, which is not the same as no text.
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace dusk
