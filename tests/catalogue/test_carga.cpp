// Loading "games.json": format, conversions, the update check, news, minimum
// version, clean-up lists, the store limit and malformed lists.
#include "catalogue/carga.h"
#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lectura_anticipada.h"
#include "catalogue/lista_json.h"
#include "catalogue/qmx_data.h"
#include "i18n/idiomas.h"
#include "lista_prueba.h"
#include "platform/listado.h"
#include "settings/ajustes.h"
#include "settings/claves.h"
#include "settings/config.h"
#include "settings/opciones.h"
#include "support/base_temporal.h"
#include "support/guion.h"
#include "support/hora_cambio.h"

#include <QFile>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The scripted server: its list version, and what a list download writes.
QString version_del_servidor = "0";
int consultas_servidor = 0;
QByteArray lista_descargada; // empty: the download fetches nothing
int descargas = 0;
base_temporal* base_actual = nullptr;

QString servidor_version() {
    ++consultas_servidor;
    return version_del_servidor;
}
void servidor_descargar() {
    ++descargas;
    if (!lista_descargada.isEmpty())
        base_actual->escribir("games.json", lista_descargada);
}

// A clean script whose server is this file's.
void guion_nuevo() {
    guion.limpiar();
    guion.version_lista = servidor_version;
    guion.descargar_lista = servidor_descargar;
}

void escribir_lista_actual(const QJsonObject& raiz) {
    base_actual->escribir("games.json", a_bytes(raiz));
}

class Carga : public ::testing::Test {
protected:
    std::unique_ptr<base_temporal> base;

    void SetUp() override {
        base = std::make_unique<base_temporal>();
        base_actual = base.get();
        guion_nuevo();
        vaciar_catalogo();
        list_version.clear();
        ficheros_clean.clear();
        dirs_clean.clear();
        idioma_ind = idioma_espanol;
        rellenar_list_descarga();
        version_del_servidor = "0";
        consultas_servidor = descargas = 0;
        lista_descargada.clear();
    }
    void TearDown() override { base_actual = nullptr; }

    void escribir_lista(const QJsonObject& raiz) { base->escribir("games.json", a_bytes(raiz)); }
    // A minimum that is not a version fails only when the update check runs,
    // once the server was asked, with the list read ahead of the load or not.
    void minimo_que_no_es_version(bool anticipada) {
        QJsonObject cab = cabecera_json("3");
        cab["minimo"] = "pronto";
        escribir_lista(raiz_json({juego_json("Uno")}, {}, cab));
        for (const bool con_comprobacion : {true, false}) {
            SCOPED_TRACE(con_comprobacion ? "update check" : "no update check");
            guion_nuevo();
            vaciar_catalogo();
            version_del_servidor = "0";
            consultas_servidor = 0;
            opciones.comprobar_actualizaciones = con_comprobacion;
            if (anticipada)
                anticipar_lista_juegos(base->windows);
            pillar_juegos();
            EXPECT_EQ(consultas_servidor, con_comprobacion ? 1 : 0);
            if (con_comprobacion) {
                ASSERT_EQ(guion.errores.size(), 1);
                EXPECT_TRUE(guion.errores[0].contains("\"minimo\""));
                EXPECT_EQ(total_juegos, 0);
            } else {
                EXPECT_EQ(guion.mensajes(), 0);
                EXPECT_EQ(total_juegos, 1 + total_maquinas_qmx);
            }
        }
    }
};

