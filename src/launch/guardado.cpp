#include "launch/guardado.h"

#include "i18n/textos.h"
#include "interaccion/interaccion.h"
#include "interaccion/trabajo.h"
#include "launch/partidas.h"
#include "platform/ficheros.h"
#include "platform/rutas.h"

namespace {

// The files named in a message: the first few, the rest counted.
QString lista_corta(const QStringList& nombres) {
    const qsizetype maximo = 5;
    QStringList r = nombres.mid(0, maximo);
    if (nombres.size() > maximo)
        r << QStringLiteral("(+%1)").arg(nombres.size() - maximo);
    return r.join(QStringLiteral(", "));
}

void avisar_no_guardadas(const QString& b, const QString& d, const QStringList& fallidos) {
    mostrar_error(con_detalle(texto_propio(tipo_texto::partidas_no_guardadas)
                                  .arg(d, ruta_visible(carpeta_partidas(b, d))),
                              lista_corta(fallidos)));
}

} // namespace

bool guardar_antes_de_vaciar(const QString& b, const QString& d) {
    if (!hay_carpeta_anotada(b, d))
        return true;
    tipo_trabajo t(modo_comprobacion);
    t.poner_nombre(d);
    const tipo_resultado_partidas r = en_trabajador(t, [&] { return guardar_partidas(b, d, &t); });
    if (r.ok())
        return true;
    avisar_no_guardadas(b, d, r.fallidos);
    return false;
}

bool devolver_tras_desempaquetar(const QString& b, const QString& d, const QString& archivo) {
    tipo_trabajo t(modo_descompresion);
    t.poner_nombre(d);
    const tipo_resultado_partidas r =
        en_trabajador(t, [&] { return devolver_partidas(b, d, archivo, &t); });
    if (r.ok())
        return true;
    mostrar_error(con_detalle(texto_propio(tipo_texto::partidas_no_devueltas)
                                  .arg(d, ruta_visible(carpeta_partidas(b, d))),
                              lista_corta(r.fallidos)));
    return false;
}

namespace {

// Takes the saves of the unpacked games on the worker, with the busy window;
// each game whose saves could not be taken is told. A cancel leaves what was
// not taken in TEMP for the next start.
void recoger_en_trabajador(const QString& b,
                           QStringList (*recoger)(const QString&, tipo_trabajo*)) {
    tipo_trabajo t(modo_comprobacion);
    QStringList fallidos;
    try {
        fallidos = en_trabajador(t, [&] { return recoger(b, &t); });
    } catch (const trabajo_cancelado&) {
    } catch (const std::exception& e) {
        mostrar_error(QString::fromUtf8(e.what()));
    }
    for (const QString& d : fallidos)
        avisar_no_guardadas(b, d, {});
}

} // namespace

void recoger_partidas_al_cerrar(const QString& b) {
    if (juegos_desempaquetados(b).isEmpty()) {
        // Nothing unpacked is noted down: TEMP simply goes.
        borrar_carpeta_entera(b + "TEMP");
        return;
    }
    recoger_en_trabajador(b, recoger_al_cerrar);
}

void recoger_partidas_al_arrancar(const QString& b) {
    if (juegos_desempaquetados(b).isEmpty())
        return; // the usual start: no worker for nothing
    recoger_en_trabajador(b, recoger_al_arrancar);
}
