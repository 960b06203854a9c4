// The twelve exported entry points: records in, records out, over the
// archive state of archivo.cpp.
#include "archivo.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

#ifdef _WIN32
// Each entry point gets C linkage, so its name is not mangled, and is exported from the shared
// library.
#define RAR_EXPORTAR extern "C" __declspec(dllexport)
#else
// Default visibility keeps these symbols exported even when others are hidden.
#define RAR_EXPORTAR extern "C" __attribute__((visibility("default")))
#endif

namespace {

// The version of the interface whose records this library fills.
const int version_interfaz = 8;

tipo_archivo_rar* archivo(RAR_HANDLE h) {
    return static_cast<tipo_archivo_rar*>(h);
}

// Copies at most capacidad-1 characters and always adds the terminator, so capacidad must be at
// least 1. With capacidad 4, "abcdef" gives "abc".
void copiar(char* dest, size_t capacidad, const std::string& s) {
    const size_t n = std::min(capacidad - 1, s.size());
    memcpy(dest, s.data(), n);
    dest[n] = 0;
}

void copiar(wchar_t* dest, size_t capacidad, const std::wstring& s) {
    const size_t n = std::min(capacidad - 1, s.size());
    wmemcpy(dest, s.data(), n);
    dest[n] = 0;
}

// Turns the header's booleans into RHDF_ bits.
unsigned flags_miembro(const tipo_cabecera_rar& m) {
    return (m.partida_antes ? RHDF_SPLITBEFORE : 0) | (m.partida_despues ? RHDF_SPLITAFTER : 0) |
           (m.cifrado ? RHDF_ENCRYPTED : 0) | (m.solido ? RHDF_SOLID : 0) |
           (m.carpeta ? RHDF_DIRECTORY : 0);
}

unsigned flags_archivo(const tipo_volumen_rar& v) {
    return (v.es_volumen ? ROADF_VOLUME : 0) | (v.comentario ? ROADF_COMMENT : 0) |
           (v.bloqueado ? ROADF_LOCK : 0) | (v.solido ? ROADF_SOLID : 0) |
           (v.numeracion_nueva ? ROADF_NEWNUMBERING : 0) | (v.firmado ? ROADF_SIGNED : 0) |
           (v.recuperacion ? ROADF_RECOVERY : 0) | (v.cabeceras_cifradas ? ROADF_ENCHEADERS : 0) |
           (v.primer_volumen ? ROADF_FIRSTVOLUME : 0);
}

// Comment of the first volume into the caller's buffer.
void dar_comentario(const tipo_volumen_rar& v, char* buf, unsigned capacidad, unsigned& largo,
                    unsigned& estado) {
    // estado_comentario 0 means no comment and 1 means its text was read; any other value is
    // passed on as the state. largo counts the terminating zero. With capacidad 5 and "hello
    // world", "hell" is copied, largo is 5 and the state is ERAR_SMALL_BUF.
    largo = 0;
    estado = 0;
    // Without a buffer the caller learns nothing, not even that a comment exists.
    if (!buf || capacidad == 0 || v.estado_comentario == 0)
        return;
    if (v.estado_comentario != 1) {
        estado = unsigned(v.estado_comentario);
        return;
    }
    const size_t n = std::min<size_t>(capacidad - 1, v.texto_comentario.size());
    memcpy(buf, v.texto_comentario.data(), n);
    buf[n] = 0;
    largo = unsigned(n + 1);
    estado = n < v.texto_comentario.size() ? unsigned(ERAR_SMALL_BUF) : 1u;
}

// Exceptions must not cross the C interface: running out of memory and any other exception become
// codes, and a stays null. resultado gets the code whether or not the open succeeded.
tipo_archivo_rar* abrir(const std::string& ruta, unsigned modo, unsigned& resultado) {
    int codigo = 0;
    tipo_archivo_rar* a = nullptr;
    try {
        a = abrir_archivo_rar(ruta, modo, codigo);
    } catch (const std::bad_alloc&) {
        codigo = ERAR_NO_MEMORY;
    } catch (...) {
        codigo = ERAR_UNKNOWN;
    }
    resultado = unsigned(codigo);
    return a;
}

} // namespace

