// A client of ecsimd that maps the shared EC, takes its lock, says "holding"
// and keeps it until it is killed: the crashed client of the lock tests.
//   ecsim_lock_holder SOCKET
#include "ec/SharedEc.h"
#include "ec/UnixSocket.h"

#include <cstdio>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const int fd = vorn::ecsim::net::connectTo(argv[1]);
    std::unique_ptr<vorn::ecsim::SharedEc> ec;
    if (fd < 0 || !vorn::ecsim::requestSharedEc(fd, ec) || !ec)
        return 1;
    const vorn::ecsim::SharedEc::Lock lock(*ec);
    // Half an access: a byte written, as a client that dies mid-step leaves it.
    ec->model().writePort(0x6C, 0x92);
    std::printf("holding\n");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
