#include "core/MappedFile.h"

#include "foundation/Localization.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrin {

namespace {

// Files from this size on have their cached pages let go once read: they would otherwise take a
// large share of memory and push out other pages (the window's among them). Smaller ones stay
// cached, which costs little, and letting them go would start writing back a copy just made while
// the import writes its store.
constexpr std::size_t kLetGoFrom = std::size_t(1) << 30;

// The archive cannot be read, for the system's reason `error`: the system's words for the log, the
// kind and reason for the interface.
Unexpected<Error> unreadable(int error)
{
    char buffer[256];
    // GNU strerror_r returns the text (possibly not in buffer).
    std::string message = ::strerror_r(error, buffer, sizeof buffer);
    //% "The archive could not be read: %@"
    //: Import error: the picked archive could not be opened (the system's reason)
    return {Error {std::move(message), error, Failure::of(TAVRIN_TEXT_ID("archive_not_read"), {}, error)}};
}

struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Result<MappedFile> MappedFile::open(const std::filesystem::path &path)
{
    Descriptor d;
    // Non-blocking, so that a FIFO cannot hang the open; it is refused below.
    d.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (d.fd < 0)
        return unreadable(errno);
    struct stat st { };
    if (::fstat(d.fd, &st) != 0)
        return unreadable(errno);
    if (S_ISDIR(st.st_mode))
        return unreadable(EISDIR);
    if (!S_ISREG(st.st_mode))
        return failure("Not a regular file", EINVAL);

    MappedFile file;
    if (st.st_size > 0) {
        void *map = ::mmap(nullptr, std::size_t(st.st_size), PROT_READ, MAP_PRIVATE, d.fd, 0);
        if (map != MAP_FAILED) {
            file.m_fd = std::exchange(d.fd, -1);
            file.m_map = map;
            file.m_mapSize = std::size_t(st.st_size);
            file.m_bytes = std::string_view(static_cast<const char *>(map), file.m_mapSize);
            return file;
        }
    }
    // Empty, or not mappable (some file systems report no size or refuse mappings): read it.
    const int flags = ::fcntl(d.fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(d.fd, F_SETFL, flags & ~O_NONBLOCK);
    file.m_read = std::make_unique<std::string>();
    std::string &data = *file.m_read;
    if (st.st_size > 0)
        data.reserve(std::size_t(st.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t n = ::read(d.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return unreadable(errno);
        }
        if (n == 0)
            break;
        data.append(chunk, std::size_t(n));
    }
    file.m_bytes = data;
    return file;
}

MappedFile::MappedFile(MappedFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_map(std::exchange(other.m_map, nullptr))
    , m_mapSize(std::exchange(other.m_mapSize, 0))
    , m_read(std::move(other.m_read))
    , m_bytes(std::exchange(other.m_bytes, {}))
{
}

MappedFile &MappedFile::operator=(MappedFile &&other) noexcept
{
    if (this != &other) {
        if (m_map)
            ::munmap(m_map, m_mapSize);
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = std::exchange(other.m_mapSize, 0);
        m_read = std::move(other.m_read);
        m_bytes = std::exchange(other.m_bytes, {});
    }
    return *this;
}

MappedFile::~MappedFile()
{
    if (m_map)
        ::munmap(m_map, m_mapSize);
    if (m_fd >= 0)
        ::close(m_fd);
}

void MappedFile::adviseSequential() const
{
    if (m_map)
        ::madvise(m_map, m_mapSize, MADV_SEQUENTIAL);
}

void MappedFile::release(std::size_t begin, std::size_t end) const
{
    if (!m_map || end > m_mapSize || begin >= end)
        return;
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    const std::size_t first = (begin + page - 1) / page * page;
    const std::size_t last = end / page * page;
    if (first < last) {
        ::madvise(static_cast<char *>(m_map) + first, last - first, MADV_DONTNEED);
        // Once unmapped here, the cached pages can go too (pages other mappings hold stay).
        if (m_mapSize >= kLetGoFrom)
            ::posix_fadvise(m_fd, off_t(first), off_t(last - first), POSIX_FADV_DONTNEED);
    }
}

} // namespace tavrin