TEST_F(Carga, GamesVersionsCountersAndMachines) {
    QJsonObject dos = juego_json("Dos y Scumm", 0);
    dos["scumm"] = true;
    QJsonObject con_refs = juego_json("Con versiones", 1);
    con_refs["refs"] = QJsonArray{"65537", 0, "$40002", "0x80001", 99}; // a fifth is ignored
    QJsonObject cadenas = juego_json("Cadenas", 4);
    cadenas["year"] = 1990;      // number for a text
    cadenas["ciclos"] = "-3000"; // text for a number
    cadenas["crc32"] = "4294967295";
    cadenas["loadfix"] = "TRUE";
    QJsonObject raro = juego_json("Sistema desconocido", 77);
    raro["crc32"] = "no es un numero"; // optional: counts as absent
    const QJsonArray juegos = {dos, con_refs, cadenas, raro, juego_json("Otro DOS", 0)};
    escribir_lista(raiz_json(
        juegos, {version_json("Versión uno", "UNO"), version_json("Versión dos", "DOS")}));

    const tipo_resultado_carga r = pillar_juegos();

    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join("|").toStdString();
    EXPECT_FALSE(r.ocultar_controles);
    EXPECT_EQ(r.texto_label7, "List v3");
    EXPECT_EQ(list_version, "3");
    ASSERT_EQ(total_juegos, 5 + total_maquinas_qmx);
    EXPECT_EQ(games_final[0].nombre, "Dos y Scumm");
    EXPECT_EQ(total_msdos, 2);
    EXPECT_EQ(total_scumm, 2); // the MS-DOS game with "scumm" and the ScummVM one
    EXPECT_EQ(total_amiga, 1);
    EXPECT_EQ(total_apple + total_atari800 + total_atarise + total_win98 + total_win3 +
                  total_segasaturn + total_snes + total_n64,
              0);
    EXPECT_EQ(total_qmx, total_maquinas_qmx);

    const tipo_final& v = games_final[1];
    EXPECT_EQ(v.ref[1].nref, 65537);
    EXPECT_EQ(v.ref[2].nref, 0);
    EXPECT_EQ(v.ref[3].nref, 0x40002);
    EXPECT_EQ(v.ref[4].nref, 0x80001);
    ASSERT_EQ(games_final_ref.size(), 3u);
    EXPECT_EQ(games_final_ref[0].dir, "");
    EXPECT_EQ(games_final_ref[2].dir, "DOS");

    const tipo_final& c = games_final[2];
    EXPECT_EQ(c.year, "1990");
    EXPECT_EQ(c.ciclos, -3000);
    EXPECT_EQ(c.crc32, 4294967295u);
    EXPECT_TRUE(c.loadfix);
    EXPECT_EQ(games_final[3].crc32, 0u);
    EXPECT_EQ(games_final[3].motor, 77);

    // The machines follow the games, in table order.
    const tipo_final& spectrum = games_final[5];
    EXPECT_EQ(spectrum.nombre, "Spectrum 48K");
    EXPECT_EQ(spectrum.motor, motor_qmx);
    EXPECT_EQ(spectrum.company, "Sinclair");
    EXPECT_EQ(spectrum.year, "1982");
    EXPECT_TRUE(spectrum.mal); // no ROM archive in the base folder
    EXPECT_EQ(consultas_servidor, 1);
}

TEST_F(Carga, ByteOrderMarkAndEmptyVersionList) {
    base->escribir("games.json", "\xEF\xBB\xBF" + a_bytes(raiz_json({juego_json("Uno")})));
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(total_juegos, 1 + total_maquinas_qmx);
    EXPECT_EQ(games_final_ref.size(), 1u);
}

TEST_F(Carga, StoreLimitIsExactly1552Games) {
    QJsonArray juegos;
    for (int i = 0; i < max_juegos - total_maquinas_qmx; ++i)
        juegos.append(juego_json(QString("Juego %1").arg(i)));
    escribir_lista(raiz_json(juegos));
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(total_juegos, max_juegos);
    EXPECT_EQ(games_final[max_juegos - 1].nombre, "Mario Bros");

    vaciar_catalogo();
    juegos.append(juego_json("Uno de más"));
    escribir_lista(raiz_json(juegos));
    try {
        pillar_juegos();
        FAIL() << "the program should have ended";
    } catch (const fin_de_programa& fin) {
        EXPECT_EQ(fin.codigo, 0);
    }
    EXPECT_EQ(guion.errores, QStringList{"Número máximo de juegos excedido! Aumentar CONST"});
}

TEST_F(Carga, MinimumProgramVersion) {
    struct caso {
        const char* minimo;
        bool comprobar;
        bool aviso;
    };
    for (const caso& c : {caso{"0.98", true, false}, caso{"0.99", true, true},
                          caso{"0.99", false, false}, caso{"", true, false}}) {
        SCOPED_TRACE(std::string(c.minimo) + (c.comprobar ? " checked" : " not checked"));
        guion_nuevo();
        consultas_servidor = 0;
        opciones.comprobar_actualizaciones = c.comprobar;
        QJsonObject cab = cabecera_json("3");
        cab["minimo"] = c.minimo;
        escribir_lista(raiz_json({juego_json("Uno")}, {}, cab));
        const tipo_resultado_carga r = pillar_juegos();
        EXPECT_EQ(r.texto_label7, "List v3");
        EXPECT_EQ(consultas_servidor, c.comprobar ? 1 : 0);
        if (c.aviso) {
            ASSERT_EQ(guion.avisos.size(), 1);
            EXPECT_EQ(guion.avisos[0],
                      "ATENCIÓN: La lista de juegos necesita una versión más moderna de "
                      "Tarnyx.\n\rPor favor descarga de la web oficial la versión 0.99");
        } else {
            EXPECT_TRUE(guion.avisos.isEmpty());
        }
        EXPECT_EQ(total_juegos, 1 + total_maquinas_qmx);
    }
}

