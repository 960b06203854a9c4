// A file the program rewrites (its settings file at close, the emulators'
// settings files at start and at a launch) is replaced whole or not at all:
// with the disk full half-way, the old file stays byte for byte and the user
// is told which file, where it can be mended.
#include "base_temporal.h"
#include "guion.h"
#include "i18n/textos.h"
#include "inicio/principal.h"
#include "launch/lanzamiento.h"
#include "limite_fichero.h"
#include "platform/rutas.h"
#include "settings/config.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// An old file larger than what the full disk lets through.
QByteArray relleno(const QByteArray& cabecera, const char* clave) {
    QByteArray r = cabecera;
    for (int k = 0; r.size() < 1754; ++k)
        r += clave + QByteArray::number(k) + "=un valor que el usuario puso aqui\r\n";
    return r;
}

struct caso_escritura {
    const char* nombre;
    const char* fichero; // below the base folder
    QByteArray viejo;
    // Whether the program was started before (the close needs it).
    bool arrancado;
    // What rewrites the file, while the disk is full.
    std::function<void(const base_temporal&)> escribir;
    // The box the user sees: its text begins with this.
    std::function<QString(const base_temporal&)> aviso;
};

tipo_lanzamiento lanzamiento_con(tipo_edicion e, const base_temporal& base) {
    tipo_lanzamiento l;
    l.ejecutable = base.windows + "extras\\no_esta.exe";
    l.ediciones.push_back(std::move(e));
    return l;
}

QString no_escritos(const base_temporal& base, const char* fichero) {
    return texto_propio(tipo_texto::ficheros_no_escritos).arg(base.host + fichero);
}

const caso_escritura casos[] = {
    {"SettingsAtClose", "tarnyx.ini",
     relleno("[servidor]\r\nusuario=DEMO01\r\n[opciones]\r\nmotor=4\r\n", "nota"), true,
     [](const base_temporal&) {
         main_config.motor = 9;
         EXPECT_FALSE(form_principal_close());
     },
     [](const base_temporal& b) {
         return texto_propio(tipo_texto::ajustes_no_guardados).arg(b.host + "tarnyx.ini");
     }},
    {"QmxAtStart", "qmx/qmx.ini", relleno("[qmx]\r\nauto_exec=0\r\n[dir]\r\n", "rom"), false,
     [](const base_temporal&) { form_principal_create(); },
     [](const base_temporal& b) { return no_escritos(b, "qmx/qmx.ini"); }},
    {"AresAtStart", "extras/config/ares.bml", relleno("Paths\r\n  Saves: C:\\viejo\\\r\n", "  n"),
     false, [](const base_temporal&) { form_principal_create(); },
     [](const base_temporal& b) { return no_escritos(b, "extras/config/ares.bml"); }},
    {"AmigaAtLaunch", "extras/winuae/winuae.ini", relleno("[winuae]\r\nfloppy0=a.adf\r\n", "x"),
     false,
     [](const base_temporal& b) {
         realizar_lanzamiento(
             lanzamiento_con(tipo_clave_ini{4, "winuae", "floppy0", "juego.adf"}, b));
     },
     [](const base_temporal& b) { return no_escritos(b, "extras/winuae/winuae.ini"); }},
    {"BatchFileAtLaunch", "TEMP/start.bat", relleno("@echo off\r\n", "rem "), false,
     [](const base_temporal& b) {
         const QStringList lineas =
             QString::fromLatin1(relleno("@echo off\r\n", "echo ")).split("\r\n");
         realizar_lanzamiento(
             lanzamiento_con(tipo_fichero_texto{b.windows + "TEMP\\start.bat", lineas}, b));
     },
     [](const base_temporal& b) { return no_escritos(b, "TEMP/start.bat"); }},
};

class EscrituraEntera : public ::testing::TestWithParam<caso_escritura> {
protected:
    base_temporal base;
    void SetUp() override { guion.limpiar(); }
};

TEST_P(EscrituraEntera, AFullDiskLeavesTheOldFileByteForByteAndSaysWhich) {
    if (!tipo_limite_fichero::disponible())
        GTEST_SKIP() << "no file size limit on this system";
    const caso_escritura& c = GetParam();
    if (c.arrancado)
        form_principal_create();
    base.escribir(c.fichero, c.viejo);
    const QString carpeta = QFileInfo(base.host + c.fichero).path();
    const QStringList antes = QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden);
    guion.limpiar();
    {
        const tipo_limite_fichero disco_lleno(1024);
        c.escribir(base);
    }
    EXPECT_EQ(base.leer(c.fichero), c.viejo);
    // Nothing half-written is left beside it either.
    for (const QString& f : QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden))
        EXPECT_TRUE(antes.contains(f)) << f.toStdString();
    ASSERT_EQ(guion.cajas.size(), 1);
    EXPECT_TRUE(guion.cajas[0].texto.startsWith(c.aviso(base)))
        << guion.cajas[0].texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ficheros, EscrituraEntera, ::testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// At a launch the user decides: without a yes, nothing starts; with it the
// launch goes on (here to a program that is not there).
TEST(EscrituraEnteraLanzamiento, TheUserDecidesWhetherToStartAllTheSame) {
    if (!tipo_limite_fichero::disponible())
        GTEST_SKIP() << "no file size limit on this system";
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si);
        base_temporal base;
        guion.limpiar();
        base.escribir("extras/winuae/winuae.ini", relleno("[winuae]\r\n", "x"));
        guion.respuestas = {si};
        {
            const tipo_limite_fichero disco_lleno(1024);
            realizar_lanzamiento(
                lanzamiento_con(tipo_clave_ini{4, "winuae", "floppy0", "juego.adf"}, base));
        }
        ASSERT_EQ(guion.preguntas.size(), 1);
        EXPECT_TRUE(guion.preguntas[0].endsWith(texto_propio(tipo_texto::arrancar_igualmente)));
        EXPECT_EQ(guion.errores.size(), si ? 1 : 0); // the missing program
    }
}

// A base folder that cannot be made (an installed program whose user data
// folder sits below a file, say): one box naming it, not one per file the
// start would have written, and the start goes on.
TEST(BaseNoCreada, OneBoxNamesTheFolderAndNoFileIsTried) {
    base_temporal base;
    base.escribir("fichero", "no es una carpeta");
    const QByteArray antes = qgetenv("TARNYX_BASE");
    const QString imposible = base.host + "fichero/tarnyx/";
    qputenv("TARNYX_BASE", imposible.toUtf8());
    guion.limpiar();
    form_principal_create();
    qputenv("TARNYX_BASE", antes);
    ASSERT_EQ(guion.cajas.size(), 1);
    EXPECT_EQ(guion.cajas[0].texto,
              texto_propio(tipo_texto::base_no_creada).arg(ruta_visible(main_config.dir_base)));
    EXPECT_TRUE(guion.cajas[0].texto.contains(QDir::toNativeSeparators(imposible.chopped(1))))
        << guion.cajas[0].texto.toStdString();
    EXPECT_TRUE(estoy_ejecutando);
}

} // namespace
