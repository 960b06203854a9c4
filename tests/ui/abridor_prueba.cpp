#include "abridor_prueba.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef _WIN32
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t* const clase_prueba = L"TarnyxPrueba.abridor";

std::optional<std::wstring> valor(HKEY raiz, const std::wstring& clave) {
    wchar_t v[512];
    DWORD n = sizeof v;
    if (RegGetValueW(raiz, clave.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, v, &n) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(v);
}

bool poner(HKEY raiz, const std::wstring& clave, const std::wstring& v) {
    return RegSetKeyValueW(raiz, clave.c_str(), nullptr, REG_SZ, v.c_str(),
                           DWORD((v.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

} // namespace

// The kinds of document the tests open, handed to the command file. Windows
// reads a user's own associations (HKCU) first; Wine reads only the merged
// root's machine side, so there the handler goes into HKEY_CLASSES_ROOT too.
struct abridor_prueba::asociaciones {
    struct antes {
        HKEY raiz;
        std::wstring clave;
        std::optional<std::wstring> valor;
    };
    std::vector<antes> cambiadas;

    void asociar(HKEY raiz, const std::wstring& prefijo, const std::wstring& orden) {
        poner(raiz, prefijo + clase_prueba + L"\\shell\\open\\command", orden);
        for (const wchar_t* ext : {L".pdf", L".txt"}) {
            const std::wstring clave = prefijo + ext;
            cambiadas.push_back({raiz, clave, valor(raiz, clave)});
            poner(raiz, clave, clase_prueba);
        }
    }

    explicit asociaciones(const QString& guion) {
        const std::wstring orden =
            L"\"" + QDir::toNativeSeparators(guion).toStdWString() + L"\" \"%1\"";
        asociar(HKEY_CURRENT_USER, L"Software\\Classes\\", orden);
        if (valor(HKEY_CLASSES_ROOT, L".pdf") != std::wstring(clase_prueba))
            asociar(HKEY_CLASSES_ROOT, L"", orden);
    }

    ~asociaciones() {
        for (auto it = cambiadas.rbegin(); it != cambiadas.rend(); ++it) {
            if (it->valor)
                poner(it->raiz, it->clave, *it->valor);
            else
                RegDeleteTreeW(it->raiz, it->clave.c_str());
        }
        RegDeleteTreeW(HKEY_CURRENT_USER,
                       (std::wstring(L"Software\\Classes\\") + clase_prueba).c_str());
        RegDeleteTreeW(HKEY_CLASSES_ROOT, clase_prueba);
    }
};

abridor_prueba::abridor_prueba() {
    const QString guion = carpeta.path() + "/abre.cmd";
    QFile f(guion);
    if (f.open(QIODevice::WriteOnly)) {
        // A file of its own for each opening: the openers run side by
        // side, and a file one has open for appending refuses the other.
        // (Two started in the same second draw the same numbers.)
        f.write("@echo off\r\n"
                ":otro\r\n"
                "set \"f=%~dp0abierto-%~nx1-%RANDOM%.txt\"\r\n"
                "if exist \"%f%\" goto otro\r\n"
                "echo %~1>\"%f%\"\r\n");
        f.close();
    }
    asociaciones_ = std::make_unique<asociaciones>(guion);
}

abridor_prueba::~abridor_prueba() = default;

#else

struct abridor_prueba::asociaciones {};

abridor_prueba::abridor_prueba() {
    const QString guion = carpeta.path() + "/xdg-open";
    QFile f(guion);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/abiertos.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    path_anterior = qgetenv("PATH");
    qputenv("PATH", carpeta.path().toUtf8() + ":" + path_anterior);
}

abridor_prueba::~abridor_prueba() {
    qputenv("PATH", path_anterior);
}

#endif

QStringList abridor_prueba::abiertos() const {
    QStringList r;
    const QDir d(carpeta.path());
    for (const QString& nombre : d.entryList({"abierto*.txt"}, QDir::Files)) {
        QFile f(d.filePath(nombre));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The command file writes Windows paths and line ends.
        for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
            r << QDir::fromNativeSeparators(l.trimmed());
    }
    r.sort();
    return r;
}

QStringList abridor_prueba::esperar(int cuantos) const {
    // The opener is started detached, so its note comes a moment later.
    // A timeout is not an error here: the caller compares what was opened.
    (void)QTest::qWaitFor([&] { return abiertos().size() >= cuantos; }, 5000);
    QTest::qWait(150);
    return abiertos();
}