TEST_F(Carga, NewerListIsOfferedDownloadedAndItsNewsShown) {
    QJsonObject vieja = cabecera_json("3");
    vieja["minimo"] = "0.99";
    escribir_lista(raiz_json({juego_json("Vieja")}, {}, vieja));
    QJsonObject nueva = cabecera_json("5");
    nueva["novedades"] = "a[RET]b";
    lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}, {}, nueva));
    version_del_servidor = "5";
    guion.respuestas = {true};

    const tipo_resultado_carga r = pillar_juegos();

    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_lista_nueva]});
    EXPECT_EQ(descargas, 1);
    // The news: the version as the heading, the list's text as the body.
    ASSERT_EQ(guion.cajas.size(), 3);
    EXPECT_EQ(guion.cajas[1].texto, "WHAT'S NEW in Gamelist v5");
    EXPECT_EQ(guion.cajas[1].cuerpo, "a\n\rb");
    // The minimum comes from the list as it was before the update.
    EXPECT_EQ(guion.avisos.size(), 1);
    EXPECT_EQ(r.texto_label7, "List v5");
    EXPECT_EQ(games_final[0].nombre, "Nueva");
}

// A minimum that names no version does not keep the server from being asked
// and the newer list from being offered; the load stops on it only after the
// update and its news, and the next start reads the mended list.
TEST_F(Carga, AMinimumThatIsNoVersionStopsTheLoadOnlyAfterTheUpdate) {
    QJsonObject vieja = cabecera_json("3");
    vieja["minimo"] = "pronto";
    escribir_lista(raiz_json({juego_json("Vieja")}, {}, vieja));
    QJsonObject nueva = cabecera_json("5");
    nueva["novedades"] = "arreglada";
    lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}, {}, nueva));
    version_del_servidor = "5";
    guion.respuestas = {true};

    pillar_juegos();

    EXPECT_EQ(consultas_servidor, 1);
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_lista_nueva]});
    EXPECT_EQ(descargas, 1);
    ASSERT_EQ(guion.cajas.size(), 3);
    EXPECT_EQ(guion.cajas[1].cuerpo, "arreglada");
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(guion.cajas[2].texto, guion.errores[0]);
    EXPECT_TRUE(guion.errores[0].contains("\"minimo\"")) << guion.errores[0].toStdString();
    EXPECT_EQ(total_juegos, 0);

    guion_nuevo();
    vaciar_catalogo();
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0) << guion.errores.join("|").toStdString();
    EXPECT_EQ(games_final[0].nombre, "Nueva");
}

// The news heading holds the server's version as a number, whatever zeros
// or blanks its answer had.
TEST_F(Carga, NewsHeadingHoldsTheServersVersionAsANumber) {
    for (const char* respuesta : {"007", " 7 ", "+7"}) {
        SCOPED_TRACE(respuesta);
        guion_nuevo();
        vaciar_catalogo();
        escribir_lista(raiz_json({juego_json("Vieja")}, {}, cabecera_json("3")));
        QJsonObject nueva = cabecera_json("7");
        nueva["novedades"] = "n";
        lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}, {}, nueva));
        version_del_servidor = respuesta;
        guion.respuestas = {true};
        pillar_juegos();
        ASSERT_EQ(guion.cajas.size(), 2);
        EXPECT_EQ(guion.cajas[1].texto, "WHAT'S NEW in Gamelist v7");
    }
}

// The newer list's download fails (its archive damaged, a page in its place):
// the list on disk is kept and loaded as it is, without the news of a list
// that never came.
TEST_F(Carga, ANewerListThatDoesNotComeLeavesTheOldOneWithoutNews) {
    escribir_lista(raiz_json({juego_json("Vieja")}, {}, cabecera_json("3")));
    version_del_servidor = "5";
    guion.respuestas = {true};
    const tipo_resultado_carga r = pillar_juegos();
    EXPECT_EQ(descargas, 1);
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_lista_nueva]});
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(r.texto_label7, "List v3");
    ASSERT_EQ(total_juegos, 1 + total_maquinas_qmx);
    EXPECT_EQ(games_final[0].nombre, "Vieja");
}

