#pragma once
// For the libraries loaded into a program under test (LD_PRELOAD): the function they
// stand in front of, and whether a descriptor is the file the test names.
#include <cstdlib>

#include <dlfcn.h>
#include <sys/stat.h>

namespace velmora::preload {

// The function of that name that this library stands in front of.
template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Whether the descriptor is open on the file that the environment variable names.
inline bool isNamedFile(int fd, const char* variable) {
    const char* path = std::getenv(variable);
    struct stat named {}, open {};
    return path != nullptr && ::stat(path, &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

}  // namespace velmora::preload
