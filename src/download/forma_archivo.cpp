#include "download/forma_archivo.h"

#include <algorithm>

namespace {

// A RAR 4 volume starts with "Rar!", 1A, 07, 00; a RAR 5 one with "Rar!", 1A,
// 07, 01, 00.
const char prefijo_rar[] = "Rar!\x1a\x07";
const qsizetype largo_marca = 8;
const int64_t maximo_sfx = 4 << 20;
static_assert(tipo_forma_archivo::inicio_visto == maximo_sfx + largo_marca);

// Where a whole RAR marker starts in datos at or after desde; -1 when none.
qsizetype buscar_marca_rar(const QByteArray& datos, qsizetype desde) {
    const QByteArray prefijo = QByteArray::fromRawData(prefijo_rar, 6);
    for (qsizetype k = datos.indexOf(prefijo, desde); k >= 0; k = datos.indexOf(prefijo, k + 1)) {
        if (k + 7 > datos.size())
            return -1; // the rest comes with the next block
        if (datos[k + 6] == 0)
            return k;
        if (datos[k + 6] == 1 && k + 8 <= datos.size() && datos[k + 7] == 0)
            return k;
    }
    return -1;
}

} // namespace

tipo_archivo archivo_por_nombre(const QString& nombre) {
    if (nombre.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return tipo_archivo::zip;
    if (nombre.endsWith(QLatin1String(".rar"), Qt::CaseInsensitive))
        return tipo_archivo::rar;
    return tipo_archivo::otro;
}

QString nombre_de_tipo(tipo_archivo tipo) {
    return tipo == tipo_archivo::rar ? QStringLiteral("RAR") : QStringLiteral("ZIP");
}

bool tiene_fin_zip(const QByteArray& cola) {
    for (qsizetype i = cola.size() - 22; i >= 0; --i)
        if (cola[i] == 'P' && cola[i + 1] == 'K' && cola[i + 2] == 5 && cola[i + 3] == 6)
            return true;
    return false;
}

void tipo_forma_archivo::agregar(const char* datos, size_t largo) {
    // The tail kept holds the last cola_zip bytes at least, and with them the
    // start of a RAR marker cut in two by the end of a block.
    const qsizetype previos = cola_.size();
    const int64_t inicio_cola = vistos_ - previos; // offset of cola_[0] in the file
    cola_.append(datos, qsizetype(largo));
    vistos_ += int64_t(largo);
    if (!marca_rar_ && vistos_ - int64_t(largo) < maximo_sfx) {
        const qsizetype k = buscar_marca_rar(cola_, std::max<qsizetype>(0, previos - largo_marca));
        marca_rar_ = k >= 0 && inicio_cola + k < maximo_sfx;
    }
    if (cola_.size() > 2 * cola_zip)
        cola_.remove(0, cola_.size() - cola_zip);
}

void tipo_forma_archivo::saltar(int64_t largo) {
    if (largo <= 0)
        return;
    cola_.clear();
    vistos_ += largo;
}

bool tipo_forma_archivo::es(tipo_archivo tipo) const {
    switch (tipo) {
    case tipo_archivo::zip:
        return tiene_fin_zip(cola_.right(cola_zip));
    case tipo_archivo::rar:
        return marca_rar_;
    case tipo_archivo::otro:
        break;
    }
    return true;
}
