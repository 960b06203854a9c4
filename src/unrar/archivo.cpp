/*
 * Opens a RAR archive from its first volume and, on the first header request, walks the rest of
 * the set: it asks the caller's callback for missing volumes, then joins split members into one
 * header each. Headers are then handed out one at a time. Processing a header extracts or tests it
 * through libarchive, or through unarr for solid or older-method RAR 4 archives, and writes it
 * with escribir_miembro. Calls go abrir_archivo_rar, then alternating leer_cabecera_rar and
 * procesar_miembro_rar, then cerrar_archivo_rar, all sharing one tipo_archivo_rar. The libarchive
 * reader only moves forward and keeps its first error for every later member.
 */
#include "archivo.h"

#include "bloques.h"
#include "escritura.h"
#include "fuentes.h"
#include "juntar.h"
#include "platform/entrada_disco.h"
#include "platform/escritura_disco.h"
#include "volumenes.h"

#include <archive.h>
#include <archive_entry.h>
#include <cstring>
#include <cwchar>
#include <zlib.h>

namespace {

// Size of the name buffers lent to the callback.
const size_t largo_nombre = 2048;
// A caller that keeps answering with names that do not exist is not asked forever.
const int maximo_preguntas = 8;

bool existe(const std::string& ruta) {
    return es_fichero_regular(ruta);
}

// The same file twice in a set would repeat its members without end.
bool ya_leido(const tipo_archivo_rar& a, const std::string& ruta) {
    // Compared with mismo_fichero rather than as strings, so another spelling of a volume already
    // read still counts as read.
    for (const std::string& v : a.volumenes)
        if (mismo_fichero(v, ruta))
            return true;
    return false;
}

int llamar(tipo_archivo_rar& a, unsigned msg, RAR_LPARAM p1, RAR_LPARAM p2) {
    // With no callback every message answers 0: never a refusal, and never a new name.
    return a.callback ? a.callback(msg, a.user_data, p1, p2) : 0;
}

// Volume change through the callback (wide, then narrow) and the old
// procedure. For a notification true means "go on"; for a question it means
// the caller gave a new name, which is left in `nombre`.
bool cambiar_volumen(tipo_archivo_rar& a, std::string& nombre, int modo) {
    // The name is copied into a zeroed buffer of 2048 with at most 2047 characters, so the buffer
    // stays terminated even when a longer name is cut.
    std::vector<wchar_t> w(largo_nombre, 0);
    const std::wstring original_w = texto_ancho(nombre);
    wcsncpy(w.data(), original_w.c_str(), largo_nombre - 1);
    // -1 refuses the change outright; neither the narrow callback nor the old procedure is tried
    // after it.
    if (llamar(a, UCM_CHANGEVOLUMEW, RAR_LPARAM(w.data()), modo) == -1)
        return false;
    // A question counts as answered only when the caller changed the buffer; an unchanged one
    // falls through to the narrow callback and then to the old procedure.
    if (modo == RAR_VOL_ASK && wcscmp(w.data(), original_w.c_str()) != 0) {
        nombre = texto_utf8(w.data());
        return true;
    }
    std::vector<char> c(largo_nombre, 0);
    strncpy(c.data(), nombre.c_str(), largo_nombre - 1);
    if (llamar(a, UCM_CHANGEVOLUME, RAR_LPARAM(c.data()), modo) == -1)
        return false;
    if (modo == RAR_VOL_ASK && nombre != c.data()) {
        nombre = c.data();
        return true;
    }
    if (a.change_vol_proc) {
        // The old procedure gets the narrow buffer and refuses with 0.
        if (a.change_vol_proc(c.data(), modo) == 0)
            return false;
        if (modo == RAR_VOL_ASK && nombre != c.data()) {
            nombre = c.data();
            return true;
        }
    }
    // Reached when nobody refused: a notification goes on, and a question nobody answered with a
    // new name fails.
    return modo == RAR_VOL_NOTIFY;
}

// Finds the volume after `anterior`; asks the caller when it is missing.
bool buscar_siguiente(tipo_archivo_rar& a, std::string& nominal, bool numeracion_nueva,
                      bool obligatorio, std::string& nombre) {
    // nominal advances even when the caller supplied another file, so the next guess follows the
    // set's own names.
    nominal = siguiente_volumen(nominal, numeracion_nueva);
    nombre = nominal;
    if (!existe(nombre)) {
        // A volume that is only possible, not needed, ends the set quietly when it is missing.
        if (!obligatorio)
            return false;
        int intentos = 0;
        do {
            // At most 8 questions; an answer that is missing or names a volume already read asks
            // again.
            if (++intentos > maximo_preguntas || !cambiar_volumen(a, nombre, RAR_VOL_ASK))
                return false;
        } while (!existe(nombre) || ya_leido(a, nombre));
    }
    // A next volume found on disk that was already read ends the search, since reading it again
    // would repeat its members.
    return !ya_leido(a, nombre);
}

// Joins the parts of a split member: the first part's name and flags, the
// sizes of the whole, and the last part's CRC, which covers the whole file.
void unir_partes(std::vector<tipo_cabecera_rar>& partes, std::vector<tipo_cabecera_rar>& miembros,
                 bool& incompleto) {
    incompleto = false;
    size_t i = 0;
    while (i < partes.size()) {
        tipo_cabecera_rar m = partes[i];
        // Parts that continue from before with no start here are dropped; only members whose first
        // part was read are listed.
        if (m.partida_antes) {
            // A set opened in the middle: the start of this member is elsewhere.
            ++i;
            continue;
        }
        size_t j = i;
        // Parts are chained while each says it continues and the next says it came from before.
        // For example, parts P1 (continues) and P2 (from before) give one member with P1's name,
        // P1 plus P2 compressed sizes, and P2's checksums.
        while (partes[j].partida_despues && j + 1 < partes.size() && partes[j + 1].partida_antes) {
            ++j;
            m.tamano_comprimido += partes[j].tamano_comprimido;
        }
        // The last part read still continues, so the member's tail lies in an unread volume; the
        // members after it are not added.
        if (partes[j].partida_despues) {
            incompleto = true;
            return;
        }
        m.crc = partes[j].crc;
        m.tiene_crc = partes[j].tiene_crc;
        m.tiene_blake2 = partes[j].tiene_blake2;
        memcpy(m.blake2, partes[j].blake2, 32);
        miembros.push_back(m);
        i = j + 1;
    }
}

void recorrer_volumenes(tipo_archivo_rar& a) {
    // Set before the walk, so a walk that ends in error is not repeated; its code is kept in
    // error_recorrido.
    a.recorrido = true;
    std::vector<tipo_cabecera_rar> partes = a.principal.miembros;
    tipo_volumen_rar vol = a.principal;
    int error = vol.error;
    // Later names follow the set's own naming even when the caller supplied
    // a volume under another name.
    std::string nominal = a.volumenes.front();
    // Encrypted headers cannot be read here, so no further volume is looked for.
    if (vol.cabeceras_cifradas)
        error = ERAR_UNKNOWN_FORMAT;
    while (error == 0) {
        const bool partido = !vol.miembros.empty() && vol.miembros.back().partida_despues;
        // A volume with an end block says whether another follows. Without one, a next volume is
        // needed only when the last member is split forward.
        const bool obligatorio = vol.tiene_fin ? vol.sigue_volumen : partido;
        // Without an end block a volume may still have a successor; it is tried without asking the
        // caller.
        const bool posible = !vol.tiene_fin && vol.es_volumen && !partido;
        if (!obligatorio && !posible)
            break;
        std::string nombre;
        if (!buscar_siguiente(a, nominal, a.principal.numeracion_nueva, obligatorio, nombre)) {
            if (obligatorio)
                error = ERAR_EOPEN;
            break;
        }
        // The caller is told of each volume before it is read and can stop the walk.
        if (!cambiar_volumen(a, nombre, RAR_VOL_NOTIFY)) {
            error = ERAR_EOPEN;
            break;
        }
        int codigo = 0;
        // The volume's number is the count of volumes read so far, 0 being the first.
        if (!leer_volumen_rar(nombre, int(a.volumenes.size()), vol, codigo)) {
            error = codigo;
            break;
        }
        a.volumenes.push_back(nombre);
        partes.insert(partes.end(), vol.miembros.begin(), vol.miembros.end());
        // A volume with an error keeps its members, but the walk stops after it.
        error = vol.cabeceras_cifradas ? ERAR_UNKNOWN_FORMAT : vol.error;
    }
    if (a.modo == RAR_OM_LIST_INCSPLIT) {
        // In this mode each part is listed as its own header, split flags included.
        a.miembros = std::move(partes);
    } else {
        // Kept for a solid set, which unarr reads joined into one file.
        if (!a.principal.rar5 && a.volumenes.size() > 1)
            a.partes = partes;
        bool incompleto = false;
        unir_partes(partes, a.miembros, incompleto);
        if (incompleto && error == 0)
            error = ERAR_BAD_DATA;
    }
    a.error_recorrido = error;
}

// Encrypted data or headers: the caller is asked for a password when none
// was set; libarchive cannot decrypt, so a password only changes the code.
int sin_descifrado(tipo_archivo_rar& a) {
    // The caller is asked only while no password is set: wide first, and narrow when the wide call
    // refuses or leaves the buffer empty.
    if (a.password.empty()) {
        std::vector<wchar_t> w(512, 0);
        if (llamar(a, UCM_NEEDPASSWORDW, RAR_LPARAM(w.data()), RAR_LPARAM(w.size() - 1)) != -1 &&
            w[0] != 0) {
            a.password = texto_utf8(w.data());
        } else {
            std::vector<char> c(512, 0);
            if (llamar(a, UCM_NEEDPASSWORD, RAR_LPARAM(c.data()), RAR_LPARAM(c.size() - 1)) != -1)
                a.password = c.data();
        }
    }
    // Even with a password the result is an error, only its code changes.
    return a.password.empty() ? ERAR_MISSING_PASSWORD : ERAR_UNKNOWN_FORMAT;
}

int abrir_lector(tipo_archivo_rar& a) {
    a.lector = archive_read_new();
    if (!a.lector)
        return ERAR_NO_MEMORY;
    archive_read_support_format_rar(a.lector);
    archive_read_support_format_rar5(a.lector);
    // abrir_fuentes_rar gives libarchive the volumes in the order the walk found them.
    if (abrir_fuentes_rar(a.lector, a.volumenes, a.fuentes) != ARCHIVE_OK)
        return ERAR_EOPEN;
    return 0;
}

// Moves libarchive to the member `indice`, checking that it is the same one.
int situar_lector(tipo_archivo_rar& a, long indice, struct archive_entry*& entrada) {
    // The first reader error sticks: every later member returns it.
    if (a.error_lector)
        return a.error_lector;
    if (!a.lector) {
        if (int e = abrir_lector(a))
            return a.error_lector = e;
    }
    // libarchive only reads forward, so a member at or before the reader's position cannot be
    // reached again.
    if (a.indice_lector >= indice)
        return a.error_lector = ERAR_UNKNOWN;
    while (a.indice_lector < indice) {
        const int r = archive_read_next_header(a.lector, &entrada);
        // libarchive ending before the index means it saw fewer members than the walk did.
        if (r == ARCHIVE_EOF)
            return a.error_lector = ERAR_BAD_DATA;
        if (r < ARCHIVE_WARN)
            return a.error_lector = codigo_libarchive(a.lector);
        ++a.indice_lector;
    }
    const tipo_cabecera_rar& m = a.miembros[size_t(indice)];
    const bool carpeta = archive_entry_filetype(entrada) == AE_IFDIR;
    bool igual = carpeta == m.carpeta;
    const char* n = archive_entry_pathname_utf8(entrada);
    bool ascii = true;
    for (unsigned char c : m.nombre)
        ascii = ascii && c < 0x80;
    // Names are compared only when every byte of the stored name is below 0x80; the kind (folder
    // or not) is always compared.
    if (n && ascii) {
        // A folder's name may end in "/" on either side ("./" included).
        auto sin_barra = [](std::string s) {
            while (!s.empty() && s.back() == '/')
                s.pop_back();
            return s;
        };
        // With the trailing slashes removed, "dir/" and "dir" match.
        igual = igual && sin_barra(n) == sin_barra(m.nombre);
    }
    if (!igual)
        return a.error_lector = ERAR_BAD_DATA;
    return 0;
}

tipo_miembro_archivo miembro_de(struct archive_entry* entrada, const tipo_cabecera_rar& m) {
    tipo_miembro_archivo r;
    r.nombre = m.nombre;
    r.exige_utf8 = true;
    const char* h = archive_entry_hardlink_utf8(entrada);
    // A hard link is recognised before the file type is looked at; a regular file leaves clase as
    // r was built.
    if (h && *h) {
        r.clase = clase_miembro::enlace_duro;
        r.objetivo = h;
    } else if (archive_entry_filetype(entrada) == AE_IFLNK) {
        r.clase = clase_miembro::enlace;
        const char* t = archive_entry_symlink_utf8(entrada);
        if (!t)
            t = archive_entry_symlink(entrada);
        r.objetivo = t ? t : "";
    } else if (archive_entry_filetype(entrada) == AE_IFDIR) {
        r.clase = clase_miembro::carpeta;
    } else if (archive_entry_filetype(entrada) != AE_IFREG) {
        r.clase = clase_miembro::otro;
    }
    return r;
}

void datos_libarchive(tipo_archivo_rar& a, struct archive_entry* entrada,
                      const tipo_cabecera_rar& m, tipo_datos_rar& d) {
    d.miembro = miembro_de(entrada, m);
    d.con_hora = archive_entry_mtime_is_set(entrada);
    if (d.con_hora) {
        d.segundos = archive_entry_mtime(entrada);
        d.nanosegundos = archive_entry_mtime_nsec(entrada);
    }
    struct archive* lector = a.lector;
    // The reader is captured, not the archive; a libarchive failure comes back as its negated
    // code, so a code of 3 reads as -3.
    d.leer = [lector](unsigned char* buf, size_t n) -> int64_t {
        const la_ssize_t r = archive_read_data(lector, buf, n);
        return r < 0 ? -int64_t(codigo_libarchive(lector)) : int64_t(r);
    };
}

// libarchive 3.6 refuses solid RAR 1.5 - 4.x archives and decodes only the
// 2.9 compression; unarr does both. Stored members need no decoder.
bool pide_unarr(const tipo_archivo_rar& a) {
    // RAR 5 always goes to libarchive. Otherwise one solid flag, or one non-folder member
    // compressed below version 2.9, sends the whole archive to unarr.
    if (a.principal.rar5)
        return false;
    bool r = a.principal.solido;
    for (const tipo_cabecera_rar& m : a.miembros)
        r = r || m.solido ||
            (!m.carpeta && m.metodo != rar4_metodo_guardado && m.version < rar4_version_29);
    return r;
}

int elegir_decodificador(tipo_archivo_rar& a) {
    // Chosen once; later calls return the stored reader error.
    if (a.decodificador_elegido)
        return a.error_lector;
    a.decodificador_elegido = true;
    a.con_unarr = pide_unarr(a);
    if (!a.con_unarr)
        return 0;
    if (!hay_unarr())
        return a.error_lector = ERAR_UNKNOWN_FORMAT;
    // unarr reads one file from its start: a set of volumes, or an archive
    // after a self-extracting program, is joined into one first.
    bool rar5 = false;
    int codigo = 0;
    std::string ruta = a.volumenes.front();
    if (a.volumenes.size() > 1 || buscar_firma_rar(ruta, rar5) != 0) {
        // The kept parts are used when there are any (a RAR 4 set of several volumes), so the join
        // sees each split part; otherwise the joined members.
        const std::vector<tipo_cabecera_rar>& partes = a.partes.empty() ? a.miembros : a.partes;
        if (!juntar_volumenes(a.volumenes, partes, a.junta, a.posiciones_junta, codigo))
            return a.error_lector = codigo;
        ruta = a.junta;
    }
    // The joined file stays on disk until cerrar_archivo_rar deletes it.
    a.unarr = abrir_unarr(ruta, a.principal.solido, codigo);
    return a.unarr ? 0 : a.error_lector = codigo;
}

int datos_unarr(tipo_archivo_rar& a, long indice, tipo_datos_rar& d) {
    const tipo_cabecera_rar& m = a.miembros[size_t(indice)];
    d.miembro.nombre = m.nombre;
    d.miembro.exige_utf8 = true;
    // unarr passes over folders: they have no data.
    if (m.carpeta) {
        d.miembro.clase = clase_miembro::carpeta;
        return 0;
    }
    // In a joined file members sit at new offsets, looked up by member index.
    const int64_t posicion = a.junta.empty() ? m.posicion : a.posiciones_junta.at(size_t(indice));
    if (int e = situar_unarr(*a.unarr, posicion, m.tamano))
        return e;
    tipo_unarr& u = *a.unarr;
    d.leer = [&u](unsigned char* buf, size_t n) { return leer_unarr(u, buf, n); };
    // A Unix link stores its target as the member's data, so the whole data is read into objetivo.
    if (m.host == RAR_HOST_UNIX && (m.atributos & rar4_unix_tipo) == rar4_unix_enlace) {
        // A link's text is its data; one longer than any path is not made.
        if (m.tamano > largo_maximo_enlace) {
            d.miembro.clase = clase_miembro::otro;
            return 0;
        }
        std::string t(size_t(m.tamano), '\0');
        size_t hecho = 0;
        while (hecho < t.size()) {
            const int64_t n =
                leer_unarr(u, reinterpret_cast<unsigned char*>(t.data()) + hecho, t.size() - hecho);
            if (n <= 0)
                return n < 0 ? int(-n) : ERAR_BAD_DATA;
            hecho += size_t(n);
        }
        d.miembro.clase = clase_miembro::enlace;
        d.miembro.objetivo = t;
    }
    return 0;
}

} // namespace