// Each message of the list load is the kind of box its use calls for: the
// two questions are warnings (Yes/No for the missing list, OK/Cancel for the
// newer one), the news has no icon, the too-old warning has only OK.
TEST_F(Carga, EachListMessageHasItsIconAndButtons) {
    struct caso {
        const char* nombre;
        std::function<void()> preparar;
        int posicion; // of the box in the order shown
        tipo_caja esperada;
    };
    const QString noventa_y_seis = "ATENCIÓN: La lista de juegos necesita una versión más moderna "
                                   "de Tarnyx.\n\rPor favor descarga de la web oficial la versión "
                                   "0.99";
    const std::vector<caso> casos = {
        {"list missing",
         [] { guion.respuestas = {false}; },
         0,
         {tipo_icono::aviso,
          {},
          list_descarga[mensaje_lista_no_disponible],
          {},
          tipo_botones::si_no}},
        {"newer list",
         [] {
             escribir_lista_actual(raiz_json({juego_json("Vieja")}));
             version_del_servidor = "4";
             guion.respuestas = {false};
         },
         0,
         {tipo_icono::aviso,
          {},
          list_descarga[mensaje_lista_nueva],
          {},
          tipo_botones::aceptar_cancelar}},
        {"news",
         [] {
             escribir_lista_actual(raiz_json({juego_json("Vieja")}));
             QJsonObject nueva = cabecera_json("4");
             nueva["novedades"] = "x";
             lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}, {}, nueva));
             version_del_servidor = "4";
             guion.respuestas = {true};
         },
         1,
         {tipo_icono::ninguno, {}, "WHAT'S NEW in Gamelist v4", "x", tipo_botones::aceptar}},
        {"program too old",
         [] {
             QJsonObject cabecera = cabecera_json("3");
             cabecera["minimo"] = "0.99";
             escribir_lista_actual(raiz_json({juego_json("Vieja")}, {}, cabecera));
         },
         0,
         {tipo_icono::aviso, {}, noventa_y_seis, {}, tipo_botones::aceptar}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SetUp();
        opciones.comprobar_actualizaciones = true;
        c.preparar();
        pillar_juegos();
        ASSERT_GT(guion.cajas.size(), c.posicion);
        const tipo_caja& vista = guion.cajas[c.posicion];
        EXPECT_EQ(vista.icono, c.esperada.icono);
        EXPECT_EQ(vista.botones, c.esperada.botones);
        EXPECT_EQ(vista.titulo, c.esperada.titulo);
        EXPECT_EQ(vista.texto, c.esperada.texto);
        EXPECT_EQ(vista.cuerpo, c.esperada.cuerpo);
    }
}

TEST_F(Carga, UpdateDeclinedOrNotNewerOrNotAskedFor) {
    struct caso {
        const char* servidor;
        int cabeceras;
        bool respuesta;
        int preguntas;
    };
    for (const caso& c : {caso{"5", 1, false, 1}, caso{"3", 1, true, 0}, caso{"0", 1, true, 0},
                          caso{"5", 2, true, 0}}) {
        SCOPED_TRACE(std::string(c.servidor) + " / " + std::to_string(c.cabeceras));
        guion_nuevo();
        descargas = consultas_servidor = 0;
        version_del_servidor = c.servidor;
        guion.respuestas = {c.respuesta};
        lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}));
        QJsonObject raiz = raiz_json({juego_json("Vieja")});
        if (c.cabeceras == 2)
            raiz["version"] = QJsonArray{cabecera_json("3"), cabecera_json("4")};
        escribir_lista(raiz);
        pillar_juegos();
        EXPECT_EQ(guion.preguntas.size(), c.preguntas);
        EXPECT_EQ(consultas_servidor, c.cabeceras == 1 ? 1 : 0);
        EXPECT_EQ(descargas, 0);
        EXPECT_TRUE(guion.infos.isEmpty());
        EXPECT_EQ(games_final[0].nombre, "Vieja");
    }
}

TEST_F(Carga, MissingList) {
    // Declined: the catalogue stays empty and the window hides its extras.
    guion.respuestas = {false};
    tipo_resultado_carga r = pillar_juegos();
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_lista_no_disponible]});
    EXPECT_TRUE(r.ocultar_controles);
    EXPECT_EQ(total_juegos, 0);
    EXPECT_EQ(descargas, 0);

    // Accepted but nothing arrives: empty catalogue, controls as they are.
    guion_nuevo();
    guion.respuestas = {true};
    r = pillar_juegos();
    EXPECT_FALSE(r.ocultar_controles);
    EXPECT_TRUE(r.texto_label7.isEmpty());
    EXPECT_EQ(descargas, 1);
    EXPECT_EQ(total_juegos, 0);

    // Accepted and fetched: loaded without an update check.
    guion_nuevo();
    guion.respuestas = {true};
    lista_descargada = a_bytes(raiz_json({juego_json("Descargada")}));
    consultas_servidor = 0;
    r = pillar_juegos();
    EXPECT_EQ(r.texto_label7, "List v3");
    EXPECT_EQ(consultas_servidor, 0);
    EXPECT_EQ(total_juegos, 1 + total_maquinas_qmx);
    EXPECT_EQ(guion.mensajes(), 0);
}

TEST_F(Carga, CleanListsAreHandedToTheCleanUp) {
    base->escribir("viejo.txt", "x");
    base->escribir("carpeta_vieja/a.txt", "x");
    QJsonObject cab = cabecera_json("3");
    cab["file_clean"] = "viejo.txt";
    cab["dir_clean"] = "carpeta_vieja";
    escribir_lista(raiz_json({juego_json("Uno")}, {}, cab));
    pillar_juegos();
    EXPECT_EQ(ficheros_clean, "viejo.txt");
    EXPECT_EQ(dirs_clean, "carpeta_vieja");
    EXPECT_FALSE(base->existe("viejo.txt"));
    EXPECT_FALSE(base->existe("carpeta_vieja"));

    // "dir_clean" without "file_clean" is not read.
    cab.remove("file_clean");
    escribir_lista(raiz_json({juego_json("Uno")}, {}, cab));
    pillar_juegos();
    EXPECT_TRUE(ficheros_clean.isEmpty());
    EXPECT_TRUE(dirs_clean.isEmpty());
}

