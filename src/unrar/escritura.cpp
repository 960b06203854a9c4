/*
 * Writes one decoded member to its place on disk, or only reads through its bytes in test mode.
 * escribir_miembro picks the output path: either the caller's full name, or the stored name below
 * a root folder once miembro_admitido accepts it and its folders exist. It then branches on the
 * member's kind: folders and links are made directly, the kind otro writes nothing, and files go
 * to escribir_fichero. escribir_fichero pulls blocks through the decoder's leer, passes each to
 * the caller's hooks, writes it to a temporary file, and checks size and CRC-32 before the rename.
 * The block buffer, the root already made and the known folders persist between members through
 * pointers in tipo_salida_rar.
 */
#include "escritura.h"

#include "platform/escritura_disco.h"

#include <archive.h>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// Each leer call asks for exactly this many bytes (256 KiB), and a shared buffer is grown to at
// least this size.
const size_t bloque = 256 * 1024;

// Makes each prefix of the path in turn, so "a/b/c" tries "a", then "a/b", then "a/b/c"; an empty
// path counts as done.
bool crear_cadena(const std::string& ruta) {
    if (ruta.empty())
        return true;
    std::string actual;
    size_t i = 0;
    while (i <= ruta.size()) {
        const size_t j = ruta.find('/', i);
        const size_t fin = j == std::string::npos ? ruta.size() : j;
        actual = ruta.substr(0, fin);
        bool ya_estaba = false;
        // A leading '/', as in "/tmp/x", gives an empty first prefix, which is skipped. A failed
        // creation counts only when nothing was already there.
        if (!actual.empty() && !crear_carpeta_host(actual, ya_estaba) && !ya_estaba)
            return false;
        if (j == std::string::npos)
            break;
        i = j + 1;
    }
    // An existing entry of any kind passes the loop through ya_estaba, so the verdict on the whole
    // path comes from here.
    return lleva_a_carpeta(ruta);
}

// Everything before the last '/', so "out/a/b.txt" gives "out/a". A name without '/' gives an
// empty string, which crear_cadena treats as nothing to make.
std::string carpeta_de(const std::string& ruta) {
    const size_t p = ruta.find_last_of('/');
    return p == std::string::npos ? std::string() : ruta.substr(0, p);
}

// Creates the member's folders below `raiz` (the member rule has already
// made sure that none on the way is a link); false when a file is in the way.
bool crear_carpetas_miembro(const std::string& raiz, const std::string& nombre, bool con_ultimo,
                            const consulta_en_disco& consulta) {
    // With con_ultimo false, the last part (the file's own name) is dropped and only its parent
    // folders are made. A folder member keeps it.
    std::vector<std::string> c = partes_de_nombre(nombre);
    if (!con_ultimo && !c.empty())
        c.pop_back();
    std::string ruta = raiz;
    for (const std::string& p : c) {
        // For raiz "out" and name "a/b/f.txt", the loop visits "out/a" and then "out/a/b".
        ruta += "/" + p;
        // Most members go into folders that earlier ones made.
        if (consulta(ruta) == tipo_entrada_disco::carpeta)
            continue;
        bool ya_estaba = false;
        // A failed creation is accepted when a folder is there anyway. Only something else in the
        // way returns false.
        if (!crear_carpeta_host(ruta, ya_estaba) &&
            entrada_disco(ruta) != tipo_entrada_disco::carpeta)
            return false;
    }
    return true;
}

// Hands the block to both hooks in turn. callback returning -1, or process_data_proc returning 0,
// cancels and yields -1.
int llamar_datos(const tipo_salida_rar& s, unsigned char* datos, size_t n) {
    if (s.callback &&
        s.callback(UCM_PROCESSDATA, s.user_data, RAR_LPARAM(datos), RAR_LPARAM(n)) == -1)
        return -1;
    if (s.process_data_proc && s.process_data_proc(datos, int(n)) == 0)
        return -1;
    return 0;
}

