// Starting programs: the Windows command-line rules, and real starts of a
// native program, of a Windows program through Wine, and of nothing at all.
#include "comun.h"
#include "grabacion.h"

#include "i18n/textos.h"
#include "launch/lanzamiento.h"
#include "platform/arranque.h"
#include "platform/rutas.h"
#include "support/guion.h"

#include <QDir>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// One row of the splitting table: a raw parameter line and the exact argument list
// dividir_parametros must make of it.
struct caso_division {
    const char* linea;
    QStringList argumentos;
};

TEST(DividirParametros, ReglasDelRuntimeDeC) {
    const caso_division casos[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a   b  ", {"a", "b"}},
        {R"("a b" c)", {"a b", "c"}},
        {R"(--path="C:\Mis juegos\X" --f)", {R"(--path=C:\Mis juegos\X)", "--f"}},
        {R"(C:\a\b\ c)", {R"(C:\a\b\)", "c"}},
        {R"("C:\a b\\" x)", {R"(C:\a b\)", "x"}},
        {R"(a\"b)", {R"(a"b)"}},
        {R"(a\\\"b)", {R"(a\"b)"}},
        {R"(a\\\\"b c")", {R"(a\\b c)"}},
        {R"("" x)", {"", "x"}},
        {R"("a""b" c)", {R"(a"b)", "c"}},
        {R"("abc)", {"abc"}},
        {R"(a"b c"d e)", {"ab cd", "e"}},
        {R"(-set "quit warning"=false)", {"-set", "quit warning=false"}},
        {R"(-c "boot c:\G\A.IMG c:\G\B.IMG")", {"-c", R"(boot c:\G\A.IMG c:\G\B.IMG)"}},
        {R"(a\)", {R"(a\)"}},
    };
    // The raw line goes into the failure message, so a failing row can be told from the others.
    for (const auto& c : casos)
        EXPECT_EQ(dividir_parametros(c.linea), c.argumentos) << c.linea;
}

// Each test gets its own temporary folder, removed with the fixture; host gives a path inside it.
class Arranque : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString host(const QString& rel) const { return dir.filePath(rel); }
};

// The expected list is the table's rules applied to the line. "c d\\" ends with two backslashes
// before the quote, which leaves c d\. The empty quotes give an empty argument, e""f joins into
// ef, and the double blank before z adds nothing.
TEST_F(Arranque, ProgramaNativoRecibeLoQueWindowsLeDaria) {
    grabacion g;
    const QString exe = host("emu dir/emulador.exe");
    // The folder name holds a blank, so the start also covers an executable path with a space in
    // it.
    grabacion::instalar(exe);
    const QString linea =
        R"(--conf "C:\Mis juegos\x.conf" -c "boot c:\G\A.IMG" a\\\"b "c d\\" "" e""f  z)";
    tipo_error_arranque error;
    ASSERT_TRUE(iniciar_programa(ruta_windows(exe), linea, &error)) << error.detalle.toStdString();
    // The started process writes its record on its own, so the test waits for it, up to the
    // recorder's bounded time.
    const tipo_grabacion r = g.esperar();
    // llego false means no record came within the wait, and the fields below would all be empty.
    ASSERT_TRUE(r.llego);
    EXPECT_EQ(r.argumentos,
              (QStringList{"--conf", R"(C:\Mis juegos\x.conf)", "-c", R"(boot c:\G\A.IMG)",
                           R"(a\"b)", R"(c d\)", "", "ef", "z"}));
    // The program runs in the launcher's working folder.
    EXPECT_EQ(QDir(r.carpeta).canonicalPath(), QDir::current().canonicalPath());
#ifdef _WIN32
    // Windows hands the parameter string over as it is, after the program.
    EXPECT_TRUE(r.linea.endsWith(" " + linea)) << r.linea.toStdString();
#endif
}

// Outside Windows the start must go through whatever answers to wine on PATH: here the recorder,
// which must receive the executable's host path first and then the split arguments.
TEST_F(Arranque, ProgramaDeWindowsPorWine) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows starts its own programs, without wine";
#endif
    grabacion g;
    // A stand-in for wine on PATH that records how it was called.
    const QString bin = host("bin");
    QDir().mkpath(bin);
    grabacion::instalar(bin + "/wine");
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the temporary bin, so no wine installed on the machine can be picked up
    // instead.
    qputenv("PATH", bin.toUtf8());
    const QString exe = host("juego.exe");
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ\x90\0\3\0\0\0", 8);
    f.close();
    tipo_error_arranque error;
    const bool ok = iniciar_programa(ruta_windows(exe), R"(-f "a b")", &error);
    // PATH is put back before any assertion: a failing ASSERT returns at once and would leave it
    // changed for later tests.
    qputenv("PATH", path);
    ASSERT_TRUE(ok) << error.detalle.toStdString();
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    // The first argument is the host path, not the Windows form handed to iniciar_programa.
    EXPECT_EQ(r.argumentos, (QStringList{exe, "-f", "a b"}));
}

