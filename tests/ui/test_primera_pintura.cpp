// The window's picture mapped before its first paint: the first paint then
// draws into those same pages instead of faulting them in one at a time.
#include "ui/primera_pintura.h"
#include "ventanas.h"

#include <QBackingStore>
#include <QImage>
#include <QTest>
#include <QWidget>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

const QImage* imagen_de(QWidget& w) {
    return w.backingStore() ? dynamic_cast<const QImage*>(w.backingStore()->paintDevice())
                            : nullptr;
}

// Pages wholly inside the picture that the system has mapped.
size_t paginas_mapeadas(const QImage& imagen, size_t& paginas) {
    const auto pagina = size_t(sysconf(_SC_PAGESIZE));
    const auto inicio = reinterpret_cast<uintptr_t>(imagen.constBits());
    const uintptr_t desde = (inicio + pagina - 1) & ~(pagina - 1);
    const uintptr_t hasta = (inicio + size_t(imagen.sizeInBytes())) & ~(pagina - 1);
    paginas = (hasta - desde) / pagina;
    std::vector<unsigned char> v(paginas);
    if (mincore(reinterpret_cast<void*>(desde), hasta - desde, v.data()) != 0)
        return 0;
    size_t mapeadas = 0;
    for (unsigned char r : v)
        mapeadas += r & 1;
    return mapeadas;
}

} // namespace

TEST(PrimeraPintura, ThePictureIsMappedBeforeTheFirstPaintAndThePaintKeepsIt) {
    aplicacion();
    QWidget w;
    w.resize(900, 700);
    w.show();
    std::jthread hilo = preparar_primera_pintura(&w);
    ASSERT_TRUE(hilo.joinable());
    hilo.join();

    const QImage* antes = imagen_de(w);
    ASSERT_NE(antes, nullptr);
    EXPECT_EQ(antes->size(), QSize(900, 700));
    size_t paginas = 0;
    EXPECT_EQ(paginas_mapeadas(*antes, paginas), paginas);
    EXPECT_GT(paginas, 0u);
    const uchar* bits = antes->constBits();

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.repaint();
    const QImage* despues = imagen_de(w);
    ASSERT_NE(despues, nullptr);
    EXPECT_EQ(despues->constBits(), bits) << "the toolkit made a new picture for the first paint";
}
#endif