// Converts wide text to UTF-8. For example, the pair 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) +
// 0x200 = 0x1F600, written as four bytes. A lone surrogate is written in three-byte form as it
// stands.
std::string texto_utf8(const wchar_t* w) {
    std::string r;
    for (; w && *w; ++w) {
        char32_t c = char32_t(*w);
        // Windows' wide text is UTF-16: a pair of surrogates is one character.
        if constexpr (sizeof(wchar_t) == 2) {
            if (c >= 0xd800 && c < 0xdc00 && w[1] >= 0xdc00 && w[1] < 0xe000) {
                c = 0x10000 + ((c - 0xd800) << 10) + (char32_t(w[1]) - 0xdc00);
                ++w;
            }
        }
        if (c < 0x80) {
            r += char(c);
        } else if (c < 0x800) {
            r += char(0xc0 | (c >> 6));
            r += char(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            r += char(0xe0 | (c >> 12));
            r += char(0x80 | ((c >> 6) & 0x3f));
            r += char(0x80 | (c & 0x3f));
        } else {
            r += char(0xf0 | (c >> 18));
            r += char(0x80 | ((c >> 12) & 0x3f));
            r += char(0x80 | ((c >> 6) & 0x3f));
            r += char(0x80 | (c & 0x3f));
        }
    }
    return r;
}

// Decodes without checking. A stray continuation byte is taken as its own value, and a sequence
// cut by the end keeps the bits it got. For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
std::wstring texto_ancho(const std::string& s) {
    std::wstring r;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = s[i];
        char32_t v = c;
        int k = 0;
        if (c >= 0xf0) {
            v = c & 0x07;
            k = 3;
        } else if (c >= 0xe0) {
            v = c & 0x0f;
            k = 2;
        } else if (c >= 0xc0) {
            v = c & 0x1f;
            k = 1;
        }
        ++i;
        for (int j = 0; j < k && i < s.size(); ++j, ++i)
            v = (v << 6) | (static_cast<unsigned char>(s[i]) & 0x3f);
        if (sizeof(wchar_t) == 2 && v >= 0x10000) {
            r += wchar_t(0xd800 + ((v - 0x10000) >> 10));
            r += wchar_t(0xdc00 + ((v - 0x10000) & 0x3ff));
        } else {
            r += wchar_t(v);
        }
    }
    return r;
}

