#include "file_work.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace vox {

bool moreThanOneProcessor() {
#if defined(__linux__)
    // The processors this process is bound to, not all the machine has.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return CPU_COUNT(&allowed) > 1;
#endif
    return std::thread::hardware_concurrency() > 1;
}

} // namespace vox