// PATH points at a folder that is never created, so no wine is found. The start must fail as
// sin_wine, naming the program.
TEST_F(Arranque, SinWineNiProgramaNativoSeExplica) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows needs no wine to start a Windows program";
#endif
    const QString exe = host("juego.exe");
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MZ\x90\0", 4);
    f.close();
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", host("vacio").toUtf8());
    tipo_error_arranque error;
    const bool ok = iniciar_programa(ruta_windows(exe), "-f", &error);
    qputenv("PATH", path);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error.fallo, tipo_fallo_arranque::sin_wine);
    EXPECT_EQ(error.programa, exe);
    // Worded in the interface language, naming the program and what is missing.
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_aleman;
    const QString aleman = texto_error_arranque(error);
    idioma_ind = antes;
    // The text must be exactly the German programa_sin_wine sentence with the program path as its
    // %1.
    EXPECT_EQ(aleman, texto_propio(tipo_texto::programa_sin_wine, idioma_aleman).arg(exe));
    EXPECT_TRUE(aleman.contains("wine")) << aleman.toStdString();
    EXPECT_TRUE(aleman.contains("Windows-Programm")) << aleman.toStdString();

    // Cleared so fields left by the first failure cannot pass the second check.
    error = {};
    EXPECT_FALSE(iniciar_programa(ruta_windows(host("no_esta.exe")), "", &error));
    EXPECT_EQ(error.fallo, tipo_fallo_arranque::no_encontrado);
    EXPECT_TRUE(texto_error_arranque(error).contains("no_esta.exe"))
        << texto_error_arranque(error).toStdString();
}

// The script exists but cannot be executed, so the failure must be no_arranca, not no_encontrado.
TEST_F(Arranque, EjecutableSinPermisoSeExplica) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no execute permission bit";
#endif
    const QString exe = host("script.sh");
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // Only owner read and write remain, so no execute bit is set.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    tipo_error_arranque error;
    EXPECT_FALSE(iniciar_programa(ruta_windows(exe), "", &error));
    EXPECT_EQ(error.fallo, tipo_fallo_arranque::no_arranca);
    // The system's reason stays, but only as the detail line under our sentence.
    EXPECT_FALSE(error.detalle.isEmpty());
    // The text opens with our sentence naming the program and ends with the system's detail.
    const QString texto = texto_error_arranque(error);
    EXPECT_TRUE(texto.startsWith(texto_propio(tipo_texto::programa_no_arranca).arg(exe)))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(error.detalle)) << texto.toStdString();
}

// The owner window is asked for at each launch, not once: its native handle
// may change while the program runs. Without a window the start still runs.
TEST_F(Arranque, PropietarioPedidoEnCadaArranque) {
    // guion is shared between tests; it is cleared so earlier errors and counts do not add to
    // these.
    guion.limpiar();
    // Only the number of requests for this value is checked, not the value itself.
    guion.ventana_principal = 0x1000;
    tipo_lanzamiento l;
    l.ejecutable = ruta_windows(host("no_esta.exe"));
    // Both executables are missing, so each launch fails and records one error.
    realizar_lanzamiento(l);
    l.ejecutable = ruta_windows(host("tampoco.exe"));
    realizar_lanzamiento(l);
    // Two launches must give two requests; a window remembered from the first launch would give 1.
    EXPECT_EQ(guion.ventanas_pedidas, 2);
    ASSERT_EQ(guion.errores.size(), 2);
    EXPECT_TRUE(guion.errores[1].contains("tampoco.exe")) << guion.errores[1].toStdString();
    // A direct start made outside a launch still reports which program failed.
    tipo_error_arranque error;
    EXPECT_FALSE(iniciar_programa(ruta_windows(host("no_esta.exe")), "", &error));
    EXPECT_TRUE(error.programa.endsWith("no_esta.exe")) << error.programa.toStdString();
}

// Outside Windows a document is opened by running xdg-open from PATH with the host path as its one
// argument. The recorder installed under that name captures it.
TEST_F(Arranque, DocumentoConElProgramaDelEscritorio) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows opens documents through its shell, not xdg-open";
#endif
    grabacion g;
    const QString bin = host("bin");
    grabacion::instalar(bin + "/xdg-open");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    // The name holds blanks; the single expected argument shows the path reaches xdg-open unsplit.
    const QString manual = host("Manual del juego.pdf");
    const bool ok = abrir_documento(ruta_windows(manual));
    qputenv("PATH", path);
    ASSERT_TRUE(ok);
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    EXPECT_EQ(r.argumentos, QStringList{manual});
}

} // namespace
