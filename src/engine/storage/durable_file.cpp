/*
 * Reads a regular file up to a size limit, and replaces a file by writing a temporary beside it
 * and renaming that. The order of the write carries the guarantee: contents, fsync, close, rename,
 * folder fsync. Errors travel as errno values through the helpers and become text in the public
 * functions. A stop asked for by the hook skips the clean-up that errors get.
 */
#include "engine/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

namespace qe {
namespace {

std::string Cause(int code) { return std::error_code(code, std::generic_category()).message(); }

const char* StepName(WriteStep step) {
  switch (step) {
    case WriteStep::TemporaryWritten:
      return "the temporary was written";
    case WriteStep::TemporarySynced:
      return "the temporary was synced";
    case WriteStep::Renamed:
      return "the rename";
  }
  return "";
}

// Closes the descriptor when it goes out of scope (also when a simulated crash ends the write).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes now; returns 0 or the error code (a delayed write error may only show here).
  int Close() {
    // The descriptor is given up even when close fails, so the destructor can't close the same
    // number again after another open has reused it.
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// One write may take only part of the contents, so the view is shortened by what was taken: if
// 4096 of 10000 bytes went, the next call starts at byte 4096. Returns 0 or the errno value.
int WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      // A signal came before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own fsync
// before the new name is sure to survive a power loss.
int SyncFolder(const std::filesystem::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.Valid()) return errno;
  if (::fsync(fd.Get()) != 0) return errno;
  return fd.Close();
}

}  // namespace

Result<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // Opened without blocking, so a FIFO put in the file's place can't stall the caller before the
  // type check below refuses it.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.Valid()) return Failure{Cause(errno)};
  struct stat status {};
  // Asks the open descriptor rather than the path, so the checks describe the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd.Get(), &status) != 0) return Failure{Cause(errno)};
  if (!S_ISREG(status.st_mode)) return Failure{"it is not a regular file"};
  const auto tooLarge = [&] { return Failure{"it is larger than " + std::to_string(maxBytes) + " bytes"}; };
  // Refuses before reading anything; a file of exactly maxBytes passes.
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();
  std::string read;
  char buffer[16384];
  while (true) {
    const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Failure{Cause(errno)};
    }
    // The file may grow while it is read.
    if (read.size() + static_cast<std::size_t>(count) > maxBytes) return tooLarge();
    read.append(buffer, static_cast<std::size_t>(count));
  }
  return read;
}

std::filesystem::path TemporaryFileFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  // Appends to the whole name instead of replacing the extension: prefs.json gives prefs.json.tmp.
  temporary += ".tmp";
  return temporary;
}

Status WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                           const WriteStepHook& afterStep) {
  const std::filesystem::path temporary = TemporaryFileFor(file);
  // Callers pass errno as an argument, so its value is taken before unlink can overwrite it.
  const auto fail = [&](const char* action, const std::filesystem::path& path, int code) {
    ::unlink(temporary.c_str());
    return Failure{std::string("couldn't ") + action + " " + path.string() + ": " + Cause(code)};
  };
  const auto stopsAfter = [&](WriteStep step) -> std::optional<Failure> {
    if (!afterStep || afterStep(step)) return std::nullopt;
    return Failure{std::string("the write was stopped after ") + StepName(step)};
  };
  {
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) return fail("create", temporary, errno);
    if (int code = WriteAll(fd.Get(), contents)) return fail("write", temporary, code);
    if (auto stop = stopsAfter(WriteStep::TemporaryWritten)) return *stop;
    // Without this sync the rename could reach the disk before the data, and a power loss would
    // leave the file's name on incomplete contents.
    if (::fsync(fd.Get()) != 0) return fail("sync", temporary, errno);
    if (int code = fd.Close()) return fail("close", temporary, code);
  }
  if (auto stop = stopsAfter(WriteStep::TemporarySynced)) return *stop;
  if (std::rename(temporary.c_str(), file.c_str()) != 0) return fail("rename the temporary over", file, errno);
  if (auto stop = stopsAfter(WriteStep::Renamed)) return *stop;
  // A bare file name has an empty parent path, which can't be opened, so the working folder is
  // named instead.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // The rename is done by now: the file already has its new contents and there is no temporary to
  // remove, so fail isn't used.
  if (int code = SyncFolder(folder)) return Failure{"couldn't sync the folder " + folder.string() + ": " + Cause(code)};
  return Done{};
}

}  // namespace qe