tipo_archivo_rar* abrir_archivo_rar(const std::string& ruta, unsigned modo, int& codigo) {
    // Modes above RAR_OM_LIST_INCSPLIT are refused before anything is read.
    if (modo > RAR_OM_LIST_INCSPLIT) {
        codigo = ERAR_UNKNOWN;
        return nullptr;
    }
    auto* a = new tipo_archivo_rar;
    a->modo = modo;
    // Only the first volume is read here; the rest are read on the first leer_cabecera_rar.
    if (!leer_volumen_rar(ruta, 0, a->principal, codigo)) {
        delete a;
        return nullptr;
    }
    a->volumenes.push_back(ruta);
    codigo = ERAR_SUCCESS;
    return a;
}

void cerrar_archivo_rar(tipo_archivo_rar* a) {
    // A null archive is accepted and ignored.
    if (!a)
        return;
    if (a->lector)
        archive_read_free(a->lector);
    cerrar_unarr(a->unarr);
    if (!a->junta.empty())
        borrar_entrada(a->junta);
    delete a;
}

int leer_cabecera_rar(tipo_archivo_rar& a, const tipo_cabecera_rar*& m) {
    m = nullptr;
    // The first call walks every volume, so it can block on the caller's volume questions.
    if (!a.recorrido)
        recorrer_volumenes(a);
    if (a.siguiente < a.miembros.size()) {
        a.actual = long(a.siguiente++);
        m = &a.miembros[size_t(a.actual)];
        return ERAR_SUCCESS;
    }
    a.actual = -1;
    // An unknown format with encrypted headers, or with no member at all, is taken as encryption
    // and goes to the password request.
    if (a.error_recorrido == ERAR_UNKNOWN_FORMAT &&
        (a.principal.cabeceras_cifradas || a.miembros.empty()))
        return sin_descifrado(a);
    return a.error_recorrido ? a.error_recorrido : ERAR_END_ARCHIVE;
}

