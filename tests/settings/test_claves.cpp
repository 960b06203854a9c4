// The settings file read into the settings and written back: every key lands
// in the setting it describes, and the file comes back byte for byte.
#include "base_temporal.h"
#include "guion.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "tabla_ajustes.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Parameterised by row index; fila() builds the rows with this test's base folder so path values
// land inside it.
struct ClavesAjustes : ::testing::TestWithParam<int> {
    base_temporal base;
    void SetUp() override { guion.limpiar(); }
    tipo_fila_ajustes fila() const { return filas_ajustes(base.windows)[size_t(GetParam())]; }
};

// Booleans are written as "1" and "0", the form the table rows hold.
QString b01(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The setting each key describes, as the file writes it.
const std::pair<const char*, std::function<QString()>> ajuste_de_clave[] = {
    {"filtros/ag", [] { return b01(opciones.generos[0]); }},
    {"filtros/arcade", [] { return b01(opciones.generos[1]); }},
    {"filtros/3d", [] { return b01(opciones.generos[2]); }},
    {"filtros/simulador", [] { return b01(opciones.generos[3]); }},
    {"filtros/deportes", [] { return b01(opciones.generos[4]); }},
    {"filtros/puzles", [] { return b01(opciones.generos[5]); }},
    {"filtros/rpg", [] { return b01(opciones.generos[6]); }},
    {"filtros/coches", [] { return b01(opciones.generos[7]); }},
    {"opciones/motor", [] { return QString::number(main_config.motor); }},
    {"opciones/pantalla", [] { return b01(opciones.pantalla_completa); }},
    {"opciones/sonido", [] { return b01(opciones.sonido); }},
    {"opciones/ayuda", [] { return b01(opciones.mensaje_info); }},
    {"opciones/avanzado", [] { return b01(opciones.avanzado); }},
    {"opciones/idioma", [] { return QString::number(idioma_sel); }},
    {"opciones/escala", [] { return QString::number(main_config.escala); }},
    {"opciones/config_dosbox", [] { return main_config.config_dosbox; }},
    {"opciones/config_dosbox_x", [] { return main_config.config_dosbox_x; }},
    {"opciones/motor_msdos", [] { return QString::number(main_config.motor_msdos); }},
    {"opciones/config_scummvm", [] { return main_config.config_scummvm; }},
    {"opciones/config_qmx", [] { return main_config.config_qmx; }},
    {"opciones/config_atari800", [] { return main_config.config_atari800; }},
    {"opciones/config_apple", [] { return main_config.config_apple; }},
    {"opciones/config_amiga", [] { return main_config.config_amiga; }},
    {"opciones/config_atarise", [] { return main_config.config_atarise; }},
    {"opciones/mostrar_todos", [] { return b01(main_config.mostrar_funcionan); }},
    {"opciones/actualiza_juegos", [] { return b01(opciones.comprobar_actualizaciones); }},
    {"opciones/apple2_joy", [] { return b01(main_config.apple2_joy); }},
    {"opciones/amiga_vertical", [] { return b01(opciones.centrar_vertical); }},
    {"opciones/amiga_horizontal", [] { return b01(opciones.centrar_horizontal); }},
    {"opciones/descargar_extras", [] { return b01(main_config.descargar_extra); }},
    {"opciones/dir_manual", [] { return main_config.dir_manual; }},
    {"opciones/dir_maps", [] { return main_config.dir_mapas; }},
    {"opciones/dir_guias", [] { return main_config.dir_guias; }},
    {"opciones/dir_imgs", [] { return main_config.dir_imgs; }},
    {"opciones/dir_mt32", [] { return main_config.dir_mt32; }},
    {"opciones/dir_zips", [] { return main_config.dir_zip; }},
};

} // namespace

// The row's values are written as a settings file and read back; the size check ties the table
// above to claves_ajustes, so a key added to only one of them fails here; then each setting,
// formatted as the file writes it, must equal the row's string.
TEST_P(ClavesAjustes, EachKeyFillsTheSettingItDescribes) {
    const tipo_fila_ajustes f = fila();
    SCOPED_TRACE(f.nombre);
    base.escribir("tarnyx.ini", ini_de(f.valores));
    leer_ajustes();
    ASSERT_EQ(std::size(ajuste_de_clave), size_t(claves_ajustes().size()));
    for (const auto& [clave, ajuste] : ajuste_de_clave)
        EXPECT_EQ(ajuste(), f.valores.at(clave)) << clave;
}

