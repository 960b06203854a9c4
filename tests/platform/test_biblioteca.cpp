/*
 * Tests the dynamic library wrappers and es_ejecutable on small files built to match real headers.
 * Helpers build an MZ stub, a new-format header after it, a PE image with a chosen machine and
 * optional-header magic, and an ELF header of a chosen class. Each case pairs a file name with a
 * builder and the expected answer. Per the cases, 32-bit, 16-bit and DOS programs count, while
 * 64-bit images, truncated PE headers, archives, text and empty files do not. Files without
 * headers are judged by their extension.
 */
#include "platform/biblioteca.h"
#include "platform/rutas.h"

#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

// One known symbol must be found and an unknown one must give nullptr. A path that does not exist
// must fail and leave error text.
TEST(Biblioteca, LoadsASystemLibraryAndFindsAFunction) {
#ifdef _WIN32
    // A library every Windows system has.
    void* lib = cargar_biblioteca("kernel32.dll");
    ASSERT_NE(lib, nullptr) << error_biblioteca().toStdString();
    EXPECT_NE(buscar_funcion(lib, "GetTickCount"), nullptr);
#else
    void* lib = cargar_biblioteca("libz.so.1");
    ASSERT_NE(lib, nullptr) << error_biblioteca().toStdString();
    EXPECT_NE(buscar_funcion(lib, "crc32"), nullptr);
#endif
    EXPECT_EQ(buscar_funcion(lib, "no_such_function"), nullptr);
    liberar_biblioteca(lib);
    EXPECT_EQ(cargar_biblioteca("Z:\\no\\such\\lib.so"), nullptr);
    EXPECT_FALSE(error_biblioteca().isEmpty());
}

namespace {

// Small files of each kind, made the way their headers are laid out.
QByteArray mz(int tamano = 0x80, uint32_t lfanew = 0x40) {
    // The buffer starts zero-filled with "MZ". When it holds at least 0x40 bytes, the new-header
    // offset is stored little-endian at 0x3C; for example, 0x1C0 becomes C0 01 00 00.
    QByteArray d(tamano, '\0');
    d[0] = 'M';
    d[1] = 'Z';
    if (tamano >= 0x40)
        for (int k = 0; k < 4; ++k)
            d[0x3C + k] = char((lfanew >> (8 * k)) & 0xFF);
    return d;
}

// An MZ stub with a new header of the given signature at 0x40.
QByteArray nuevo(const char* firma, int largo_firma, const QByteArray& resto = {}) {
    // The stub is exactly 0x40 bytes and its offset defaults to 0x40, so the new header's
    // signature starts right after it.
    QByteArray d = mz(0x40);
    d += QByteArray(firma, largo_firma);
    d += resto;
    return d;
}

// A PE image: COFF header (machine), then the optional header's magic.
QByteArray pe(uint16_t maquina, uint16_t magia) {
    // The COFF header is 20 bytes, with the machine in bytes 0–1 and the optional header size at
    // 16. The optional header that follows is 0xE0 bytes, and its magic is in the first two bytes.
    QByteArray coff(20, '\0');
    coff[0] = char(maquina & 0xFF);
    coff[1] = char(maquina >> 8);
    coff[16] = char(0xE0); // size of the optional header
    QByteArray opcional(0xE0, '\0');
    opcional[0] = char(magia & 0xFF);
    opcional[1] = char(magia >> 8);
    return nuevo("PE\0\0", 4, coff + opcional);
}

QByteArray elf(char clase) {
    // After the ELF magic comes the class byte (1 for 32-bit, 2 for 64-bit) and 59 filler bytes,
    // 64 bytes in all.
    QByteArray d("\x7F"
                 "ELF",
                 4);
    d += clase;
    d += QByteArray(59, '\1');
    return d;
}

// datos is a plain function pointer, so each case's captureless lambda builds its bytes only when
// the test runs.
struct caso_ejecutable {
    const char* nombre; // file name, which gives the kind of headerless files
    QByteArray (*datos)();
    bool esperado;
};

// Makes gtest print a case by its file name rather than by its raw bytes.
void PrintTo(const caso_ejecutable& c, std::ostream* os) {
    *os << c.nombre;
}

// Among the edge cases: a DOS stub too short to hold an offset, and one whose offset points past
// the file end, both still count. A PE signature with a cut-off COFF header does not.
const caso_ejecutable casos_ejecutable[] = {
    {"win32.exe", [] { return pe(0x014C, 0x10B); }, true},
    // A self-extracting archive: a 32-bit program with the archive after it.
    {"sfx.exe", [] { return pe(0x014C, 0x10B) + QByteArray("Rar!\x1a\x07\x00", 7); }, true},
    {"win64.exe", [] { return pe(0x8664, 0x20B); }, false},
    {"arm64.exe", [] { return pe(0xAA64, 0x20B); }, false},
    {"dos.exe", [] { return mz(0x200, 0x1C0); }, true},
    {"dos_corto.exe", [] { return mz(0x30); }, true},
    {"dos_lfanew_fuera.exe", [] { return mz(0x80, 0x100000); }, true},
    {"win16.exe", [] { return nuevo("NE", 2, QByteArray(62, '\2')); }, true},
    {"vxd.386", [] { return nuevo("LE", 2, QByteArray(62, '\0')); }, true},
    {"os2.exe", [] { return nuevo("LX", 2, QByteArray(62, '\0')); }, true},
    {"pe_cortado.exe", [] { return nuevo("PE\0\0", 4, QByteArray(6, '\0')); }, false},
    {"programa.com", [] { return QByteArray("\xB4\x4C\xCD\x21", 4); }, true},
    {"PROGRAMA.COM", [] { return QByteArray("\xB4\x4C\xCD\x21", 4); }, true},
    {"juego.pif", [] { return QByteArray(545, '\0'); }, true},
    {"elf32", [] { return elf(1); }, true},
    {"elf64", [] { return elf(2); }, false},
    {"archivo.rar", [] { return QByteArray("Rar!\x1a\x07\x00", 7); }, false},
    {"texto.exe", [] { return QByteArray("echo hola\r\n"); }, false},
    {"vacio.exe", [] { return QByteArray(); }, false},
    {"vacio.com", [] { return QByteArray(); }, false},
    {"script.sh", [] { return QByteArray("#!/bin/sh\nexit 0\n"); }, false},
};

class Ejecutable : public ::testing::TestWithParam<caso_ejecutable> {};

} // namespace

TEST_P(Ejecutable, KindsOfProgram) {
    QTemporaryDir tmp;
    const caso_ejecutable& c = GetParam();
    QFile f(tmp.path() + "/" + c.nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray datos = c.datos();
    ASSERT_EQ(f.write(datos), datos.size());
    f.close();
    // The file is passed in its Windows-form path, as callers give it.
    EXPECT_EQ(es_ejecutable(ruta_windows(f.fileName())), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Biblioteca, Ejecutable, ::testing::ValuesIn(casos_ejecutable),
                         [](const ::testing::TestParamInfo<caso_ejecutable>& i) {
                             std::string n = i.param.nombre;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

TEST(Biblioteca, MissingFileIsNoProgram) {
    QTemporaryDir tmp;
    // Both a missing file and a folder are not programs.
    EXPECT_FALSE(es_ejecutable(ruta_windows(tmp.path() + "/missing.exe")));
    EXPECT_FALSE(es_ejecutable(ruta_windows(tmp.path())));
}
