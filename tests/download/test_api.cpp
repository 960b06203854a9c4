// The server client against the local HTTPS server, with scripted replies
// for the cases that change the outcome.
#include "test_descarga_servidor.h"

#include "download/api_client.h"
#include "i18n/textos.h"
#include "support/guion.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary base folder, local HTTPS server and client; msg receives the
// outcome text of each client call so the tests can compare it.
class Api : public ::testing::Test {
protected:
    base_temporal base;
    servidor_prueba srv;
    TApiClient cliente;
    QString msg;

    // Clearing guion means the busy-window, job and message records checked later hold only what
    // this test caused.
    void SetUp() override { guion.limpiar(); }

    // A session with a known token, as the scripted replies need one.
    void sesion(const char* token) {
        // The scripted reply answers the client's next POST to /tarnyx/login; asserting the
        // adopted token lets later checks tell whether a call kept, replaced or cleared it.
        srv.guion("POST", "/tarnyx/login", 200,
                  std::string("{\"ok\":true,\"token\":\"") + token + "\"}");
        ASSERT_TRUE(cliente.login("demo01", "secreto", msg));
        ASSERT_EQ(cliente.token(), token);
    }
    // Every file below the base folder, relative, sorted.
    QStringList ficheros() const {
        QStringList r;
        // Each path is made relative by dropping the base.host prefix, e.g. "<host>zips/a.zip"
        // becomes "zips/a.zip", which is why expected lists have no leading folder.
        QDirIterator it(base.host, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next().mid(base.host.size());
        // Sorting keeps the comparison independent of the order the directory iterator visits
        // files.
        r.sort();
        return r;
    }
};

TEST_F(Api, LoginBodyIsWrittenByteForByte) {
    EXPECT_EQ(
        escribir_json(TLoginRequest{QString::fromUtf8("a\"b\\c/\x7f"), QString::fromUtf8("ñ\n€😀")}),
        QByteArray("{\"usuario\":\"a\\\"b\\\\c/\x7f\",\"password\":"
                   "\"\\u00F1\\u000A\\u20AC\\uD83D\\uDE00\"}"));

    cliente.login("demo01", QString::fromUtf8("sécreto"), msg);
    auto p = srv.servidor->peticiones();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].metodo, "POST");
    EXPECT_EQ(p[0].ruta, "/tarnyx/login");
    EXPECT_EQ(p[0].cuerpo, "{\"usuario\":\"demo01\",\"password\":\"s\\u00E9creto\"}");
    EXPECT_EQ(p[0].cabecera("Content-Type"), "application/json");
    EXPECT_EQ(p[0].cabecera("Authorization"), "");
}

struct caso_login {
    int estado;
    const char* cuerpo;
    bool resultado;
    // An empty expected token means the failed login also cleared the T1 session.
    const char* token; // after a session with token "T1"
    const char* mensaje;
};

// Inheriting Api gives every parameter case a fresh server, client and folder.
class LoginReply : public Api, public ::testing::WithParamInterface<caso_login> {};

TEST_P(LoginReply, ResultTokenAndMessage) {
    const caso_login& c = GetParam();
    // Opening session T1 first shows, per case, whether the reply replaces, keeps or clears an
    // existing token.
    sesion("T1");
    srv.guion("POST", "/tarnyx/login", c.estado, c.cuerpo);
    EXPECT_EQ(cliente.login("demo01", "secreto", msg), c.resultado);
    EXPECT_EQ(cliente.token(), QString(c.token));
    EXPECT_EQ(msg, QString::fromUtf8(c.mensaje));
}

