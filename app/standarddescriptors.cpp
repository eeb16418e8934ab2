#include "app/standarddescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace StandardDescriptors {

void OpenClosedOnes()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is taken: the one just found closed.
        const int opened = ::open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != descriptor) {
            ::dup2(opened, descriptor);
            ::close(opened);
        }
    }
}

} // namespace StandardDescriptors
