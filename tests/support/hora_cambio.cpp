/*
 * Sets a file's or folder's modification time, to a given instant or to an offset from now, and
 * throws std::runtime_error when the system refuses. The access time is left as it was.
 */
#include "hora_cambio.h"

#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

void poner_hora_cambio(const QString& ruta_host, std::chrono::system_clock::time_point cuando) {
    using namespace std::chrono;
    const auto desde_1970 = duration_cast<nanoseconds>(cuando.time_since_epoch()).count();
#ifdef _WIN32
    // FILETIME counts 100 ns steps from 1601.
    const unsigned long long pasos =
        static_cast<unsigned long long>(desde_1970 / 100) + 116444736000000000ULL;
    // FILETIME takes the 64-bit step count as a low and a high 32-bit half.
    FILETIME hora{static_cast<DWORD>(pasos), static_cast<DWORD>(pasos >> 32)};
    const std::wstring ruta = ruta_host.toStdWString();
    // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder as well as a file.
    HANDLE h = CreateFileW(ruta.c_str(), FILE_WRITE_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool hecho = h != INVALID_HANDLE_VALUE && SetFileTime(h, nullptr, nullptr, &hora);
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
#else
    // UTIME_OMIT keeps the access time. The modification time is split into whole seconds and
    // leftover nanoseconds, so 1500000000 ns gives 1 s and 500000000 ns.
    const timespec horas[2] = {{0, UTIME_OMIT},
                               {time_t(desde_1970 / 1000000000), long(desde_1970 % 1000000000)}};
    const bool hecho = utimensat(AT_FDCWD, ruta_host.toLocal8Bit().constData(), horas, 0) == 0;
#endif
    if (!hecho)
        throw std::runtime_error("cannot set the time of " + ruta_host.toStdString());
}

void poner_hora_cambio(const QString& ruta_host, std::chrono::seconds desde_ahora) {
    // A negative offset gives a time in the past.
    poner_hora_cambio(ruta_host, std::chrono::system_clock::now() + desde_ahora);
}
