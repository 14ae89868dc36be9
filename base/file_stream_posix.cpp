#include "base/file_stream.h"
#include "base/system_reason.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "base/shown_text.h"

namespace tesvan {

namespace {

// As many links as the system itself follows in one name.
constexpr int MaxLinks = 40;

std::runtime_error SaveError(const std::string& name, const std::string& reason) {
    return std::runtime_error("Datoteku " + ShownText(name) + " nije moguće spremiti: " + reason);
}

std::string Folder(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return folder.empty() ? "." : folder;
}

// A temporary file older than this whose process is gone is left over from a kill.
constexpr time_t StaleSeconds = 60;

// A process killed by SIGKILL, which no handler sees, in the instant between linking its
// file under a temporary name and renaming it over the target (or, without /proc, at any
// time while it writes) leaves that name. A save into the folder removes such files once
// their process is gone and they are StaleSeconds old, so that no live writer, here or on
// another host of a shared folder, loses its file.
void RemoveStaleTemporaries(const std::string& folder) {
    std::error_code error;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        int pid = 0, end = 0;
        unsigned attempt = 0;
        if (std::sscanf(name.c_str(), ".tesvan-%d-%u.tmp%n", &pid, &attempt, &end) != 2 || end == 0) continue;
        if (!(name.size() == static_cast<std::size_t>(end) || name.substr(static_cast<std::size_t>(end)) == "l"))
            continue;
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            ::time(nullptr) - status.st_mtime < StaleSeconds)
            continue;
        ::unlink(entry.path().c_str());
    }
}

// A short name, so that a target name near the length limit still leaves room.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    const std::string name = ".tesvan-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    return (std::filesystem::path(Folder(target)) / name).string();
}

// The file the name leads to once the symbolic links of its last part are followed.
std::string FollowLinks(const std::string& name, const std::string& shownName) {
    std::string path = name;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (links == MaxLinks) throw SaveError(shownName, ErrnoReason(ELOOP));
        std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0) throw SaveError(shownName, ErrnoReason(errno));
        link.resize(static_cast<std::size_t>(length));
        path = link.starts_with('/') ? link : (std::filesystem::path(Folder(path)) / link).string();
    }
}

// Temporary files that have a name, removed by SIGINT and SIGTERM before the process ends
// as the signal's default would end it. Fixed slots, so that the handler only reads.
class TNamedTemporaries {
public:
    static TNamedTemporaries& Instance() {
        static TNamedTemporaries instance;
        return instance;
    }

    // The slot now holding `name`, or -1 when none is free or the name is too long (the
    // file then goes only through the destructor, as before).
    int Add(const std::string& name) {
        InstallHandlers();
        if (name.size() >= Slot::Size) return -1;
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
            int expected = Free;
            if (!slots_[i].state.compare_exchange_strong(expected, Filling)) continue;
            name.copy(slots_[i].name, name.size());
            slots_[i].name[name.size()] = '\0';
            slots_[i].state.store(Ready);
            return i;
        }
        return -1;
    }

    void Remove(int slot) {
        if (slot >= 0) slots_[static_cast<std::size_t>(slot)].state.store(Free);
    }

private:
    enum { Free, Filling, Ready };
    struct Slot {
        static constexpr std::size_t Size = 4096;
        std::atomic<int> state{Free};
        char name[Size]{};
    };

    // Only where the signal would end the process anyway: an ignoring or handling program
    // keeps its own way.
    void InstallHandlers() {
        std::call_once(installed_, [] {
            for (const int signal : {SIGINT, SIGTERM}) {
                struct sigaction old {};
                if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
                struct sigaction action {};
                action.sa_handler = &OnSignal;
                sigemptyset(&action.sa_mask);
                action.sa_flags = SA_RESETHAND;
                ::sigaction(signal, &action, nullptr);
            }
        });
    }

    static void OnSignal(int signal) {
        for (Slot& slot : Instance().slots_)
            if (slot.state.load() == Ready) ::unlink(slot.name);
        ::raise(signal);  // SA_RESETHAND: now the default, which ends the process
    }

    std::array<Slot, 16> slots_;
    std::once_flag installed_;
};

// A file size limit (ulimit -f) would end the process by SIGXFSZ in the middle of a save,
// without a word; ignored, the write fails with EFBIG and the save says so.
// Asked at every save, as a program may set the default again (a child after fork does).
void IgnoreFileSizeSignal() {
    struct sigaction old {};
    if (::sigaction(SIGXFSZ, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) ::signal(SIGXFSZ, SIG_IGN);
}

// Where the process has no right to create in the folder: say that it is the folder.
std::string CreateReason(const std::string& folder, int error) {
    if (error == EACCES || error == EPERM || error == EROFS)
        return "u mapu " + ShownText(folder) + " nije moguće pisati (" + ErrnoReason(error) + ")";
    return ErrnoReason(error);
}

}  // namespace

