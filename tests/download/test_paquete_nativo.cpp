// The package check when a native emulator build serves the system: nothing
// is offered, asked, downloaded or removed.
#include "catalogue/juegos.h"
#include "i18n/idiomas.h"
#include "launch/comprobar_emu.h"
#include "settings/config.h"
#include "support/base_temporal.h"
#include "support/guion.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct PaqueteNativo : ::testing::Test {
    base_temporal base;
    void SetUp() override {
        guion.limpiar();
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
        crc32_revisado.fill(false);
    }
    void TearDown() override { crc32_revisado.fill(false); }

    void nativo(const QString& clave) {
        const QString ruta = base.host + "bin/" + clave;
        base.escribir("bin/" + clave, "#!/bin/sh\n");
        QFile(ruta).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        programas_nativos.insert(clave, ruta);
    }
};

TEST_F(PaqueteNativo, SistemaServidoPorSuProgramaNativo) {
#ifdef _WIN32
    GTEST_SKIP()
        << "native emulator builds are a POSIX matter: on Windows the Windows package itself runs";
#endif
    nativo("scummvm");
    nativo("hatari");
    base.escribir("extras/hatari/leeme.txt", "del usuario");
    for (int32_t motor : {motor_scummvm, motor_atarise}) {
        EXPECT_TRUE(comprobar_emu(motor)) << motor;
        EXPECT_FALSE(crc32_revisado[size_t(motor)]) << motor;
    }
    EXPECT_TRUE(guion.preguntas.isEmpty());
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_FALSE(base.existe("extras/scummvm"));
    EXPECT_EQ(base.leer("extras/hatari/leeme.txt"), "del usuario");
    // A system without a native build still asks for its package.
    EXPECT_FALSE(comprobar_emu(motor_amiga));
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(guion.preguntas[0].contains("Amiga")) << guion.preguntas[0].toStdString();
}

TEST_F(PaqueteNativo, SinProgramaNativoSeOfreceElPaquete) {
    // base_temporal names no native build: the machine's own are not used.
    EXPECT_FALSE(comprobar_emu(motor_scummvm));
    ASSERT_EQ(guion.preguntas.size(), 1);
    EXPECT_TRUE(guion.preguntas[0].contains("ScummVM")) << guion.preguntas[0].toStdString();
}

} // namespace
