// The settings file through a real start and close of the program: every key
// of "filtros" and "opciones" comes back as it was, and the update check asks
// the server exactly when it is on.
#include "viaje.h"

#include "catalogue/lista_prueba.h"
#include "platform/rutas.h"
#include "settings/config.h"
#include "tabla_ajustes.h"
#include "ui/tform1.h"
#include "ui/tform4.h"
#include "usuario.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

struct AjustesViaje : Viaje, ::testing::WithParamInterface<int> {};

} // namespace

TEST_P(AjustesViaje, EveryKeyComesBackAsItWas) {
    const tipo_fila_ajustes fila = filas_ajustes(base->windows)[size_t(GetParam())];
    SCOPED_TRACE(fila.nombre);
    ajustes(ini_de(fila.valores));
    base->escribir(QStringLiteral("games.json"),
                   a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Zak"))})));
    srv->poner_raiz("version.txt", "3"); // as new as the list on disk: nothing offered
    arrancar();
    sin_faltas();
    const bool comprueba = fila.valores.at("opciones/actualiza_juegos") == "1";
    EXPECT_EQ(peticiones("GET", "//api/version"), comprueba ? 1 : 0);
    const int joysticks = joysticks_conectados;
    cerrar();
    const tipo_valores_ini leido = leer_ini_prueba(base->leer(QStringLiteral("tarnyx.ini")));
    const QStringList cambios =
        diferencias_ini(esperado_tras_cerrar(fila.valores, joysticks), leido);
    EXPECT_TRUE(cambios.isEmpty()) << cambios.join('\n').toStdString();
    // The server's section is the user's and stays.
    EXPECT_EQ(leido.at("servidor/usuario"), QStringLiteral("demo01"));
}

INSTANTIATE_TEST_SUITE_P(Filas, AjustesViaje,
                         ::testing::Range(0, int(filas_ajustes(QString()).size())));

// The advanced settings dialog is not built at start. The first click on its
// picture builds it showing the stored settings; what the user changes there
// is written at the close, and the next start shows it again.
TEST_F(Viaje, TheAdvancedDialogIsBuiltWhenFirstOpenedAndKeepsWhatTheUserChanges) {
    ajustes();
    base->escribir(QStringLiteral("games.json"),
                   a_bytes(raiz_json(QJsonArray{juego_json(QStringLiteral("Zak"))})));
    arrancar();
    EXPECT_EQ(Form4, nullptr);
    const QString antes = ruta_visible(main_config.dir_zip);
    const QString nueva = base->host + QStringLiteral("otros_zips/");
    QString vista;
    usuario->esperar(ventana(QStringLiteral("Form4"), [&](QWidget* w) {
        auto* f = static_cast<TForm4*>(w);
        vista = f->LabeledEdit9->text();
        f->LabeledEdit9->setText(nueva);
        f->Button1->click();
    }));
    pulsar(programa->form1->Image2);
    sin_faltas();
    EXPECT_EQ(vista, antes);
    ASSERT_NE(Form4, nullptr);
    EXPECT_EQ(Form4->parent(), programa->form1.get());
    EXPECT_EQ(ruta_visible(main_config.dir_zip), nueva);
    const QString guardada = main_config.dir_zip;
    cerrar();
    EXPECT_EQ(Form4, nullptr); // gone with the main window
    EXPECT_EQ(leer_ini_prueba(base->leer(QStringLiteral("tarnyx.ini"))).at("opciones/dir_zips"),
              guardada);

    arrancar();
    usuario->esperar(ventana(QStringLiteral("Form4"), [&](QWidget* w) {
        auto* f = static_cast<TForm4*>(w);
        vista = f->LabeledEdit9->text();
        f->Button7->click();
    }));
    pulsar(programa->form1->Image2);
    sin_faltas();
    EXPECT_EQ(vista, nueva);
}
