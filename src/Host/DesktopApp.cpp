#include "Host/DesktopApp.h"

#include <SDL_video.h>
#include <fcntl.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "Engine/core/Log.h"
#include "Host/Network.h"

namespace eng {

namespace {

double monotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Starts xdg-open on `url` in a grandchild of its own session, so the game neither waits for the browser nor leaves a
// zombie. A close-on-exec pipe tells whether the exec itself worked. Returns 0 or the errno of what failed.
int launchOpener(const std::string& url) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return errno;
    // Built before the fork: the child may only make async-signal-safe calls.
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(url.c_str()), nullptr};
    pid_t child = ::fork();
    if (child < 0) {
        int e = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return e;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execvp(program, argv);
            int e = errno;
            [[maybe_unused]] auto n = ::write(pipeFds[1], &e, sizeof e);
            ::_exit(127);
        }
        if (grandchild < 0) {
            int e = errno;
            [[maybe_unused]] auto n = ::write(pipeFds[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t n;
    while ((n = ::read(pipeFds[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(pipeFds[0]);
    return n == sizeof failure ? failure : 0;
}

}  // namespace

DesktopApp::DesktopApp(bool checkNetwork) : checkNetwork_(checkNetwork) {
    if (int mb = installedMemoryMB(); mb > 0) setSystemMemoryMB(mb);
}

bool DesktopApp::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log::warn("refused to open \"{}\": not a web address", url);
        return false;
    }
    if (int e = launchOpener(std::string(url)); e != 0) {
        log::warn("cannot open {}: xdg-open: {}", url, std::strerror(e));
        return false;
    }
    log::info("opened {}", url);
    return true;
}

Reachability DesktopApp::reachability() const {
    if (!checkNetwork_) return reachability_;
    double t = monotonicSeconds();
    if (t - checkedAt_ >= 1.0) {
        checked_ = probeNetwork();
        checkedAt_ = t;
    }
    return checked_;
}

void DesktopApp::setSleepTimeout(int seconds) {
    App::setSleepTimeout(seconds);
    // A desktop has one screen saver and no time-out of the app's own: "never" holds it off, anything else hands the
    // screen back to the system's own setting.
    if (seconds < 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

int64_t DesktopApp::now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int installedMemoryMB() {
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return 0;
    return int(uint64_t(info.totalram) * info.mem_unit / (1024 * 1024));
}

}  // namespace eng
