// The UnRAR-interface library through its C interface: any file, split into
// volumes, first listed, then walked again with each member extracted,
// tested or skipped. Nothing outside the game's working folder changes, even
// for a moment, and the folder stays one; a member is on disk only whole and
// checked, and one that fails leaves what was at its place before.
//
// Input: the volumes, one after the other, with `separador` between them.
// The input's length picks the variant (bytes after a RAR file's end are not
// read, so a seed is padded to the one it wants): bit 0, the volumes carry
// the names the library works out, else only the volume question finds them;
// bit 1, the password question is answered; bits 2-3, every member extracted
// (0), each extracted, tested or skipped in turn (1), every member tested
// (2), or extracted with a cancel in the data of member `largo / 16 % 8` (3).
#include "comun.h"

#include "instantanea.h"

#include "platform/entrada_disco.h"
#include "platform/nombres_miembro.h"
#include "unrar/unrar.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <zlib.h>

extern "C" {
RAR_HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* datos);
int RARCloseArchive(RAR_HANDLE h);
int RARReadHeaderEx(RAR_HANDLE h, RARHeaderDataEx* cabecera);
int RARProcessFileW(RAR_HANDLE h, int operacion, wchar_t* carpeta, wchar_t* nombre);
void RARSetCallback(RAR_HANDLE h, UNRARCALLBACK callback, RAR_LPARAM datos);
}