std::string NotRegularFileReason(unsigned mode) {
    const char* kind = S_ISDIR(mode)    ? "mapa"
                       : S_ISFIFO(mode) ? "cijev (FIFO)"
                       : S_ISCHR(mode)  ? "znakovni uređaj"
                       : S_ISBLK(mode)  ? "blokovni uređaj"
                       : S_ISSOCK(mode) ? "utičnica (socket)"
                                        : "posebna datoteka";
    return std::string("to je ") + kind + ", a ne obična datoteka";
}

TFileStream::TFileStream(const std::string& fileName) : name_(fileName), target_(FollowLinks(fileName, fileName)) {
    IgnoreFileSizeSignal();
    struct stat old {};
    const bool exists = ::stat(target_.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) Fail(errno);
    if (exists && !S_ISREG(old.st_mode)) throw SaveError(name_, NotRegularFileReason(old.st_mode));
    if (exists && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno);

    // A file without a name leaves nothing behind whatever ends the process, SIGKILL too.
    // It gets its name through /proc/self/fd, so without /proc the named way is taken.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd_ = ::open(Folder(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ < 0) CreateNamed();
    if (exists) KeepOwnerAndMode(old.st_uid, old.st_gid, old.st_mode);
    RemoveStaleTemporaries(Folder(target_));
}

void TFileStream::CreateNamed() {
    static std::atomic<unsigned> attempts = 0;  // keeps names unique within the process
    do {
        temporary_ = TemporaryName(target_, attempts++);
        // Registered first: a signal between the open and the registration would leave it.
        slot_ = TNamedTemporaries::Instance().Add(temporary_);
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            const int error = errno;
            TNamedTemporaries::Instance().Remove(std::exchange(slot_, -1));
            errno = error;
        }
    } while (fd_ < 0 && errno == EEXIST);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        struct stat folder {};
        // Some file systems (/proc, /sys) say "no such file" for a name they will not create.
        if (error == ENOENT && ::stat(Folder(target_).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode))
            throw SaveError(name_, "mapa " + ShownText(Folder(target_)) + " ne prima nove datoteke");
        throw SaveError(name_, CreateReason(Folder(target_), error));
    }
}

void TFileStream::KeepOwnerAndMode(unsigned owner, unsigned group, unsigned mode) {
    // The owner before the mode: a change of owner clears the set-user-ID bits. Only root
    // may give a file away; anyone else keeps at least the group where it may.
    if (::fchown(fd_, owner, group) != 0) (void)::fchown(fd_, static_cast<uid_t>(-1), group);
    if (::fchmod(fd_, mode & 07777) != 0) {
        const int error = errno;  // the destructor does not run for a constructor that throws
        Release();
        Fail(error);
    }
}

void TFileStream::Release() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    TNamedTemporaries::Instance().Remove(std::exchange(slot_, -1));
}

TFileStream::~TFileStream() {
    if (!committed_) Release();
}

void TFileStream::Fail(int error) const { throw SaveError(name_, ErrnoReason(error)); }

void TFileStream::Deliver(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(errno);
        if (written == 0) Fail(ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TFileStream::Commit() {
    Flush();
    if (::fsync(fd_) != 0) Fail(errno);
    if (temporary_.empty()) LinkUnnamed();
    // The rename at once after the link: only a SIGKILL between the two leaves a name.
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    committed_ = true;
    TNamedTemporaries::Instance().Remove(std::exchange(slot_, -1));
    // The bytes are on disk (fsync above); a late error of close would not change them.
    ::close(std::exchange(fd_, -1));
    SyncFolder();
}

void TFileStream::LinkUnnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    // A new target gets its name at once; rename stays for an existing one, which only it
    // replaces in one step.
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary_ = target_;
        return;
    }
    if (errno != EEXIST) Fail(errno);
    static std::atomic<unsigned> attempts = 0;
    for (;;) {
        const std::string name = TemporaryName(target_, attempts++) + "l";
        slot_ = TNamedTemporaries::Instance().Add(name);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary_ = name;
            return;
        }
        const int error = errno;
        TNamedTemporaries::Instance().Remove(std::exchange(slot_, -1));
        if (error != EEXIST) Fail(error);
    }
}

// After a crash of the system the rename is kept only once the folder is on the disk too.
// The new content is in place by now, so a folder that cannot be synced (some file
// systems refuse it) is no reason to call the save failed.
void TFileStream::SyncFolder() const {
    const int folder = ::open(Folder(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace tesvan
