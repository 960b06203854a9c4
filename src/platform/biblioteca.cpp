#include "biblioteca.h"

#include "rutas.h"
#include "so.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>

namespace {

uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

void* cargar_biblioteca(const QString& ruta) {
    // A bare name is left to the system's search; a path is translated.
    const bool con_carpeta = ruta.contains(u'\\') || ruta.contains(u'/');
    const QString h = con_carpeta ? ruta_host(ruta) : ruta;
    return so::cargar_biblioteca(h.toStdString());
}

void* buscar_funcion(void* biblioteca, const char* nombre) {
    return so::buscar_funcion(biblioteca, nombre);
}

void liberar_biblioteca(void* biblioteca) {
    so::liberar_biblioteca(biblioteca);
}

QString error_biblioteca() {
    return QString::fromStdString(so::error_biblioteca());
}

bool es_ejecutable(const QString& ruta) {
    // The kinds Windows's binary-type query reports as 32-bit Windows, DOS,
    // 16-bit Windows, PIF, POSIX and OS/2 programs count; a 64-bit program or
    // anything else does not. The test is made here from the headers, on
    // Windows too: the system's query wants an image its loader would map,
    // and its answer for stubs and other systems' programs differs between
    // versions (and Wine).
    const QString host = ruta_host(ruta);
    QFile f(host);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    unsigned char cab[64] = {};
    const qint64 leidos = f.read(reinterpret_cast<char*>(cab), sizeof cab);

    if (leidos >= 2 && cab[0] == 'M' && cab[1] == 'Z') {
        // Every MZ file runs under DOS at least. Where e_lfanew points, a
        // "PE" header tells 32-bit from 64-bit; "NE", "LE" and "LX" are
        // 16-bit Windows, VxD and OS/2 programs, all of the accepted kinds.
        if (leidos < qint64(sizeof cab))
            return true;
        if (!f.seek(qint64(le32(cab + 0x3C))))
            return true;
        // Signature (4), COFF header (20), optional header magic (2).
        unsigned char pe[26] = {};
        const qint64 n = f.read(reinterpret_cast<char*>(pe), sizeof pe);
        if (n < 4 || pe[0] != 'P' || pe[1] != 'E' || pe[2] != 0 || pe[3] != 0)
            return true;
        // A PE image whose headers are cut short is no program the loader
        // would start.
        if (n < qint64(sizeof pe))
            return false;
        const uint16_t maquina = le16(pe + 4);
        const uint16_t magia = le16(pe + 24);
        const bool de_64 =
            magia == 0x20B || maquina == 0x8664 || maquina == 0xAA64 || maquina == 0x0200;
        return !de_64;
    }
    // POSIX programs: a 32-bit ELF file is one, a 64-bit one is a 64-bit
    // program.
    if (leidos >= 5 && cab[0] == 0x7F && cab[1] == 'E' && cab[2] == 'L' && cab[3] == 'F')
        return cab[4] == 1;
    // Files without a header are told by their name, as Windows does: a
    // ".com" program and a ".pif" file.
    const QString ext = QFileInfo(host).suffix();
    return leidos > 0 && (ext.compare(u"com", Qt::CaseInsensitive) == 0 ||
                          ext.compare(u"pif", Qt::CaseInsensitive) == 0);
}
