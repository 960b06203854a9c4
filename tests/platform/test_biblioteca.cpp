#include "platform/biblioteca.h"
#include "platform/rutas.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Biblioteca, LoadsASystemLibraryAndFindsAFunction) {
    void* lib = cargar_biblioteca("libz.so.1");
    ASSERT_NE(lib, nullptr) << error_biblioteca().toStdString();
    EXPECT_NE(buscar_funcion(lib, "crc32"), nullptr);
    EXPECT_EQ(buscar_funcion(lib, "no_such_function"), nullptr);
    liberar_biblioteca(lib);
    EXPECT_EQ(cargar_biblioteca("Z:\\no\\such\\lib.so"), nullptr);
    EXPECT_FALSE(error_biblioteca().isEmpty());
}

TEST(Biblioteca, ExecutableTestLooksForAPeHeader) {
    QTemporaryDir tmp;
    auto escribir = [&](const char* nombre, const QByteArray& datos) {
        QFile f(tmp.path() + "/" + nombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return ruta_windows(tmp.path() + "/" + nombre);
    };
    QByteArray pe(0x80, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    pe[0x3C] = 0x40;
    pe.replace(0x40, 4, QByteArray("PE\0\0", 4));
    QByteArray solo_mz = pe;
    solo_mz[0x41] = 'X';
    EXPECT_TRUE(es_ejecutable(escribir("sfx.exe", pe)));
    EXPECT_FALSE(es_ejecutable(escribir("dos.exe", solo_mz)));
    EXPECT_FALSE(es_ejecutable(escribir("texto.rar", "Rar!\x1a\x07")));
    EXPECT_FALSE(es_ejecutable(ruta_windows(tmp.path() + "/missing.exe")));
}
