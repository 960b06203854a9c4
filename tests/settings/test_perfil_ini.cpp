// INI edits never add a line that no key was given, and keep every value the
// program writes as it is.
#include "settings/perfil_ini.h"

#include "base_temporal.h"
#include "platform/ficheros.h"

#include <gtest/gtest.h>

namespace {

const QByteArray amiga =
    "; WinUAE\r\n[WinUAE]\r\nuse_gui=no\r\nfloppy0=old.adf\r\n\r\n[otro]\r\nk=v\r\n";

struct tipo_caso_salto {
    const char* caso;
    QString seccion, clave, valor;
    QString escrito; // what the key reads back afterwards
};

std::ostream& operator<<(std::ostream& o, const tipo_caso_salto& c) {
    return o << c.caso;
}

class SaltosIni : public ::testing::TestWithParam<tipo_caso_salto> {};

// Lines that hold a key or a section, in order, without their line ends.
QStringList lineas_con_significado(const tipo_ini& ini) {
    QStringList r;
    for (const QByteArray& l : ini.lineas) {
        const QString t = QString::fromLatin1(l).trimmed();
        if (!t.isEmpty() && !t.startsWith(u';'))
            r << t;
    }
    return r;
}

TEST_P(SaltosIni, ValueIsCutAtTheFirstBreakAndNoOtherLineAppears) {
    const tipo_caso_salto& c = GetParam();
    tipo_ini ini = ini_de_bytes(amiga);
    QStringList esperadas = lineas_con_significado(ini);
    EXPECT_TRUE(ini_poner(ini, c.seccion, c.clave, c.valor));
    EXPECT_EQ(ini_leer_texto(ini, c.seccion, c.clave, "ninguno"), c.escrito);
    // Whatever followed the break is read as nothing at all.
    EXPECT_EQ(ini_leer_texto(ini, "mal", "inyectada", "ninguno"), "ninguno");
    EXPECT_EQ(ini_leer_texto(ini, c.seccion, "inyectada", "ninguno"), "ninguno");
    const QString nueva = c.clave + "=" + c.escrito;
    const qsizetype k = esperadas.indexOf(c.clave + "=old.adf");
    if (k >= 0) {
        esperadas[k] = nueva;
    } else if (esperadas.contains("[" + c.seccion + "]")) {
        esperadas.insert(esperadas.indexOf("[" + c.seccion + "]") + 3, nueva);
    } else {
        esperadas << "[" + c.seccion + "]" << nueva;
    }
    EXPECT_EQ(lineas_con_significado(ini), esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Valores, SaltosIni,
    ::testing::Values(
        tipo_caso_salto{"ReplacedKeyCrLf", "WinUAE", "floppy0", "GAME\r\n[mal]\r\ninyectada=1",
                        "GAME"},
        tipo_caso_salto{"ReplacedKeyLfOnly", "WinUAE", "floppy0", "A.ADF\ninyectada=1", "A.ADF"},
        tipo_caso_salto{"ReplacedKeyCrOnly", "WinUAE", "floppy0", "A.ADF\rinyectada=1", "A.ADF"},
        tipo_caso_salto{"AddedKey", "WinUAE", "floppy1", "B.ADF\r\ninyectada=1\r\n[mal]", "B.ADF"},
        tipo_caso_salto{"AddedSection", "nueva", "clave", "x\n[mal]\ninyectada=2", "x"},
        tipo_caso_salto{"BreakFirst", "WinUAE", "floppy0", "\r\n[mal]\r\ninyectada=1", ""}),
    [](const auto& i) { return std::string(i.param.caso); });

TEST(PerfilIni, SectionOrKeyWithABreakChangesNothing) {
    tipo_ini ini = ini_de_bytes(amiga);
    EXPECT_FALSE(ini_poner(ini, "WinUAE\r\n[mal]", "k", "v"));
    EXPECT_FALSE(ini_poner(ini, "WinUAE", "floppy0\ninyectada", "v"));
    EXPECT_FALSE(ini_poner(ini, "nueva\r", "k", "v"));
    QByteArray todo;
    for (const QByteArray& l : ini.lineas)
        todo += l;
    EXPECT_EQ(todo, amiga);
}

class ValoresIni : public ::testing::TestWithParam<QString> {};

// The values the program writes (paths, quoted paths, lists, numbers, texts in
// the ANSI code page) go in and come back exactly.
TEST_P(ValoresIni, WrittenAndReadBackUnchanged) {
    base_temporal base;
    base.escribir("extras/winuae/winuae.ini", amiga);
    const QString ruta = base.windows + "extras\\winuae\\winuae.ini";
    tipo_ini ini;
    ASSERT_TRUE(ini_cargar(ruta, ini));
    EXPECT_TRUE(ini_poner(ini, "WinUAE", "floppy0", GetParam()));
    ASSERT_TRUE(ini_guardar(ruta, ini));
    tipo_ini leido;
    ASSERT_TRUE(ini_cargar(ruta, leido));
    // The reader trims the value and drops one pair of enclosing quotes.
    QString valor = GetParam().trimmed();
    if (valor.size() >= 2 && valor.startsWith(u'"') && valor.endsWith(u'"'))
        valor = valor.mid(1, valor.size() - 2);
    EXPECT_EQ(ini_leer_texto(leido, "WinUAE", "floppy0", "ninguno"), valor);
    EXPECT_EQ(base.leer("extras/winuae/winuae.ini"),
              QByteArray(amiga).replace("floppy0=old.adf", "floppy0=" + a_ansi(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Descritos, ValoresIni,
                         ::testing::Values("Z:\\home\\ana\\tarnyx\\TEMP\\MONKEY\\DISK1.ADF",
                                           "\"C:\\games\\monkey\\\"", "", "1", "$1F", "-3",
                                           "roms;samples", "a=b;c", "Jeu d'été à Zürich", "User\\X",
                                           "  sangría  "));

} // namespace
