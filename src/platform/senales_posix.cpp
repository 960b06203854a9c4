/*
 * Self-pipe scheme: the signal handler writes one byte into one end of a socket pair. A Qt socket
 * notifier on the other end, run by the event loop, drains it and calls the stored callback. Setup
 * happens once; any later call returns at once.
 */
#include "platform/senales.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int tubo[2] = {-1, -1};
void (*aviso_fin)() = nullptr;

// Only async-signal-safe work here: one byte into the pipe.
void al_recibir(int) {
    const int guardado = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(tubo[0], &c, 1);
    errno = guardado;
}

} // namespace

void vigilar_fin_de_sesion(void (*aviso)()) {
    // Returns early when the pair already exists or socketpair fails, so signals are never hooked
    // without a pipe.
    if (tubo[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, tubo) != 0)
        return;
    // Non-blocking, so the handler never stalls on a full buffer and the drain loop ends with
    // EAGAIN; close-on-exec, so launched programs do not inherit the pipe.
    for (int fd : tubo) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    aviso_fin = aviso;
    auto* notificador =
        new QSocketNotifier(tubo[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificador, &QSocketNotifier::activated, notificador, [] {
        char buf[16];
        // Reads until empty, so several signals arriving together lead to a single call of the
        // callback.
        while (::read(tubo[1], buf, sizeof buf) > 0) {
        }
        if (aviso_fin)
            aviso_fin();
    });
    struct sigaction sa {};
    sa.sa_handler = al_recibir;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts, instead of failing them with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}
