// The emulator package check against the local server: install on request,
// the update offered once per run, and nothing started that does not match
// the server's checksum.
#include "test_descarga_servidor.h"

#include "catalogue/juegos.h"
#include "download/credenciales.h"
#include "download/descargas.h"
#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "interaccion/trabajo.h"
#include "launch/comprobar_emu.h"
#include "launch/crc32.h"
#include "support/guion.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

uint32_t crc_de(const QByteArray& datos) {
    return uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
}

class Paquetes : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    QString crc_txt;

    void SetUp() override {
        guion.limpiar();
        credenciales_en_memoria(true);
        guardar_password("secreto");
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
        crc32_revisado.fill(false);
        crear_cliente_api();
    }
    void TearDown() override {
        liberar_cliente_api();
        credenciales_en_memoria(false);
        crc32_revisado.fill(false);
    }
    // The server's checksum of a package's main file.
    void crc_servidor(const QString& carpeta, uint32_t crc) {
        crc_txt += carpeta + " " + QString::number(crc) + "\n";
        srv.poner_raiz("crc.txt", crc_txt.toUtf8());
    }
    int consultas_crc(const std::string& carpeta) const {
        return srv.contar("GET", "//api/crc/" + carpeta);
    }
};

TEST_F(Paquetes, MissingPackageDeclinedLeavesNoFolder) {
    EXPECT_FALSE(comprobar_emu(1));
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_EQ(guion.preguntas[0], QString::fromUtf8("Para jugar a juegos de ScummVM hay que "
                                                    "descargar contenido. ¿Deseas continuar?"));
    EXPECT_FALSE(base.existe("extras/scummvm"));
    EXPECT_TRUE(srv.servidor->peticiones().empty());
}

TEST_F(Paquetes, MissingPackageAcceptedIsInstalledAndChecked) {
    const QByteArray exe = "scummvm programa";
    srv.poner("scummvm.zip", zip_de({{"scummvm.exe", exe}, {"extras/tema.zip", "tema"}}));
    crc_servidor("scummvm", crc_de(exe));
    guion.respuestas = {true};
    EXPECT_TRUE(comprobar_emu(1));
    EXPECT_EQ(base.leer("extras/scummvm/scummvm.exe"), exe);
    EXPECT_EQ(base.leer("extras/scummvm/extras/tema.zip"), "tema");
    EXPECT_TRUE(base.existe("TEMP/scummvm.zip")); // stays until shut-down
    EXPECT_EQ(guion.mensajes(), 0);
    // The next call finds it and compares once with the server: no offer.
    EXPECT_TRUE(comprobar_emu(1));
    EXPECT_EQ(guion.preguntas.size(), 1);
}

TEST_F(Paquetes, ACancelledPackageDownloadIsNeitherUnpackedNorChecked) {
    srv.guion_lento("GET", "/tarnyx/download/scummvm.zip", std::string(4 << 20, 'p'), 16 * 1024,
                    20);
    crc_servidor("scummvm", 1234);
    guion.respuestas = {true};
    guion.al_esperar = [](tipo_trabajo& t) {
        if (t.modo == modo_descarga && t.hechos > 0)
            t.cancelado = true;
    };
    EXPECT_FALSE(comprobar_emu(1));
    EXPECT_FALSE(base.existe("extras/scummvm"));
    EXPECT_FALSE(base.existe("TEMP/scummvm.zip"));
    EXPECT_EQ(consultas_crc("scummvm"), 0);
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(guion.preguntas.size(), 1); // only the offer
}

TEST_F(Paquetes, AcceptedButMissingOnTheServerLeavesNothingAndSaysWhat) {
    const QString error_descarga =
        "Error downloading. Pease contact " + correo_soporte + " or visit " + web_soporte;
    struct {
        int motor;
        const char* carpeta;
        const char* nombre;
        const char* paquete;
    } const casos[] = {
        {9, "extras/ares", "Super Nintendo", "snes.zip"},
        {6, "extras/win98", "Windows 98", "win98.zip"}, // downloaded into its own folder
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paquete);
        guion.limpiar();
        guion.respuestas = {true};
        EXPECT_FALSE(comprobar_emu(c.motor));
        EXPECT_FALSE(base.existe(c.carpeta));
        EXPECT_TRUE(base.existe("extras")); // only the package's own folder goes
        // The download error dialog, and what is missing.
        ASSERT_EQ(guion.errores.size(), 1);
        EXPECT_EQ(guion.errores[0],
                  error_descarga + "\n\n" +
                      texto_propio(tipo_texto::falta_paquete).arg(c.nombre, c.paquete));
    }
    idioma_ind = idioma_ingles;
    EXPECT_EQ(texto_propio(tipo_texto::falta_paquete).arg("ScummVM", "scummvm.zip"),
              "The ScummVM package (\"scummvm.zip\") is missing.");
}

TEST_F(Paquetes, AFolderOfTheUsersOwnIsKeptWhenTheInstallFails) {
    base.escribir("extras/ares/mis_ajustes.cfg", "mio");
    guion.respuestas = {true};
    EXPECT_FALSE(comprobar_emu(9));
    EXPECT_EQ(base.leer("extras/ares/mis_ajustes.cfg"), "mio");
}

