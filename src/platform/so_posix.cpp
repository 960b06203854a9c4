#include "so.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <glob.h>
#include <pwd.h>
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

bool carpeta_escribible(const std::string& ruta_host) {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(ruta_host, ec);
    const std::string r = ec ? ruta_host : real.string();
    if (r == "/usr" || r.starts_with("/usr/"))
        return false;
    return ::access(r.c_str(), W_OK | X_OK) == 0;
}

std::string carpeta_datos_usuario() {
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    const std::string xdg = variable_entorno("XDG_DATA_HOME");
    if (xdg.starts_with('/'))
        return (fs::path(xdg) / "tarnyx").lexically_normal().string();
    std::string casa = variable_entorno("HOME");
    if (casa.empty())
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir)
            casa = pw->pw_dir;
    return (fs::path(casa) / ".local" / "share" / "tarnyx").lexically_normal().string();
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
    const QString ruta = carpeta.isEmpty() ? QStringLiteral(".") : carpeta;
    const QDir::Filters filtro =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // One pass over the folder as it comes; only when several names match
    // does their sorted order choose, as the sorted listing below does. A
    // folder of game folders is read on every path with a missing component,
    // so its entries are read as bare names, without a file record each.
    QString unica;
    int coincidencias = 0;
    if (DIR* d = opendir(QFile::encodeName(ruta).constData())) {
        while (const dirent* e = readdir(d)) {
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            const QString n = QFile::decodeName(e->d_name);
            if (n.compare(nombre, Qt::CaseInsensitive) == 0 && ++coincidencias == 1)
                unica = n;
            if (coincidencias > 1)
                break;
        }
        closedir(d);
    }
    if (coincidencias == 0)
        return nombre;
    if (coincidencias == 1)
        return unica;
    const QStringList entradas = QDir(ruta).entryList(filtro);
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

std::string nombre_codigo_nativo() {
    return "UTF-8";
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

} // namespace so
