// Launches by a system's native emulator build: which launches turn native,
// what the started program receives and what its settings file gets.
#include "comun.h"
#include "grabacion.h"

#include "i18n/idiomas.h"
#include "launch/ejecutar.h"
#include "launch/nativo.h"
#include "support/base_temporal.h"
#include "support/guion.h"

#include <gtest/gtest.h>

namespace {

class Nativo : public ::testing::Test {
protected:
    base_temporal base;
    grabacion g;
    QString b; // the base folder in Windows form

    void SetUp() override {
        b = base.windows;
        guion.limpiar();
        base.escribir("TEMP/tarnyx.conf", "");
    }

    // The recorder as the distribution's build, named in the settings.
    QString nativo(const QString& clave) {
        const QString programa = base.host + "bin/" + clave;
        grabacion::instalar(programa);
        programas_nativos.insert(clave, programa);
        return programa;
    }

    tipo_final& juego(int32_t motor, const QString& dir) {
        tipo_final& j = un_juego(uint8_t(motor));
        main_config.motor = motor;
        j.nombre = "Juego";
        j.dir = dir;
        return j;
    }
};

TEST_F(Nativo, ScummVmDeLaDistribucionRecibeRutasDelSistema) {
#ifdef _WIN32
    GTEST_SKIP()
        << "native emulator builds are a POSIX matter: on Windows the Windows package itself runs";
#endif
    juego(motor_scummvm, "LURE_DE");
    base.escribir("lure_de/lure.dat", "x"); // the catalogue names it in capitals
    opciones.sonido = false;
    nativo("scummvm");

    form_principal_execute();

    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    EXPECT_EQ(r.argumentos, (QStringList{"--config=" + base.host + "extras/config/scummvm.ini",
                                         "--path=" + base.host + "lure_de", "--auto-detect",
                                         "--native-mt32", "--language=en"}));
    // The settings file is made when missing, so that sound and the MT-32
    // folder apply from the first launch; its paths are host paths.
    const QByteArray ini = base.leer("extras/config/scummvm.ini");
    EXPECT_TRUE(ini.contains("[scummvm]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains(("extrapath=" + base.host + "extras/mt32").toUtf8()))
        << ini.toStdString();
    EXPECT_TRUE(ini.contains("mute=true")) << ini.toStdString();
    EXPECT_FALSE(ini.contains("Z:")) << ini.toStdString();
}

TEST_F(Nativo, HatariSinElPaqueteArrancaConSusPropiosTosYAjustes) {
#ifdef _WIN32
    GTEST_SKIP()
        << "native emulator builds are a POSIX matter: on Windows the Windows package itself runs";
#endif
    tipo_final& j = juego(motor_atarise, "ST");
    j.exec = "JUEGO.ST";
    j.grafica = "st";
    nativo("hatari");

    form_principal_execute();

    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join('|').toStdString();
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego);
    EXPECT_EQ(r.argumentos,
              (QStringList{"--disk-a", base.host + "ST/JUEGO.ST", "--confirm-quit", "false",
                           "--drive-b", "false", "--machine", "st", "-j", "1", "--joy1", "keys"}));
}

TEST_F(Nativo, QueLanzamientosPasanAlPrograma) {
    const QString programa = nativo("scummvm");
    nativo("hatari");
    const auto preparar = [&](int32_t motor) {
        tipo_lanzamiento l;
        l.ejecutable = b + "extras\\x\\x.exe";
        l.parametros = "--a";
        l.ediciones = {tipo_clave_ini{5, "s", "ruta", b + "x\\y"},
                       tipo_clave_ini{5, "s", "texto", "C: no es ruta"}};
        preparar_nativo(motor, l);
        return l;
    };
    // Systems without a native build, and the QMX machines.
    for (int32_t motor : {0, 2, 3, 4, 6, 7, 8, 9, 10, 255}) {
        const tipo_lanzamiento l = preparar(motor);
        EXPECT_FALSE(l.nativo) << motor;
        EXPECT_EQ(std::get<tipo_clave_ini>(l.ediciones[0]).valor, b + "x\\y") << motor;
        EXPECT_EQ(std::get<tipo_clave_ini>(l.ediciones[0]).codificacion, tipo_codificacion::ansi)
            << motor;
    }
#ifdef _WIN32
    // Windows has no native builds: the Windows package runs, whatever the
    // settings name.
    for (int32_t motor : {motor_atarise, motor_scummvm}) {
        EXPECT_FALSE(preparar(motor).nativo) << motor;
        EXPECT_FALSE(servido_por_nativo(motor)) << motor;
    }
    Q_UNUSED(programa);
    return;
#endif
    // A native build: paths written into its settings become host paths, and
    // the file is written in the system's own encoding.
    const tipo_lanzamiento h = preparar(motor_atarise);
    ASSERT_TRUE(h.nativo);
    EXPECT_EQ(h.nativo->clave, "hatari");
    EXPECT_EQ(std::get<tipo_clave_ini>(h.ediciones[0]).valor, base.host + "x/y");
    EXPECT_EQ(std::get<tipo_clave_ini>(h.ediciones[1]).valor, "C: no es ruta");
    for (const tipo_edicion& e : h.ediciones)
        EXPECT_EQ(std::get<tipo_clave_ini>(e).codificacion, tipo_codificacion::nativa);
    const tipo_lanzamiento s = preparar(motor_scummvm);
    ASSERT_TRUE(s.nativo);
    EXPECT_EQ(s.nativo->programa, programa);
    // The installed Windows package wins over the distribution's build.
    base.escribir("extras/scummvm/scummvm.exe", QByteArray("MZ\x90\0", 4));
    EXPECT_FALSE(preparar(motor_scummvm).nativo);
    EXPECT_FALSE(servido_por_nativo(motor_scummvm));
    EXPECT_TRUE(servido_por_nativo(motor_atarise));
    EXPECT_FALSE(servido_por_nativo(motor_amiga));
}

TEST_F(Nativo, ProgramaNativoQueNoArrancaSeExplica) {
    juego(motor_scummvm, "LURE_DE");
    const QString programa = nativo("scummvm");
    QFile(programa).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    idioma_ind = idioma_ingles;
    rellenar_list_descarga();
    form_principal_execute();
    // A setting naming a program that cannot run means no native build: the
    // Windows package is then missing, and the package is offered (declined
    // here), not a start that cannot work.
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(guion.preguntas[0].contains("ScummVM")) << guion.preguntas[0].toStdString();
    EXPECT_TRUE(guion.errores.isEmpty());
    EXPECT_FALSE(g.hubo_arranque());
}

} // namespace
