// The system's font configuration read on another thread before the first
// text, as the program's start does: the toolkit then takes that reading.
#include "platform/sistema.h"
#include "ventanas.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <thread>

#ifdef __linux__
namespace {

// fontconfig maps its font caches while it reads the configuration.
bool configuracion_leida() {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    if (!mapas.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& linea : mapas.readAll().split('\n'))
        if (linea.contains("fontconfig/") && linea.contains(".cache-"))
            return true;
    return false;
}

bool toolkit_con_fontconfig() {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("libfontconfig");
}

} // namespace

// ctest runs this alone in a new process, where nothing has drawn text yet.
TEST(FuentesProcesoNuevo, TheConfigurationIsReadOnTheThreadAndTheToolkitUsesIt) {
    if (!toolkit_con_fontconfig())
        GTEST_SKIP() << "this toolkit does not use fontconfig";
    if (configuracion_leida()) {
        ASSERT_FALSE(qEnvironmentVariableIsSet("TARNYX_PROCESO_NUEVO"))
            << "the font configuration was read before any text";
        GTEST_SKIP() << "an earlier test of this process has drawn text";
    }
    std::thread(preparar_fuentes).join();
    EXPECT_TRUE(configuracion_leida());

    const QFont fuente(QStringLiteral("Sans Serif"), 10);
    EXPECT_GT(QFontMetrics(fuente).height(), 0);
    EXPECT_FALSE(QFontInfo(fuente).family().isEmpty());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}
#endif
