// A new user's first day: the program starts without a game list, fetches it
// after the password, downloads a game with the download picture, launches it
// (a recorder stands where the emulator belongs, installed from the server on
// request), is closed, and on the next start everything is as it was: the
// settings file, the game on disk, the stored password, the emulator.
#include "viaje.h"

#include "catalogue/lista_prueba.h"
#include "i18n/idiomas.h"
#include "launch/grabacion.h"
#include "launch/partidas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <zlib.h>

namespace {

uint32_t crc_de(const QByteArray& datos) {
    return uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
}

// A package as one is made on Linux for a native program: the member keeps
// its execute permission.
QByteArray paquete_con_programa(const char* nombre, const QByteArray& programa) {
    return hacer_zip({{nombre, programa, {}, std::nullopt, 0755}});
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString nombre_juego = QStringLiteral("Juego de prueba");

struct PrimerDia : Viaje {
    QByteArray juego_zip;

    // The server's files: the game list and its pictures, one MS-DOS game
    // with its extras, and the DOSBox-X package whose program is the recorder.
    void preparar_servidor() {
        juego_zip = zip_de({{"PRUEBA.EXE", "programa"}, {"DATOS/NIVEL1.DAT", "nivel"}});
        QJsonObject juego = juego_json(nombre_juego, 0, 1, QStringLiteral("PRUEBA"));
        juego["exec"] = QStringLiteral("PRUEBA.EXE");
        juego["mensaje"] = QStringLiteral("Hola[RET]amigo");
        juego["manual"] = QStringLiteral("PRUEBA.pdf");
        juego["image_name"] = QStringLiteral("PRUEBA");
        juego["crc32"] = double(crc_de(juego_zip));
        const QByteArray lista = a_bytes(raiz_json(QJsonArray{juego}));
        srv->poner("tarnyx_list.zip", zip_de({{"games.json", lista}}));
        srv->poner("tarnyx_imgs.zip", zip_de({{"PRUEBA_000.png", png_de_prueba(0xFF2060A0)}}));
        srv->poner("PRUEBA.zip", juego_zip);
        srv->poner("PRUEBA_extra.zip", zip_de({{"manual/PRUEBA.pdf", "%PDF-1.4 manual"}}));
        const QByteArray grabador = leer(QStringLiteral(TARNYX_GRABADOR));
        ASSERT_FALSE(grabador.isEmpty());
        srv->poner("dosbox_x.zip", paquete_con_programa("dosbox-x.exe", grabador));
        srv->poner_raiz("version.txt", "3");
        srv->poner_raiz("crc.txt", "dosbox_x " + QByteArray::number(crc_de(grabador)) + "\n");
    }
};

} // namespace

TEST_F(PrimerDia, ListPasswordDownloadLaunchCloseAndStartAgain) {
    preparar_servidor();
    grabacion g;
    ajustes(); // only the server's address: the user's own settings come at the first close

    // First start: no list. Yes fetches it, which asks for the password once.
    crear();
    usuario->esperar(caja(tipo_icono::aviso, tipo_botones::si_no,
                          list_descarga[mensaje_lista_no_disponible], tipo_accion::si));
    usuario->esperar(password(QStringLiteral("secreto")));
    mostrar();
    sin_faltas();
    ASSERT_EQ(fila(nombre_juego), 0);
    EXPECT_EQ(f1().Label5->text(), QStringLiteral("TOTAL: 0/1"));
    EXPECT_EQ(f1().Label7->text(), QStringLiteral("List v3"));
    EXPECT_TRUE(base->existe(QStringLiteral("extras/imgs/PRUEBA_000.png")));
    EXPECT_FALSE(base->existe(QStringLiteral("tarnyx_list.zip")));
    EXPECT_FALSE(base->existe(QStringLiteral("tarnyx_imgs.zip")));
    EXPECT_EQ(peticiones("GET", "//api/version"), 0); // no update check right after a fetch

    // The game is missing: the download picture fetches it and its extras,
    // without a question and without asking the password again.
    elegir_fila(0);
    ASSERT_FALSE(f1().Image8->isHidden());
    pulsar(f1().Image8);
    sin_faltas();
    EXPECT_EQ(base->leer(QStringLiteral("zip_games/PRUEBA.zip")), juego_zip);
    EXPECT_TRUE(base->existe(QStringLiteral("extras/manual/PRUEBA.pdf")));
    EXPECT_FALSE(base->existe(QStringLiteral("extras/PRUEBA_extra.zip")));
    EXPECT_EQ(f1().Label5->text(), QStringLiteral("TOTAL: 1/1"));
    EXPECT_TRUE(f1().Image8->isHidden());
    EXPECT_FALSE(f1().Image4->isHidden()); // the manual's picture

    // Launch: the game's message, then the emulator's installation.
    QString pregunta = list_descarga[mensaje_descargar_emulador];
    pregunta.replace(QStringLiteral("[EMULATOR]"), QStringLiteral("MSDOS (DosBox-X)"));
    usuario->esperar(
        caja(tipo_icono::informacion, tipo_botones::aceptar, QStringLiteral("Hola\namigo")));
    usuario->esperar(
        caja(tipo_icono::aviso, tipo_botones::aceptar_cancelar, pregunta, tipo_accion::aceptar));
    doble_clic_en_fila(0);
    sin_faltas();
    tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego) << "the emulator was not started";
    EXPECT_TRUE(base->existe(QStringLiteral("extras/dosbox_x/dosbox-x.exe")));
    EXPECT_EQ(base->leer(QStringLiteral("TEMP/PRUEBA/DATOS/NIVEL1.DAT")), "nivel");
    EXPECT_TRUE(base->leer(QStringLiteral("TEMP/start.bat")).contains("PRUEBA.EXE"));

    // A game still running at the close keeps its folder: the recorder has
    // written its record, but may still be ending (slowly, under a
    // sanitizer's exit checks).
    QElapsedTimer reloj;
    reloj.start();
    while (juego_en_marcha(base->windows, QStringLiteral("PRUEBA")) && reloj.elapsed() < 10000)
        QTest::qWait(20);
    cerrar();
    const QByteArray ini = base->leer(QStringLiteral("tarnyx.ini"));
    EXPECT_TRUE(ini.contains("[opciones]"));
    EXPECT_FALSE(base->existe(QStringLiteral("TEMP")));

    // Next start: no dialog at all. The list is as new as the server's.
    QFile::remove(g.fichero);
    const int versiones = peticiones("GET", "//api/version");
    arrancar();
    sin_faltas();
    EXPECT_EQ(peticiones("GET", "//api/version"), versiones + 1);
    ASSERT_EQ(fila(nombre_juego), 0);
    EXPECT_EQ(f1().Label5->text(), QStringLiteral("TOTAL: 1/1"));
    EXPECT_EQ(f1().Label7->text(), QStringLiteral("List v3"));
    EXPECT_TRUE(f1().Image8->isHidden());

    // The first Enter after start-up only clears the start-up flag; the
    // next one launches, with the message and no installation question.
    usuario->esperar(
        caja(tipo_icono::informacion, tipo_botones::aceptar, QStringLiteral("Hola\namigo")));
    f1().StringGrid1->setFocus();
    QTest::keyClick(f1().StringGrid1, Qt::Key_Return);
    EXPECT_FALSE(g.hubo_arranque(200));
    QTest::keyClick(f1().StringGrid1, Qt::Key_Return);
    sin_faltas();
    r = g.esperar();
    EXPECT_TRUE(r.llego) << "the emulator was not started the second time";

    cerrar();
    EXPECT_EQ(base->leer(QStringLiteral("tarnyx.ini")), ini);
}