// The cases show that status 201 keeps the old token, that 401 fails even with ok true yet takes
// the server's message, that member names match in any case, and that a non-JSON error body is
// trimmed of its outer newlines: "\n<html>...</html>\n" yields "Error HTTP 500: <html>...</html>".
INSTANTIATE_TEST_SUITE_P(
    Casos, LoginReply,
    ::testing::Values(
        caso_login{200, R"({"ok":true,"token":"T2","expiraEnSegundos":60,"mensaje":"hola"})", true,
                   "T2", "hola"},
        // 201: the server reuses the open session; the old token stays.
        caso_login{201, R"({"ok":true,"token":"T2","mensaje":"ya abierta"})", true, "T1",
                   "ya abierta"},
        caso_login{401, R"({"ok":true,"mensaje":"caducada"})", false, "", "caducada"},
        caso_login{401, R"({"ok":false,"mensaje":"mal"})", false, "",
                   "Respuesta de login no valida"},
        caso_login{200, R"({"ok":false,"token":"T2"})", false, "", "Respuesta de login no valida"},
        caso_login{200, " \r\n\t{\"ok\":true,\"token\":\"T3\"}\n", true, "T3", ""},
        caso_login{200, R"({"OK":true,"TOKEN":"T4","MENSAJE":"mayusculas"})", true, "T4",
                   "mayusculas"},
        caso_login{500, "\n<html>\n<body>Fallo</body>\n</html>\n", false, "",
                   "Error HTTP 500: <html>\n<body>Fallo</body>\n</html>"},
        caso_login{403, "", false, "", "Error HTTP 403: "},
        caso_login{200, "ok", false, "", "Respuesta inesperada en login: HTTP 200 - ok"},
        caso_login{200, "", false, "", "Respuesta inesperada en login: HTTP 200 - "},
        caso_login{200, R"({"ok":"si"})", false, "",
                   "Error parseando login: el miembro \"Ok\" no es booleano | "
                   "Raw={\"ok\":\"si\"}"},
        caso_login{200, R"({"ok":true,"expiraEnSegundos":1.5})", false, "",
                   "Error parseando login: el miembro \"ExpiraEnSegundos\" no es un entero de 32 "
                   "bits | Raw={\"ok\":true,\"expiraEnSegundos\":1.5}"}));

// With no scripted reply the server checks its real account, so a wrong password fails with status
// 401 recorded in ultimo_estado.
TEST_F(Api, RealSessionLogsInDownloadsAndLogsOut) {
    srv.poner("juego.zip", zip_con("contenido"));
    EXPECT_FALSE(cliente.login("demo01", "otra", msg));
    EXPECT_EQ(cliente.ultimo_estado(), 401);

    ASSERT_TRUE(cliente.login("demo01", "secreto", msg)) << msg.toStdString();
    EXPECT_EQ(msg, "Sesion iniciada");
    EXPECT_FALSE(cliente.token().isEmpty());

    // The target is given in Windows form under base.windows; the file lands under the host folder
    // as zips/juego.zip.
    ASSERT_TRUE(cliente.downloadFile("juego.zip", base.windows + "zips\\juego.zip", msg));
    EXPECT_EQ(msg, "Fichero descargado correctamente");
    EXPECT_EQ(base.leer("zips/juego.zip"), zip_con("contenido"));
    auto p = srv.servidor->peticiones();
    // The download request carried the session token as a bearer header.
    EXPECT_EQ(p.back().cabecera("Authorization"), "Bearer " + cliente.token().toStdString());

    EXPECT_TRUE(cliente.logout(msg));
    EXPECT_TRUE(cliente.token().isEmpty());
    // Logout empties the local token and the server closes the session.
    EXPECT_EQ(srv.servidor->sesiones_abiertas(), 0);
}

TEST_F(Api, LogoutWithoutTokenSendsNothing) {
    // With no token, logout fails locally and sends no request at all.
    EXPECT_FALSE(cliente.logout(msg));
    EXPECT_EQ(msg, "No hay token");
    EXPECT_TRUE(srv.servidor->peticiones().empty());
}

TEST_F(Api, FailedLogoutKeepsTheToken) {
    const struct {
        int estado;
        const char* cuerpo;
        const char* mensaje;
    } casos[] = {
        {401, R"({"ok":true,"mensaje":"no"})", "no"},
        {200, R"({"Ok":false,"Mensaje":"sigue"})", "sigue"},
        {500, "<p>caido</p>", "Error HTTP 500: <p>caido</p>"},
        {200, "adios", "Respuesta inesperada en logout: HTTP 200 - adios"},
        {200, "{roto", nullptr},
    };
    // All cases share one session: because each failed logout keeps T1, the next case still has a
    // token to send.
    sesion("T1");
    for (const auto& c : casos) {
        srv.guion("POST", "/tarnyx/logout", c.estado, c.cuerpo);
        EXPECT_FALSE(cliente.logout(msg)) << c.cuerpo;
        EXPECT_EQ(cliente.token(), "T1") << c.cuerpo;
        // A null expected message marks the parse-error case, whose middle text is not fixed, so
        // only its prefix and raw-body suffix are checked.
        if (c.mensaje)
            EXPECT_EQ(msg, QString::fromUtf8(c.mensaje));
        else
            EXPECT_TRUE(msg.startsWith("Error parseando logout: ") && msg.endsWith(" | Raw={roto"))
                << msg.toStdString();
    }
    // The last logout still sent T1, so the kept token is the one in use.
    EXPECT_EQ(srv.servidor->peticiones().back().cabecera("Authorization"), "Bearer T1");
}

