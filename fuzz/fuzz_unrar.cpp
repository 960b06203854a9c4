// The UnRAR-interface library through its C interface: any file opened,
// every header read and every member extracted into a game's working folder.
// Nothing outside the folder changes and the folder stays one.
#include "comun.h"

#include "unrar/unrar.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

extern "C" {
RAR_HANDLE RAROpenArchiveEx(RAROpenArchiveDataEx* datos);
int RARCloseArchive(RAR_HANDLE h);
int RARReadHeaderEx(RAR_HANDLE h, RARHeaderDataEx* cabecera);
int RARProcessFileW(RAR_HANDLE h, int operacion, wchar_t* carpeta, wchar_t* nombre);
void RARSetCallback(RAR_HANDLE h, UNRARCALLBACK callback, RAR_LPARAM datos);
}

namespace {

// No other volume is offered and no password is known.
int llamada(unsigned mensaje, RAR_LPARAM, RAR_LPARAM, RAR_LPARAM) {
    if (mensaje == UCM_CHANGEVOLUME || mensaje == UCM_CHANGEVOLUMEW ||
        mensaje == UCM_NEEDPASSWORD || mensaje == UCM_NEEDPASSWORDW)
        return -1;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const tipo_escenario e = preparar_escenario();
    std::string archivo = carpeta_de_trabajo() + "/entrada.rar";
    std::ofstream(archivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), std::streamsize(largo));
    const std::string antes = foto_fuera(e);
    std::vector<char> comentario(65536);
    RAROpenArchiveDataEx abrir;
    std::memset(&abrir, 0, sizeof abrir);
    abrir.ArcName = archivo.data();
    abrir.OpenMode = RAR_OM_EXTRACT;
    abrir.CmtBuf = comentario.data();
    abrir.CmtBufSize = unsigned(comentario.size());
    RAR_HANDLE h = RAROpenArchiveEx(&abrir);
    if (!h) {
        EXIGIR(abrir.OpenResult != 0, "no handle and no error");
        comprobar_escenario(e, antes);
        return 0;
    }
    RARSetCallback(h, llamada, 0);
    std::wstring destino(e.destino.begin(), e.destino.end());
    auto cabecera = std::make_unique<RARHeaderDataEx>();
    for (int i = 0; i < 4096; ++i) {
        std::memset(cabecera.get(), 0, sizeof *cabecera);
        if (RARReadHeaderEx(h, cabecera.get()) != 0)
            break;
        if (RARProcessFileW(h, RAR_EXTRACT, destino.data(), nullptr) != 0)
            break;
    }
    RARCloseArchive(h);
    comprobar_escenario(e, antes);
    return 0;
}
