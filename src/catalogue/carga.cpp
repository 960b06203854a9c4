#include "catalogue/carga.h"

#include "catalogue/disponibles.h"
#include "catalogue/juegos.h"
#include "catalogue/lectura_anticipada.h"
#include "catalogue/lista_json.h"
#include "catalogue/lista_rapida.h"
#include "catalogue/qmx_data.h"
#include "i18n/idiomas.h"
#include "i18n/saltos.h"
#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "platform/ficheros.h"
#include "settings/ajustes.h"
#include "settings/config.h"
#include "settings/opciones.h"

QString list_version;

QString ruta_lista_juegos(const QString& dir_base) {
    return dir_base + QStringLiteral("games.json");
}

int numero_version_programa() {
    QString t = QString::fromUtf16(version_programa);
    for (const QChar c : {QChar(u'.'), QChar(u'β'), QChar(u'v')}) {
        const qsizetype k = t.indexOf(c);
        if (k >= 0)
            t.remove(k, 1);
    }
    return t.toInt();
}

namespace {

// Largest list that still leaves room for the QMX machines.
constexpr int max_juegos_lista = max_juegos - total_maquinas_qmx;

QString ruta_lista() {
    return ruta_lista_juegos(main_config.dir_base);
}

void contar_juego(const tipo_final& g) {
    switch (g.motor) {
    case motor_msdos_:
        ++total_msdos;
        if (g.scumm)
            ++total_scumm;
        break;
    case motor_scummvm:
        ++total_scumm;
        break;
    case motor_apple:
        ++total_apple;
        break;
    case motor_atari800:
        ++total_atari800;
        break;
    case motor_amiga:
        ++total_amiga;
        break;
    case motor_atarise:
        ++total_atarise;
        break;
    case motor_win98:
        ++total_win98;
        break;
    case motor_win3:
        ++total_win3;
        break;
    case motor_segasaturn:
        ++total_segasaturn;
        break;
    case motor_snes:
        ++total_snes;
        break;
    case motor_n64:
        ++total_n64;
        break;
    default:
        break;
    }
}

void agregar_maquinas_qmx() {
    for (const tipo_games& m : qmx_data) {
        tipo_final& g = games_final[total_juegos];
        g = tipo_final{};
        g.nombre = QString::fromUtf8(m.nombre);
        g.dir = QString::fromUtf8(m.dir);
        g.company = QString::fromUtf8(m.exec);
        g.ciclos = m.ciclos;
        g.year = QString::fromUtf8(m.extra_param);
        g.motor = motor_qmx;
        g.mal = true;
        ++total_qmx;
        ++total_juegos;
    }
}

// The list file read by the direct reader; nothing when the file is missing
// or the full reader must read it (to word its fault among others).
std::optional<tipo_lectura_lista> lectura_directa() {
    QByteArray datos;
    if (!existe_fichero(ruta_lista()) || !leer_fichero(ruta_lista(), datos))
        return std::nullopt;
    return leer_lista_rapida(datos);
}

// A malformed list: say what is wrong and go on with nothing of it.
tipo_resultado_carga lista_no_valida(const QString& error) {
    vaciar_catalogo();
    list_version.clear();
    ficheros_clean.clear();
    dirs_clean.clear();
    mostrar_error(error);
    return {};
}

} // namespace

