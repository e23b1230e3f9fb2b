// A folder of its own for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dusk {

class TempDir {
 public:
  TempDir() : path_(std::filesystem::temp_directory_path() / "dusk-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  }
  ~TempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string Path(std::string_view file) const { return path_ + '/' + std::string(file); }

  // Gives the file's path.
  std::string Write(std::string_view file, std::string_view content) const {
    std::ofstream(Path(file), std::ios::binary) << content;
    return Path(file);
  }

 private:
  std::string path_;
};

}  // namespace dusk
