// ZIP extraction of any file into a game's working folder: whatever the
// archive holds, nothing outside the folder changes, even for a moment, and
// the folder stays one. A member whose data is damaged is not left on disk,
// and the extraction says it failed.
#include "comun.h"

#include "download/archivo_dinamico.h"
#include "download/extraccion.h"
#include "platform/entrada_disco.h"
#include "platform/nombres_miembro.h"
#include "platform/rutas.h"

#include <fstream>
#include <memory>
#include <set>

namespace {

struct tipo_lectura {
    std::set<std::string> rotos, sanos; // host paths of the members
    std::string primer_roto;            // stored name
};

std::string nombre_entrada(const char* crudo) {
    std::string n = crudo ? crudo : "";
    for (char& c : n)
        if (c == '\\')
            c = '/';
    return n;
}

// The archive read on its own, as the extraction reads it: which members'
// data cannot be read whole.
tipo_lectura leer_aparte(const std::string& archivo, const std::string& destino) {
    tipo_lectura r;
    const tipo_api_archivo& api = api_archivo();
    std::unique_ptr<archive, void (*)(archive*)> a(api.read_new(),
                                                   [](archive* x) { api_archivo().read_free(x); });
    api.read_support_format_zip_seekable(a.get());
    if (api.read_open_filename(a.get(), archivo.c_str(), 1 << 20) != ARCHIVE_OK)
        return r;
    archive_entry* e = nullptr;
    while (api.read_next_header(a.get(), &e) >= ARCHIVE_WARN) {
        const std::string nombre = nombre_entrada(api.entry_pathname(e));
        if (api.entry_hardlink(e) || api.entry_filetype(e) != AE_IFREG || !nombre_seguro(nombre))
            continue;
        bool roto = false;
        const void* buf;
        size_t n;
        la_int64_t pos;
        for (;;) {
            const int d = api.read_data_block(a.get(), &buf, &n, &pos);
            if (d == ARCHIVE_EOF)
                break;
            if (d != ARCHIVE_OK) {
                roto = true;
                break;
            }
        }
        (roto ? r.rotos : r.sanos).insert(ruta_debajo(destino, nombre));
        if (roto) {
            r.primer_roto = nombre;
            break; // the extraction stops at the first damaged member
        }
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const tipo_escenario e = preparar_escenario();
    const std::string archivo = carpeta_de_trabajo() + "/entrada.zip";
    std::ofstream(archivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), std::streamsize(largo));
    const std::string antes = empezar_vigilancia(e);
    bool fallo = false;
    try {
        descomprime_zip(ruta_windows(QString::fromStdString(archivo)),
                        ruta_windows(QString::fromStdString(e.destino)));
    } catch (const error_extraccion&) {
        fallo = true; // a damaged archive is the caller's to report
    }
    comprobar_escenario(e, antes);
    if (!es_zip(ruta_windows(QString::fromStdString(archivo))))
        return 0;
    const tipo_lectura l = leer_aparte(archivo, e.destino);
    // A member left out unread (refused by the rule, or with a folder or a
    // file in its way) shows no damage; any other must be reported.
    if (!l.rotos.empty() && !fallo) {
        const std::string ruta = ruta_debajo(e.destino, l.primer_roto);
        const bool escrito = !pasa_por_enlace(e.destino, l.primer_roto, entrada_disco, false) &&
                             estado_de(ruta) != "d" &&
                             estado_de(ruta.substr(0, ruta.find_last_of('/'))) == "d";
        EXIGIR(!escrito, "the damaged member %s went unreported", l.primer_roto.c_str());
    }
    for (const std::string& r : l.rotos)
        EXIGIR(l.sanos.count(r) || estado_de(r).rfind("f ", 0) != 0,
               "the damaged member %s is on disk", r.c_str());
    return 0;
}
