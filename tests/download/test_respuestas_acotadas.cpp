// Answers read into memory are bounded in size and in time, so that a server
// that sends too much or too slowly cannot hold the program; downloads to a
// file keep only the rule for a stalled transfer.
#include "test_descarga_servidor.h"

#include "download/api_client.h"
#include "download/http.h"
#include "support/guion.h"

#include <gtest/gtest.h>

namespace {

class Acotadas : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    TApiClient cliente;
    QString msg;
    tipo_limites_respuesta antes = limites_respuesta;

    void SetUp() override { guion.limpiar(); }
    void TearDown() override { limites_respuesta = antes; }

    static std::string login_bueno(size_t relleno = 0) {
        return R"({"ok":true,"token":"T1","mensaje":")" + std::string(relleno, 'x') + "\"}";
    }
};

TEST_F(Acotadas, AnAnswerFarAboveAnyRealOneIsRefused) {
    // Two mebibytes: twice the bound, in one piece with its length announced.
    const size_t mucho = 2 * 1024 * 1024;
    srv.guion("POST", "/tarnyx/login", 200, login_bueno(mucho));
    EXPECT_THROW(cliente.login("demo01", "secreto", msg), error_transferencia);
    EXPECT_TRUE(cliente.token().isEmpty());

    srv.guion("GET", "//api/version", 200,
              R"({"Version":"12","relleno":")" + std::string(mucho, 'x') + "\"}");
    EXPECT_EQ(cliente.GetServerVersion(), "0");
    srv.guion("GET", "//api/crc/dosbox", 200,
              R"({"CRC":77,"relleno":")" + std::string(mucho, 'x') + "\"}");
    EXPECT_EQ(cliente.GetEmuCRC("dosbox"), "0");

    // Without an announced length the reading stops at the bound too.
    srv.guion_lento("GET", "//api/version",
                    R"({"Version":"12","relleno":")" + std::string(mucho, 'x') + "\"}", 256 * 1024,
                    0);
    EXPECT_EQ(cliente.GetServerVersion(), "0");

    // The same answers within the bound are read as before.
    srv.guion("POST", "/tarnyx/login", 200, login_bueno(1000));
    EXPECT_TRUE(cliente.login("demo01", "secreto", msg));
    srv.guion("GET", "//api/version", 200, R"({"Version":"12"})");
    EXPECT_EQ(cliente.GetServerVersion(), "12");
}

TEST_F(Acotadas, AServerThatTricklesIsCutOffByTheTimeBound) {
    // Each answer would take about three seconds at this pace; the bound is
    // lowered to one second for the test.
    limites_respuesta.milisegundos = 1000;
    const auto despacio = [this](const std::string& metodo, const std::string& ruta,
                                 const std::string& cuerpo) {
        srv.guion_lento(metodo, ruta, cuerpo, std::max<size_t>(1, cuerpo.size() / 20), 150);
    };

    despacio("POST", "/tarnyx/login", login_bueno());
    EXPECT_THROW(cliente.login("demo01", "secreto", msg), error_transferencia);
    despacio("GET", "//api/version", R"({"Version":"12"})");
    EXPECT_EQ(cliente.GetServerVersion(), "0");
    despacio("GET", "//api/crc/dosbox", R"({"CRC":77})");
    EXPECT_EQ(cliente.GetEmuCRC("dosbox"), "0");

    ASSERT_TRUE(cliente.login("demo01", "secreto", msg));
    despacio("POST", "/tarnyx/logout", R"({"ok":true,"mensaje":"adios"})");
    EXPECT_THROW(cliente.logout(msg), error_transferencia);
    EXPECT_FALSE(cliente.token().isEmpty()); // a failed logout keeps it
}

TEST_F(Acotadas, ADownloadMayTakeLongerThanTheBoundOfTheSmallAnswers) {
    limites_respuesta.milisegundos = 1000;
    limites_respuesta.bytes = 1000;
    ASSERT_TRUE(cliente.login("demo01", "secreto", msg));
    // 20 pieces, 150 ms apart, and far more bytes than the small answers'
    // bound: a slow but moving download goes on to its end.
    const std::string datos = rar_con(QByteArray(20 * 4096 - 8, 'd')).toStdString();
    srv.guion_lento("GET", "/tarnyx/download/lento.rar", datos, 4096, 150);
    EXPECT_TRUE(cliente.downloadFile("lento.rar", base.windows + "lento.rar", msg))
        << msg.toStdString();
    EXPECT_EQ(base.leer("lento.rar").size(), qsizetype(datos.size()));
}

} // namespace
