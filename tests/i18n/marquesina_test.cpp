/*
 * Tests the scrolling contact text and the default-keys help. marco_contacto(language, pos)
 * returns up to 20 characters of texto_contacto starting at 1-based position pos. paso_contacto
 * returns the frame at contact_pos and then moves contact_pos on by one. The help for a motor
 * number has a title and a body of lines split by "\n\r".
 */
#include "i18n/ayuda_controles.h"
#include "i18n/idiomas.h"
#include "i18n/marquesina.h"
#include "marquesina_prueba.h"
#include "settings/config.h"

#include <gtest/gtest.h>

namespace {

TEST_F(Marquesina, AddressStartsWhereTheLastFrameShowsIt) {
    // indexOf is 0-based and frames count from 1, hence the + 1.
    const int inicio[num_idiomas] = {179, 179, 180, 180, 179};
    for (int i = 0; i < num_idiomas; ++i) {
        EXPECT_EQ(texto_contacto(i).indexOf(direccion) + 1, inicio[i]) << "language " << i;
    }
}

TEST_F(Marquesina, EnglishFirstAndLastFrames) {
    EXPECT_EQ(marco_contacto(idioma_ingles, 1), QString(20, ' '));
    // The frame at 179 holds the 19-character address and one trailing character, 20 in all.
    EXPECT_EQ(marco_contacto(idioma_ingles, 179), direccion + " ");
    EXPECT_EQ(marco_contacto(idioma_ingles, 28), "Have you found a gam");
}

TEST_F(Marquesina, GermanFirstAndLastFrames) {
    EXPECT_EQ(marco_contacto(idioma_aleman, 1), QString(16, ' ') + "Hast");
    EXPECT_EQ(marco_contacto(idioma_aleman, 179), " " + direccion);
}

TEST_F(Marquesina, LanguageChangeKeepsThePosition) {
    bool seguir = true;
    for (int i = 0; i < 40; ++i) {
        paso_contacto(seguir);
    }
    idioma_ind = idioma_italiano;
    // Forty steps from position 1 leave contact_pos at 41. The next step shows frame 41 in the new
    // language and leaves 42.
    EXPECT_EQ(paso_contacto(seguir), marco_contacto(idioma_italiano, 41));
    EXPECT_TRUE(seguir);
    EXPECT_EQ(contact_pos, 42);
}

TEST_F(Marquesina, FramesNearTheEndAreShorter) {
    const QString texto = texto_contacto(idioma_espanol);
    // With 1-based position size - 4, the frame starts at index size - 5, so only the last 5
    // characters remain.
    EXPECT_EQ(marco_contacto(idioma_espanol, int(texto.size()) - 4), texto.right(5));
    EXPECT_TRUE(marco_contacto(idioma_espanol, int(texto.size()) + 1).isEmpty());
    // Position 0 is before the first frame and size + 1 is past the text. Both give an empty frame
    // rather than a clipped one.
    EXPECT_TRUE(marco_contacto(idioma_espanol, 0).isEmpty());
}

QStringList lineas(const QString& cuerpo) {
    // Splits on "\n\r", the break con_saltos makes from the [RET] marker.
    return cuerpo.split(QStringLiteral("\n\r"));
}

TEST(AyudaControles, SaturnShowsTwelveLines) {
    const tipo_ayuda a = ayuda_controles(8);
    EXPECT_EQ(a.titulo, "Default keys");
    const QStringList l = lineas(a.cuerpo);
    ASSERT_EQ(l.size(), 12);
    EXPECT_EQ(l.front(), " - UP: Cursor up");
    EXPECT_EQ(l[4], " - Button A: A");
    EXPECT_EQ(l.back(), " - Start: 5");
}

TEST(AyudaControles, EverySystemWithAHelpButtonHasOne) {
    const struct {
        int motor;
        const char* titulo;
        int lineas;
        const char* ultima;
    } casos[] = {
        {2, "Default joystick keys", 5, " - Button: left alt"},
        {3, "Default keys", 6, " - F2: Start"},
        {4, "Default joystick keys", 6, " - Button 2: left alt"},
        {5, "Default keys", 5, " - Button: left control"},
        {9, "Default keys", 10, " - Start: 5"},
        {10, "Default keys", 12, " - Start: 5"},
        {255, "Default keys", 11, " - Coin 2: 6"},
    };
    for (const auto& c : casos) {
        const tipo_ayuda a = ayuda_controles(c.motor);
        EXPECT_EQ(a.titulo, c.titulo) << c.motor;
        const QStringList l = lineas(a.cuerpo);
        EXPECT_EQ(l.size(), c.lineas) << c.motor;
        EXPECT_EQ(l.back(), c.ultima) << c.motor;
        // No marker is left unconverted in any body.
        EXPECT_FALSE(a.cuerpo.contains("[RET]")) << c.motor;
    }
    // These motor numbers have no help, so title and body are both empty.
    for (int motor : {0, 1, 6, 7, 11, 254}) {
        const tipo_ayuda a = ayuda_controles(motor);
        EXPECT_TRUE(a.titulo.isEmpty() && a.cuerpo.isEmpty()) << motor;
    }
}

} // namespace
