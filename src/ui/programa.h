// The program as the user starts it: the application's name, icon and visual
// style, and the five windows in their order. Shared by the program's entry
// and by the tests that run it as a user does.
#pragma once

#include <memory>

class QApplication;
class TForm1;
class TForm2;
class TForm3;
class TForm5;

// Names the application, gives it the program's icon and selects the visual
// style (a message says so when it cannot be applied; the program goes on).
void preparar_aplicacion(QApplication& app);

// The windows made at start. Created in the order main window, download
// dialog, busy window, about box (the main window's create handler reads the
// settings the others find ready); destroyed in reverse. The advanced
// settings dialog reads the settings only when shown, and most sessions never
// open it: the main window builds it when it is first opened, and owns it.
struct tipo_ventanas {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;

    tipo_ventanas();
    ~tipo_ventanas();
    tipo_ventanas(const tipo_ventanas&) = delete;
    tipo_ventanas& operator=(const tipo_ventanas&) = delete;
};
