// Shared parts of the fuzz targets: a private directory for the files that a
// target hands to the loaders, a message sink that drops the loaders'
// messages, and a check that stops the run when an invariant fails.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/linear_morvalquine.h"
#include "platform/file_read.h"

namespace mq::fuzz {

// A failed invariant is a finding: libFuzzer keeps the input that caused it.
#define MQ_FUZZ_CHECK(condition)                                                   \
  do {                                                                             \
    if (!(condition)) {                                                            \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                \
    }                                                                              \
  } while (false)

// A directory of its own under $TMPDIR (scripts/fuzz.sh points it into the
// build tree), else under /dev/shm, so that the many small writes stay in
// memory. Removed when the run ends normally.
class ScratchDir {
 public:
  ScratchDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::filesystem::path base =
        tmp != nullptr && *tmp != '\0' ? std::filesystem::path(tmp) : std::filesystem::path("/dev/shm");
    std::error_code error;
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path();
    std::string pattern = (base / "mq-fuzz-XXXXXX").string();
    MQ_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(std::string_view name) const { return (path_ / name).string(); }

  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string file = File(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    MQ_FUZZ_CHECK(out.good());
    return file;
  }

  void Copy(const std::filesystem::path& from, std::string_view name) const {
    std::filesystem::copy_file(from, path_ / name, std::filesystem::copy_options::overwrite_existing);
  }

  void Remove(std::string_view name) const {
    std::error_code ignored;
    std::filesystem::remove(path_ / name, ignored);
  }

 private:
  std::filesystem::path path_;
};

// The loaders never pause: every file the targets name exists, and nothing
// holds it.
inline void QuietLoaders() {
  static bool installed = [] {
    platform::SetRetrySleeperForTesting([](std::chrono::milliseconds) {});
    return true;
  }();
  (void)installed;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// In the test language every y has two readings, so a text of the keys a
// target read from its input can have millions of readings. Past the first
// eight, y becomes i: a run stays well below the variant cap (which the
// translate target covers) and fast under the sanitizers.
inline void LimitReadings(std::string& text) {
  int readings = 0;
  for (char& c : text) {
    if ((c == 'y' || c == 'Y') && ++readings > 8) c = 'i';
  }
}

// The test language in a scratch directory of its own, with every file but
// the one a target writes from its input (".alf", ".lin", ".syl" or ".ex").
// Each target asks for one and the same directory for its whole run.
inline const ScratchDir& TestLanguageWithout(std::string_view fuzzed) {
  static ScratchDir dir;
  static const bool copied = [&] {
    for (const char* ext : {".alf", ".lin", ".syl", ".ex"}) {
      if (fuzzed == ext) continue;
      dir.Copy(std::string(MQ_TEST_LANGUAGE_DIR) + "/english" + ext, std::string("english") + ext);
    }
    return true;
  }();
  (void)copied;
  return dir;
}

// The language the engine holds, written as a cache into `dir` and loaded
// from it again (the cache file is removed afterwards). Null when the tables
// hold what a cache cannot (a zero byte, the offset byte, too many entries);
// a cache that was written must load.
inline std::unique_ptr<LinearMorvalquine> ReloadedFromCache(const LinearMorvalquine& engine, const ScratchDir& dir) {
  std::string image;
  try {
    image = engine.CompiledImage();
  } catch (const std::invalid_argument&) {
    return nullptr;
  }
  dir.Write("english.bin", image);
  auto cached = std::make_unique<LinearMorvalquine>(dir.Path().string());
  MQ_FUZZ_CHECK(cached->LoadCompiledCache("english") == 0);
  cached->LanguageCode = "english";  // as LoadLanguage leaves it after a cache
  dir.Remove("english.bin");
  return cached;
}

}  // namespace mq::fuzz