// Reading then writing over the same file must reproduce it exactly, and writing after deleting it
// must give the same bytes, so ini_de's key order is the writer's own.
TEST_P(ClavesAjustes, FileComesBackByteForByteInPlaceAndAfresh) {
    const tipo_fila_ajustes f = fila();
    SCOPED_TRACE(f.nombre);
    const QByteArray texto = ini_de(f.valores);
    base.escribir("tarnyx.ini", texto);
    leer_ajustes();
    ASSERT_TRUE(escribir_ajustes());
    EXPECT_EQ(base.leer("tarnyx.ini"), texto);
    // Written into no file at all: the same keys in the same order.
    ASSERT_TRUE(QFile::remove(base.host + "tarnyx.ini"));
    ASSERT_TRUE(escribir_ajustes());
    EXPECT_EQ(base.leer("tarnyx.ini"), texto);
}

// One instance per row; the count uses an empty base, and fila() rebuilds the rows with each
// test's own base.
INSTANTIATE_TEST_SUITE_P(Filas, ClavesAjustes,
                         ::testing::Range(0, int(filas_ajustes(QString()).size())));

// Only "0" selects 0; empty, negative, non-numeric and "$100" read as 1, and 256 and 512,
// multiples of 256, also read as 1, so the value is not cut to its low byte.
TEST(ClavesEspeciales, MsDosEngineIsDosBoxOnlyForZero) {
    const struct {
        const char* valor;
        int motor_msdos;
    } casos[] = {{"0", 0},   {"1", 1},  {"3", 1},    {"255", 1}, {"256", 1},
                 {"512", 1}, {"-1", 1}, {"$100", 1}, {"x", 1},   {"", 1}};
    // One base for all cases; each pass overwrites tarnyx.ini before reading it.
    base_temporal base;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        base.escribir("tarnyx.ini", QByteArray("[opciones]\r\nmotor_msdos=") + c.valor + "\r\n");
        leer_ajustes();
        EXPECT_EQ(main_config.motor_msdos, c.motor_msdos);
    }
}

// altirra_perfil and the keys of [servidor] and [nativos] are read into globals, yet writing
// leaves their text as the file had it, whatever memory holds.
TEST(ClavesEspeciales, ReadOnlyKeysAreReadButNeverWritten) {
    base_temporal base;
    const QByteArray texto = "[opciones]\r\naltirra_perfil=User\\Perfil\r\n"
                             "[servidor]\r\nurl_base=https://127.0.0.1:8443\r\nusuario=DEMO01\r\n"
                             "certificado=/ca.pem\r\ncorreo=a@b.c\r\nweb=https://w\r\n"
                             "producto=P\r\n[nativos]\r\nscummvm=/usr/bin/scummvm\r\n";
    base.escribir("tarnyx.ini", texto);
    leer_ajustes();
    EXPECT_EQ(seccion_altirra, "User\\Perfil");
    EXPECT_EQ(url_base, "https://127.0.0.1:8443");
    EXPECT_EQ(usuario, "DEMO01");
    EXPECT_EQ(certificado, "/ca.pem");
    EXPECT_EQ(correo_soporte, "a@b.c");
    EXPECT_EQ(web_soporte, "https://w");
    EXPECT_EQ(nombre_producto, "P");
    EXPECT_EQ(programas_nativos.value("scummvm"), "/usr/bin/scummvm");
    // Changed in memory, they still leave the file as the user wrote it.
    seccion_altirra = url_base = usuario = certificado = "otro";
    correo_soporte = web_soporte = nombre_producto = "otro";
    programas_nativos.insert("scummvm", "otro");
    // hatari, absent from the file, must not be added by the write.
    programas_nativos.insert("hatari", "otro");
    ASSERT_TRUE(escribir_ajustes());
    const QByteArray escrito = base.leer("tarnyx.ini");
    // The opening [opciones] text stays at the head and the block from [servidor] to the end
    // survives unchanged, so the keys the write adds fall elsewhere.
    EXPECT_TRUE(escrito.startsWith(texto.left(texto.indexOf("[servidor]")))) << escrito.data();
    EXPECT_TRUE(escrito.contains(texto.mid(texto.indexOf("[servidor]")))) << escrito.data();
    EXPECT_FALSE(escrito.contains("otro")) << escrito.data();
}
