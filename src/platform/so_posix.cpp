#include "so.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace so {

std::string carpeta_ejecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::current_path(ec).string();
    return exe.parent_path().string();
}

std::string variable_entorno(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? std::string(v) : std::string();
}

namespace {

// The folder that a Wine drive letter stands for; drive Z: is the root.
std::string raiz_de_unidad(char letra) {
    letra = char(std::tolower(static_cast<unsigned char>(letra)));
    if (letra == 'z')
        return "/";
    std::string prefijo = variable_entorno("WINEPREFIX");
    if (prefijo.empty())
        prefijo = variable_entorno("HOME") + "/.wine";
    std::error_code ec;
    fs::path enlace = fs::path(prefijo) / "dosdevices" / std::string{letra, ':'};
    fs::path destino = fs::canonical(enlace, ec);
    if (!ec)
        return destino.string() + "/";
    // An unknown drive is read as the root, so a path from another machine
    // still lands somewhere the user can see rather than nowhere.
    return "/";
}

// Finds one component in a folder: the exact name first, else the first
// entry that equals it without regard to case.
QString buscar_componente(const QString& carpeta, const QString& nombre) {
    const QString exacto = carpeta + nombre;
    if (fs::exists(fs::symlink_status(exacto.toStdString())))
        return nombre;
    QDir dir(carpeta.isEmpty() ? QStringLiteral(".") : carpeta);
    const QStringList entradas =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entradas)
        if (e.compare(nombre, Qt::CaseInsensitive) == 0)
            return e;
    return nombre;
}

} // namespace

std::string ruta_host(const std::string& ruta_windows) {
    QString r = QString::fromStdString(ruta_windows);
    QString raiz;
    if (r.size() >= 2 && r[1] == u':' && r[0].isLetter()) {
        raiz = QString::fromStdString(raiz_de_unidad(char(r[0].toLatin1())));
        r = r.mid(2);
    }
    r.replace(u'\\', u'/');
    if (!raiz.isEmpty()) {
        while (r.startsWith(u'/'))
            r.remove(0, 1);
        r = raiz + r;
    }
    // Resolve each component: once one is missing, the rest cannot exist.
    const bool absoluta = r.startsWith(u'/');
    const bool final_barra = r.endsWith(u'/') && r.size() > 1;
    const QStringList partes = r.split(u'/', Qt::SkipEmptyParts);
    QString actual = absoluta ? QStringLiteral("/") : QString();
    bool existe = true;
    for (int k = 0; k < partes.size(); ++k) {
        QString parte = partes[k];
        if (existe && parte != u"." && parte != u"..") {
            parte = buscar_componente(actual, parte);
            existe = fs::exists(fs::symlink_status((actual + parte).toStdString()));
        }
        actual += parte;
        if (k + 1 < partes.size())
            actual += u'/';
    }
    if (final_barra)
        actual += u'/';
    return actual.toStdString();
}

std::string ruta_windows(const std::string& ruta_host) {
    QString r = QString::fromStdString(ruta_host);
    if (r.startsWith(u'/'))
        r = QStringLiteral("Z:") + r;
    r.replace(u'/', u'\\');
    return r.toStdString();
}

std::string ruta_visible(const std::string& ruta_windows) {
    return ruta_host(ruta_windows);
}

std::string ruta_de_visible(const std::string& texto) {
    return ruta_windows(texto);
}

std::string nombre_codigo_ansi() {
    return "windows-1252";
}

int contar_joysticks() {
    // Only devices that can be opened count, as only answering slots count
    // on Windows.
    glob_t g{};
    int n = 0;
    if (glob("/dev/input/js*", 0, nullptr, &g) == 0) {
        for (size_t k = 0; k < g.gl_pathc; ++k) {
            int fd = ::open(g.gl_pathv[k], O_RDONLY | O_NONBLOCK);
            if (fd >= 0) {
                ++n;
                ::close(fd);
            }
        }
    }
    globfree(&g);
    return n;
}

void* cargar_biblioteca(const std::string& ruta_host) {
    return dlopen(ruta_host.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* buscar_funcion(void* biblioteca, const char* nombre) {
    return biblioteca ? dlsym(biblioteca, nombre) : nullptr;
}

void liberar_biblioteca(void* biblioteca) {
    if (biblioteca)
        dlclose(biblioteca);
}

std::string error_biblioteca() {
    const char* e = dlerror();
    return e ? std::string(e) : std::string();
}

bool es_ejecutable(const std::string& ruta_host) {
    // A Windows program: "MZ", then the "PE\0\0" signature where the DOS
    // header's e_lfanew points.
    std::ifstream f(ruta_host, std::ios::binary);
    if (!f)
        return false;
    unsigned char cab[64] = {};
    if (!f.read(reinterpret_cast<char*>(cab), sizeof cab))
        return false;
    if (cab[0] != 'M' || cab[1] != 'Z')
        return false;
    uint32_t lfanew = uint32_t(cab[0x3C]) | uint32_t(cab[0x3D]) << 8 | uint32_t(cab[0x3E]) << 16 |
                      uint32_t(cab[0x3F]) << 24;
    if (lfanew > (1u << 24))
        return false;
    f.seekg(lfanew);
    char firma[4] = {};
    if (!f.read(firma, 4))
        return false;
    return firma[0] == 'P' && firma[1] == 'E' && firma[2] == 0 && firma[3] == 0;
}

} // namespace so