int procesar_miembro_rar(tipo_archivo_rar& a, int operacion, const std::string& destino,
                         const std::string& nombre_destino, bool con_nombre) {
    // Needs a header from leer_cabecera_rar. actual is cleared at once, so a second call on the
    // same header fails.
    if (a.actual < 0)
        return ERAR_UNKNOWN;
    const long indice = a.actual;
    a.actual = -1;
    // Skipping, or any list mode, touches no data; libarchive passes over skipped members later in
    // situar_lector.
    if (a.modo != RAR_OM_EXTRACT || operacion == RAR_SKIP)
        return ERAR_SUCCESS;
    if (operacion != RAR_TEST && operacion != RAR_EXTRACT)
        return ERAR_UNKNOWN;
    const tipo_cabecera_rar& m = a.miembros[size_t(indice)];
    // Encrypted members cannot be decoded; the caller may still be asked for a password.
    if (m.cifrado)
        return sin_descifrado(a);
    if (int e = elegir_decodificador(a))
        return e;
    tipo_datos_rar d;
    if (a.con_unarr) {
        if (int e = datos_unarr(a, indice, d))
            return e;
    } else {
        struct archive_entry* entrada = nullptr;
        if (int e = situar_lector(a, indice, entrada))
            return e;
        datos_libarchive(a, entrada, m, d);
    }
    tipo_salida_rar s;
    s.prueba = operacion == RAR_TEST;
    s.destino = destino;
    s.nombre_destino = nombre_destino;
    s.con_nombre = con_nombre;
    s.conservar_rotos = a.op_flags & ROADOF_KEEPBROKEN;
    s.callback = a.callback;
    s.user_data = a.user_data;
    s.process_data_proc = a.process_data_proc;
    s.bloque = &a.bloque;
    s.raiz_creada = &a.raiz_creada;
    s.carpetas = &a.carpetas;
    const int r = escribir_miembro(m, d, s);
    // unarr keeps its own state: a failed member of a solid archive fails
    // the ones after it there.
    if (s.lector_roto && !a.con_unarr)
        a.error_lector = r;
    return r;
}
