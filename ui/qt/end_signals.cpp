#include "ui/qt/end_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace q3v::ui {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int g_writeEnd = -1;

void OnSignal(int sig) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    if (g_writeEnd >= 0 && ::write(g_writeEnd, &byte, 1) < 0) {
        // A full pipe already holds a signal to act on.
    }
    errno = saved;
}

} // namespace

struct EndSignals::Impl {
    int fds[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    struct sigaction previous[std::size(kSignals)] = {};
};

EndSignals::EndSignals(std::function<void(int)> onSignal) : impl_(new Impl), onSignal_(std::move(onSignal)) {
    if (::pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    g_writeEnd = impl_->fds[1];
    impl_->notifier = new QSocketNotifier(impl_->fds[0], QSocketNotifier::Read);
    QObject::connect(impl_->notifier, &QSocketNotifier::activated, [this] {
        unsigned char bytes[16];
        int sig = 0;
        for (ssize_t n; (n = ::read(impl_->fds[0], bytes, sizeof bytes)) > 0;)
            if (sig == 0) sig = bytes[0];
        if (sig == 0 || received_ != 0) return;
        received_ = sig;
        if (onSignal_) onSignal_(sig);
    });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &sa, &impl_->previous[i]);
}

EndSignals::~EndSignals() {
    if (impl_->notifier) {
        for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &impl_->previous[i], nullptr);
        g_writeEnd = -1;
        delete impl_->notifier;
        ::close(impl_->fds[0]);
        ::close(impl_->fds[1]);
    }
    delete impl_;
}

void EndSignals::EndBy(int sig) {
    std::fflush(nullptr);
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    std::_Exit(128 + sig);
}

} // namespace q3v::ui