// Each malformed list names its fault and leaves nothing of itself behind.
struct caso_roto {
    const char* nombre;
    QByteArray (*lista)();
    const char* en_mensaje;
};

QJsonObject lista_valida() {
    QJsonObject cab = cabecera_json("3");
    cab["file_clean"] = "viejo.txt";
    cab["dir_clean"] = "";
    QJsonObject con_refs = juego_json("Con versiones");
    con_refs["refs"] = QJsonArray{1, 0, 0, 0};
    return raiz_json({juego_json("Primero", 0), con_refs, juego_json("Tercero", 1)},
                     {version_json("Alternativa", "ALT")}, cab);
}

QByteArray con_juego(int j, const char* miembro, const QJsonValue& valor) {
    QJsonObject raiz = lista_valida();
    QJsonArray juegos = raiz["games"].toArray();
    QJsonObject g = juegos[j].toObject();
    if (valor.isUndefined())
        g.remove(miembro);
    else
        g[miembro] = valor;
    juegos[j] = g;
    raiz["games"] = juegos;
    return a_bytes(raiz);
}

QByteArray con_cabecera(const char* miembro, const QJsonValue& valor) {
    QJsonObject raiz = lista_valida();
    QJsonObject cab = raiz["version"].toArray()[0].toObject();
    if (valor.isUndefined())
        cab.remove(miembro);
    else
        cab[miembro] = valor;
    raiz["version"] = QJsonArray{cab};
    return a_bytes(raiz);
}

const caso_roto casos_rotos[] = {
    {"NotJson", [] { return QByteArray("{\"version\": [ {\"version\": \"3\"} "); },
     "error de JSON"},
    {"RootNotObject", [] { return QByteArray("[1, 2]"); }, "objeto"},
    {"GamesMissing",
     [] {
         QJsonObject r = lista_valida();
         r.remove("games");
         return a_bytes(r);
     },
     "\"games\""},
    {"GamesRefMissing",
     [] {
         QJsonObject r = lista_valida();
         r.remove("games_ref");
         return a_bytes(r);
     },
     "\"games_ref\""},
    {"VersionEmpty",
     [] {
         QJsonObject r = lista_valida();
         r["version"] = QJsonArray{};
         return a_bytes(r);
     },
     "\"version\""},
    {"HeaderVersionNotInteger", [] { return con_cabecera("version", "tres"); }, "\"version\""},
    {"FileCleanWithoutDirClean", [] { return con_cabecera("dir_clean", QJsonValue::Undefined); },
     "\"dir_clean\""},
    {"GameMemberMissing", [] { return con_juego(2, "dir", QJsonValue::Undefined); },
     "\"dir\" del juego 3"},
    {"GameNumberNotConvertible", [] { return con_juego(2, "ciclos", "mucho"); }, "\"ciclos\""},
    {"GameNumberNotWhole", [] { return con_juego(2, "memoria", 1.5); }, "\"memoria\""},
    {"GameBoolWrongType", [] { return con_juego(2, "gus", 1); }, "\"gus\""},
    {"GameTextWrongType", [] { return con_juego(2, "company", QJsonArray{}); }, "\"company\""},
    {"MotorOutOfRange", [] { return con_juego(2, "motor", 256); }, "\"motor\""},
    {"RefsTooShort",
     [] {
         return con_juego(2, "refs", QJsonArray{1, 0, 0});
     },
     "\"refs\""},
    {"RefsNotInteger",
     [] {
         return con_juego(2, "refs", QJsonArray{"uno", 0, 0, 0});
     },
     "\"refs\""},
    // Beyond a signed 32-bit integer, as "ciclos", "memoria" and "tipo" are.
    {"RefsTextBeyond32Bits",
     [] {
         return con_juego(2, "refs", QJsonArray{0, "3000000000", 0, 0});
     },
     "\"refs\""},
    {"RefsNumberBeyond32Bits",
     [] {
         return con_juego(2, "refs", QJsonArray{qint64(4294967295), 0, 0, 0});
     },
     "\"refs\""},
    {"VersionMemberMissing",
     [] {
         QJsonObject r = lista_valida();
         QJsonObject v = version_json("Alt", "ALT");
         v.remove("image_alt");
         r["games_ref"] = QJsonArray{v};
         return a_bytes(r);
     },
     "\"image_alt\""},
};

class ListaRota : public Carga, public ::testing::WithParamInterface<caso_roto> {};

