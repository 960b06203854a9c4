// A player's old RAR games, met as the player meets them: a game the server
// has only as a solid RAR 4 archive is downloaded, unpacked and started (a
// recorder stands where the emulator belongs); a damaged one is said in the
// player's language, naming it, and nothing is started.
#include "juego_prueba.h"

#include "i18n/idiomas.h"
#include "i18n/textos.h"
#include "launch/grabacion.h"

#include <QFile>
#include <zlib.h>

namespace {

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t crc_de(const QByteArray& datos) {
    return uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(datos.constData()), uInt(datos.size())));
}

struct RarViejo : ConJuego {
    // The game list with one game started by "STEST1.TXT" in folder PRUEBA, and
    // the DOSBox-X package whose program is the recorder.
    void preparar(const QString& fixture) {
        ajustes("[opciones]\r\nactualiza_juegos=0\r\n");
        QJsonObject juego = juego_json(nombre_juego, 0, 1, QStringLiteral("PRUEBA"));
        juego["exec"] = QStringLiteral("STEST1.TXT");
        base->escribir(QStringLiteral("games.json"), a_bytes(raiz_json(QJsonArray{juego})));
        srv->poner("PRUEBA.rar", leer(qEnvironmentVariable("TARNYX_FIXTURES") + "/rar/" + fixture));
        const QByteArray grabador = leer(QStringLiteral(TARNYX_GRABADOR));
        ASSERT_FALSE(grabador.isEmpty());
        srv->poner("dosbox_x.zip", hacer_zip({{"dosbox-x.exe", grabador, {}, std::nullopt, 0755}}));
        srv->poner_raiz("crc.txt", "dosbox_x " + QByteArray::number(crc_de(grabador)) + "\n");
    }
    // The download picture fetches the ".rar" (the ".zip" is refused quietly).
    void descargar() {
        arrancar();
        sin_faltas();
        usuario->esperar(password(QStringLiteral("secreto")));
        descargar_con_la_imagen();
        sin_faltas();
        EXPECT_TRUE(base->existe(QStringLiteral("zip_games/PRUEBA.rar")));
    }
    QString pregunta_emulador() const {
        QString p = list_descarga[mensaje_descargar_emulador];
        return p.replace(QStringLiteral("[EMULATOR]"), QStringLiteral("MSDOS (DosBox-X)"));
    }
};

} // namespace

TEST_F(RarViejo, SolidRar4GameIsDownloadedUnpackedAndStarted) {
    preparar(QStringLiteral("extra/rar4_solid_plain.rar"));
    grabacion g;
    descargar();
    usuario->esperar(caja(tipo_icono::aviso, tipo_botones::aceptar_cancelar, pregunta_emulador(),
                          tipo_accion::aceptar));
    doble_clic_en_fila(0);
    sin_faltas();
    const tipo_grabacion r = g.esperar();
    ASSERT_TRUE(r.llego) << "the emulator was not started";
    // Both members, the second one only readable through the first.
    for (const char* m : {"TEMP/PRUEBA/stest1.txt", "TEMP/PRUEBA/stest2.txt"}) {
        const QByteArray d = base->leer(QString::fromUtf8(m));
        EXPECT_EQ(d.size(), 2048) << m;
        EXPECT_EQ(crc_de(d), 0xc5b7e6a2u) << m;
    }
    cerrar();
}

TEST_F(RarViejo, DamagedRarGameIsSaidAndNothingStarts) {
    preparar(QStringLiteral("derived/rar4_truncated.rar"));
    grabacion g;
    arrancar();
    sin_faltas();
    // Just fetched, its headers already show the damage: said at once, in
    // the user's language, naming it; it stays as the server gave it.
    const auto danado = [] {
        return caja(tipo_icono::error, tipo_botones::aceptar,
                    texto_propio(tipo_texto::rar_danado).arg("PRUEBA.rar"));
    };
    usuario->esperar(password(QStringLiteral("secreto")));
    usuario->esperar(danado());
    descargar_con_la_imagen();
    sin_faltas();
    EXPECT_TRUE(base->existe(QStringLiteral("zip_games/PRUEBA.rar")));
    // Launched all the same, it is unpacked before the emulator is looked
    // at: the same message, and no start.
    usuario->esperar(danado());
    doble_clic_en_fila(0);
    sin_faltas();
    EXPECT_FALSE(g.hubo_arranque());
    cerrar();
}
