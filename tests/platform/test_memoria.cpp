// Pages mapped ahead of their first write: exactly the whole pages inside the
// region, with nothing written to them.
#include "platform/sistema.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

TEST(Memoria, TheWholePagesInsideTheRegionAreMappedAndLeftAsTheyWere) {
    const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
    const size_t paginas = 16;
    auto* zona = static_cast<char*>(mmap(nullptr, paginas * pagina, PROT_READ | PROT_WRITE,
                                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(zona, MAP_FAILED);
    const auto residentes = [&] {
        std::vector<unsigned char> v(paginas);
        EXPECT_EQ(mincore(zona, paginas * pagina, v.data()), 0);
        return v;
    };
    for (unsigned char r : residentes())
        ASSERT_EQ(r & 1, 0);
#ifdef MADV_POPULATE_WRITE
    // Kernels before 5.14 do not know the request; there nothing happens.
    if (madvise(zona + (paginas - 1) * pagina, pagina, MADV_POPULATE_WRITE) != 0) {
        munmap(zona, paginas * pagina);
        GTEST_SKIP() << "this kernel cannot map pages ahead";
    }
#else
    GTEST_SKIP() << "this system cannot map pages ahead";
#endif

    // From inside page 2 to inside page 9: pages 3 to 8 are whole.
    preparar_memoria(zona + 2 * pagina + 100, 7 * pagina);
    const std::vector<unsigned char> r = residentes();
    for (size_t k = 0; k + 1 < paginas; ++k)
        EXPECT_EQ(r[k] & 1, k >= 3 && k <= 8 ? 1 : 0) << "page " << k;
    for (size_t k = 0; k < paginas * pagina; ++k)
        ASSERT_EQ(zona[k], 0);
    munmap(zona, paginas * pagina);
}
#endif