TEST_F(Paquetes, DamagedPackageIsReportedAndLeavesNothingToStart) {
    const QByteArray danado = zip_danado({{"scummvm.exe", "scummvm"}});
    srv.poner("scummvm.zip", danado);
    guion.respuestas = {true};
    EXPECT_FALSE(comprobar_emu(1));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(
        guion.errores[0].startsWith(texto_propio(tipo_texto::no_descomprime).arg("scummvm.zip")))
        << guion.errores[0].toStdString();
    EXPECT_FALSE(base.existe("extras/scummvm"));
    EXPECT_EQ(guion.ocupado.back(), "ocultar");

    // An update whose package is damaged: the old emulator is gone already,
    // so nothing is started.
    base.escribir("extras/hatari/hatari.exe", "viejo");
    srv.poner("hatari.zip", zip_danado({{"hatari.exe", "nuevo"}}));
    crc_servidor("hatari", crc_de("nuevo"));
    guion.limpiar();
    guion.respuestas = {true};
    EXPECT_FALSE(comprobar_emu(5));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("hatari.zip"));
    EXPECT_FALSE(base.existe("extras/hatari/hatari.exe"));
}

TEST_F(Paquetes, AFolderThatCannotBeMadeIsReportedBeforeAnyDownload) {
    base.escribir("extras/ares", "un fichero donde va la carpeta");
    srv.poner("snes.zip", zip_de({{"ares.exe", "ares"}}));
    guion.respuestas = {true};
    EXPECT_FALSE(comprobar_emu(9));
    ASSERT_EQ(guion.errores.size(), 1);
    // The folder as the user of this system writes it.
    EXPECT_TRUE(guion.errores[0].contains(base.host + "extras/ares"))
        << guion.errores[0].toStdString();
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    EXPECT_EQ(base.leer("extras/ares"), "un fichero donde va la carpeta");
}

TEST_F(Paquetes, InstalledPackageNotMatchingTheServerIsRemoved) {
    srv.poner("rmg.zip", zip_de({{"rmg.exe", "alterado"}}));
    crc_servidor("rmg", crc_de("original"));
    guion.respuestas = {true};
    EXPECT_FALSE(comprobar_emu(10));
    EXPECT_FALSE(base.existe("extras/rmg"));
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains("Nintendo 64"));
}

TEST_F(Paquetes, UpdateIsOfferedOncePerRun) {
    base.escribir("extras/hatari/hatari.exe", "viejo");
    base.escribir("extras/hatari/hatari.cfg", "ajustes");
    const QByteArray nuevo = "hatari nuevo";
    srv.poner("hatari.zip", zip_de({{"hatari.exe", nuevo}}));
    crc_servidor("hatari", crc_de(nuevo));

    guion.respuestas = {false}; // declined: the launch goes on
    EXPECT_TRUE(comprobar_emu(5));
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_emulador_nuevo]});
    EXPECT_TRUE(comprobar_emu(5)); // not asked again in this run
    EXPECT_EQ(guion.preguntas.size(), 1);
    EXPECT_EQ(consultas_crc("hatari"), 1);
    EXPECT_EQ(base.leer("extras/hatari/hatari.exe"), "viejo");

    // Next run: accepted, the whole folder is replaced by the package.
    crc32_revisado.fill(false);
    guion.respuestas = {true};
    EXPECT_TRUE(comprobar_emu(5));
    EXPECT_EQ(base.leer("extras/hatari/hatari.exe"), nuevo);
    EXPECT_FALSE(base.existe("extras/hatari/hatari.cfg"));
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(Paquetes, MatchingOrUnknownChecksumOffersNothing) {
    base.escribir("extras/apple2/AppleWin.exe", "applewin");
    base.escribir("extras/atari800/Altirra.exe", "altirra");
    crc_servidor("apple2", crc_de("applewin"));
    EXPECT_TRUE(comprobar_emu(2));
    EXPECT_TRUE(comprobar_emu(3)); // the server gives no checksum for it
    EXPECT_TRUE(guion.preguntas.isEmpty());
    EXPECT_TRUE(crc32_revisado[2] && crc32_revisado[3]);
}