// Nothing is scripted: the real server has neither file, so both downloads get 404.
TEST_F(Api, RefusedDownloadLeavesTheTargetAsItWas) {
    ASSERT_TRUE(cliente.login("demo01", "secreto", msg));
    base.escribir("zips/viejo.zip", "bueno");
    EXPECT_FALSE(cliente.downloadFile("viejo.zip", base.windows + "zips\\viejo.zip", msg));
    EXPECT_EQ(msg, "Error HTTP 404");
    EXPECT_FALSE(cliente.downloadFile("nuevo.zip", base.windows + "zips\\nuevo.zip", msg));
    // No error page where an archive should be, no temporary left behind.
    EXPECT_EQ(ficheros(), QStringList{"zips/viejo.zip"});
    EXPECT_EQ(base.leer("zips/viejo.zip"), "bueno");
    // Even a failed download leaves the session token unchanged.
    EXPECT_FALSE(cliente.token().isEmpty()); // a download never touches the token
}

TEST_F(Api, DownloadCreatesTheFolderChainAndShowsTheBusyWindow) {
    const QByteArray zip = zip_de({{"GRANDE.BIN", QByteArray(300000, 'x')}});
    srv.poner("a b#c.zip", zip);
    ASSERT_TRUE(cliente.login("demo01", "secreto", msg));
    guion.limpiar();
    ASSERT_TRUE(cliente.downloadFile("a b#c.zip", base.windows + "uno\\dos\\tres\\a b#c.zip", msg));
    EXPECT_EQ(base.leer("uno/dos/tres/a b#c.zip"), zip);
    // The remote name is percent-encoded in the path: the space becomes %20 and the hash %23, so
    // "a b#c.zip" is requested as "a%20b%23c.zip", while the local file keeps the plain name.
    EXPECT_EQ(srv.servidor->peticiones().back().ruta, "/tarnyx/download/a%20b%23c.zip");
    // The busy window is first shown with "mostrar 0" and last hidden, whatever records come
    // between.
    ASSERT_GE(guion.ocupado.size(), 2);
    EXPECT_EQ(guion.ocupado.front(), "mostrar 0");
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
}

// A 200 whose body is not the archive the file's name says (a proxy's page)
// is an error found before the file takes the target's name: the good
// archive stays, and nothing is left beside it.
TEST_F(Api, AReplyThatIsNotTheArchiveLeavesTheGoodOne) {
    struct caso {
        const char* fichero;
        QByteArray cuerpo;
        bool archivo; // the body is what the name says
    };
    const QByteArray pagina = "<html><body>Acceso a la red: inicia sesion</body></html>";
    // An MZ executable header, 300000 zero bytes and then a RAR archive; the case accepts it under
    // a .rar name, so a RAR signature found after such a prefix passes.
    const QByteArray sfx = "MZ" + QByteArray(300000, '\0') + rar_con("datos");
    // The extension is compared without case (JUEGO.ZIP is refused for a RAR body, Juego.Rar
    // accepted), an empty body is refused, and a .json name has no archive check.
    const caso casos[] = {
        {"juego.zip", pagina, false},
        {"juego.zip", {}, false},
        {"JUEGO.ZIP", rar_con("datos"), false},
        {"juego.rar", pagina, false},
        {"juego.rar", zip_con("datos"), false},
        {"juego.zip", zip_con("datos"), true},
        {"Juego.Rar", rar_con("datos"), true},
        {"juego.rar", QByteArray("Rar!\x1a\x07\x00", 7) + "datos", true}, // RAR 4
        {"juego.rar", sfx, true},                                         // self-extracting
        {"juego.json", pagina, true}, // no archive by its name: anything goes
    };
    sesion("T1");
    for (const caso& c : casos) {
        SCOPED_TRACE(std::string(c.fichero) + " " + c.cuerpo.left(20).toStdString());
        base.escribir(QString("zips/") + c.fichero, "bueno");
        // Every case scripts the same server path; only the local target name decides which
        // archive check applies.
        srv.guion("GET", "/tarnyx/download/juego", 200, c.cuerpo.toStdString());
        const QString destino = base.windows + "zips\\" + c.fichero;
        if (c.archivo) {
            EXPECT_TRUE(cliente.downloadFile("juego", destino, msg));
            EXPECT_EQ(base.leer(QString("zips/") + c.fichero), c.cuerpo);
        } else {
            // A wrong body is reported by throwing error_no_es_archivo, not by returning false,
            // and the earlier "bueno" contents survive.
            EXPECT_THROW(cliente.downloadFile("juego", destino, msg), error_no_es_archivo);
            EXPECT_EQ(base.leer(QString("zips/") + c.fichero), "bueno");
        }
        // Only the target remains, so no temporary file is left beside it in either outcome.
        EXPECT_EQ(ficheros(), QStringList{QString("zips/") + c.fichero});
        // Removing the target lets the next case start with only its own file in zips.
        QFile::remove(base.host + "zips/" + c.fichero);
    }
}

