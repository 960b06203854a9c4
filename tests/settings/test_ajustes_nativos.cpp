// Start-up with a native ScummVM: the section "nativos" is read (and kept
// as it is), and the MT-32 folder goes into ScummVM's settings as a host path.
#include "base_temporal.h"
#include "guion.h"
#include "inicio/principal.h"
#include "settings/ajustes.h"
#include "settings/config.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

struct AjustesNativos : ::testing::Test {
    base_temporal base;
    void SetUp() override { guion.limpiar(); }

    QString programa(const QString& relativo) const {
        base.escribir(relativo, "#!/bin/sh\n");
        QFile(base.host + relativo)
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return base.host + relativo;
    }
};

TEST_F(AjustesNativos, ExtrapathEnLaFormaQueLeeCadaScummVm) {
    const QString nativo = programa("bin/scummvm");
    struct {
        QString ajuste;
        QByteArray paquete; // extras/scummvm/scummvm.exe; empty: not installed
        QString extrapath;
    } const casos[] = {
#ifdef _WIN32
        // Windows has no native builds: the Windows form whatever the setting.
        {nativo, {}, base.windows + "extras\\mt32"},
#else
        {nativo, {}, base.host + "extras/mt32"},
#endif
        // The Windows package installed: Windows form, as ever.
        {nativo, QByteArray("MZ\x90\0", 4), base.windows + "extras\\mt32"},
        // No native build found: nothing changes either.
        {base.host + "no/esta", {}, base.windows + "extras\\mt32"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste.toStdString() + (c.paquete.isEmpty() ? "" : " + package"));
        QFile::remove(base.host + "extras/scummvm/scummvm.exe");
        if (!c.paquete.isEmpty())
            base.escribir("extras/scummvm/scummvm.exe", c.paquete);
        base.escribir("tarnyx.ini", ("[nativos]\r\nscummvm=" + c.ajuste + "\r\nhatari=\r\n" +
                                     "desconocido=/x\r\n")
                                        .toUtf8());
        base.escribir("extras/config/scummvm.ini", "[scummvm]\r\n");
        form_principal_create();
        EXPECT_EQ(programas_nativos.value("scummvm"), c.ajuste);
        // An empty key is as good as none; keys of no native emulator are not taken.
        EXPECT_FALSE(programas_nativos.contains("hatari"));
        EXPECT_FALSE(programas_nativos.contains("desconocido"));
        EXPECT_EQ(QString::fromUtf8(base.leer("extras/config/scummvm.ini")),
                  "[scummvm]\r\nextrapath=" + c.extrapath + "\r\n");
        // Read only: the close keeps the section as the user wrote it.
        ASSERT_TRUE(form_principal_close());
        EXPECT_TRUE(base.leer("tarnyx.ini").contains(("scummvm=" + c.ajuste).toUtf8()));
    }
}

} // namespace