RAR_EXPORTAR RAR_HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* d) {
    if (!d)
        return nullptr;
    // A non-empty wide name wins and is converted to UTF-8. Otherwise the narrow name is used as
    // given bytes.
    const std::string ruta = d->ArcNameW && d->ArcNameW[0] ? texto_utf8(d->ArcNameW)
                             : d->ArcName                  ? std::string(d->ArcName)
                                                           : std::string();
    tipo_archivo_rar* a = abrir(ruta, d->OpenMode, d->OpenResult);
    // The record's outputs are cleared before the null check, so a failed open leaves them zero.
    d->Flags = 0;
    d->CmtSize = 0;
    d->CmtState = 0;
    if (!a)
        return nullptr;
    // The hooks and OpFlags are kept on the state for later processing calls.
    a->callback = d->Callback;
    a->user_data = d->UserData;
    a->op_flags = d->OpFlags;
    d->Flags = flags_archivo(a->principal);
    dar_comentario(a->principal, d->CmtBuf, d->CmtBufSize, d->CmtSize, d->CmtState);
    // The wide copy is made only when the narrow copy was complete (state 1), and it uses the same
    // size counted in wchar_t.
    if (d->CmtBufW && d->CmtBufSize > 0 && d->CmtState == 1)
        copiar(d->CmtBufW, d->CmtBufSize, texto_ancho(a->principal.texto_comentario));
    return a;
}

RAR_EXPORTAR RAR_HANDLE RAROpenArchive(RAROpenArchiveData* d) {
    if (!d)
        return nullptr;
    // A null name is opened as an empty path. This older record sets no hooks and no archive
    // flags.
    tipo_archivo_rar* a = abrir(d->ArcName ? d->ArcName : "", d->OpenMode, d->OpenResult);
    d->CmtSize = 0;
    d->CmtState = 0;
    if (a)
        dar_comentario(a->principal, d->CmtBuf, d->CmtBufSize, d->CmtSize, d->CmtState);
    return a;
}

// A null handle reports ERAR_ECLOSE. After this call the handle must not be used again.
RAR_EXPORTAR int RARCloseArchive(RAR_HANDLE h) {
    if (!h)
        return ERAR_ECLOSE;
    cerrar_archivo_rar(archivo(h));
    return ERAR_SUCCESS;
}

namespace {

// Fills the record from the next header. Fields this library does not track (comment, DirTarget,
// times other than modification) are zeroed, so nothing is left over from the previous member.
int leer_cabecera_ex(RAR_HANDLE h, RARHeaderDataEx* d) {
    if (!h || !d)
        return ERAR_UNKNOWN;
    tipo_archivo_rar& a = *archivo(h);
    const tipo_cabecera_rar* m = nullptr;
    int r;
    try {
        r = leer_cabecera_rar(a, m);
    } catch (const std::bad_alloc&) {
        return ERAR_NO_MEMORY;
    } catch (...) {
        return ERAR_UNKNOWN;
    }
    if (r != ERAR_SUCCESS)
        return r;
    // ArcName names the volume that holds this header's part, which is not always the first one.
    const std::string& vol = a.volumenes[size_t(m->volumen)];
    copiar(d->ArcName, sizeof d->ArcName, vol);
    copiar(d->ArcNameW, 1024, texto_ancho(vol));
    copiar(d->FileName, sizeof d->FileName, m->nombre);
    copiar(d->FileNameW, 1024, texto_ancho(m->nombre));
    d->Flags = flags_miembro(*m);
    // 64-bit sizes are split into 32-bit halves, so 5 GiB (0x140000000) gives a low half of
    // 0x40000000 and a high half of 1.
    d->PackSize = uint32_t(m->tamano_comprimido);
    d->PackSizeHigh = uint32_t(m->tamano_comprimido >> 32);
    d->UnpSize = uint32_t(m->tamano);
    d->UnpSizeHigh = uint32_t(m->tamano >> 32);
    d->HostOS = m->host;
    d->FileCRC = m->crc;
    d->FileTime = m->hora_dos;
    d->UnpVer = m->version;
    d->Method = m->metodo;
    d->FileAttr = m->atributos;
    d->CmtSize = 0;
    d->CmtState = 0;
    d->DictSize = m->diccionario_kb;
    // When both hashes are present, the CRC is the one reported.
    d->HashType = m->tiene_crc ? RAR_HASH_CRC32 : m->tiene_blake2 ? RAR_HASH_BLAKE2 : RAR_HASH_NONE;
    // The bytes are copied whatever HashType says.
    memcpy(d->Hash, m->blake2, sizeof d->Hash);
    d->RedirType = m->tipo_enlace;
    if (d->RedirName && d->RedirNameSize > 0)
        copiar(d->RedirName, d->RedirNameSize, texto_ancho(m->destino_enlace));
    d->DirTarget = 0;
    // The modification time is given as 100 ns ticks from 1601, split into halves.
    d->MtimeLow = uint32_t(m->hora_win);
    d->MtimeHigh = uint32_t(m->hora_win >> 32);
    d->CtimeLow = d->CtimeHigh = d->AtimeLow = d->AtimeHigh = 0;
    return ERAR_SUCCESS;
}

} // namespace

