#include "launcher/RunningInstance.h"

#include <climits>
#include <cstdio>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

// The program that people and desktops start. A request for the running instance goes
// to it at once: loading the application's hundred libraries would take longer than the
// whole request. Anything else runs the application, a library beside this program.
namespace {

// The application library, found from this program's own file, never from the
// environment or the working folder.
std::string applicationLibrary()
{
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
    if (length <= 0 || std::size_t(length) >= sizeof self)
        return {};
    std::string path(self, std::size_t(length));
    path.erase(path.rfind('/') + 1);
    return path + TOLVI_APPLICATION_LIBRARY;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const char *request = tolvi::RunningInstance::requestOf(argc, argv))
        if (tolvi::RunningInstance::call(request))
            return 0;

    const std::string library = applicationLibrary();
    void *application = library.empty() ? nullptr : ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!application) {
        std::fprintf(stderr, "Tolvi cannot start: %s\n", library.empty() ? "its own file is unknown" : ::dlerror());
        return 127;
    }
    using Main = int (*)(int, char **);
    const auto run = reinterpret_cast<Main>(::dlsym(application, "tolviApplicationMain"));
    if (!run) {
        std::fprintf(stderr, "Tolvi cannot start: %s\n", ::dlerror());
        return 127;
    }
    return run(argc, argv);
}