TEST_F(Api, DownloadWithoutTokenFailsAtOnce) {
    EXPECT_FALSE(cliente.downloadFile("x.zip", base.windows + "x.zip", msg));
    EXPECT_EQ(msg, "No hay token");
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    // The failure happens before any work is started, so no busy window is recorded.
    EXPECT_TRUE(guion.trabajos.isEmpty()); // no work, no busy window
    EXPECT_FALSE(base.existe("x.zip"));
}

TEST_F(Api, ConnectionClosedHalfWayKeepsTheOldFile) {
    sesion("T1");
    base.escribir("zips/juego.zip", "version anterior");
    // The scripted body is 1 << 20 = 1048576 bytes; the call must end in error_transferencia with
    // the old file intact and the busy window hidden afterwards.
    srv.guion("GET", "/tarnyx/download/juego.zip", 200, std::string(1 << 20, 'n'), 400000);
    EXPECT_THROW(cliente.downloadFile("juego.zip", base.windows + "zips\\juego.zip", msg),
                 error_transferencia);
    EXPECT_EQ(base.leer("zips/juego.zip"), "version anterior");
    EXPECT_EQ(ficheros(), QStringList{"zips/juego.zip"});
    EXPECT_EQ(guion.ocupado.back(), "ocultar");
}

struct caso_consulta {
    int estado;
    const char* cuerpo;
    const char* version; // GetServerVersion when the reply names "Version"
};

// A Version member is returned as its JSON text: strings unescaped, numbers exactly as written,
// even beyond 64 bits; a wrong-case name, null, boolean, object, array, non-JSON body or non-200
// status gives "0".
TEST_F(Api, QueriesReadOneMemberAsText) {
    const caso_consulta casos[] = {
        {200, R"({"Version":"12"})", "12"},
        {200, R"({"Version":12})", "12"},
        {200, R"( {"Version":4294967295} )", "4294967295"},
        {200, R"({"version":"12"})", "0"},
        {200, R"({"Version":null})", "0"},
        {200, R"({"Version":true})", "0"},
        {200, R"({"Version":{"a":1}})", "0"},
        {200, R"(["Version",12])", "0"},
        {200, "doce", "0"},
        {404, R"({"Version":"12"})", "0"},
        // The member's text as the server wrote it.
        {200, R"({"Version":""})", ""},
        {200, R"({"Version":" 7 "})", " 7 "},
        {200, R"({"Version":"12.50"})", "12.50"},
        {200, R"({"Version":"\u00e9t\u00e9 \"x\""})", "\u00e9t\u00e9 \"x\""},
        {200, R"({"Version":12.50})", "12.50"},
        {200, R"({"Version":1e2})", "1e2"},
        {200, R"({"Version":-0.0E+1 })", "-0.0E+1"},
        {200, R"({"Version" : 18446744073709551617})", "18446744073709551617"},
        // The member the reader keeps: the last of a repeated name, and only
        // at the top level.
        {200, R"({"Version":1,"Version":2.50})", "2.50"},
        {200, R"({"a":{"Version":5},"b":[1,"x]}",{"Version":9}],"Version":6.0})", "6.0"},
        {200, R"({"Version":[1.0],"x":2.0})", "0"},
        {200, "\xEF\xBB\xBF{\"Version\":7.00}", "7.00"},
    };
    // The same answers under the other query's member name.
    const auto como_crc = [](std::string cuerpo) {
        // Both names are seven characters, so each match is replaced over length 7: {"Version":12}
        // becomes {"CRC":12} and {"version":"12"} becomes {"crc":"12"}.
        for (const char* de : {"Version", "version"}) {
            const std::string a = de[0] == 'V' ? "CRC" : "crc";
            for (auto i = cuerpo.find(de); i != std::string::npos; i = cuerpo.find(de, i))
                cuerpo.replace(i, 7, a);
        }
        return cuerpo;
    };
    for (const auto& c : casos) {
        // The paths are scripted exactly as the client requests them, doubled leading slash
        // included.
        srv.guion("GET", "//api/version", c.estado, c.cuerpo);
        EXPECT_EQ(cliente.GetServerVersion(), QString::fromUtf8(c.version)) << c.cuerpo;
        const std::string crc = como_crc(c.cuerpo);
        srv.guion("GET", "//api/crc/dosbox", c.estado, crc);
        EXPECT_EQ(cliente.GetEmuCRC("dosbox"), QString::fromUtf8(c.version)) << crc;
    }
    // One request per call: the count equals the number of cases, so nothing is cached or retried.
    EXPECT_EQ(srv.contar("GET", "//api/version"), int(std::size(casos)));

    // A member name written with escapes is the same name.
    srv.guion("GET", "//api/version", 200, R"({"Vers\u0069on":3.10})");
    EXPECT_EQ(cliente.GetServerVersion(), "3.10");
    // The escaped name decodes to CRC and matches, CRCX is a different member, and 10.0e-1 comes
    // back as written.
    srv.guion("GET", "//api/crc/dosbox", 200, R"({"C\u0052C":10.0e-1,"CRCX":5})");
    EXPECT_EQ(cliente.GetEmuCRC("dosbox"), "10.0e-1");

    // The server's own answers from its folder.
    srv.poner_raiz("version.txt", "7\n");
    srv.poner_raiz("crc.txt", "dosbox 305419896\n");
    // With nothing scripted the server answers from its root files: "7\n" gives "7", the dosbox
    // line gives its number, and an unknown emulator gives "0".
    EXPECT_EQ(cliente.GetServerVersion(), "7");
    EXPECT_EQ(cliente.GetEmuCRC("dosbox"), "305419896");
    EXPECT_EQ(cliente.GetEmuCRC("desconocido"), "0");
}