// The user cancels the server's checksum query: that is no "no checksum".
// A package just installed is not kept unchecked, an installed one is not
// started, and the system is looked at again at the next launch.
TEST_F(Paquetes, ACancelledChecksumQueryLetsNothingThrough) {
    const QByteArray exe = "scummvm programa";
    srv.poner("scummvm.zip", zip_de({{"scummvm.exe", exe}}));
    crc_servidor("scummvm", crc_de("otro programa"));
    guion.respuestas = {true};
    // The query comes after the unpacking.
    guion.al_esperar = [](tipo_trabajo& t) {
        for (const tipo_trabajo_visto& v : guion.trabajos)
            if (t.modo == modo_servidor && v.modo == modo_descompresion)
                t.cancelado = true;
    };
    EXPECT_FALSE(comprobar_emu(1));
    EXPECT_FALSE(base.existe("extras/scummvm"));
    EXPECT_FALSE(crc32_revisado[1]);
    EXPECT_EQ(guion.mensajes(), 0);

    base.escribir("extras/hatari/hatari.exe", "viejo");
    crc_servidor("hatari", crc_de("nuevo"));
    guion.limpiar();
    guion.cancelar_al_empezar = true;
    EXPECT_FALSE(comprobar_emu(5));
    EXPECT_FALSE(crc32_revisado[5]);
    EXPECT_TRUE(guion.cajas.isEmpty());
    EXPECT_EQ(base.leer("extras/hatari/hatari.exe"), "viejo");
    // Not waited for this time: the next launch asks the server again.
    guion.limpiar();
    guion.respuestas = {false};
    EXPECT_TRUE(comprobar_emu(5));
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_emulador_nuevo]});
    EXPECT_TRUE(crc32_revisado[5]);
}

TEST_F(Paquetes, DosboxAndDosboxXShareEntryZero) {
    base.escribir("extras/dosbox/dosbox.exe", "dosbox");
    base.escribir("extras/dosbox_x/dosbox-x.exe", "dosbox-x viejo");
    crc_servidor("dosbox", crc_de("dosbox"));
    crc_servidor("dosbox_x", crc_de("dosbox-x nuevo"));
    main_config.motor_msdos = 0;
    EXPECT_TRUE(comprobar_emu(0));
    main_config.motor_msdos = 1;
    EXPECT_TRUE(comprobar_emu(0));
    EXPECT_TRUE(guion.preguntas.isEmpty());
    EXPECT_EQ(consultas_crc("dosbox"), 1);
    EXPECT_EQ(consultas_crc("dosbox_x"), 0);

    EXPECT_STREQ(paquete_emu(0, 0)->paquete, "dosbox.zip");
    EXPECT_STREQ(paquete_emu(0, 1)->paquete, "dosbox_x.zip");
    EXPECT_STREQ(paquete_emu(0, 7)->paquete, "dosbox_x.zip");
    EXPECT_EQ(paquete_emu(motor_qmx, 0), nullptr);
    EXPECT_EQ(paquete_emu(11, 0), nullptr);
}

TEST_F(Paquetes, Windows98ImageIsReplacedInPlaceOnlyWhenWhole) {
    const QByteArray viejo = zip_de({{"win98.img", "imagen vieja"}});
    const QByteArray nuevo = zip_de({{"win98.img", "imagen nueva"}});
    base.escribir("extras/win98/win98.zip", viejo);
    srv.poner("win98.zip", nuevo);
    crc_servidor("win98", crc_de(nuevo));

    // The connection drops half-way: the installed image stays.
    srv.guion_fichero("/tarnyx/download/win98.zip", "descargas/win98.zip", nuevo.size() / 2);
    guion.respuestas = {true};
    EXPECT_TRUE(comprobar_emu(6));
    EXPECT_EQ(base.leer("extras/win98/win98.zip"), viejo);
    EXPECT_EQ(guion.errores.size(), 1);

    crc32_revisado.fill(false);
    guion.respuestas = {true};
    EXPECT_TRUE(comprobar_emu(6));
    EXPECT_EQ(base.leer("extras/win98/win98.zip"), nuevo);
    // The image is unpacked at each launch, never here.
    EXPECT_FALSE(base.existe("extras/win98/win98.img"));
    EXPECT_FALSE(base.existe("TEMP/win98.zip"));
}

// Both package questions are warnings with OK and Cancel; the download
// error box is an error box titled "Error", in English whatever the language.
TEST_F(Paquetes, QuestionsAndTheDownloadErrorHaveTheirKinds) {
    idioma_ind = idioma_aleman;
    rellenar_list_descarga();
    base.escribir("extras/hatari/hatari.exe", "viejo");
    crc_servidor("hatari", crc_de("nuevo"));
    guion.respuestas = {false, true};
    EXPECT_TRUE(comprobar_emu(5));  // the update offer, declined
    EXPECT_FALSE(comprobar_emu(9)); // install accepted, nothing on the server
    ASSERT_EQ(guion.cajas.size(), 3);
    const tipo_caja& oferta = guion.cajas[0];
    EXPECT_EQ(oferta.texto, list_descarga[mensaje_emulador_nuevo]);
    const tipo_caja& instalar = guion.cajas[1];
    EXPECT_TRUE(instalar.texto.contains("Super Nintendo"));
    for (const tipo_caja* c : {&oferta, &instalar}) {
        EXPECT_EQ(c->icono, tipo_icono::aviso);
        EXPECT_EQ(c->botones, tipo_botones::aceptar_cancelar);
    }
    const tipo_caja& error = guion.cajas[2];
    EXPECT_EQ(error.icono, tipo_icono::error);
    EXPECT_EQ(error.titulo, "Error");
    EXPECT_EQ(error.botones, tipo_botones::aceptar);
    EXPECT_TRUE(error.texto.startsWith("Error downloading. Pease contact "))
        << error.texto.toStdString();
}

} // namespace
