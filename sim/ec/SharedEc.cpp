/*
 * Keeps one EC in shared memory and guards it across processes. The daemon creates the segment,
 * fills in the header and the state, and holds the "alive" mutex; a client asks for the segment
 * over a socket, maps it and checks the header before using the state. A step on the model needs a
 * Lock, while served() tells from a flag and the "alive" mutex whether the daemon is still there.
 */
#include "ec/SharedEc.h"

#include "ec/UnixSocket.h"
#include "ec/WireProtocol.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn::ecsim {

namespace {

constexpr std::uint64_t kMagic = 0x3163656d69736365; // "ecsimec1"
// Raised whenever EcState changes in a way that its size may not show.
constexpr std::uint32_t kLayoutVersion = 2;
// The state starts at a fixed offset behind the header, and the static_assert below keeps the
// header from growing into it.
constexpr std::size_t kStateOffset = 4096;

std::size_t segmentSize()
{
    return kStateOffset + sizeof(EcState);
}

// Process-shared lets mutexes in the segment work between programs; robust makes the next locker
// learn that the holder died instead of waiting forever.
void initRobustMutex(pthread_mutex_t* mutex)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_setpshared(&attributes, PTHREAD_PROCESS_SHARED);
    pthread_mutexattr_setrobust(&attributes, PTHREAD_MUTEX_ROBUST);
    pthread_mutex_init(mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

} // namespace

// Lies at the start of the segment and is read by other programs, so it holds no pointers, and a
// change of its fields calls for a new kLayoutVersion.
struct SharedHeader {
    std::uint64_t magic;
    std::uint32_t layout;
    std::uint64_t stateSize;
    std::atomic<std::uint32_t> served;
    std::atomic<std::uint64_t> recoveredLocks;
    pthread_mutex_t lock;  // the EC's one lock
    pthread_mutex_t alive; // held by ecsimd's main thread while it lives
};
static_assert(sizeof(SharedHeader) <= kStateOffset);

SharedEc::SharedEc(int fd, void* memory, bool owner)
    : m_fd(fd)
    , m_memory(memory)
    , m_owner(owner)
    , m_header(static_cast<SharedHeader*>(memory))
{
    auto* state = reinterpret_cast<EcState*>(static_cast<char*>(memory) + kStateOffset);
    // Only the creator sets up the state; a client must take it as it finds it, since others may
    // be using it.
    if (owner)
        EcModel::createState(state);
    m_model = std::make_unique<EcModel>(*state);
}

SharedEc::~SharedEc()
{
    // The model works on the mapped state, so it goes before the mapping does.
    m_model.reset();
    if (m_owner) {
        setServed(false);
        pthread_mutex_unlock(&m_header->alive);
    }
    ::munmap(m_memory, segmentSize());
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<SharedEc> SharedEc::create(std::string& error)
{
    const int fd = ::memfd_create("ecsim", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(segmentSize())) != 0) {
        // The error text is made before close, which could change errno.
        error = std::string("cannot create the shared EC: ") + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return nullptr;
    }
    void* memory = ::mmap(nullptr, segmentSize(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        error = std::string("cannot map the shared EC: ") + std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    auto* header = new (memory) SharedHeader;
    header->magic = kMagic;
    header->layout = kLayoutVersion;
    header->stateSize = sizeof(EcState);
    header->served = 0;
    header->recoveredLocks = 0;
    initRobustMutex(&header->lock);
    initRobustMutex(&header->alive);
    // The mutex belongs to the calling thread. That thread has to outlive the service, and it is
    // also the one that has to destroy the object, as only the owner can unlock a robust mutex.
    pthread_mutex_lock(&header->alive);
    return std::unique_ptr<SharedEc>(new SharedEc(fd, memory, true));
}

std::unique_ptr<SharedEc> SharedEc::map(int fd)
{
    struct stat info{};
    void* memory = MAP_FAILED;
    // The size is checked before mapping, because reading a mapping past the end of its file would
    // kill the client.
    if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) == segmentSize())
        memory = ::mmap(nullptr, segmentSize(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (memory == MAP_FAILED)
        return nullptr;
    const auto* header = static_cast<const SharedHeader*>(memory);
    if (header->magic != kMagic || header->layout != kLayoutVersion
        || header->stateSize != sizeof(EcState)) {
        ::munmap(memory, segmentSize());
        return nullptr;
    }
    return std::unique_ptr<SharedEc>(new SharedEc(-1, memory, false));
}

// Waits until the EC is free. The mutex is not made recursive, so a thread that holds a Lock must
// not take a second one.
SharedEc::Lock::Lock(SharedEc& ec)
    : m_ec(ec)
{
    // A holder that died left at most one step half done; the EC goes on from there.
    if (pthread_mutex_lock(&ec.m_header->lock) == EOWNERDEAD) {
        ++ec.m_header->recoveredLocks;
        // Without this call the unlock would leave the mutex unusable for everyone.
        pthread_mutex_consistent(&ec.m_header->lock);
    }
}

SharedEc::Lock::~Lock()
{
    pthread_mutex_unlock(&m_ec.m_header->lock);
}

// The flag is tested first, as it settles the case of a stopped daemon. If it is set but the mutex
// can be had, the daemon let go of it or died; the flag is then cleared so that later calls end at
// the first test.
bool SharedEc::served()
{
    if (!m_header->served.load(std::memory_order_acquire))
        return false;
    // A live ecsimd holds "alive": trying it is an atomic operation, no system call.
    const int tried = pthread_mutex_trylock(&m_header->alive);
    if (tried == EBUSY)
        return true;
    if (tried == EOWNERDEAD || tried == 0) {
        m_header->served.store(0, std::memory_order_release);
        if (tried == EOWNERDEAD)
            pthread_mutex_consistent(&m_header->alive);
        pthread_mutex_unlock(&m_header->alive);
    }
    return false;
}

void SharedEc::setServed(bool served)
{
    m_header->served.store(served ? 1 : 0, std::memory_order_release);
}

std::uint64_t SharedEc::recoveredLocks() const
{
    return m_header->recoveredLocks.load();
}

bool requestSharedEc(int socketFd, std::unique_ptr<SharedEc>& ec)
{
    ec.reset();
    const std::uint8_t request = wire::kMapSegment;
    std::uint8_t answer = wire::kNoSegment;
    int segment = -1;
    if (!net::writeAll(socketFd, &request, 1) || !net::receiveByteWithFd(socketFd, answer, segment))
        return false;
    // map takes over the descriptor and closes it whatever happens; one that came with another
    // answer is closed here.
    if (answer == wire::kSegmentFollows && segment >= 0)
        ec = SharedEc::map(segment);
    else if (segment >= 0)
        ::close(segment);
    return true;
}

} // namespace vorn::ecsim
