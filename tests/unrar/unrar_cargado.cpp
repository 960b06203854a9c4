/*
 * Loads the unrar shared library once and resolves its C entry points by name, then walks archives
 * through them for the tests. pasar opens an archive with a callback whose user data points to a
 * contexto, so CALLBACK_prueba can record volume notices and requests, processed bytes and
 * password questions into the same tipo_pasada. It then reads each header and processes that
 * member in turn, storing what it saw, until the library returns a non-zero code. fixture_rar and
 * crc_de_fichero build fixture paths and check the files that were written out.
 */
#include "unrar_cargado.h"

#include "modulos.h"
#include "platform/biblioteca_unrar.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <zlib.h>

// True only when all twelve entry points were resolved; a failed load leaves every pointer null.
bool tipo_unrar::completo() const {
    return RAROpenArchive && RAROpenArchiveEx && RARCloseArchive && RARReadHeader &&
           RARReadHeaderEx && RARProcessFile && RARProcessFileW && RARSetCallback &&
           RARSetChangeVolProc && RARSetProcessDataProc && RARSetPassword && RARGetDllVersion;
}

tipo_unrar& unrar() {
    // The lambda runs once, on the first call, and every later call returns the same object.
    static tipo_unrar u = [] {
        tipo_unrar r;
        const std::string ruta =
            std::string(getenv("TARNYX_BIN_DIR")) + "/" + nombre_biblioteca_unrar();
        r.modulo = abrir_modulo(ruta);
        if (!r.modulo)
            return r;
// Uses the entry point's name twice: as the symbol string and as a prefix of its pointer type, for
// example RAROpenArchive and RAROpenArchive_t.
#define RESOLVER(n) r.n = reinterpret_cast<n##_t>(simbolo_modulo(r.modulo, #n))
        RESOLVER(RAROpenArchive);
        RESOLVER(RAROpenArchiveEx);
        RESOLVER(RARCloseArchive);
        RESOLVER(RARReadHeader);
        RESOLVER(RARReadHeaderEx);
        RESOLVER(RARProcessFile);
        RESOLVER(RARProcessFileW);
        RESOLVER(RARSetCallback);
        RESOLVER(RARSetChangeVolProc);
        RESOLVER(RARSetProcessDataProc);
        RESOLVER(RARSetPassword);
        RESOLVER(RARGetDllVersion);
#undef RESOLVER
        return r;
    }();
    return u;
}

namespace {

// Passed as the archive's user data, so the callback reaches both the pass it fills in and the
// options that steer it.
struct contexto {
    tipo_pasada* pasada;
    const tipo_opciones_pasada* op;
};

std::string a_utf8(const wchar_t* w) {
    return QString::fromWCharArray(w).toStdString();
}

// For a volume notice only the name is recorded. For a request the name is recorded and, if
// `volumen_nuevo` is set, overwritten in place, so the library then tries that name. Returning -1
// on data progress when `cancelar` is set stops processing; every other case returns 0.
int CALLBACK_prueba(unsigned msg, RAR_LPARAM user, RAR_LPARAM p1, RAR_LPARAM p2) {
    auto* c = reinterpret_cast<contexto*>(user);
    if (msg == UCM_CHANGEVOLUMEW) {
        auto* nombre = reinterpret_cast<wchar_t*>(p1);
        if (p2 == RAR_VOL_NOTIFY) {
            c->pasada->volumenes_avisados.push_back(a_utf8(nombre));
            return 0;
        }
        c->pasada->volumenes_pedidos.push_back(a_utf8(nombre));
        if (!c->op->volumen_nuevo.empty()) {
            const std::wstring w = QString::fromStdString(c->op->volumen_nuevo).toStdWString();
            wcsncpy(nombre, w.c_str(), 1000);
        }
        return 0;
    }
    if (msg == UCM_PROCESSDATA) {
        c->pasada->bytes_procesados += uint64_t(p2);
        return c->op->cancelar ? -1 : 0;
    }
    if (msg == UCM_NEEDPASSWORDW)
        ++c->pasada->passwords_pedidas;
    return 0;
}

} // namespace

tipo_pasada pasar(const std::string& archivo, const tipo_opciones_pasada& op) {
    tipo_pasada p;
    contexto c{&p, &op};
    tipo_unrar& u = unrar();
    RAROpenArchiveDataEx d;
    // Zeroing the structure first leaves every field that is not set below at zero.
    memset(&d, 0, sizeof d);
    // ArcName is a non-const char pointer, so the path is copied into a writable buffer that ends
    // in a zero.
    std::vector<char> nombre(archivo.begin(), archivo.end());
    nombre.push_back(0);
    d.ArcName = nombre.data();
    d.OpenMode = op.modo;
    d.Callback = CALLBACK_prueba;
    d.UserData = RAR_LPARAM(&c);
    RAR_HANDLE h = u.RAROpenArchiveEx(&d);
    // OpenResult and the flags are kept even when opening fails, so a test can see why.
    p.apertura = int(d.OpenResult);
    p.flags_archivo = d.Flags;
    if (!h)
        return p;
    if (!op.password.empty())
        u.RARSetPassword(h, const_cast<char*>(op.password.c_str()));
    std::wstring destino = QString::fromStdString(op.destino).toStdWString();
    // Allocated once and zeroed before each read, so nothing from the previous member remains in
    // it.
    auto* cab = new RARHeaderDataEx;
    // The cap bounds the walk; if it is ever reached, `final` keeps its default of 0.
    for (int vueltas = 0; vueltas < 10000; ++vueltas) {
        memset(cab, 0, sizeof *cab);
        const int r = u.RARReadHeaderEx(h, cab);
        if (r != 0) {
            p.final = r;
            break;
        }
        tipo_miembro_visto m;
        m.nombre = a_utf8(cab->FileNameW);
        m.flags = cab->Flags;
        m.host = cab->HostOS;
        m.crc = cab->FileCRC;
        m.attr = cab->FileAttr;
        m.time = cab->FileTime;
        m.hash_type = cab->HashType;
        // The two 32-bit halves are joined; for example, low 5 with high 1 gives 4294967301.
        m.tamano = cab->UnpSize | uint64_t(cab->UnpSizeHigh) << 32;
        m.comprimido = cab->PackSize | uint64_t(cab->PackSizeHigh) << 32;
        const bool saltado =
            std::find(op.saltar.begin(), op.saltar.end(), m.nombre) != op.saltar.end();
        // Members named in `saltar` are matched by their exact UTF-8 name. An empty destination is
        // passed as a null pointer, not as an empty string.
        m.resultado = u.RARProcessFileW(h, saltado ? RAR_SKIP : op.operacion,
                                        destino.empty() ? nullptr : destino.data(), nullptr);
        p.miembros.push_back(m);
        if (m.resultado != 0) {
            p.final = m.resultado;
            break;
        }
    }
    delete cab;
    u.RARCloseArchive(h);
    return p;
}

std::string fixture_rar(const std::string& relativo) {
    return std::string(getenv("TARNYX_FIXTURES")) + "/rar/" + relativo;
}

// An unreadable file gives size -1 and CRC 0, which tells it apart from an empty file (size 0).
// The whole file is read into memory before the CRC is taken.
uint32_t crc_de_fichero(const QString& ruta, qint64& tamano) {
    QFile f(ruta);
    tamano = -1;
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray b = f.readAll();
    tamano = b.size();
    return uint32_t(crc32(0, reinterpret_cast<const Bytef*>(b.constData()), uInt(b.size())));
}