TEST_F(Api, UntrustedCertificateFails) {
    srv.poner_raiz("version.txt", "7");
    const QString otro = srv.carpeta.path() + "/otro.pem";
    {
        QFile f(otro);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(crear_certificado().cert_pem.c_str());
    }
    // An empty certificate and a freshly made unrelated one are both untrusted: login throws while
    // the query falls back to "0".
    for (const QString& ca : {QString(), otro}) {
        certificado = ca;
        EXPECT_THROW(cliente.login("demo01", "secreto", msg), error_transferencia);
        EXPECT_EQ(cliente.GetServerVersion(), "0");
    }
    // The handshake fails before any request reaches the server.
    EXPECT_TRUE(srv.servidor->peticiones().empty());
    // Restoring the server's own certificate makes the same query succeed, so the earlier failures
    // came from the trust check.
    certificado = srv.fichero_certificado;
    EXPECT_EQ(cliente.GetServerVersion(), "7");
}

TEST_F(Api, PlainHttpIsRefusedWithoutSending) {
    url_base = "http://127.0.0.1:" + QString::number(srv.servidor->puerto());
    try {
        cliente.login("demo01", "secreto", msg);
        FAIL() << "login over http was sent";
    } catch (const error_url_insegura& e) {
        EXPECT_NE(std::string(e.what()).find("https"), std::string::npos);
    }
    // The refusal reaches the user: it speaks the interface language.
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_frances;
    try {
        cliente.login("demo01", "secreto", msg);
        FAIL() << "login over http was sent";
    } catch (const error_url_insegura& e) {
        // The message is the French text with the refused URL filled in.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  texto_propio(tipo_texto::url_no_https, idioma_frances).arg(url_base));
    }
    idioma_ind = antes;
    // Queries over http quietly give "0", and no request ever reached the server.
    EXPECT_EQ(cliente.GetServerVersion(), "0");
    EXPECT_TRUE(srv.servidor->peticiones().empty());
}

TEST_F(Api, NoServerGivesZeroAndAnError) {
    // The port is read before stopping, so the URL points at a port with no listener: queries give
    // "0" while login throws.
    const int puerto = srv.servidor->puerto();
    srv.servidor->parar();
    url_base = "https://127.0.0.1:" + QString::number(puerto);
    EXPECT_EQ(cliente.GetServerVersion(), "0");
    EXPECT_EQ(cliente.GetEmuCRC("dosbox"), "0");
    EXPECT_THROW(cliente.login("demo01", "secreto", msg), error_transferencia);
}

} // namespace