TEST_P(ListaRota, NamesTheFaultAndLeavesAnEmptyCatalogue) {
    base->escribir("viejo.txt", "x");
    opciones.comprobar_actualizaciones = false;
    base->escribir("games.json", GetParam().lista());
    const tipo_resultado_carga r = pillar_juegos();
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_TRUE(guion.errores[0].contains(QString::fromUtf8(GetParam().en_mensaje)))
        << guion.errores[0].toStdString();
    EXPECT_EQ(total_juegos, 0);
    EXPECT_EQ(total_msdos + total_scumm + total_qmx, 0);
    EXPECT_EQ(games_final_ref.size(), 1u);
    EXPECT_TRUE(games_final[0].nombre.isEmpty());
    EXPECT_TRUE(r.texto_label7.isEmpty());
    EXPECT_TRUE(ficheros_clean.isEmpty());
    EXPECT_TRUE(base->existe("viejo.txt"));
}

// Read ahead, while the language is not chosen yet, the same fault is named,
// in the language chosen afterwards, and nothing of the list is kept.
TEST_P(ListaRota, ReadAheadTheSameFaultIsNamedInTheLanguageChosenLater) {
    opciones.comprobar_actualizaciones = false;
    base->escribir("games.json", GetParam().lista());
    idioma_ind = idioma_aleman;
    pillar_juegos();
    ASSERT_EQ(guion.errores.size(), 1);
    const QString sin_anticipar = guion.errores[0];

    guion_nuevo();
    idioma_ind = idioma_ingles;
    anticipar_lista_juegos(base->windows);
    idioma_ind = idioma_aleman;
    const tipo_resultado_carga r = pillar_juegos();
    idioma_ind = idioma_espanol;
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(guion.errores[0], sin_anticipar);
    EXPECT_EQ(total_juegos, 0);
    EXPECT_TRUE(r.texto_label7.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ListaRota, ::testing::ValuesIn(casos_rotos),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// The fault is worded whole in the interface language, the file's own member
// names aside.
TEST_F(Carga, TheFaultIsSaidInTheInterfaceLanguage) {
    opciones.comprobar_actualizaciones = false;
    base->escribir("games.json", con_juego(2, "dir", QJsonValue::Undefined));
    const uint8_t antes = idioma_ind;
    idioma_ind = idioma_aleman;
    pillar_juegos();
    idioma_ind = antes;
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(guion.errores[0],
              QString::fromUtf8("Die Spieleliste \"games.json\" ist ungültig: das Element \"dir\" "
                                "in Spiel 3 fehlt."));
}

TEST_F(Carga, TheValidBaseOfTheMalformedCasesLoads) {
    base->escribir("games.json", a_bytes(lista_valida()));
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(total_juegos, 3 + total_maquinas_qmx);
}

TEST_F(Carga, FaultsFoundByTheUpdateCheck) {
    // A server answer that is not a number.
    escribir_lista(raiz_json({juego_json("Uno")}));
    version_del_servidor = "n/a";
    pillar_juegos();
    ASSERT_EQ(guion.errores.size(), 1);
    EXPECT_EQ(total_juegos, 0);

    minimo_que_no_es_version(false);
}

// The list read ahead of the load is the file as it is when the load takes
// it: never a state of the file older than that.
TEST_F(Carga, ReadAheadGivesTheFileAsItIsWhenTaken) {
    const QString ruta = ruta_lista_juegos(base->windows);
    escribir_lista(raiz_json({juego_json("Uno"), juego_json("Dos")}));
    anticipar_lista_juegos(base->windows);
    auto r = recoger_lista_anticipada(ruta);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->lista_valida);
    EXPECT_TRUE(r->version_valida);
    EXPECT_EQ(r->version.num_cabeceras, 1);
    ASSERT_EQ(r->lista.juegos.size(), 2u);
    EXPECT_EQ(r->lista.juegos[1].nombre, "Dos");
    // Handed over once.
    EXPECT_FALSE(recoger_lista_anticipada(ruta));

    // Another file than the one read: nothing.
    anticipar_lista_juegos(base->windows);
    EXPECT_FALSE(recoger_lista_anticipada(ruta_lista_juegos(base->windows + "otra\\")));

    // Changed after the read was started (a size of its own): the new file or
    // nothing, never the old one.
    anticipar_lista_juegos(base->windows);
    escribir_lista(raiz_json({juego_json("Tres")}));
    r = recoger_lista_anticipada(ruta);
    if (r) {
        ASSERT_EQ(r->lista.juegos.size(), 1u);
        EXPECT_EQ(r->lista.juegos[0].nombre, "Tres");
    }

    // Gone since: nothing.
    anticipar_lista_juegos(base->windows);
    QFile::remove(base->host + "games.json");
    EXPECT_FALSE(recoger_lista_anticipada(ruta));
    // No file, no read.
    anticipar_lista_juegos(base->windows);
    EXPECT_FALSE(recoger_lista_anticipada(ruta));
}

// The load behaves the same with the list read ahead: the games, the update
// check with a download that replaces the file, a fault that only the update
// check weighs, and a list gone before the load.
TEST_F(Carga, ReadAheadLoadsAsWithoutIt) {
    opciones.comprobar_actualizaciones = true;
    escribir_lista(raiz_json({juego_json("Uno", 0), juego_json("Dos", 1)}));
    anticipar_lista_juegos(base->windows);
    tipo_resultado_carga r = pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    EXPECT_EQ(consultas_servidor, 1);
    EXPECT_EQ(r.texto_label7, "List v3");
    EXPECT_EQ(total_juegos, 2 + total_maquinas_qmx);
    EXPECT_EQ(games_final[1].nombre, "Dos");
    EXPECT_EQ(total_msdos, 1);

    // A newer list downloaded by the update check is the one loaded.
    guion_nuevo();
    QJsonObject nueva = cabecera_json("5");
    nueva["novedades"] = "x";
    lista_descargada = a_bytes(raiz_json({juego_json("Nueva")}, {}, nueva));
    version_del_servidor = "5";
    guion.respuestas = {true};
    anticipar_lista_juegos(base->windows);
    r = pillar_juegos();
    EXPECT_EQ(descargas, 1);
    EXPECT_EQ(r.texto_label7, "List v5");
    EXPECT_EQ(total_juegos, 1 + total_maquinas_qmx);
    EXPECT_EQ(games_final[0].nombre, "Nueva");

    minimo_que_no_es_version(true);

    // Removed between the read and the load: the list is missing.
    guion_nuevo();
    vaciar_catalogo();
    guion.respuestas = {false};
    anticipar_lista_juegos(base->windows);
    QFile::remove(base->host + "games.json");
    r = pillar_juegos();
    EXPECT_EQ(guion.preguntas, QStringList{list_descarga[mensaje_lista_no_disponible]});
    EXPECT_TRUE(r.ocultar_controles);
    EXPECT_EQ(total_juegos, 0);
}

TEST(TextoEntero, DecimalAndHexadecimal) {
    struct caso {
        const char* texto;
        std::optional<int64_t> valor;
    };
    for (const caso& c :
         {caso{"65537", 65537}, caso{" -12 ", -12}, caso{"$10", 16}, caso{"0x1F", 31},
          caso{"0XFFFFFFFF", 0xFFFFFFFFLL}, caso{"", {}}, caso{"12a", {}}, caso{"$", {}},
          caso{"0x-1", {}}, caso{"$1FFFFFFFF", {}}, caso{"1.5", {}}}) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(entero_de_texto(c.texto), c.valor);
    }
    EXPECT_EQ(version_minima("0.99"), 99);
    EXPECT_EQ(version_minima("1.0"), 10);
    EXPECT_EQ(numero_version_programa(), 98);
}

} // namespace

