// The program's own dialogs as the user sees them: every kind the core asks
// for has its icon, title, buttons and text, is centred on the screen, and
// answers with the button pressed.
#include "usuario.h"

#include "interaccion/interaccion.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One row of the table: what to show, what the recorded dialog must look like, which button the
// simulated user presses, and what the showing call must return after that press.
struct tipo_caso_dialogo {
    const char* nombre;
    std::function<bool()> mostrar; // shows the dialog; the answer of a question
    tipo_dialogo esperado;
    tipo_accion accion;
    // For the plain notices this is always true, because their lambdas return true with the comma
    // operator; only the questions can give false.
    bool respuesta;
};

// Builds the dialog the user is expected to see, a box with an explicit title and an optional
// body, by default empty, for heading-style boxes.
tipo_dialogo caja_vista(tipo_icono icono, const QString& titulo, const QString& texto,
                        const QStringList& botones, const QString& cuerpo = {}) {
    tipo_dialogo d;
    d.clase = tipo_dialogo::caja;
    d.icono = icono;
    d.titulo = titulo;
    d.texto = texto;
    d.cuerpo = cuerpo;
    d.botones = botones;
    d.centrado = true;
    return d;
}

// Button labels as the recorded dialog lists them, in order.
const QStringList ok = {"OK"}, si_no = {"Yes", "No"}, ok_cancel = {"OK", "Cancel"};

// Each entry is one test instance. The notices check icon, title and text; the questions check
// that each of their two buttons maps to the right answer.
const tipo_caso_dialogo casos[] = {
    {"information", [] { return mostrar_info("Listo"), true; },
     caja_vista(tipo_icono::informacion, "Tarnyx", "Listo", ok), tipo_accion::aceptar, true},
    {"warning", [] { return mostrar_aviso("Cuidado"), true; },
     caja_vista(tipo_icono::aviso, "Tarnyx", "Cuidado", ok), tipo_accion::aceptar, true},
    {"error", [] { return mostrar_error("Mal"), true; },
     caja_vista(tipo_icono::error, "Tarnyx", "Mal", ok), tipo_accion::aceptar, true},
    {"error with its own title",
     [] { return mostrar_caja(tipo_icono::error, "Error", "unable to load DLL: x.so"), true; },
     caja_vista(tipo_icono::error, "Error", "unable to load DLL: x.so", ok), tipo_accion::aceptar,
     true},
    {"warning with its own title",
     [] {
         // The comma operator discards whatever mostrar_caja gives back and makes the lambda
         // return true.
         return mostrar_caja(tipo_icono::aviso, "TRAR", "TRAR exception in unRarCallBack"), true;
     },
     caja_vista(tipo_icono::aviso, "TRAR", "TRAR exception in unRarCallBack", ok),
     tipo_accion::aceptar, true},
    // The list's line ends (line feed, carriage return) show as one break.
    {"heading over a body",
     [] {
         return mostrar_encabezado(tipo_icono::ninguno, "WHAT'S NEW in Gamelist v5", "a\n\rb"),
                true;
     },
     caja_vista(tipo_icono::ninguno, "Tarnyx", "WHAT'S NEW in Gamelist v5", ok, "a\nb"),
     tipo_accion::aceptar, true},
    {"warning Yes", [] { return preguntar(tipo_icono::aviso, tipo_botones::si_no, "¿Sí?"); },
     caja_vista(tipo_icono::aviso, "Tarnyx", "¿Sí?", si_no), tipo_accion::si, true},
    {"warning No", [] { return preguntar(tipo_icono::aviso, tipo_botones::si_no, "¿No?"); },
     caja_vista(tipo_icono::aviso, "Tarnyx", "¿No?", si_no), tipo_accion::no, false},
    {"warning OK",
     [] { return preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar, "¿Seguir?"); },
     caja_vista(tipo_icono::aviso, "Tarnyx", "¿Seguir?", ok_cancel), tipo_accion::aceptar, true},
    {"warning Cancel",
     [] { return preguntar(tipo_icono::aviso, tipo_botones::aceptar_cancelar, "¿Parar?"); },
     caja_vista(tipo_icono::aviso, "Tarnyx", "¿Parar?", ok_cancel), tipo_accion::cancelar, false},
    {"question", [] { return preguntar_si_no("¿Pregunta?"); },
     caja_vista(tipo_icono::pregunta, "Tarnyx", "¿Pregunta?", si_no), tipo_accion::si, true},
};

struct Dialogos : ::testing::TestWithParam<tipo_caso_dialogo> {};

} // namespace

// Queues one expectation that accepts any dialog and answers it with the case's button, runs the
// case, then checks the single recorded dialog field by field against the expected one.
TEST_P(Dialogos, LookAndAnswerAsTheyShould) {
    const tipo_caso_dialogo& c = GetParam();
    TUsuario usuario;
    tipo_espera e;
    e.descripcion = c.nombre;
    e.es = [](const tipo_dialogo&) { return true; }; // looked at below, whole
    e.accion = c.accion;
    // The expectation must be queued before c.mostrar(), because the dialog is answered while that
    // call runs and its return value depends on the answer.
    usuario.esperar(e);
    const bool respuesta = c.mostrar();
    EXPECT_EQ(respuesta, c.respuesta);
    ASSERT_TRUE(usuario.faltas().isEmpty()) << usuario.faltas().join('\n').toStdString();
    // Exactly one dialog: a case that shows none or shows two fails here, before the field checks.
    ASSERT_EQ(usuario.vistos().size(), 1);
    const tipo_dialogo& d = usuario.vistos()[0];
    const tipo_dialogo& x = c.esperado;
    EXPECT_EQ(d.clase, x.clase);
    EXPECT_EQ(d.icono, x.icono) << d.resumen().toStdString();
    EXPECT_EQ(d.titulo.toStdString(), x.titulo.toStdString());
    EXPECT_EQ(d.texto.toStdString(), x.texto.toStdString());
    EXPECT_EQ(d.cuerpo.toStdString(), x.cuerpo.toStdString());
    EXPECT_EQ(d.botones, x.botones) << d.resumen().toStdString();
    EXPECT_TRUE(d.centrado) << d.resumen().toStdString();
}

// Test names keep only the letters of the case name, so spaces and the apostrophe are dropped:
// "warning Yes" becomes "warningYes" and "error with its own title" becomes
// "errorwithitsowntitle".
INSTANTIATE_TEST_SUITE_P(Clases, Dialogos, ::testing::ValuesIn(casos),
                         [](const ::testing::TestParamInfo<tipo_caso_dialogo>& i) {
                             std::string n;
                             for (const char* p = i.param.nombre; *p; ++p)
                                 if (std::isalpha(static_cast<unsigned char>(*p)))
                                     n += *p;
                             return n;
                         });
