// Throughput of crc32file beside zlib's crc32 over the same cached file.
// Usage: bench_crc32 [size in MiB, default 256]
#include "launch/crc32.h"
#include "platform/rutas.h"

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>
#include <zlib.h>

int main(int argc, char** argv) {
    // Size in MiB from the first argument via atoll.
    const qint64 mib = argc > 1 ? std::atoll(argv[1]) : 256;
    QTemporaryDir tmp;
    const QString ruta = tmp.path() + "/datos.bin";
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        std::vector<char> bloque(1 << 20);
        // A xorshift generator with a fixed nonzero seed fills each 1 MiB block with the low byte
        // of each step, so every run writes the same file.
        uint64_t x = 88172645463325252ull;
        for (qint64 m = 0; m < mib; ++m) {
            for (char& c : bloque) {
                x ^= x << 13;
                x ^= x >> 7;
                x ^= x << 17;
                c = char(x);
            }
            f.write(bloque.data(), qint64(bloque.size()));
        }
    }
    // Five timed runs, the fastest kept, returned as MiB per second; crc holds the last run's
    // value. Example: 256 MiB at a best 0.1 s gives 2560 MiB/s.
    auto medir = [&](auto&& calcular, uint32_t& crc) {
        double mejor = 1e9;
        for (int vuelta = 0; vuelta < 5; ++vuelta) { // the first pass also warms the cache
            const auto t0 = std::chrono::steady_clock::now();
            crc = calcular();
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            mejor = std::min(mejor, s);
        }
        return double(mib) / mejor;
    };
    uint32_t crc_nuestro = 0, crc_zlib = 0;
    const double nuestro = medir([&] { return crc32file(ruta_windows(ruta)); }, crc_nuestro);
    const double zlib = medir(
        [&] {
            QFile f(ruta);
            f.open(QIODevice::ReadOnly);
            std::vector<char> buf(524288);
            // crc32 with a null buffer returns zlib's starting value; the file is then fed in 512
            // KiB reads.
            uLong c = crc32(0, nullptr, 0);
            qint64 n;
            while ((n = f.read(buf.data(), qint64(buf.size()))) > 0)
                c = crc32(c, reinterpret_cast<const Bytef*>(buf.data()), uInt(n));
            return uint32_t(c);
        },
        crc_zlib);
    // The table-only path, for reference.
    std::vector<unsigned char> mem(64 << 20);
    for (size_t k = 0; k < mem.size(); ++k)
        mem[k] = static_cast<unsigned char>(k * 2654435761u >> 13);
    const auto t0 = std::chrono::steady_clock::now();
    // Stored in a volatile so the result is kept; this path is timed once, over memory, with no
    // warm-up.
    volatile uint32_t r = crc32_bloque_portable(0xFFFFFFFFu, mem.data(), mem.size());
    (void)r;
    const double portable =
        64.0 / std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    std::printf("file: %lld MiB (cached)\n", static_cast<long long>(mib));
    std::printf("crc32file:             %8.0f MiB/s  crc %08x\n", nuestro, crc_nuestro);
    std::printf("zlib crc32:            %8.0f MiB/s  crc %08x\n", zlib, crc_zlib);
    std::printf("slicing-by-8 (memory): %8.0f MiB/s\n", portable);
    std::printf("ratio crc32file / zlib: %.2f\n", nuestro / zlib);
    // Exit code 2 when the two checksums differ, so a wrong crc32file shows beside its speed.
    return crc_nuestro == crc_zlib ? 0 : 2;
}