// The data goes to a new file beside the target, which takes the target's
// name only once it is whole and checked: a damaged member or a cancel leaves
// the copy that was there before.
int escribir_fichero(const tipo_cabecera_rar& m, tipo_datos_rar& d, tipo_salida_rar& s,
                     const std::string& ruta) {
    // In test mode fd stays -1, so the loop below reads and checks the data but writes nothing.
    int fd = -1;
    std::string temporal;
    if (!s.prueba) {
        // A file cannot take the place of an existing folder.
        if (entrada_disco(ruta) == tipo_entrada_disco::carpeta)
            return ERAR_ECREATE;
        // Unix members keep their permission bits but always get owner read and write, so a stored
        // 0444 gives 0644. Other hosts get 0666.
        const unsigned modo = m.host == RAR_HOST_UNIX ? unsigned(m.atributos & 0777) | 0600 : 0666;
        fd = crear_fichero_temporal(ruta, modo, temporal);
        if (fd < 0)
            return ERAR_ECREATE;
    }
    std::vector<unsigned char> propio;
    // A buffer from the caller is reused across members; otherwise a local one is allocated for
    // this member.
    std::vector<unsigned char>& buf = s.bloque ? *s.bloque : propio;
    if (buf.size() < bloque)
        buf.resize(bloque);
    uLong crc = crc32(0, nullptr, 0);
    uint64_t total = 0;
    int error = 0;
    for (;;) {
        const int64_t n = d.leer(buf.data(), bloque);
        if (n < 0) {
            // A negative count carries the interface's code. lector_roto tells the caller that
            // later members cannot be read either.
            error = int(-n);
            s.lector_roto = true;
            break;
        }
        if (n == 0)
            break;
        // Size and CRC are taken from the decoder's bytes before the hooks or the disk see them,
        // so a test run checks exactly as extraction does.
        crc = crc32(crc, buf.data(), uInt(n));
        total += uint64_t(n);
        if (llamar_datos(s, buf.data(), size_t(n)) != 0) {
            error = ERAR_UNKNOWN;
            break;
        }
        if (fd >= 0 && !escribir_todo(fd, buf.data(), size_t(n))) {
            error = ERAR_EWRITE;
            break;
        }
    }
    // libarchive stops short without an error on some damaged or missing
    // data, and does not check stored members: the header decides.
    if (error == 0 && !m.tamano_desconocido && total != m.tamano)
        error = ERAR_BAD_DATA;
    // A header with no CRC leaves the size as the only check.
    if (error == 0 && m.tiene_crc && uint32_t(crc) != m.crc)
        error = ERAR_BAD_DATA;
    if (fd >= 0) {
        // hora_win counts 100 ns ticks from 1601, so 116444736015000000 gives 1 s and 500000000 ns
        // after 1970.
        if (error == 0) {
            // The member's time; a Windows time before 1970 is left out.
            if (d.con_hora)
                poner_hora_modificacion(fd, d.segundos, d.nanosegundos);
            else if (m.hora_win >= 116444736000000000ull)
                poner_hora_modificacion(fd, int64_t(m.hora_win / 10000000ull - 11644473600ull),
                                        long(m.hora_win % 10000000ull) * 100);
        }
        // A failed close counts as a write error unless an earlier error is already reported.
        if (!cerrar_fichero(fd) && error == 0)
            error = ERAR_EWRITE;
        // With conservar_rotos, even a failed member takes the target's name. A failed rename
        // removes the temporary file, and turns an otherwise good member into ERAR_ECREATE.
        if (error != 0 && !s.conservar_rotos)
            borrar_entrada(temporal);
        else if (!dar_nombre_final(temporal, ruta)) {
            borrar_entrada(temporal);
            if (error == 0)
                error = ERAR_ECREATE;
        }
    }
    return error;
}

} // namespace

// Matching "nsupported" covers both "Unsupported" and "unsupported". Those texts, "not supported"
// and "unavailable" mean a variant this library cannot decode. Any other text, or none, counts as
// damaged data.
int codigo_libarchive(struct archive* ar) {
    const char* t = archive_error_string(ar);
    const std::string s = t ? t : "";
    if (s.find("nsupported") != std::string::npos || s.find("not supported") != std::string::npos ||
        s.find("unavailable") != std::string::npos)
        return ERAR_UNKNOWN_FORMAT;
    return ERAR_BAD_DATA;
}