// The reading thread also checks which games are on disk, in the folders of a
// first run; the load takes its answers when the settings name those folders,
// as long as nothing can have changed since. A clean-up list in the file
// removes files after that: then the load checks the disk itself.
namespace {

struct lista_de_cuatro {
    QJsonArray juegos;
    QJsonArray refs;
};

// Uno (unpacked, its German version archived), Dos and Tres archived, Cuatro
// missing; the folders' times of change put an hour back, as on a machine
// where nothing was touched just before the start.
lista_de_cuatro preparar_cuatro(base_temporal& base) {
    main_config.dir_zip = config_inicial(base.windows).dir_zip;
    dir_qmx = base.windows + "qmx\\";
    QJsonObject uno = juego_json("Uno", 0, 1, "UNO");
    uno["refs"] = QJsonArray{1, 0, 0, 0};
    const lista_de_cuatro l{{uno, juego_json("Dos", 0, 1, "DOS"), juego_json("Tres", 0, 1, "TRES"),
                             juego_json("Cuatro", 0, 1, "CUATRO")},
                            {version_json("Uno (DE)", "UNODE")}};
    base.escribir("UNO/GAME.EXE", "x");
    base.escribir("zip_games/DOS.zip", "x");
    base.escribir("zip_games/TRES.rar", "x");
    base.escribir("zip_games/UNODE.zip", "x");
    base.escribir("qmx/roms/x", "x");
    base.escribir("games.json", a_bytes(raiz_json(l.juegos, l.refs)));
    for (const char* carpeta : {"", "UNO", "zip_games", "qmx/roms"})
        poner_hora_cambio(base.host + carpeta, -std::chrono::hours(1));
    return l;
}

} // namespace