namespace {

const std::string_view separador = "\n--tarnyx-volumen--\n";

struct tipo_variante {
    bool nombres_propios;           // volumes named as the library works out
    bool con_password;              // the question gets "password"
    unsigned modo;                  // bits 2-3 of the length
    unsigned cancelar_en = 0;       // members before the one whose data is cancelled
    size_t semilla;                 // picks each member's operation in turn
    std::vector<std::string> otros; // volumes found only through the question
    size_t ofrecidos = 0;
};

std::string texto(const wchar_t* w) {
    return QString::fromWCharArray(w).toStdString();
}

// The RAR numbering of volume k (from 1) of "entrada.part1.rar", in both
// schemes: "entrada.part2.rar", and "entrada.part1.r00" for the old one.
std::vector<std::string> nombres_volumen(size_t k) {
    const std::string arriba = carpeta_de_trabajo() + "/";
    if (k == 1)
        return {arriba + "entrada.part1.rar"};
    char viejo[8];
    std::snprintf(viejo, sizeof viejo, "r%02u", unsigned(k - 2));
    return {arriba + "entrada.part" + std::to_string(k) + ".rar",
            arriba + "entrada.part1." + viejo};
}

int llamada(unsigned mensaje, RAR_LPARAM datos, RAR_LPARAM p1, RAR_LPARAM p2) {
    auto* v = reinterpret_cast<tipo_variante*>(datos);
    switch (mensaje) {
    case UCM_CHANGEVOLUMEW: {
        auto* nombre = reinterpret_cast<wchar_t*>(p1);
        const std::string pedido = texto(nombre);
        EXIGIR(pedido.rfind(carpeta_de_trabajo() + "/", 0) == 0,
               "a volume asked for outside the archive's folder: %s", pedido.c_str());
        if (p2 == RAR_VOL_NOTIFY)
            return 1;
        if (v->ofrecidos >= v->otros.size())
            return -1;
        const std::wstring w = QString::fromStdString(v->otros[v->ofrecidos++]).toStdWString();
        std::wcsncpy(nombre, w.c_str(), 1023);
        nombre[1023] = 0;
        return 1;
    }
    case UCM_NEEDPASSWORDW: {
        if (!v->con_password || p2 < 9)
            return -1;
        std::wcscpy(reinterpret_cast<wchar_t*>(p1), L"password");
        return 1;
    }
    case UCM_PROCESSDATA:
        return v->modo == 3 && v->cancelar_en == 0 ? -1 : 0;
    default:
        return -1;
    }
}

RAR_HANDLE abrir(const std::string& archivo, unsigned modo, tipo_variante& v) {
    RAROpenArchiveDataEx d;
    std::memset(&d, 0, sizeof d);
    std::vector<char> comentario(65536);
    std::string nombre = archivo;
    d.ArcName = nombre.data();
    d.OpenMode = modo;
    d.CmtBuf = comentario.data();
    d.CmtBufSize = unsigned(comentario.size());
    d.Callback = llamada;
    d.UserData = RAR_LPARAM(&v);
    RAR_HANDLE h = RAROpenArchiveEx(&d);
    EXIGIR(h || d.OpenResult != 0, "no handle and no error");
    return h;
}

uint32_t crc_de(const std::string& estado) {
    // estado_de: "f " and the content.
    return uint32_t(
        crc32(0, reinterpret_cast<const Bytef*>(estado.data() + 2), uInt(estado.size() - 2)));
}

// Every header read and every member skipped: nothing is written anywhere.
void listar(const std::string& archivo, unsigned modo, tipo_variante v, const tipo_escenario& e) {
    RAR_HANDLE h = abrir(archivo, modo, v);
    if (!h)
        return;
    auto cabecera = std::make_unique<RARHeaderDataEx>();
    for (int i = 0; i < 4096; ++i) {
        std::memset(cabecera.get(), 0, sizeof *cabecera);
        if (RARReadHeaderEx(h, cabecera.get()) != 0)
            break;
        if (RARProcessFileW(h, RAR_SKIP, nullptr, nullptr) != 0)
            break;
    }
    RARCloseArchive(h);
    EXIGIR(estado_de(e.destino) == "d" && contenido_de(e.destino).empty(), "a listing wrote");
}

void extraer(const std::string& archivo, tipo_variante v, const tipo_escenario& e) {
    RAR_HANDLE h = abrir(archivo, RAR_OM_EXTRACT, v);
    if (!h)
        return;
    std::wstring destino = QString::fromStdString(e.destino).toStdWString();
    auto cabecera = std::make_unique<RARHeaderDataEx>();
    for (unsigned i = 0; i < 4096; ++i) {
        std::memset(cabecera.get(), 0, sizeof *cabecera);
        if (RARReadHeaderEx(h, cabecera.get()) != 0)
            break;
        const int operacion = v.modo == 1   ? int((i + v.semilla) % 3) // skip, test, extract
                              : v.modo == 2 ? RAR_TEST
                                            : RAR_EXTRACT;
        // The place the member would take, when the rule lets it in at all.
        const std::string nombre = texto(cabecera->FileNameW);
        std::string ruta;
        if (nombre_seguro(nombre) && !pasa_por_enlace(e.destino, nombre, entrada_disco, false))
            ruta = ruta_debajo(e.destino, nombre);
        const std::string antes = ruta.empty() ? "" : estado_de(ruta);
        const int r = RARProcessFileW(h, operacion, destino.data(), nullptr);
        if (v.cancelar_en > 0)
            --v.cancelar_en;
        if (!ruta.empty()) {
            const std::string despues = estado_de(ruta);
            if (r != 0 || operacion != RAR_EXTRACT)
                EXIGIR(despues == antes, "%s changed by a member that %s (%d)", ruta.c_str(),
                       r ? "failed" : "was not extracted", r);
            else if (despues != antes && despues.rfind("f ", 0) == 0 &&
                     cabecera->HashType == RAR_HASH_CRC32 && cabecera->RedirType == 0 &&
                     !(cabecera->Flags & RHDF_DIRECTORY))
                EXIGIR(crc_de(despues) == cabecera->FileCRC,
                       "%s written with CRC %08x, its header says %08x", ruta.c_str(),
                       crc_de(despues), cabecera->FileCRC);
        }
        if (r != 0)
            break;
    }
    RARCloseArchive(h);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const tipo_escenario e = preparar_escenario();
    std::vector<std::string_view> volumenes;
    std::string_view resto(reinterpret_cast<const char*>(datos), largo);
    for (size_t p; volumenes.size() < 8 && (p = resto.find(separador)) != std::string_view::npos;
         resto.remove_prefix(p + separador.size()))
        volumenes.push_back(resto.substr(0, p));
    volumenes.push_back(resto);

    tipo_variante v;
    v.nombres_propios = largo & 1;
    v.con_password = largo & 2;
    v.modo = unsigned(largo >> 2 & 3);
    v.cancelar_en = unsigned(largo / 16 % 8);
    v.semilla = largo / 16;
    for (size_t k = 1; k <= volumenes.size(); ++k) {
        std::vector<std::string> nombres = nombres_volumen(k);
        if (k > 1 && !v.nombres_propios) {
            nombres = {carpeta_de_trabajo() + "/otro" + std::to_string(k) + ".bin"};
            v.otros.push_back(nombres[0]);
        }
        for (const std::string& n : nombres)
            std::ofstream(n, std::ios::binary | std::ios::trunc)
                .write(volumenes[k - 1].data(), std::streamsize(volumenes[k - 1].size()));
    }
    const std::string archivo = nombres_volumen(1)[0];
    const std::string antes = empezar_vigilancia(e);
    listar(archivo, RAR_OM_LIST, v, e);
    listar(archivo, RAR_OM_LIST_INCSPLIT, v, e);
    extraer(archivo, v, e);
    comprobar_escenario(e, antes);
    // The next input may have fewer volumes: none of these may be found.
    for (size_t k = 2; k <= volumenes.size(); ++k)
        for (const std::string& n : nombres_volumen(k))
            std::remove(n.c_str());
    for (const std::string& n : v.otros)
        std::remove(n.c_str());
    return 0;
}