// Refused or skipped members return ERAR_SUCCESS so the caller goes on to the next one. In test
// mode no path is built and ruta stays empty.
int escribir_miembro(const tipo_cabecera_rar& m, tipo_datos_rar& d, tipo_salida_rar& s) {
    const tipo_miembro_archivo& miembro = d.miembro;
    std::string ruta, raiz;
    if (!s.prueba) {
        if (s.con_nombre) {
            // On this branch only the parent folders of the caller's name are made;
            // miembro_admitido is not consulted.
            ruta = s.nombre_destino;
            if (!crear_cadena(carpeta_de(ruta)))
                return ERAR_ECREATE;
        } else {
            // An empty destination means the current folder. Trailing slashes are trimmed so
            // "out//" and "out" are the same root, while "/" stays as it is.
            raiz = s.destino.empty() ? std::string(".") : s.destino;
            while (raiz.size() > 1 && raiz.back() == '/')
                raiz.pop_back();
            // The root is made once per extraction: raiz_creada remembers the last root made, and
            // a different destination makes it again.
            if ((!s.raiz_creada || *s.raiz_creada != raiz) && !crear_cadena(raiz))
                return ERAR_ECREATE;
            if (s.raiz_creada)
                *s.raiz_creada = raiz;
            // A hard link whose file is missing is an error the caller hears of;
            // refused members are left out, as the other members are still wanted.
            if (miembro.clase == clase_miembro::enlace_duro && nombre_seguro(miembro.objetivo) &&
                entrada_disco(ruta_debajo(raiz, miembro.objetivo)) == tipo_entrada_disco::nada)
                return ERAR_EREFERENCE;
            // What the disk holds, remembering the folders already seen.
            const consulta_en_disco consulta = [&s](const std::string& r) {
                // Only folders are cached. Any other kind of entry is asked of the disk each time.
                if (s.carpetas && s.carpetas->count(r))
                    return tipo_entrada_disco::carpeta;
                const tipo_entrada_disco e = entrada_disco(r);
                if (s.carpetas && e == tipo_entrada_disco::carpeta)
                    s.carpetas->insert(r);
                return e;
            };
            // A member refused by the rule, or with a file in the way of its folders, is skipped
            // rather than failing the extraction.
            if (!miembro_admitido(raiz, miembro, consulta) ||
                !crear_carpetas_miembro(raiz, m.nombre, miembro.clase == clase_miembro::carpeta,
                                        consulta))
                return ERAR_SUCCESS;
            ruta = ruta_debajo(raiz, m.nombre);
        }
    }
    switch (miembro.clase) {
    case clase_miembro::carpeta:
        // Below a root, crear_carpetas_miembro already made this folder with con_ultimo true. Only
        // a full output name still has to be created here.
        if (!s.prueba && s.con_nombre && !crear_cadena(ruta))
            return ERAR_ECREATE;
        return ERAR_SUCCESS;
    case clase_miembro::enlace: {
        // Test mode, and links with no stored target, make nothing.
        if (s.prueba || miembro.objetivo.empty())
            return ERAR_SUCCESS;
        // Whatever holds the name is cleared first, since creating a link fails when the name is
        // taken.
        if (!despejar_entrada(ruta))
            return ERAR_ECREATE;
        return crear_enlace_simbolico(miembro.objetivo, ruta) ? ERAR_SUCCESS : ERAR_ECREATE;
    }
    case clase_miembro::enlace_duro: {
        // Hard links are made only below a root, where the source's path is known. With a full
        // output name, or in test mode, they are reported as done.
        if (s.prueba || s.con_nombre)
            return ERAR_SUCCESS;
        // The source is resolved under the same root; the check above already returned
        // ERAR_EREFERENCE when it is missing there.
        const std::string origen = ruta_debajo(raiz, miembro.objetivo);
        if (!despejar_entrada(ruta))
            return ERAR_ECREATE;
        return crear_enlace_duro(origen, ruta) ? ERAR_SUCCESS : ERAR_ECREATE;
    }
    // Members of this kind write nothing.
    case clase_miembro::otro:
        return ERAR_SUCCESS;
    case clase_miembro::fichero:
        break;
    }
    return escribir_fichero(m, d, s, ruta);
}