TEST_F(Carga, ReadAheadChecksTheGamesOnDiskAsTheLoadWould) {
    opciones.comprobar_actualizaciones = false;
    const lista_de_cuatro l = preparar_cuatro(*base);

    // Without the thread, as the reference.
    pillar_juegos();
    ASSERT_EQ(total_juegos, 4 + total_maquinas_qmx);
    std::vector<std::tuple<bool, uint8_t, bool, uint8_t>> sin_hilo;
    for (int i = 0; i < 4; ++i)
        sin_hilo.emplace_back(games_final[i].mal, games_final[i].zip, games_final[i].ref[1].mal,
                              games_final[i].ref[1].zip);
    EXPECT_EQ(sin_hilo[0], std::make_tuple(false, uint8_t(0), false, uint8_t(1)));
    EXPECT_EQ(std::get<0>(sin_hilo[3]), true);

    vaciar_catalogo();
    anticipar_lista_juegos(base->windows);
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    ASSERT_EQ(total_juegos, 4 + total_maquinas_qmx);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(games_final[i].mal, std::get<0>(sin_hilo[size_t(i)]));
        EXPECT_EQ(games_final[i].zip, std::get<1>(sin_hilo[size_t(i)]));
        EXPECT_EQ(games_final[i].ref[1].mal, std::get<2>(sin_hilo[size_t(i)]));
        EXPECT_EQ(games_final[i].ref[1].zip, std::get<3>(sin_hilo[size_t(i)]));
    }

    // A clean-up list that removes an archive the thread saw.
    QJsonObject cab = cabecera_json("3");
    cab["file_clean"] = "zip_games\\DOS.zip";
    cab["dir_clean"] = "";
    escribir_lista(raiz_json(l.juegos, l.refs, cab));
    vaciar_catalogo();
    anticipar_lista_juegos(base->windows);
    EXPECT_EQ(tomar_carpeta_anticipada("Z:\\no\\hay\\"), nullptr);
    pillar_juegos();
    EXPECT_FALSE(base->existe("zip_games/DOS.zip"));
    EXPECT_TRUE(games_final[1].mal);
    EXPECT_FALSE(games_final[2].mal);
}

// What changes on disk after the folders were listed ahead, while the first
// start waits (on the server, a question), is seen by the load: a listing
// serves only while its folder is unchanged, and what was checked ahead only
// when the load did not wait.
struct caso_cambio {
    const char* nombre;
    bool espera_al_servidor; // the change comes while the server is asked
    std::function<void(base_temporal&)> cambiar;
    int juego;   // the game whose presence changes
    bool mal;    // its presence afterwards
    int maquina; // a QMX machine whose ROM comes (-1: none)
};

class CargaCambio : public Carga, public ::testing::WithParamInterface<caso_cambio> {};

TEST_P(CargaCambio, AChangeWhileTheFirstStartWaitsIsSeen) {
    const caso_cambio& c = GetParam();
    opciones.comprobar_actualizaciones = c.espera_al_servidor;
    preparar_cuatro(*base);
    anticipar_lista_juegos(base->windows);
    EXPECT_EQ(tomar_carpeta_anticipada("Z:\\no\\hay\\"), nullptr); // the thread has looked
    const QString rom = c.maquina >= 0 ? QString::fromUtf8(qmx_data[size_t(c.maquina)].dir) : "";
    ASSERT_EQ(rom.isEmpty(), c.maquina < 0);
    const auto cambiar = [&] {
        c.cambiar(*base);
        if (!rom.isEmpty())
            base->escribir("qmx/roms/" + rom + ".zip", "x");
    };
    if (c.espera_al_servidor)
        guion.version_lista = [&] {
            cambiar();
            return QStringLiteral("0");
        };
    else
        cambiar();
    pillar_juegos();
    EXPECT_EQ(guion.mensajes(), 0);
    ASSERT_EQ(total_juegos, 4 + total_maquinas_qmx);
    EXPECT_EQ(games_final[c.juego].mal, c.mal);
    if (c.maquina >= 0) {
        int n = 0;
        while (n < total_juegos && games_final[n].dir != rom)
            ++n;
        ASSERT_LT(n, total_juegos);
        EXPECT_FALSE(games_final[n].mal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cambios, CargaCambio,
    ::testing::Values(
        caso_cambio{"ArchiveAdded", false,
                    [](base_temporal& b) { b.escribir("zip_games/CUATRO.zip", "x"); }, 3, false,
                    -1},
        caso_cambio{"ArchiveRemoved", false,
                    [](base_temporal& b) { QFile::remove(b.host + "zip_games/DOS.zip"); }, 1, true,
                    -1},
        caso_cambio{"GameFolderAdded", false,
                    [](base_temporal& b) { b.escribir("CUATRO/GAME.EXE", "x"); }, 3, false, 100},
        caso_cambio{"ArchiveRemovedWhileTheServerIsAsked", true,
                    [](base_temporal& b) { QFile::remove(b.host + "zip_games/DOS.zip"); }, 1, true,
                    -1},
        caso_cambio{"ProgramRemovedInsideItsFolderWhileTheServerIsAsked", true,
                    [](base_temporal& b) { QFile::remove(b.host + "UNO/GAME.EXE"); }, 0, true,
                    100}),
    [](const auto& i) { return std::string(i.param.nombre); });
