#pragma once
// The segment in which ecsimd keeps its one EC for every program: a header
// with the EC's lock, then the EcState. ecsimd creates it and hands it to its
// clients over its socket; each client maps it and runs the model on it in
// place, so that a port access needs no system call and no round trip.
//
// The lock is robust and process-shared: a client that dies while it holds
// the EC leaves it to the next one, with the state as the last step left it.
// ecsimd holds a second robust lock while it lives, so that a client tells,
// without a system call, that the daemon has gone.

#include "ec/EcModel.h"

#include <cstddef>
#include <memory>
#include <string>

namespace vorn::ecsim {

struct SharedHeader;

class SharedEc {
public:
    // ecsimd: a new segment with an EC at power-on, not yet served.
    static std::unique_ptr<SharedEc> create(std::string& error);
    // A client: the segment behind fd (the fd is not kept), or nullptr when it
    // is not a segment of this build's layout.
    static std::unique_ptr<SharedEc> map(int fd);
    ~SharedEc();
    SharedEc(const SharedEc&) = delete;
    SharedEc& operator=(const SharedEc&) = delete;

    // The segment's file, for handing to clients (ecsimd only).
    int fd() const { return m_fd; }

    // Holds the EC for one step: a port access or a verb.
    class Lock {
    public:
        explicit Lock(SharedEc& ec);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SharedEc& m_ec;
    };
    // Only while a Lock is held.
    EcModel& model() { return *m_model; }

    // Whether ecsimd still serves the segment: false once it has stopped or died.
    bool served();
    // ecsimd: clients may use the segment from now on, or no longer.
    void setServed(bool served);
    // How often a lock was taken over from a holder that had died.
    std::uint64_t recoveredLocks() const;

private:
    SharedEc(int fd, void* memory, bool owner);

    int m_fd;
    void* m_memory;
    bool m_owner;
    SharedHeader* m_header;
    std::unique_ptr<EcModel> m_model;
};

// Asks ecsimd on a connected socket for its segment: false when the socket
// broke; else true, with ec left empty when the segment cannot be mapped.
bool requestSharedEc(int socketFd, std::unique_ptr<SharedEc>& ec);

} // namespace vorn::ecsim