RAR_EXPORTAR int RARReadHeaderEx(RAR_HANDLE h, RARHeaderDataEx* d) {
    return leer_cabecera_ex(h, d);
}

// Reads through the extended record and copies the older subset, so the high halves of 64-bit
// sizes are dropped. The extended record is allocated with nothrow so that a failure becomes
// ERAR_NO_MEMORY.
RAR_EXPORTAR int RARReadHeader(RAR_HANDLE h, RARHeaderData* d) {
    if (!h || !d)
        return ERAR_UNKNOWN;
    auto* x = new (std::nothrow) RARHeaderDataEx{};
    if (!x)
        return ERAR_NO_MEMORY;
    const int r = leer_cabecera_ex(h, x);
    if (r == ERAR_SUCCESS) {
        copiar(d->ArcName, sizeof d->ArcName, x->ArcName);
        copiar(d->FileName, sizeof d->FileName, x->FileName);
        d->Flags = x->Flags;
        d->PackSize = x->PackSize;
        d->UnpSize = x->UnpSize;
        d->HostOS = x->HostOS;
        d->FileCRC = x->FileCRC;
        d->FileTime = x->FileTime;
        d->UnpVer = x->UnpVer;
        d->Method = x->Method;
        d->FileAttr = x->FileAttr;
        d->CmtSize = 0;
        d->CmtState = 0;
    }
    delete x;
    return r;
}

RAR_EXPORTAR int RARProcessFileW(RAR_HANDLE h, int operacion, wchar_t* carpeta, wchar_t* nombre) {
    if (!h)
        return ERAR_UNKNOWN;
    try {
        // A non-empty name is the full output path. Otherwise the member goes below carpeta under
        // its stored path.
        const bool con_nombre = nombre && nombre[0];
        return procesar_miembro_rar(*archivo(h), operacion, carpeta ? texto_utf8(carpeta) : "",
                                    con_nombre ? texto_utf8(nombre) : "", con_nombre);
    } catch (const std::bad_alloc&) {
        return ERAR_NO_MEMORY;
    } catch (...) {
        return ERAR_UNKNOWN;
    }
}

RAR_EXPORTAR int RARProcessFile(RAR_HANDLE h, int operacion, char* carpeta, char* nombre) {
    if (!h)
        return ERAR_UNKNOWN;
    try {
        const bool con_nombre = nombre && nombre[0];
        // Narrow strings are passed on as bytes, without conversion.
        return procesar_miembro_rar(*archivo(h), operacion, carpeta ? carpeta : "",
                                    con_nombre ? nombre : "", con_nombre);
    } catch (const std::bad_alloc&) {
        return ERAR_NO_MEMORY;
    } catch (...) {
        return ERAR_UNKNOWN;
    }
}

// The hooks are stored on the handle's state and can be changed between any two calls.
RAR_EXPORTAR void RARSetCallback(RAR_HANDLE h, UNRARCALLBACK callback, RAR_LPARAM user_data) {
    if (!h)
        return;
    archivo(h)->callback = callback;
    archivo(h)->user_data = user_data;
}

RAR_EXPORTAR void RARSetChangeVolProc(RAR_HANDLE h, CHANGEVOLPROC proc) {
    if (h)
        archivo(h)->change_vol_proc = proc;
}

RAR_EXPORTAR void RARSetProcessDataProc(RAR_HANDLE h, PROCESSDATAPROC proc) {
    if (h)
        archivo(h)->process_data_proc = proc;
}

RAR_EXPORTAR void RARSetPassword(RAR_HANDLE h, char* password) {
    // A null pointer sets an empty password.
    if (h)
        archivo(h)->password = password ? password : "";
}

RAR_EXPORTAR int RARGetDllVersion() {
    return version_interfaz;
}
