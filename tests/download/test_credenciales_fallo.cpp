// A credential store that cannot be reached: the user is told what failed
// and what to do, in the interface language; the store's own words (a raw
// D-Bus error) come only as the detail line under that sentence.
#include "download/credenciales.h"
#include "i18n/textos.h"
#include "support/guion.h"

#include <gtest/gtest.h>

TEST(CredencialesSinAlmacen, TheUserGetsASentenceAndTheStoreWordsAsDetail) {
#ifdef _WIN32
    GTEST_SKIP() << "the store here is the desktop's D-Bus secret service; Windows' Credential "
                    "Manager cannot be cut off from a test";
#endif
    // No session bus for this process: every store job fails at once.
    const QByteArray antes = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tarnyx-bus");
    const uint8_t idioma_antes = idioma_ind;
    idioma_ind = idioma_aleman;
    guion.limpiar();
    credenciales_en_memoria(false);
    guion.passwords = {QStringLiteral("Tecleada_1")};

    // The typed password still serves this login; once the server has
    // taken it, the store is found unable to keep it.
    const std::optional<tipo_password> p = password_para_login();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->texto, QStringLiteral("Tecleada_1"));
    EXPECT_TRUE(guion.avisos.isEmpty());
    password_aceptada(*p);

    idioma_ind = idioma_antes;
    qputenv("DBUS_SESSION_BUS_ADDRESS", antes);
    ASSERT_EQ(guion.avisos.size(), 1);
    const QString aviso = guion.avisos[0];
    const QString frase = texto_propio(tipo_texto::password_no_guardada, idioma_aleman);
    const QString detalle = texto_propio(tipo_texto::detalle, idioma_aleman).section(u'%', 0, 0);
    EXPECT_TRUE(aviso.startsWith(frase + QStringLiteral("\n\n") + detalle)) << aviso.toStdString();
    EXPECT_GT(aviso.size(), (frase + QStringLiteral("\n\n") + detalle).size())
        << "no detail after the sentence";
    EXPECT_FALSE(aviso.contains(QStringLiteral("Tecleada_1")));
}