tipo_resultado_carga pillar_juegos() {
    // The folders listed ahead serve this load's check only, however it ends.
    struct tipo_descarte {
        ~tipo_descarte() { descartar_carpetas_anticipadas(); }
    } descarte;
    poner_contadores_a_cero();
    bool recien_actualizada = false;
    int64_t version_servidor = 0;
    std::optional<QString> minimo;
    QString error;
    // Whether the load waited on the server or the user: the disk may have
    // changed meanwhile below the folders listed ahead too.
    bool espero = false;

    // The list read ahead of the load (lectura_anticipada.h) stands for the
    // file until a download replaces it; without it, and after a download,
    // the direct reader reads the file. One with a fault is read again by the
    // full reader, which words the fault for the user.
    std::optional<tipo_lectura_lista> previa = recoger_lista_anticipada(ruta_lista());
    if (previa &&
        !(previa->lista_valida && (previa->version_valida || !opciones.comprobar_actualizaciones)))
        previa.reset();
    else if (!previa)
        previa = lectura_directa();

    // The parsed list of the update check serves the load too when no
    // download has replaced the file in between.
    QJsonObject raiz;
    bool raiz_leida = false;
    const auto leer_raiz = [&](QJsonObject& destino) {
        QByteArray datos;
        if (!leer_fichero(ruta_lista(), datos)) {
            error = texto_propio(tipo_texto::lista_no_legible);
            return false;
        }
        return analizar_lista(datos, destino, error);
    };

    if (existe_fichero(ruta_lista()) && opciones.comprobar_actualizaciones) {
        tipo_version_lista v;
        if (previa) {
            v = previa->version;
        } else {
            if (!leer_raiz(raiz) || !leer_version_lista(raiz, v, error))
                return lista_no_valida(error);
            raiz_leida = true;
        }
        if (v.num_cabeceras == 1) {
            list_version = v.cabecera.version;
            minimo = v.cabecera.minimo.value_or(QString());
            espero = true;
            const QString respuesta = version_lista_servidor();
            const auto s = entero_de_texto(respuesta);
            if (!s)
                return lista_no_valida(
                    texto_propio(tipo_texto::version_no_es_numero).arg(respuesta));
            version_servidor = *s;
            if (*s > *entero_de_texto(list_version) &&
                preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar,
                          list_descarga[mensaje_lista_nueva])) {
                const auto antes = huella_de_fichero(ruta_lista());
                descargar_lista_servidor();
                // A download that failed (and said so) leaves the list as it
                // was: it is loaded as such, with no news of a list that did
                // not come.
                if (huella_de_fichero(ruta_lista()) != antes) {
                    recien_actualizada = true;
                    raiz_leida = false;
                    previa = lectura_directa();
                }
            }
        }
    }

    if (!existe_fichero(ruta_lista())) {
        espero = true;
        if (!preguntar(tipo_icono::aviso, tipo_botones::si_no,
                       list_descarga[mensaje_lista_no_disponible]))
            return {.ocultar_controles = true, .texto_label7 = {}};
        descargar_lista_servidor();
        if (!existe_fichero(ruta_lista()))
            return {};
        raiz_leida = false;
        previa = lectura_directa();
    }

    // Everything is read before anything is used, so a fault anywhere in the
    // file leaves no trace of it: no clean-up, no half catalogue.
    tipo_lista_leida lista;
    // The games checked already by the reading thread, in the folders the
    // settings name, as long as nothing can have changed since.
    bool comprobada = false;
    if (previa) {
        comprobada = !previa->comprobada_base.isEmpty() &&
                     previa->comprobada_base == main_config.dir_base &&
                     previa->comprobada_zips == main_config.dir_zip;
        lista = std::move(previa->lista);
        previa.reset();
    } else {
        if (!raiz_leida && !leer_raiz(raiz))
            return lista_no_valida(error);
        if (!leer_lista_juegos(raiz, lista, error))
            return lista_no_valida(error);
        raiz = QJsonObject();
    }
    if (recien_actualizada && !lista.cabecera.novedades)
        return lista_no_valida(texto_propio(tipo_texto::lista_no_valida)
                                   .arg(texto_propio(tipo_texto::lista_falta_miembro)
                                            .arg(QLatin1String("novedades"),
                                                 texto_propio(tipo_texto::lugar_cabecera))));

    tipo_resultado_carga resultado;
    list_version = lista.cabecera.version;
    resultado.texto_label7 = QStringLiteral("List v") + list_version;

    if (recien_actualizada) {
        espero = true;
        mostrar_encabezado(tipo_icono::ninguno,
                           QStringLiteral("WHAT'S NEW in Gamelist v") +
                               QString::number(version_servidor),
                           con_saltos(*lista.cabecera.novedades));
    }

    // The minimum of the list as it was when the server was asked: one that
    // names no version stops the load only now, after the update that may
    // mend it was offered.
    if (minimo && !minimo->isEmpty()) {
        QString aviso = con_saltos(list_descarga[mensaje_programa_antiguo]);
        aviso.replace(QLatin1String("[VER]"), *minimo);
        const std::optional<int64_t> m = version_minima(*minimo);
        if (!m)
            return lista_no_valida(
                texto_propio(tipo_texto::lista_no_valida)
                    .arg(texto_propio(tipo_texto::lista_miembro_erroneo)
                             .arg(QLatin1String("minimo"), texto_propio(tipo_texto::lugar_cabecera),
                                  texto_propio(tipo_texto::problema_no_version))));
        if (numero_version_programa() < *m) {
            espero = true;
            mostrar_aviso(aviso);
        }
    }

    ficheros_clean = lista.cabecera.file_clean.value_or(QString());
    dirs_clean = lista.cabecera.file_clean ? lista.cabecera.dir_clean : QString();
    // What the clean-up removes was on disk when the folders were read ahead.
    if (!ficheros_clean.isEmpty() || !dirs_clean.isEmpty()) {
        comprobada = false;
        descartar_carpetas_anticipadas();
    }
    limpieza_ficheros();
    if (comprobada && (espero || !comprobacion_anticipada_vigente()))
        comprobada = false;

    if (!poner_lista_en_catalogo(lista)) {
        mostrar_error(QStringLiteral("Número máximo de juegos excedido! Aumentar CONST"));
        terminar_programa(0);
    }
    if (comprobada)
        comprobar_maquinas();
    else
        comprobar_juegos();
    return resultado;
}

bool leer_documento_lista(const QByteArray& datos, tipo_lista_leida& lista, QString& error) {
    QJsonObject raiz;
    return analizar_lista(datos, raiz, error) && leer_lista_juegos(raiz, lista, error);
}

bool poner_lista_en_catalogo(tipo_lista_leida& lista) {
    if (static_cast<int>(lista.juegos.size()) > max_juegos_lista)
        return false;
    poner_contadores_a_cero();
    games_final_ref = std::move(lista.games_ref);
    total_juegos = 0;
    for (tipo_final& g : lista.juegos) {
        contar_juego(g);
        games_final[total_juegos++] = std::move(g);
    }
    agregar_maquinas_qmx();
    return true;
}
